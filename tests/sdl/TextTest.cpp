// Text layout with real font metrics (no display needed): per-character quads of a known
// string, its baseline and bounds, alignment in the rectangle, modified vertices, and text on
// screen.
#include "tests/sdl/ScreenFixture.h"

#include <dlfcn.h>

#include "platform/engine/Log.h"
#include "platform/sdl/SdlFonts.h"

namespace ScreenTests {
namespace {

class TextTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Screen::SetSize(1080, 1920);  // scale 1: canvas units are pixels
        Fonts::Install(std::make_unique<Sdl::SdlFonts>());
        root = &AddCanvas();
    }
    Text& AddText(const std::string& s, ETextAnchor alignment, Vector2 size = {600, 200}) {
        RectNode& r = AddRect("Text", *root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
        auto& t = r.Object().AddComponent<Text>();
        t.SetFontSize(100);
        t.SetString(s);
        t.SetAlignment(alignment);
        return t;
    }
    RectNode* root = nullptr;
};

bool FontLibraryLoaded() {
    void* handle = dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

TEST(SdlFonts, TheFontLibraryLoadsWithTheFirstFontNotBefore) {
    if (FontLibraryLoaded()) GTEST_SKIP() << "a font was opened earlier in this process";
    Sdl::SdlFonts fonts;
    EXPECT_FALSE(FontLibraryLoaded()) << "a provider that opened no font loaded the library";
    FontMetrics metrics;
    ASSERT_TRUE(fonts.Metrics(Fonts::kDefaultFont, 40, metrics));
    EXPECT_GT(metrics.ascent, 0);
    EXPECT_TRUE(FontLibraryLoaded());
}

TEST_F(TextTest, QuadsOfAKnownString) {
    Text& t = AddText("Hi yo", ETextAnchor::MiddleLeft);
    const auto& chars = t.Characters();
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].character, U'H');
    EXPECT_FALSE(chars[2].visible) << "a space has no ink";
    for (int i : {0, 1, 3, 4}) {
        const auto& q = chars[i].corners;
        EXPECT_TRUE(chars[i].visible) << i;
        // Bottom-left, top-left, top-right, bottom-right.
        EXPECT_FLOAT_EQ(q[0].x, q[1].x) << i;
        EXPECT_FLOAT_EQ(q[2].x, q[3].x) << i;
        EXPECT_LT(q[0].x, q[3].x) << i;
        EXPECT_LT(q[0].y, q[1].y) << i;
        EXPECT_GT(chars[i].advance, 0) << i;
    }
    // Left to right, each character after the previous one.
    EXPECT_LT(chars[0].corners[2].x, chars[1].corners[2].x);
    EXPECT_LT(chars[1].corners[3].x, chars[3].corners[0].x);
    EXPECT_LT(chars[3].corners[3].x, chars[4].corners[3].x + 1);

    float baseline = t.Baseline();
    // Capitals stand on the baseline; 'y' reaches below it; 'H' is about 0.7 em tall.
    EXPECT_NEAR(chars[0].corners[0].y, baseline, 2);
    EXPECT_LT(chars[3].corners[0].y, baseline - 10);
    float capHeight = chars[0].corners[1].y - chars[0].corners[0].y;
    EXPECT_GT(capHeight, 55);
    EXPECT_LT(capHeight, 85);
    // Left-aligned text starts at the rectangle's left edge (less the 'H' side bearing).
    EXPECT_NEAR(chars[0].corners[0].x, -300, 15);

    Rect b = t.Bounds();
    EXPECT_FLOAT_EQ(b.x, chars[0].corners[0].x);
    EXPECT_FLOAT_EQ(b.XMax(), std::max(chars[4].corners[2].x, chars[3].corners[2].x));
    EXPECT_FLOAT_EQ(b.y, std::min(chars[3].corners[0].y, chars[4].corners[0].y));
    float top = chars[0].corners[1].y;
    for (const auto& c : chars) top = std::max(top, c.corners[1].y);
    EXPECT_FLOAT_EQ(b.YMax(), top);
    // Middle alignment centres the line box vertically in the 200-unit rectangle.
    EXPECT_NEAR((b.y + b.YMax()) / 2, 0, 20);
}

