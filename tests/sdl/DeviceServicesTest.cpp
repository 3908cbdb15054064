// The share sheet, the gallery folder and the picture loader: results on the main thread and
// never inside the call, no overwriting, refusal of what is not a picture, thumbnails decoded at
// the asked size, in request order.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Gallery.h"
#include "platform/ImageLoader.h"
#include "platform/Share.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/PictureFile.h"
#include "platform/local/FolderGallery.h"
#include "platform/local/LocalShare.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlShare.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using Platform::Sdl::SdlImageLoader;

// A w×h PNG whose left half is red and right half blue.
std::string WritePng(const std::string& path, int w, int h) {
    // Integer division gives an odd width's spare column to the blue side: 41 wide is 20 red
    // columns and 21 blue. The returned string serves the tests as the path of the written file.
    return Testing::WritePng(path, Testing::PaintedPicture(w, h, [w](int x, int) {
                                 bool left = x < w / 2;
                                 return Testing::Rgba{left ? 255 : 0, 0, left ? 0 : 255, 255};
                             }));
}

void WriteText(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller goes on. The folder has to exist already, as an ofstream makes none.
    std::ofstream(path) << text;
}

TEST(PictureFile, AcceptsOnlyRegularPngOrJpegFiles) {
    Testing::TestGame game;
    std::string dir = game.DataDir();
    std::string png = WritePng(dir + "/a.png", 4, 4);
    WriteText(dir + "/fake.png", "not a picture at all");
    // Just the opening bytes are those of a JPEG and the rest would not decode, so the Jpeg answer
    // below has to come from the signature.
    std::ofstream(dir + "/photo.jpg") << std::string("\xFF\xD8\xFF\xE0", 4) << "rest";
    // The link leads to a good PNG, so its refusal can come only from its being a link.
    fs::create_symlink(png, dir + "/link.png");
    ::mkfifo((dir + "/pipe.png").c_str(), 0600);
    using K = Platform::PictureFile::EKind;
    EXPECT_EQ(Platform::PictureFile::Probe(png), K::Png);
    EXPECT_EQ(Platform::PictureFile::Probe(dir + "/photo.jpg"), K::Jpeg);
    // Nothing writes to the pipe, so a plain blocking open of it for reading would hang the test
    // instead of failing it.
    for (const char* bad : {"/fake.png", "/link.png", "/pipe.png", "/missing.png", ""})
        EXPECT_EQ(Platform::PictureFile::Probe(dir + bad), K::None) << bad;
}

TEST(FolderGallery, CopiesWithoutOverwritingAndReportsOnTheMainThread) {
    Testing::TestGame game;
    game.LoadScene(-1);  // no scene; the engine runs frames
    std::string src = WritePng(game.DataDir() + "/pictures/cake_1.png", 8, 8);
    std::vector<std::pair<bool, std::string>> results;
    // Three saves of one source are queued before any frame runs, so the later ones have to find
    // names of their own.
    for (int i = 0; i < 3; ++i)
        Platform::Gallery::SaveImage(src, [&](bool ok, const std::string& saved) {
            results.push_back({ok, saved});
        });
    EXPECT_TRUE(results.empty());  // never inside the call
    game.Step(1);
    ASSERT_EQ(results.size(), 3u);
    std::string folder = game.DataDir() + "/gallery";
    // The first copy keeps the source's name; later ones count from 2, with the number set before
    // the extension.
    EXPECT_EQ(results[0].second, folder + "/cake_1.png");
    EXPECT_EQ(results[1].second, folder + "/cake_1 (2).png");
    EXPECT_EQ(results[2].second, folder + "/cake_1 (3).png");
    for (auto& r : results) {
        EXPECT_TRUE(r.first);
        EXPECT_EQ(fs::file_size(r.second), fs::file_size(src));
    }
    // No temporary file is left behind.
    int files = 0;
    for (auto& e : fs::directory_iterator(folder)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 3);
}

