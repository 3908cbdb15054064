// Text layout: decodes UTF-8, places each glyph at the pen with kerning, splits lines at '\n'
// and aligns the block in the rectangle (or about the origin). Glyphs are measured at the
// text's on-screen pixel size so they stay sharp, then scaled to local units.
#include "platform/engine/screen/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/Fonts.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Registry.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/SortingLayers.h"

namespace Platform {

namespace {

// Decodes UTF-8; a malformed byte becomes U+FFFD so bad input still lays out.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an invalid lead. For C3 A9 the length is 2, the lead contributes 3, and (3 << 6) | 0x29
        // gives U+00E9.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the string fails here, before the loop could read past
        // it.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a valid character straight after a broken lead byte is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

}  // namespace

Text::Text() : font(Fonts::kDefaultFont) {}

// Also removed here, so a text destroyed without OnDisable leaves no dangling pointer in All().
Text::~Text() {
    Registry<Text>::Remove(this);
}

void Text::OnEnable() {
    enableSerial = Registry<Text>::NextSerial();
    Registry<Text>::Add(this);
}

void Text::OnDisable() {
    Registry<Text>::Remove(this);
}

const std::vector<Text*>& Text::All() {
    return Registry<Text>::Items();
}

void Text::SetString(const std::string& s) {
    // Setting the same string again keeps the layout and any modified vertices, so callers may do
    // it every frame.
    if (s == text) return;
    text = s;
    MarkLayoutDirty();
}

void Text::SetFont(const std::string& assetPath) {
    if (assetPath == font) return;
    font = assetPath.empty() ? Fonts::kDefaultFont : assetPath;
    MarkLayoutDirty();
}

void Text::SetFontSize(float size) {
    // Clamped before the comparison, so repeated sizes below the minimum don't force a new layout.
    // A size of zero would collapse every glyph.
    size = std::max(size, 0.01f);
    if (size == fontSize) return;
    fontSize = size;
    MarkLayoutDirty();
}

void Text::SetAlignment(ETextAnchor a) {
    if (a == alignment) return;
    alignment = a;
    MarkLayoutDirty();
}

void Text::SetLineSpacing(float s) {
    if (s == lineSpacing) return;
    lineSpacing = s;
    MarkLayoutDirty();
}

// Doesn't mark the layout dirty: the outline is read only in PopulateMesh and takes no part in
// glyph positions or the preferred size.
void Text::SetOutline(Color c, float width) {
    outlineColor = c;
    outlineWidth = std::max(width, 0.0f);
}

void Text::SetSortingLayerName(const std::string& name) {
    sortingLayer = SortingLayers::ValueOf(name);
}

int Text::RasterSize() const {
    float pixelsPerUnit;
    if (Canvas* canvas = GetCanvas()) {
        pixelsPerUnit = canvas->ScaleFactor();
    } else {
        Camera* cam = Camera::Main();
        pixelsPerUnit = cam ? cam->PixelsPerUnit() : Screen::Height() / 10.0f;
    }
    float scale = std::fabs(GetNode().LossyScale().y);
    float px = fontSize * pixelsPerUnit * (scale > 0 ? scale : 1);
    // Text beyond this range uses glyphs measured at the nearest limit, and Layout's scale factor
    // still brings them to the right local size.
    return std::clamp(static_cast<int>(std::lround(px)), 6, 256);
}

// Layout is lazy, so each getter runs it first. The returned vector is refilled by a later layout;
// don't keep references to its elements.
const std::vector<CharacterQuad>& Text::Characters() {
    Layout();
    return characters;
}

float Text::Baseline() {
    Layout();
    return baseline;
}

Vector2 Text::PreferredSize() {
    Layout();
    return preferred;
}

Vector2 Text::EndOfText() {
    Layout();
    return endOfText;
}

float Text::Ascent() {
    Layout();
    return ascent;
}

float Text::Descent() {
    Layout();
    return descent;
}

// Covers only characters with ink. Text made of spaces or line breaks gives a zero-size rectangle
// on the baseline at its first character.
Platform::Rect Text::Bounds() {
    Layout();
    bool any = false;
    float minX = 0, minY = baseline, maxX = 0, maxY = baseline;
    for (auto& c : characters) {
        if (!c.visible) continue;
        for (auto& p : c.corners) {
            // The first corner seeds the range; starting from zero would wrongly stretch the
            // bounds to the origin.
            if (!any) minX = maxX = p.x, minY = maxY = p.y, any = true;
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    if (!any && !characters.empty()) minX = maxX = characters.front().corners[0].x;
    return {minX, minY, maxX - minX, maxY - minY};
}

// Expects one quad per character, including spaces and line breaks. Layout runs first so that the
// count is current and a pending change can't discard the new quads afterwards.
void Text::SetModifiedVertices(std::vector<Quad> quads) {
    Layout();
    if (quads.size() != characters.size()) {
        Log::Warning("text '" + Name() + "': " + std::to_string(quads.size()) +
                     " modified quads for " + std::to_string(characters.size()) +
                     " characters, ignored");
        return;
    }
    modified = std::move(quads);
}

void Text::Layout() {
    int raster = RasterSize();
    Platform::Rect rect = LocalRect();
    // Raster size and rectangle are compared on each call because a zoom, a node's scale or a
    // resize can change them without any setter marking the layout dirty.
    if (!dirty && raster == laidRaster && rect == laidRect) return;
    // A new pixel size alone (a zoom, a resize) keeps the bent vertices: the shape in local
    // units is the same, only the glyph pictures change.
    bool contentChanged = dirty || rect != laidRect;
    dirty = false;
    laidRaster = raster;
    laidRect = rect;
    size_t previousCount = characters.size();
    characters.clear();
    baseline = 0;
    preferred = {};

    IFontProvider* provider = &Fonts::Backend();
    FontMetrics m;
    // Without metrics every character still gets an entry, invisible and of zero size, so indices
    // keep matching the decoded string.
    if (!provider->Metrics(font, raster, m)) provider = nullptr;

    std::u32string codepoints = DecodeUtf8(text);
    float k = fontSize / static_cast<float>(raster);  // local units per raster pixel
    struct Line {
        size_t first, last;
        float width;
    };
    // Each line is a half-open range of characters. There is at least one even for empty text,
    // which keeps the block height and the end position defined.
    std::vector<Line> lines{{0, 0, 0}};
    float pen = 0;
    char32_t previous = 0;
    for (char32_t cp : codepoints) {
        CharacterQuad q;
        q.character = cp;
        q.line = static_cast<int>(lines.size()) - 1;
        // A line break keeps its own invisible entry and belongs to the line it ends: "ab\ncd"
        // gives the ranges 0 to 3 and 3 to 5.
        if (cp == U'\n') {
            q.corners.fill(Vector3{pen * k, 0, 0});
            characters.push_back(q);
            lines.back().last = characters.size();
            lines.back().width = pen;
            lines.push_back({characters.size(), characters.size(), 0});
            pen = 0;
            // Prevents kerning between the last character of one line and the first of the next.
            previous = 0;
            continue;
        }
        GlyphInfo g;
        if (provider && provider->Glyph(font, raster, cp, g)) {
            // Kerning moves the pen before the box is placed, so it shifts this glyph and all that
            // follow on the line.
            if (previous) pen += provider->Kerning(font, raster, previous, cp);
            // A glyph without ink, such as a space, isn't drawn but still advances the pen.
            q.visible = g.hasInk;
            Platform::Rect b = g.hasInk ? g.box : Platform::Rect{0, 0, 0, 0};
            float x0 = (pen + b.x) * k, x1 = (pen + b.XMax()) * k;
            float y0 = b.y * k, y1 = b.YMax() * k;
            q.corners = {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0},
                         Vector3{x1, y0, 0}};
            q.uvs = {Vector2{g.uvTopLeft.x, g.uvBottomRight.y}, g.uvTopLeft,
                     Vector2{g.uvBottomRight.x, g.uvTopLeft.y}, g.uvBottomRight};
            q.advance = g.advance * k;
            pen += g.advance;
        } else {
            // A character the font can't supply takes no width; the pen stays where it was.
            q.corners.fill(Vector3{pen * k, 0, 0});
        }
        characters.push_back(q);
        previous = cp;
    }
    lines.back().last = characters.size();
    lines.back().width = pen;

    // Place the lines: vertical by the block of lines, horizontal line by line.
    float lineHeight = m.lineSkip * lineSpacing * k;
    ascent = m.ascent * k;
    descent = m.descent * k;
    // Descent is subtracted as a negative value below the baseline. With ascent 0.8, descent -0.2,
    // line height 1.2 and three lines, the block is 1.0 + 2.4 = 3.4 high.
    float blockHeight = ascent - descent + lineHeight * (lines.size() - 1);
    // Anchors are numbered in rows of three: 5 gives row 1, column 2, which is centred vertically
    // and aligned right.
    int row = static_cast<int>(alignment) / 3, column = static_cast<int>(alignment) % 3;
    float top = row == 0   ? rect.YMax()
                : row == 1 ? rect.y + rect.height / 2 + blockHeight / 2
                           : rect.y + blockHeight;
    baseline = top - ascent;
    float widest = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        float w = lines[li].width * k;
        widest = std::max(widest, w);
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.x + rect.width / 2 - w / 2
                                : rect.XMax() - w;
        float y = baseline - lineHeight * li;
        // Corners were built with the line starting at x 0 on baseline 0, so one shift per line
        // puts them in place.
        for (size_t i = lines[li].first; i < lines[li].last; ++i)
            for (auto& p : characters[i].corners) p = p + Vector3{x, y, 0};
        if (li + 1 == lines.size()) endOfText = {x + w, y};
    }
    preferred = {widest, blockHeight};
    // PopulateMesh indexes the modified quads by character, so they must go whenever the content
    // or the count changes.
    if (contentChanged || characters.size() != previousCount) {
        modified.clear();
        ++layoutVersion;
    }
}

void Text::PopulateMesh(Mesh& mesh) {
    mesh.Clear();
    Layout();
    if (characters.empty()) return;
    IFontProvider* provider = &Fonts::Backend();
    // Uses the raster size stored by Layout, as do the glyph lookups below, so atlas and glyphs
    // belong to the same pixel size.
    mesh.texture.pixels = provider->Atlas(font, laidRaster);
    // The outline is the glyphs drawn first in its colour, shifted all round by its width (eight
    // ways: at a few pixels the rim reads as one smooth band); the glyphs then go on top.
    Color rim{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a};
    // The rim's alpha includes the text's own, so the outline fades with the text; at zero the
    // eight extra passes are skipped.
    bool outlined = outlineWidth > 0 && rim.a > 0;
    // One over the square root of two, which makes the diagonal shifts as long as the straight
    // ones.
    constexpr float kDiagonal = 0.70710678f;
    const Vector2 kWays[8] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                              {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
    // Passes 0 to 7 draw the rim and pass 8 the glyphs. Each pass covers the whole text, otherwise
    // one character's rim would paint over its neighbour's glyph.
    for (int pass = outlined ? 0 : 8; pass <= 8; ++pass) {
        Vector2 shift = pass < 8 ? kWays[pass] * outlineWidth : Vector2{0, 0};
        Color tint = pass < 8 ? rim : color;
        for (size_t i = 0; i < characters.size(); ++i) {
            const CharacterQuad& c = characters[i];
            if (!c.visible) continue;
            // Ask again for the picture's place: the atlas may have grown since the layout.
            GlyphInfo g;
            if (!provider->Glyph(font, laidRaster, c.character, g)) continue;
            const Quad& quad = modified.empty() ? c.corners : modified[i];
            Vector2 corners[4] = {Vector2(quad[0]) + shift, Vector2(quad[1]) + shift,
                                  Vector2(quad[2]) + shift, Vector2(quad[3]) + shift};
            Vector2 uvs[4] = {{g.uvTopLeft.x, g.uvBottomRight.y},
                              g.uvTopLeft,
                              {g.uvBottomRight.x, g.uvTopLeft.y},
                              g.uvBottomRight};
            mesh.AddQuad(corners, uvs, tint);
        }
    }
}

}  // namespace Platform