TEST_F(TextTest, AlignmentPlacesTheLineInTheRectangle) {
    struct Case {
        ETextAnchor alignment;
        float expectLeft, expectRight;  // NaN: not checked
        float expectTop, expectBottom;
    };
    const float n = std::nanf("");
    Case cases[] = {
        {ETextAnchor::UpperLeft, -300, n, 100, n},
        {ETextAnchor::UpperRight, n, 300, 100, n},
        {ETextAnchor::LowerCenter, n, n, n, -100},
    };
    for (const Case& c : cases) {
        Text& t = AddText("Hello", c.alignment);
        Rect b = t.Bounds();
        if (!std::isnan(c.expectLeft)) {
            EXPECT_NEAR(b.x, c.expectLeft, 15);
        }
        if (!std::isnan(c.expectRight)) {
            EXPECT_NEAR(b.XMax(), c.expectRight, 15);
        }
        // Ink sits inside the line box: below the top by the font's internal leading.
        if (!std::isnan(c.expectTop)) {
            EXPECT_LT(b.YMax(), c.expectTop);
            EXPECT_GT(b.YMax(), c.expectTop - 40);
        }
        if (!std::isnan(c.expectBottom)) {
            EXPECT_GT(b.y, c.expectBottom);
            EXPECT_LT(b.y, c.expectBottom + 40);
        }
    }
    // Centred: the same margin on both sides.
    Rect centred = AddText("Hello", ETextAnchor::MiddleCenter).Bounds();
    EXPECT_NEAR(centred.x + centred.XMax(), 0, 10);
    // Two lines: the second baseline one line lower, the block still centred.
    Text& two = AddText("ab\nab", ETextAnchor::MiddleCenter, {600, 400});
    const auto& q = two.Characters();
    ASSERT_EQ(q.size(), 5u);
    EXPECT_EQ(q[3].line, 1);
    EXPECT_GT(q[0].corners[0].y - q[3].corners[0].y, 80);
    EXPECT_NEAR(q[0].corners[0].x, q[3].corners[0].x, 0.01f);
}

TEST_F(TextTest, ModifiedVerticesReplaceTheQuadsUntilTheTextChanges) {
    Text& t = AddText("abc", ETextAnchor::MiddleCenter);
    int version = t.LayoutVersion();
    std::vector<Text::Quad> bent;
    for (const auto& c : t.Characters()) {
        Text::Quad q = c.corners;
        for (auto& p : q) p.y += 50;
        bent.push_back(q);
    }
    std::vector<Text::Quad> tooFew(bent.begin(), bent.begin() + 2);
    t.SetModifiedVertices(tooFew);
    EXPECT_FALSE(t.HasModifiedVertices()) << "a wrong count is ignored";
    t.SetModifiedVertices(bent);
    EXPECT_TRUE(t.HasModifiedVertices());
    Mesh mesh;
    t.PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, t.Characters()[0].corners[0].y + 50);
    EXPECT_TRUE(mesh.texture.pixels) << "glyphs come from the font atlas";

    t.SetString("abcd");
    EXPECT_FALSE(t.HasModifiedVertices());
    EXPECT_NE(t.LayoutVersion(), version);
}

TEST_F(TextTest, MissingGlyphsAndBadUtf8StillLayOut) {
    // A character the font lacks shows its fallback; a broken byte becomes one character.
    Text& t = AddText(std::string("a\xE4\xB8\xAD") + "\xFF" + "b", ETextAnchor::MiddleLeft);
    const auto& q = t.Characters();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_TRUE(q[1].visible);
    EXPECT_TRUE(q[3].visible);
    EXPECT_EQ(q[3].character, U'b');
}

TEST_F(TextTest, WorldTextDrawsInkWhereItsQuadsAre) {
    OpenDisplay(200, 200);
    AddCamera(1, Color::Black());
    SceneObject& o = SceneObject::Create("World Text");
    auto& t = o.AddComponent<Text>();
    t.SetString("M");
    t.SetFontSize(1.5f);  // world units: the view is 2 units tall
    t.SetColor(Color::White());
    Rect b = t.Bounds();
    PixelImage img;
    ASSERT_TRUE(display->RenderScreenToPixels(img));
    // Ink inside the bounds of the 'M', none well outside it.
    int inkInside = 0, inkOutside = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 200; ++y) {
            float wx = (x - 100) / 100.0f, wy = (y - 100) / 100.0f;
            bool inside = b.Contains({wx, wy});
            bool ink = PixelAt(img, x, y).r > 128;
            if (inside && ink) ++inkInside;
            bool nearEdge = std::abs(wx - b.x) < 0.03f || std::abs(wx - b.XMax()) < 0.03f ||
                            std::abs(wy - b.y) < 0.03f || std::abs(wy - b.YMax()) < 0.03f;
            if (!inside && ink && !nearEdge) ++inkOutside;
        }
    EXPECT_GT(inkInside, 500);
    EXPECT_EQ(inkOutside, 0);
}

}  // namespace
}  // namespace ScreenTests