TEST(FolderGallery, FailsCleanlyWhenTheFolderCannotBeMadeOrTheFileIsNoPicture) {
    Testing::TestGame game;
    game.LoadScene(-1);
    std::string src = WritePng(game.DataDir() + "/a.png", 4, 4);
    WriteText(game.DataDir() + "/notes.txt", "hello");
    WriteText(game.DataDir() + "/blocked", "a file where the folder should be");
    // The folder's parent is a regular file, so making the folder fails whatever rights the test
    // runs with, root's included.
    Platform::FolderGallery blocked(game.DataDir() + "/blocked/Cake Day");
    EXPECT_EQ(blocked.CopyIn(src), "");
    Platform::FolderGallery fine(game.DataDir() + "/ok");
    EXPECT_EQ(fine.CopyIn(game.DataDir() + "/notes.txt"), "");
    EXPECT_EQ(fine.CopyIn(game.DataDir() + "/missing.png"), "");
    // A refusal must also leave nothing in the gallery under the source's name.
    EXPECT_FALSE(fs::exists(game.DataDir() + "/ok/notes.txt"));
}

TEST(FolderGallery, UserPicturesFolderFollowsXdgThenHome) {
    // The value is copied into a string at once, because setenv may invalidate what getenv
    // returned. The old pointer is tested again at the end just for null, to tell a variable that
    // was unset from one to restore.
    const char* oldXdg = std::getenv("XDG_PICTURES_DIR");
    std::string keep = oldXdg ? oldXdg : "";
    ::setenv("XDG_PICTURES_DIR", "/srv/pics", 1);
    EXPECT_EQ(Platform::FolderGallery::UserPicturesFolder(), "/srv/pics/Cake Day");
    ::unsetenv("XDG_PICTURES_DIR");
    // HOME is read from the environment, not fixed here, so the test suits whichever user runs it
    // but needs HOME to be set.
    EXPECT_EQ(Platform::FolderGallery::UserPicturesFolder(),
              std::string(std::getenv("HOME")) + "/Pictures/Cake Day");
    if (oldXdg) ::setenv("XDG_PICTURES_DIR", keep.c_str(), 1);
}

TEST(Share, LocalRecordsAndTheNullBackendFails) {
    Testing::TestGame game;
    game.LoadScene(-1);
    std::string src = WritePng(game.DataDir() + "/a.png", 4, 4);
    std::vector<bool> results;
    Platform::Share::ShareFile(src, "Happy birthday", "Happy birthday!",
                               [&](bool ok) { results.push_back(ok); });
    Platform::Share::ShareFile(game.DataDir() + "/missing.png", "s", "t",
                               [&](bool ok) { results.push_back(ok); });
    // The cast throws if another backend is installed. Requests are read before any frame has run:
    // they are recorded inside the call, the one for the missing file too, while the results wait
    // for the step.
    auto& local = dynamic_cast<Platform::LocalShare&>(Platform::Share::Backend());
    ASSERT_EQ(local.Requests().size(), 2u);
    EXPECT_EQ(local.Requests()[0].subject, "Happy birthday");
    EXPECT_EQ(local.Requests()[0].text, "Happy birthday!");
    game.Step(1);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    Platform::Share::Install(nullptr);
    Platform::Gallery::Install(nullptr);
    // Both start as true, so a false below proves that the callback ran and reported failure.
    bool shared = true, saved = true;
    Platform::Share::ShareFile(src, "s", "t", [&](bool ok) { shared = ok; });
    Platform::Gallery::SaveImage(src, [&](bool ok, const std::string&) { saved = ok; });
    game.Step(1);
    EXPECT_FALSE(shared);
    EXPECT_FALSE(saved);
}

TEST(SdlShare, FileUrlEncodesEverythingButThePlainCharacters) {
    EXPECT_EQ(Platform::Sdl::SdlShare::FileUrl("/home/mia/Cake Day/cake 1.png"),
              "file:///home/mia/Cake%20Day/cake%201.png");
    // Slash, hyphen and tilde stay as they are; a space becomes %20 and a semicolon %3B, so shell
    // characters do not reach the URL in raw form.
    EXPECT_EQ(Platform::Sdl::SdlShare::FileUrl("/a/b;rm -rf ~&x=$(y)"),
              "file:///a/b%3Brm%20-rf%20~%26x%3D%24%28y%29");
}

