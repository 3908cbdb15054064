// Checks the built asset folder the game loads from: every picture and sound other code names
// exists and decodes, sizes agree with the import settings that turn pixels into world units,
// every picture a JSON file names exists, and the sound generator writes the same bytes each run.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Checks the built assets by opening them: the picture and sound tests build relative paths from
// loops and fixed lists, join them to the folder from AssetDir, and decode or parse what lies
// there. Decode, ReadJson and IsPlayableWav turn a missing or damaged file into a result the test
// can check, so failures name the file. A picture's relative path is also its key in
// art/sprites.json, which lets the size tests combine pixels with import settings. The generator
// tests instead start CAKEDAY_SOUNDGEN as a child process, handing it this environment, and judge
// its exit status and the files it leaves in temporary folders.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The environment variable wins over the compiled-in default, and an empty value counts as not
// set.
fs::path AssetDir() {
    const char* env = std::getenv("CAKEDAY_ASSET_DIR");
    return env && *env ? fs::path(env) : fs::path(CAKEDAY_ASSET_DIR_DEFAULT);
}

// Pads to two digits, so 7 gives "07" and 12 gives "12". The digit pictures num_0 to num_9 do not
// use it.
std::string Num(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

struct PictureSize {
    int w = 0, h = 0;
    bool ok = false;
};

// IMG_Load returns null for a missing file as well as for one it can't decode; both leave ok false
// and the size 0 by 0. The surface is freed here, so only the numbers leave the function.
PictureSize Decode(const fs::path& file) {
    PictureSize size;
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
        size = {s->w, s->h, true};
        SDL_FreeSurface(s);
    }
    return size;
}

// Every picture path other code refers to, with its fixed size (0 = no fixed size).
std::map<std::string, std::pair<int, int>> ExpectedPictures() {
    std::map<std::string, std::pair<int, int>> p;
    for (int i = 1; i <= 8; ++i) {
        p["art/cakes/cake_" + Num(i) + ".png"] = {0, 0};
        p["art/cakes/cake_" + Num(i) + "_home.png"] = {0, 0};
    }
    // Groups count from 0 but the pictures in them from 1, so the names run from g0_01 to g3_12,
    // with one icon for each group.
    for (int g = 0; g < 4; ++g) {
        p["art/toppings/g" + std::to_string(g) + "_icon.png"] = {0, 0};
        for (int i = 1; i <= 12; ++i)
            p["art/toppings/g" + std::to_string(g) + "_" + Num(i) + ".png"] = {0, 0};
    }
    for (int i = 1; i <= 16; ++i) p["art/candles/candle_" + Num(i) + ".png"] = {0, 0};
    for (int i = 0; i <= 9; ++i) p["art/numbers/num_" + std::to_string(i) + ".png"] = {0, 0};
    for (const char* fx : {"flame", "smoke", "sparkle", "firework", "flash"}) {
        p[std::string("art/fx/") + fx + ".png"] = {0, 0};
    }
    for (const char* prop : {"lighter", "hand", "bin", "bin_open"}) {
        p[std::string("art/props/") + prop + ".png"] = {0, 0};
    }
    for (int i = 1; i <= 10; ++i) {
        p["art/bg/bg_" + Num(i) + ".png"] = {1080, 1920};
        p["art/bg/bg_" + Num(i) + "_icon.png"] = {200, 356};
    }
    for (const char* icon :
         {"toppings", "candles",   "age",        "text",  "draw", "photo",  "background", "done",
          "home",     "settings",  "collection", "share", "save", "delete", "close",      "sound",
          "music",    "vibration", "back",       "play",  "lock", "plus",   "minus"}) {
        p[std::string("art/ui/icon_") + icon + ".png"] = {128, 128};
    }
    for (const char* ui : {"ad_badge", "loading_bar_bg", "loading_bar_fill", "photo_frame",
                           "button", "panel", "tab", "tab_selected", "circle", "logo"}) {
        p[std::string("art/ui/") + ui + ".png"] = {0, 0};
    }
    return p;
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    // With exceptions off, bad input gives a discarded value instead of a throw. A file that can't
    // be opened reads as empty input and ends the same way, so callers test is_object or
    // is_discarded before they use the result.
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Collects every string value ending in ".png", wherever it sits in the document.
void CollectPictures(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // The length test comes first because size() - 4 is unsigned and would wrap round for a
        // shorter string. A bare ".png" has no name and is not collected.
        if (s.size() > 4 && s.compare(s.size() - 4, 4, ".png") == 0) out.push_back(s);
    } else if (j.is_structured()) {
        // Iterating a JSON object yields its values, not its keys. The picture names that serve as
        // keys in art/sprites.json are therefore not collected here; ImportSettingsAreWellFormed
        // checks those.
        for (const auto& item : j) CollectPictures(item, out);
    }
}

