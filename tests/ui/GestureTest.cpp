// The pan-rotate-scale gesture: one finger moves an item, two turn and pinch it by the amounts
// the fingers show, limits hold, and only fingers that began on the item's hit box count.
#include <gtest/gtest.h>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/PanRotateScaleGesture.h"
#include "tests/ui/UiFixture.h"

using namespace Platform;

namespace {

class Gesture : public Testing::UiFixture {
protected:
    PanRotateScaleGesture& MakeItem(const std::string& name, Vector2 at, int order = 0) {
        auto& o = SceneObject::Create(name);
        o.GetNode().SetPosition({at.x, at.y, 0});
        o.AddComponent<BoxCollider2D>().SetSize({2, 2});
        o.AddComponent<SpriteRenderer>().SetSortingOrder(order);
        return o.AddComponent<PanRotateScaleGesture>();
    }
    static void ExpectAt(const PanRotateScaleGesture& g, Vector2 at) {
        Vector3 p = g.GetNode().Position();
        EXPECT_NEAR(p.x, at.x, 1e-3f) << g.Name();
        EXPECT_NEAR(p.y, at.y, 1e-3f) << g.Name();
    }
    static float Turn(const PanRotateScaleGesture& g) { return g.GetNode().EulerAngles().z; }
    static float Size(const PanRotateScaleGesture& g) { return g.GetNode().LocalScale().x; }
};

TEST_F(Gesture, OneFingerMovesTheItemByTheFingersWorldMotion) {
    auto& item = MakeItem("item", {0, 0});
    input.Drag(WorldPx({0.5f, 0.5f}), WorldPx({2, -1}), 6);
    ExpectAt(item, {1.5f, -1.5f});
    EXPECT_NEAR(Turn(item), 0, 1e-3f);
    EXPECT_NEAR(Size(item), 1, 1e-4f);
    EXPECT_FALSE(item.IsActive());
}

TEST_F(Gesture, TakenFingerStaysWithTheItemHoweverFastItMoves) {
    auto& item = MakeItem("item", {0, 0});
    auto& other = MakeItem("other", {4, 0});
    int begins = 0, ends = 0;
    item.onGestureBegin.Connect([&] { ++begins; });
    item.onGestureEnd.Connect([&] { ++ends; });
    input.Press(WorldPx({0, 0}));
    EXPECT_EQ(item.FingerCount(), 1);
    input.MoveTo(WorldPx({4, 3}));  // far off its box in one frame, across the other item
    input.MoveTo(WorldPx({4, 0}));
    input.Release();
    ExpectAt(item, {4, 0});
    ExpectAt(other, {4, 0});
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(Gesture, TwoFingersTurnAndScaleAboutTheirCentre) {
    auto& item = MakeItem("item", {0, 0});
    input.Pinch(WorldPx({0, 0}), 96, 192, 8);  // one unit apart to two: double size
    EXPECT_NEAR(Size(item), 2, 1e-3f);
    ExpectAt(item, {0, 0});

    item.GetNode().SetLocalScale({1, 1, 1});
    input.Twist(WorldPx({0, 0}), 48, 90, 9);
    EXPECT_NEAR(Turn(item), 90, 1e-2f);
    EXPECT_NEAR(Size(item), 1, 1e-3f);
    ExpectAt(item, {0, 0});

    // Fingers centred off the item's centre: the item swings about them. Centre (0.5, 0),
    // item at (0, 0): a half turn puts it at (1, 0); spreading to twice the distance as well
    // puts it at (1.5, 0) and doubles it.
    item.GetNode().SetLocalEulerAngles({0, 0, 0});
    input.TwoFingers(WorldPx({0.5f, 0}), 24, 48, 0, 180, 12);
    ExpectAt(item, {1.5f, 0});
    EXPECT_NEAR(Size(item), 2, 1e-3f);
    EXPECT_NEAR(Turn(item), 180, 1e-2f);
}

TEST_F(Gesture, ScaleLimitsHoldAndKeepThePositionConsistent) {
    auto& item = MakeItem("item", {0, 0});
    item.SetScaleLimits(0.5f, 2);
    input.TwoFingers(WorldPx({0.5f, 0}), 20, 80, 0, 0, 6);  // four times: stops at two
    EXPECT_NEAR(Size(item), 2, 1e-4f);
    ExpectAt(item, {0.5f - 0.5f * 2, 0});         // scaled by 2 about the fingers' centre
    input.Pinch(WorldPx({-0.5f, 0}), 80, 10, 6);  // an eighth: stops at a half
    EXPECT_NEAR(Size(item), 0.5f, 1e-4f);

    item.SetCanScale(false);
    item.SetCanRotate(false);
    input.TwoFingers(WorldPx({-0.5f, 0}), 20, 40, 0, 90, 6);
    EXPECT_NEAR(Size(item), 0.5f, 1e-4f);
    EXPECT_NEAR(Turn(item), 0, 1e-3f);
}

TEST_F(Gesture, FingersThatBeganElsewhereAreIgnored) {
    auto& item = MakeItem("item", {0, 0});
    input.Drag(WorldPx({3, 3}), WorldPx({0, 0}), 4);  // starts off the item, ends on it
    input.MoveTo(WorldPx({1, 1}));
    ExpectAt(item, {0, 0});

    // One finger on the item, one beside it: the item pans with its own finger only.
    InputSystem::TouchBegin(1, WorldPx({0, 0}));
    InputSystem::TouchBegin(2, WorldPx({3, 0}));
    game.Step();
    EXPECT_EQ(item.FingerCount(), 1);
    InputSystem::TouchMove(1, WorldPx({1, 0}));
    InputSystem::TouchMove(2, WorldPx({5, 0}));
    game.Step();
    InputSystem::TouchEnd(1, WorldPx({1, 0}));
    InputSystem::TouchEnd(2, WorldPx({5, 0}));
    game.Step();
    ExpectAt(item, {1, 0});
    EXPECT_NEAR(Size(item), 1, 1e-4f);
}

TEST_F(Gesture, PressOnTheInterfaceNeverReachesTheWorld) {
    auto& item = MakeItem("item", {0, 0});
    // A button over the item, at the screen centre.
    auto& button = MakeImage("button", CanvasNode(), {0, 0}, {120, 120});
    int clicks = 0;
    button.AddComponent<Button>().onClick.Connect([&] { ++clicks; });
    input.Press(WorldPx({0, 0}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    EXPECT_EQ(item.FingerCount(), 0);
    input.MoveTo(WorldPx({0, 0}) + Vector2{0, 5});
    input.Release();
    ExpectAt(item, {0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Gesture, TopmostItemTakesTheFingerAndSwitchesAreHonoured) {
    auto& low = MakeItem("low", {0, 0}, 1);
    auto& high = MakeItem("high", {0.5f, 0}, 7);
    input.Drag(WorldPx({0.2f, 0}), WorldPx({0.2f, 1}), 3);
    ExpectAt(high, {0.5f, 1});
    ExpectAt(low, {0, 0});

    high.SetEnabled(false);  // switched off: the finger goes to the item below
    input.Drag(WorldPx({0.2f, 0}), WorldPx({1.2f, 0}), 3);
    ExpectAt(low, {1, 0});
    ExpectAt(high, {0.5f, 1});

    high.SetEnabled(true);
    high.HitBox()->SetEnabled(false);  // no hit box, no touch
    low.HitBox()->SetEnabled(false);
    input.Drag(WorldPx({0.6f, 0.5f}), WorldPx({3, 3}), 3);
    ExpectAt(low, {1, 0});
    ExpectAt(high, {0.5f, 1});
}

TEST_F(Gesture, SwitchingOffMidGestureLetsGo) {
    auto& item = MakeItem("item", {0, 0});
    input.Drag(WorldPx({0, 0}), WorldPx({1, 0}), 2, false);
    ExpectAt(item, {1, 0});
    item.SetEnabled(false);
    EXPECT_FALSE(item.IsActive());
    input.MoveTo(WorldPx({2, 0}));
    item.SetEnabled(true);  // the finger is not taken back
    input.MoveTo(WorldPx({3, 0}));
    input.Release();
    ExpectAt(item, {1, 0});
}

TEST_F(Gesture, WheelPinchesAndShiftWheelTurnsTheItemUnderThePointer) {
    auto& item = MakeItem("item", {0, 0});
    auto& other = MakeItem("other", {5, 0});
    item.SetWheelSteps(1.25f, 10);
    input.MoveTo(WorldPx({0, 0}));
    InputSystem::Wheel(0, 2, false);
    game.Step();
    EXPECT_NEAR(Size(item), 1.5625f, 1e-4f);
    InputSystem::Wheel(0, -1, true);
    game.Step();
    EXPECT_NEAR(Turn(item), 350, 1e-2f);
    EXPECT_NEAR(Size(other), 1, 1e-4f);
    input.MoveTo(WorldPx({2.5f, 3}));  // over nothing
    InputSystem::Wheel(0, 3, false);
    game.Step();
    EXPECT_NEAR(Size(item), 1.5625f, 1e-4f);
    EXPECT_NEAR(Size(other), 1, 1e-4f);
}

}  // namespace
