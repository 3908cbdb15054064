// The interface builders: the reference canvas scales the 1080x1920 layout to the screen, and the
// rectangles made on it land where their anchors, pivot, offset and size put them, on their layer.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/ui/UiRects.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {

// Each test gets its own game with an empty scene, and chooses the screen size itself before it
// measures anything.
class UiRectsTest : public ::testing::Test {
protected:
    // The screen is static state shared between tests, so it is reset first. Scene 0 has to be
    // registered before it can be loaded.
    void SetUp() override {
        Screen::Reset();
        SceneManager::Register(0, "Stage", [] {});
        game.LoadScene(0);
    }
    Testing::TestGame game;
};

TEST_F(UiRectsTest, ReferenceCanvasFitsTheLayoutToTheScreen) {
    SceneObject& owner = SceneObject::Create("Owner");
    SceneObject& canvasObject = UiRects::ReferenceCanvas("Cover", 1000, &owner.GetNode());
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    EXPECT_EQ(canvas.SortingOrder(), 1000);
    EXPECT_EQ(canvasObject.Layer(), UiRects::kLayer);
    EXPECT_EQ(canvasObject.GetNode().Parent(), &owner.GetNode());
    // The expected scale is the geometric mean of width / 1080 and height / 1920: 2160x1920 gives
    // sqrt(2 * 1), about 1.414, and 1080x2400 gives sqrt(1 * 1.25), about 1.118.
    struct Case {
        Vector2 screen;
        float scale;  // pixels per canvas unit
    } cases[] = {
        {{540, 960}, 0.5f},                         // the reference's shape at half its size
        {{1080, 1920}, 1},                          // the reference itself
        {{2160, 1920}, std::sqrt(2.0f)},            // twice as wide: halfway between 2 and 1
        {{1080, 2400}, std::sqrt(2400.0f / 1920)},  // a taller phone
    };
    for (const Case& c : cases) {
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        // No frame runs here, so the layout is refreshed by hand after each size change, before
        // the scale and size are read.
        canvas.RefreshLayout();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas.Size().x, c.screen.x / c.scale, 1e-2f) << c.screen.x;
        EXPECT_NEAR(canvas.Size().y, c.screen.y / c.scale, 1e-2f) << c.screen.y;
    }
}

TEST_F(UiRectsTest, RectanglesLandWhereTheirPlacementSays) {
    Screen::SetSize(540, 960);  // the canvas is 1080x1920 units, origin at its centre
    SceneObject& canvas = UiRects::ReferenceCanvas("Canvas", 0);
    canvas.GetComponent<Canvas>()->RefreshLayout();
    Node* root = &canvas.GetNode();

    // Anchored to the top right corner (540, 960), the centre lands at (430, 830), so the square
    // spans 355 to 505 across and 755 to 905 up.
    SceneObject& corner = UiRects::Centered("Corner", root, {1, 1}, {-110, -130}, {150, 150});
    // Anchors stretched along the bottom edge make the width relative: 1080 - 36 = 1044, 18 units
    // free on each side. The pivot on the lower edge makes the offset of 18 the gap beneath.
    SceneObject& panel = UiRects::Make("Panel", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 18},
                                       {-36, 410}, UiRects::kDefaultLayer);
    // The insets count from the panel's edges, not the canvas's. The panel is on the default
    // layer, yet this child is expected on kLayer: the layer does not follow the parent.
    SceneObject& inner = UiRects::Fill("Inner", &panel.GetNode(), {26, 10});
    SceneObject& cover = UiRects::Fill("Cover", root);
    struct Case {
        SceneObject* object;
        Vector2 bottomLeft, topRight;  // canvas units
        int layer;
    } cases[] = {
        {&corner,
         {540 - 110 - 75, 960 - 130 - 75},
         {540 - 110 + 75, 960 - 130 + 75},
         UiRects::kLayer},
        {&panel, {-540 + 18, -960 + 18}, {540 - 18, -960 + 18 + 410}, UiRects::kDefaultLayer},
        {&inner,
         {-540 + 18 + 26, -960 + 18 + 10},
         {540 - 18 - 26, -960 + 18 + 410 - 10},
         UiRects::kLayer},
        {&cover, {-540, -960}, {540, 960}, UiRects::kLayer},
    };
    for (const Case& c : cases) {
        // Corner 0 is the bottom left and corner 2 the top right, enough to fix an upright
        // rectangle.
        Vector3 corners[4];
        c.object->GetRectNode()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.bottomLeft.x, 1e-3f) << c.object->Name();
        EXPECT_NEAR(corners[0].y, c.bottomLeft.y, 1e-3f) << c.object->Name();
        EXPECT_NEAR(corners[2].x, c.topRight.x, 1e-3f) << c.object->Name();
        EXPECT_NEAR(corners[2].y, c.topRight.y, 1e-3f) << c.object->Name();
        EXPECT_EQ(c.object->Layer(), c.layer) << c.object->Name();
    }
}

}  // namespace