TEST(SdlImageLoader, FitsInsideNeverUp) {
    // The smaller of the two ratios decides. For 1080x1920 in 400x320 the height gives 320/1920 =
    // 1/6, so the width is 1080/6 = 180. Limits of 0 mean no limit, and 100x50 is not enlarged to
    // fill 400x400. 3000x10 shrinks by ten to 300x1.
    struct Case {
        int w, h, maxW, maxH, outW, outH;
    } cases[] = {
        {1080, 1920, 180, 320, 180, 320}, {1080, 1920, 400, 320, 180, 320},
        {100, 50, 400, 400, 100, 50},     {1080, 1920, 0, 0, 1080, 1920},
        {3000, 10, 300, 300, 300, 1},
    };
    for (auto& c : cases) {
        int w = 0, h = 0;
        SdlImageLoader::FitInside(c.w, c.h, c.maxW, c.maxH, w, h);
        EXPECT_EQ(w, c.outW);
        EXPECT_EQ(h, c.outH);
    }
}

TEST(SdlImageLoader, DecodesAThumbnailAveragedFromTheWholePicture) {
    Testing::TestGame game;
    std::string src = WritePng(game.DataDir() + "/big.png", 400, 200);
    auto full = SdlImageLoader::Decode(src, 0, 0);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width, 400);
    // 400x200 shrinks by ten to 40x20, so a thumbnail pixel covers a 10x10 block. The colour edge
    // at source column 200 falls exactly between thumbnail columns 19 and 20.
    auto thumb = SdlImageLoader::Decode(src, 40, 40);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width, 40);
    EXPECT_EQ(thumb->height, 20);
    // Row 10, column 5 starts at byte (10 * 40 + 5) * 4 = 1620. Columns 5 and 35 lie well away
    // from the edge at 20, so averaging cannot mix the colours there and exact values can be
    // expected.
    const auto* left = &thumb->rgba[(10 * 40 + 5) * 4];
    const auto* right = &thumb->rgba[(10 * 40 + 35) * 4];
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[2], 0);
    EXPECT_EQ(right[0], 0);
    EXPECT_EQ(right[2], 255);
    EXPECT_EQ(thumb->rgba[(10 * 40 + 5) * 4 + 3], 255);
    // Damaged: a PNG cut in half.
    std::string bytes = Platform::FileReader::Read(src, Platform::EFileKind::Picture).bytes;
    // The signature at the front survives the cut, so the file still looks like a PNG and the
    // refusal has to come from decoding it.
    bytes.resize(bytes.size() / 2);
    Platform::Files::WriteAtomic(game.DataDir() + "/cut.png", bytes);
    EXPECT_EQ(SdlImageLoader::Decode(game.DataDir() + "/cut.png", 40, 40), nullptr);
}

TEST(SdlImageLoader, WorkersDeliverInRequestOrderOnTheMainThread) {
    Testing::TestGame game;
    game.LoadScene(-1);
    Platform::ImageLoader::Install(std::make_unique<SdlImageLoader>(3));
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i)
        paths.push_back(WritePng(game.DataDir() + "/p" + std::to_string(i) + ".png",
                                 i == 0 ? 1200 : 40 + i, 30));  // the first is the slowest
    // This makes 13 requests and moves the later pictures up by one: index 6 is p5.png and index 7
    // is p6.png.
    paths.insert(paths.begin() + 5, game.DataDir() + "/missing.png");
    std::vector<int> order;
    std::vector<bool> got;
    int cancelled = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        // The index is captured by value because the loop has moved on by the time the callback
        // runs; the vectors are captured by reference and must outlive delivery.
        int id = Platform::ImageLoader::Load(paths[i], 20, 20, [&, i](auto image) {
            order.push_back(static_cast<int>(i));
            got.push_back(image != nullptr);
        });
        if (i == 7) cancelled = id;
    }
    // No frame has run since the requests were made, so the cancelled one has not been delivered
    // yet, even if a worker has already finished it.
    Platform::ImageLoader::Cancel(cancelled);
    // Twelve results are awaited, as the cancelled request gives none. The short sleep lets the
    // workers run, and the frame limit ends the test if one is lost.
    for (int frame = 0; frame < 2000 && order.size() < paths.size() - 1; ++frame) {
        game.Step(1);
        ::usleep(500);
    }
    ASSERT_EQ(order.size(), paths.size() - 1);
    // Strictly rising indices rule out a result delivered twice as well as one out of order.
    for (size_t k = 1; k < order.size(); ++k) EXPECT_LT(order[k - 1], order[k]);
    EXPECT_EQ(std::count(order.begin(), order.end(), 7), 0);
    // Position and index agree here, because the gap left by the cancelled request 7 shifts only
    // what comes after it.
    EXPECT_FALSE(got[5]);  // the missing file gives null in its place
}

}  // namespace
