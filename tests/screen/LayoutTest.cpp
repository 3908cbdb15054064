// Interface layout through a scaled canvas: anchors, pivots and the conversions between canvas
// units and screen pixels, plus the world camera's conversions.
#include "tests/sdl/ScreenFixture.h"

#include <cmath>

#include "platform/engine/Log.h"

namespace ScreenTests {
namespace {

TEST_F(ScreenTest, ScalerFactorFollowsMatch) {
    auto& scaler = SceneObject::CreateUI("Canvas").AddComponent<CanvasScaler>();
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    } cases[] = {
        {{1080, 1920}, 0, 1},  {{540, 960}, 0, 0.5f},
        {{540, 960}, 1, 0.5f}, {{1440, 1920}, 0, 1440.0f / 1080},
        {{1440, 1920}, 1, 1},  {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(ScreenTest, NestedRectanglesLayOutInCanvasUnitsAndMapToPixels) {
    Screen::SetSize(540, 960);  // half the reference: one canvas unit is half a pixel
    RectNode& root = AddCanvas();
    Canvas& canvas = *root.Object().GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(root.Size(), Vector2(1080, 1920));

    // A 400×300 panel hanging from the top-right corner, 20 in and 30 down.
    RectNode& panel = AddRect("Panel", root, {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {400, 300});
    // A child that stretches over the panel with a 10-unit margin.
    RectNode& inner = AddRect("Inner", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    // A 100×50 badge centred on the inner rectangle's bottom edge.
    RectNode& badge =
        AddRect("Badge", inner, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {100, 50});

    struct Case {
        RectNode* node;
        Vector2 bottomLeft, topRight;  // canvas units, origin at the canvas centre
    } cases[] = {
        {&panel, {540 - 20 - 400, 960 - 30 - 300}, {520, 930}},
        {&inner, {130, 640}, {510, 920}},
        {&badge, {270, 615}, {370, 665}},
    };
    for (const Case& c : cases) {
        Vector3 corners[4];
        c.node->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.bottomLeft.x, 1e-3f) << c.node->Object().Name();
        EXPECT_NEAR(corners[0].y, c.bottomLeft.y, 1e-3f) << c.node->Object().Name();
        EXPECT_NEAR(corners[2].x, c.topRight.x, 1e-3f) << c.node->Object().Name();
        EXPECT_NEAR(corners[2].y, c.topRight.y, 1e-3f) << c.node->Object().Name();
    }

    // Pixels from the bottom-left: the canvas centre is the screen centre.
    Vector2 px = canvas.CanvasToScreen({520, 930});
    EXPECT_NEAR(px.x, 540 - 10, 1e-3f);
    EXPECT_NEAR(px.y, 960 - 15, 1e-3f);
    Vector2 back = canvas.ScreenToCanvas(px);
    EXPECT_NEAR(back.x, 520, 1e-3f);
    EXPECT_NEAR(back.y, 930, 1e-3f);

    // A wider screen keeps the width at 1080 units and the layout follows the new height.
    Screen::SetSize(1080, 2400);
    Canvas::RefreshAllLayouts();
    EXPECT_EQ(root.Size(), Vector2(1080, 2400));
    Vector3 corners[4];
    panel.GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].y, 1200 - 30, 1e-3f);
}

TEST_F(ScreenTest, ScalerAddedOrChangedLaterResizesTheCanvasAtOnce) {
    Screen::SetSize(540, 960);
    SceneObject& o = SceneObject::CreateUI("Canvas");
    Canvas& canvas = o.AddComponent<Canvas>();
    EXPECT_EQ(o.GetRectNode()->Size(), Vector2(540, 960));
    auto& scaler = o.AddComponent<CanvasScaler>();
    EXPECT_EQ(o.GetRectNode()->Size(), Vector2(1080, 1920));
    scaler.SetReferenceResolution({540, 960});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1);
    EXPECT_EQ(o.GetRectNode()->Size(), Vector2(540, 960));
}

TEST_F(ScreenTest, CameraConvertsBetweenScreenAndWorld) {
    Screen::SetSize(540, 960);
    Camera& cam = AddCamera(10, Color::White());
    cam.GetNode().SetLocalPosition({2, 3, -10});
    // The screen centre is the camera's position; the top edge is 10 units above it.
    struct Case {
        Vector3 pixels, world;
    } cases[] = {
        {{270, 480, 10}, {2, 3, 0}},
        {{270, 960, 10}, {2, 13, 0}},
        {{0, 0, 10}, {2 - 10 * 540.0f / 960, -7, 0}},
    };
    for (const Case& c : cases) {
        Vector3 w = cam.ScreenToWorldPoint(c.pixels);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        Vector3 p = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(p.x, c.pixels.x, 1e-2f);
        EXPECT_NEAR(p.y, c.pixels.y, 1e-2f);
    }
    EXPECT_EQ(Camera::Main(), &cam);
}

TEST_F(ScreenTest, MainCameraPrefersTheTaggedOne) {
    SceneObject& a = SceneObject::Create("A");
    Camera& first = a.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    Camera& tagged = AddCamera(5, Color::White());
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(ScreenTest, FadeGroupsMultiplyAndCanStopHits) {
    RectNode& root = AddCanvas();
    RectNode& outer =
        AddRect("Outer", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
    RectNode& inner = AddRect("Inner", outer, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {5, 5});
    auto& og = outer.Object().AddComponent<CanvasGroup>();
    auto& ig = inner.Object().AddComponent<CanvasGroup>();
    og.SetAlpha(0.5f);
    ig.SetAlpha(0.5f);
    og.SetBlocksRaycasts(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner), 0.25f);
    EXPECT_FALSE(CanvasGroup::GroupBlocksRaycasts(inner));
    EXPECT_TRUE(CanvasGroup::GroupInteractable(inner));
    ig.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner), 0.5f);
    EXPECT_TRUE(CanvasGroup::GroupBlocksRaycasts(inner));
}

TEST_F(ScreenTest, MissingPictureGivesPlaceholderAndOneLogLine) {
    int lines = 0;
    Log::SetSink([&](ELogLevel, const std::string& line) {
        if (line.find("art/no_such_picture.png") != std::string::npos) ++lines;
    });
    SpritePtr a = Sprites::Load("art/no_such_picture.png");
    SpritePtr b = Sprites::Load("art/no_such_picture.png");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->placeholder);
    EXPECT_GT(a->pixelWidth, 0);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(a, b);

    // A real picture takes its import settings: a candle's pivot is its middle, its wick on top.
    SpritePtr candle = Sprites::Load("art/candles/candle_01.png");
    EXPECT_FALSE(candle->placeholder);
    EXPECT_EQ(candle, Sprites::Load("art/candles/candle_01.png"));
    EXPECT_FLOAT_EQ(candle->pivot.y, 0.5f);
    EXPECT_FLOAT_EQ(candle->pixelsPerUnit, 36);
    EXPECT_GT(candle->LocalPoint("wick").y, candle->WorldSize().y * 0.45f);
}

}  // namespace
}  // namespace ScreenTests