// Binary mode keeps the bytes as they are on disk. A missing file gives an empty vector, which
// callers must treat as a failure.
std::vector<char> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the sound generator without a shell; returns its exit status (-1 if it did not run).
int RunSoundGen(const std::vector<std::string>& args) {
    std::vector<std::string> all = {CAKEDAY_SOUNDGEN};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings held by "all", so that vector must be complete before
    // the loop and stay unchanged until the child is started. The closing null marks the end of
    // the list for posix_spawn.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    // posix_spawn returns an error number directly and does not search PATH, so CAKEDAY_SOUNDGEN
    // has to be a path to the program.
    if (posix_spawn(&pid, CAKEDAY_SOUNDGEN, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit status, so it is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Owns a fresh folder for the length of one test and deletes it with its contents afterwards. An
// empty path means the folder could not be made, so tests check that before using it.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "cakeday-assets-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string itself, so pattern holds the
        // real folder name only after the call.
        path = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TempDir() {
        // The error_code form of remove_all reports failure without throwing, which matters inside
        // a destructor.
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// Checks a WAV header: 16-bit mono PCM at 22050 or 44100 Hz with a non-empty data chunk.
::testing::AssertionResult IsPlayableWav(const fs::path& file) {
    std::vector<char> b = ReadBytes(file);
    // WAV numbers are little-endian. Each char goes through uint8_t first, or a byte above 127
    // could be sign-extended and spoil the upper bits. The bytes 0x44 0xAC give 68 + 172 × 256 =
    // 44100.
    auto u16 = [&](size_t at) {
        return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
    };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    // The fixed offsets read below reach up to byte 43, so this check must stay ahead of the first
    // read through b, u16 or u32.
    if (b.size() < 44) return ::testing::AssertionFailure() << file << " is missing or too short";
    if (std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 8) != "WAVEfmt ") {
        return ::testing::AssertionFailure() << file << " is not a WAV file";
    }
    uint32_t rate = u32(24);
    // Offset 20 holds the format tag, where 1 is PCM, then come the channel count at 22 and the
    // bits per sample at 34.
    if (u16(20) != 1 || u16(22) != 1 || u16(34) != 16 || (rate != 22050 && rate != 44100)) {
        return ::testing::AssertionFailure() << file << " is not 16-bit mono PCM at 22050/44100 Hz";
    }
    // The data chunk must start right after the format chunk and run to the end of the file. One
    // second at 22050 Hz is 44100 data bytes, so the file must be exactly 44144 bytes long; a
    // cut-off file or an extra chunk fails.
    if (std::string(b.data() + 36, 4) != "data" || u32(40) == 0 || u32(40) + 44 != b.size()) {
        return ::testing::AssertionFailure() << file << " has a bad data chunk";
    }
    return ::testing::AssertionSuccess();
}

const std::vector<std::string> kSounds = {
    "buttonclick",     "objectclick",   "camera",     "popup_show",    "popup_hide",
    "fireworks",       "slider",        "hbbd",       "itsmybirthday", "lightcandle",
    "celebrate_adult", "celebrate_kid", "background1"};

}  // namespace

TEST(Assets, EveryNamedPictureExistsAndDecodesAtItsSize) {
    const fs::path dir = AssetDir();
    for (const auto& [rel, size] : ExpectedPictures()) {
        SCOPED_TRACE(rel);
        PictureSize got = Decode(dir / rel);
        // A picture that can't be loaded ends the whole test, while a wrong size below is noted
        // and the loop goes on.
        ASSERT_TRUE(got.ok) << "cannot load " << (dir / rel) << ": " << IMG_GetError();
        if (size.first) {
            EXPECT_EQ(got.w, size.first);
            EXPECT_EQ(got.h, size.second);
        }
    }
}

TEST(Assets, NumberCandlesShareOneCanvas) {
    const fs::path dir = AssetDir();
    PictureSize zero = Decode(dir / "art/numbers/num_0.png");
    ASSERT_TRUE(zero.ok);
    nlohmann::json sprites = ReadJson(dir / "art/sprites.json");
    for (int i = 0; i <= 9; ++i) {
        std::string rel = "art/numbers/num_" + std::to_string(i) + ".png";
        SCOPED_TRACE(rel);
        PictureSize got = Decode(dir / rel);
        // A digit that fails to decode has size 0 by 0 and so shows up as a mismatch with num_0,
        // which is known to have loaded.
        EXPECT_EQ(got.w, zero.w);
        EXPECT_EQ(got.h, zero.h);
        // Same baseline for every digit: pivot on the bottom edge, centred.
        EXPECT_EQ(sprites[rel]["pivot"], nlohmann::json::array({0.5, 0.0}));
    }
}

// The world sizes the decoration scene relies on come from picture size and pixels per unit.
TEST(Assets, ImportSettingsGiveTheIntendedWorldSizes) {
    const fs::path dir = AssetDir();
    nlohmann::json sprites = ReadJson(dir / "art/sprites.json");
    ASSERT_TRUE(sprites.is_object()) << "art/sprites.json is missing or damaged";
    // One expected world size: the picture's width or height in pixels, times the scale, divided
    // by its pixels per unit, must lie within the tolerance of want.
    struct Case {
        std::string picture;
        double scale;
        bool height;  // measure height (else width)
        double want, tolerance;
    };
    std::vector<Case> cases;
    for (int i = 1; i <= 8; ++i)
        cases.push_back({"art/cakes/cake_" + Num(i) + ".png", 1, false, 8.5, 1.0});
    for (int g = 0; g < 4; ++g) {
        for (int i = 1; i <= 12; ++i) {
            cases.push_back({"art/toppings/g" + std::to_string(g) + "_" + Num(i) + ".png", 0.5,
                             false, 1.2, 0.1});
        }
    }
    for (int i = 1; i <= 16; ++i)
        cases.push_back({"art/candles/candle_" + Num(i) + ".png", 0.15, true, 2.5, 0.1});
    for (int i = 0; i <= 9; ++i)
        cases.push_back({"art/numbers/num_" + std::to_string(i) + ".png", 1, true, 3, 0.1});
    // Backgrounds must be 20 units high. Their fixed height of 1920 pixels gives that at 96 pixels
    // per unit.
    for (int i = 1; i <= 10; ++i)
        cases.push_back({"art/bg/bg_" + Num(i) + ".png", 1, true, 20, 0.1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // operator[] on a missing key would insert a null entry, so the key is checked first. An
        // entry without pixelsPerUnit is allowed and counts as 100.
        ASSERT_TRUE(sprites.contains(c.picture));
        double ppu = sprites[c.picture].value("pixelsPerUnit", 100.0);
        PictureSize got = Decode(dir / c.picture);
        ASSERT_TRUE(got.ok);
        // For a topping at scale 0.5, a width of 240 pixels at 100 pixels per unit gives 240 × 0.5
        // / 100 = 1.2 units.
        EXPECT_NEAR((c.height ? got.h : got.w) * c.scale / ppu, c.want, c.tolerance);
    }
}

TEST(Assets, ImportSettingsAreWellFormed) {
    const fs::path dir = AssetDir();
    nlohmann::json sprites = ReadJson(dir / "art/sprites.json");
    ASSERT_TRUE(sprites.is_object()) << "art/sprites.json is missing or damaged";
    for (const auto& [key, entry] : sprites.items()) {
        if (key.starts_with("_")) continue;  // notes for readers
        SCOPED_TRACE(key);
        EXPECT_TRUE(fs::is_regular_file(dir / key)) << "settings for a picture that is not built";
        ASSERT_TRUE(entry.is_object());
        // The world size divides by this value, so zero or a negative number can't be allowed.
        EXPECT_GT(entry.value("pixelsPerUnit", 100.0), 0.0);
        for (const char* point : {"pivot", "wick", "tip"}) {
            if (!entry.contains(point)) continue;
            const auto& p = entry[point];
            // The shape is checked before get<double>, which throws on a value that is not a
            // number. The points themselves are optional, and their coordinates are fractions of
            // the picture from 0 to 1.
            ASSERT_TRUE(p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
                << point;
            for (double v : {p[0].get<double>(), p[1].get<double>()}) {
                EXPECT_TRUE(v >= 0.0 && v <= 1.0) << point << " outside the picture";
            }
        }
    }
}

// Covers catalogue and configuration files other code adds later, not only the art settings.
TEST(Assets, EveryPictureNamedInJsonExists) {
    const fs::path dir = AssetDir();
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        ++files;
        std::string rel = fs::relative(entry.path(), dir).generic_string();
        SCOPED_TRACE(rel);
        nlohmann::json j = ReadJson(entry.path());
        ASSERT_FALSE(j.is_discarded()) << rel << " is not valid JSON";
        std::vector<std::string> pictures;
        CollectPictures(j, pictures);
        for (const auto& picture : pictures) {
            // Names are resolved from the asset folder, not from the folder of the JSON file that
            // holds them.
            EXPECT_TRUE(fs::is_regular_file(dir / picture)) << rel << " names missing " << picture;
        }
    }
    // Without this count the test would pass on a folder that holds no JSON at all.
    EXPECT_GE(files, 1) << "no JSON under " << dir << " (art/sprites.json at least)";
}

TEST(Assets, EverySoundAndPlaylistIsPlayable) {
    const fs::path dir = AssetDir();
    for (const auto& name : kSounds) {
        EXPECT_TRUE(IsPlayableWav(dir / "sounds" / (name + ".wav")));
    }
    for (const auto& [playlist, minimum] : std::map<std::string, int>{{"bg", 2}, {"finish", 1}}) {
        SCOPED_TRACE(playlist);
        int tracks = 0;
        std::error_code ec;
        // With an error_code, a missing playlist folder gives an empty loop instead of an
        // exception, and the minimum below then reports it.
        for (const auto& entry : fs::directory_iterator(dir / "music" / playlist, ec)) {
            if (entry.path().extension() != ".wav") continue;
            ++tracks;
            EXPECT_TRUE(IsPlayableWav(entry.path()));
        }
        EXPECT_GE(tracks, minimum);
    }
}

TEST(SoundGen, WritesTheSameBytesEveryRun) {
    // A few representative sounds, not the whole set: a click, a noise burst (the generator's
    // random source), a melody and a layered effect. The asset build writes every sound.
    const std::vector<std::string> names = {"buttonclick", "fireworks", "hbbd", "lightcandle"};
    TempDir a, b;
    ASSERT_FALSE(a.path.empty());
    ASSERT_FALSE(b.path.empty());
    // The generator takes the output folder as its first argument and the sound names after it.
    std::vector<std::string> argsA = {a.path.string()}, argsB = {b.path.string()};
    argsA.insert(argsA.end(), names.begin(), names.end());
    argsB.insert(argsB.end(), names.begin(), names.end());
    ASSERT_EQ(RunSoundGen(argsA), 0);
    ASSERT_EQ(RunSoundGen(argsB), 0);
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(a.path)) {
        if (!entry.is_regular_file()) continue;
        fs::path rel = fs::relative(entry.path(), a.path);
        SCOPED_TRACE(rel.string());
        EXPECT_EQ(entry.path().extension(), ".wav") << "left a stray file";
        // A file the second run did not write reads as empty and so differs from the first, which
        // must not be empty.
        std::vector<char> first = ReadBytes(entry.path()), second = ReadBytes(b.path / rel);
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == second) << "differs between runs";
        ++compared;
    }
    // The loop only sees files that exist, so the count is what catches a sound the first run
    // failed to write.
    EXPECT_EQ(compared, static_cast<int>(names.size()));
}

TEST(SoundGen, RefusesUnknownNamesAndWritesNothingForThem) {
    TempDir out;
    ASSERT_FALSE(out.path.empty());
    EXPECT_NE(RunSoundGen({out.path.string(), "no_such_sound"}), 0);
    EXPECT_FALSE(fs::exists(out.path / "sounds" / "no_such_sound.wav"));
    // A known name next to an unknown one is still written, and the run still reports failure.
    EXPECT_NE(RunSoundGen({out.path.string(), "slider", "../escape"}), 0);
    EXPECT_TRUE(IsPlayableWav(out.path / "sounds" / "slider.wav"));
    EXPECT_FALSE(fs::exists(out.path.parent_path() / "escape.wav"));
}
