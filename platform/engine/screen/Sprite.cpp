// Sprite loading: import settings from art/sprites.json, the pixel size from the PNG header,
// one shared sprite per path, and a visible placeholder for pictures that are missing.
#include "platform/engine/screen/Sprite.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Platform {

namespace {

// State shared by the loading functions. Clear replaces the whole struct, so the parsed settings,
// the sprites and the record of logged paths are reset together.
struct SpriteCache {
    bool settingsLoaded = false;
    nlohmann::json settings;
    std::map<std::string, SpritePtr> sprites;
    std::set<std::string> reportedMissing;
};

// The static is built on the first call, so a sprite loaded while other globals are still being
// initialised finds a constructed cache.
SpriteCache& Cache() {
    static SpriteCache cache;
    return cache;
}

const nlohmann::json& Settings() {
    auto& c = Cache();
    if (!c.settingsLoaded) {
        // Set before the read, so an absent or malformed settings file is tried once and then
        // treated as empty until Clear.
        c.settingsLoaded = true;
        if (!Resources::ReadJson("art/sprites.json", c.settings) || !c.settings.is_object())
            c.settings = nlohmann::json::object();
    }
    return c.settings;
}

// Writes `out` only on success; ApplySettings relies on this to keep a sprite's default pivot when
// the entry is malformed.
bool ReadPoint(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Overrides the defaults of a new sprite from the entry under its path. Any key other than the
// three import settings becomes a named point if it holds two numbers, and is otherwise ignored.
void ApplySettings(Sprite& s, const std::string& path) {
    const auto& all = Settings();
    auto it = all.find(path);
    if (it == all.end() || !it->is_object()) return;
    for (auto& [key, value] : it->items()) {
        Vector2 point;
        if (key == "pivot") {
            if (ReadPoint(value, point)) s.pivot = point;
        } else if (key == "pixelsPerUnit") {
            // WorldSize divides by this value, so zero and negative numbers keep the default.
            if (value.is_number() && value.get<float>() > 0) s.pixelsPerUnit = value.get<float>();
        } else if (key == "border") {
            if (value.is_array() && value.size() == 4) {
                float b[4] = {};
                // The order is left, bottom, right, top. An element that isn't a number counts as
                // 0, while an array of another length leaves the border untouched.
                for (int i = 0; i < 4; ++i) b[i] = value[i].is_number() ? value[i].get<float>() : 0;
                s.borderLeft = b[0], s.borderBottom = b[1], s.borderRight = b[2],
                s.borderTop = b[3];
            }
        } else if (ReadPoint(value, point)) {
            s.points[key] = point;
        }
    }
}

std::shared_ptr<PixelImage> PlaceholderPixels() {
    // A magenta and white checkerboard: impossible to mistake for real art.
    auto img = std::make_shared<PixelImage>();
    img->width = img->height = 64;
    img->rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squares are 16 pixels wide: (0, 0) sums to 0 and is magenta, (16, 0) sums to 1 and
            // is white.
            bool magenta = ((x / 16) + (y / 16)) % 2 == 0;
            std::uint8_t* p = &img->rgba[(y * 64 + x) * 4];
            p[0] = 255, p[1] = magenta ? 0 : 255, p[2] = magenta ? 255 : 255, p[3] = 255;
        }
    return img;
}

}  // namespace

// Points and pivot are both fractions of the picture, so their difference times the world size is
// the offset. A 200×100 picture at 100 pixels per unit is 2×1 units; with a centred pivot, the
// point (0.75, 1) gives (0.5, 0.5).
Vector2 Sprite::LocalPoint(const std::string& pointName) const {
    auto it = points.find(pointName);
    if (it == points.end()) return {};
    Vector2 s = WorldSize();
    return {(it->second.x - pivot.x) * s.x, (it->second.y - pivot.y) * s.y};
}

bool Sprites::ReadPngSize(const std::string& fullPath, int& width, int& height) {
    FileRead head = FileReader::ReadHead(fullPath, EFileKind::Picture, 24);
    if (!head) {
        // A missing file passes silently here because Load logs it with its asset path; other
        // refusals are described at once.
        if (head.refusal != EFileRefusal::Missing)
            Log::Warning(FileReader::Describe(head, fullPath, EFileKind::Picture, ""));
        return false;
    }
    if (head.bytes.size() < 24) return false;
    const auto* h = reinterpret_cast<const unsigned char*>(head.bytes.data());
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The IHDR chunk comes first in a PNG: its type is at byte 12, after the 8-byte signature and
    // a 4-byte length, followed by width and height.
    if (!std::equal(sig, sig + 8, h) || !std::equal(h + 12, h + 16, "IHDR")) return false;
    // PNG numbers are big-endian: 00 00 02 1C reads as 2 × 256 + 28 = 540. The bytes are widened
    // to unsigned first, since shifting a high byte by 24 could overflow an int.
    auto be = [&](int o) {
        return static_cast<int>((unsigned(h[o]) << 24) | (unsigned(h[o + 1]) << 16) |
                                (unsigned(h[o + 2]) << 8) | unsigned(h[o + 3]));
    };
    width = be(16);
    height = be(20);
    return width > 0 && height > 0;
}

SpritePtr Sprites::Placeholder() {
    static SpritePtr placeholder = [] {
        auto s = std::make_shared<Sprite>();
        s->texture.pixels = PlaceholderPixels();
        s->name = "(placeholder)";
        s->pixelWidth = s->pixelHeight = 64;
        s->pixelsPerUnit = 64;  // one world unit, 64 canvas units
        s->placeholder = true;
        return s;
    }();
    return placeholder;
}

SpritePtr Sprites::Load(const std::string& path) {
    auto& c = Cache();
    if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
    int w = 0, h = 0;
    if (path.empty() || !ReadPngSize(Files::AssetPath(path), w, h)) {
        // The insertion succeeds only the first time, which limits the log to one line per path.
        // The placeholder isn't cached under the path, so a later Load looks for the file again.
        if (c.reportedMissing.insert(path).second)
            Log::Error("missing picture '" + path + "': drawing a placeholder");
        return Placeholder();
    }
    auto s = std::make_shared<Sprite>();
    s->texture = TextureRef::File(path);
    s->name = path;
    s->pixelWidth = w;
    s->pixelHeight = h;
    // Settings go in before the sprite is shared, because callers receive it as const.
    ApplySettings(*s, path);
    c.sprites[path] = s;
    return s;
}

// Makes a new sprite on each valid call and bypasses the cache. The size is copied before `pixels`
// is moved into the texture, as the pointer is null afterwards.
SpritePtr Sprites::FromPixels(std::shared_ptr<const PixelImage> pixels, Vector2 pivot,
                              float pixelsPerUnit) {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return Placeholder();
    auto s = std::make_shared<Sprite>();
    s->pixelWidth = pixels->width;
    s->pixelHeight = pixels->height;
    s->texture.pixels = std::move(pixels);
    s->name = "(pixels)";
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

// Sprites still held elsewhere stay alive through their shared pointers, but the next Load of the
// same path builds a separate one.
void Sprites::Clear() {
    Cache() = SpriteCache{};
}

}  // namespace Platform
