// Node transforms, hierarchy and interface rectangle layout.
#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {

// Compares each axis with a small tolerance, since rotation and scale leave rounding errors that
// exact equality would trip over.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Nodes : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
    }
    Testing::TestGame game;
};

TEST_F(Nodes, WorldTransformComposesParentRotationScaleAndPosition) {
    auto& parent = SceneObject::Create("p");
    parent.GetNode().SetLocalPosition({10, 0, 0});
    parent.GetNode().SetLocalEulerAngles({0, 0, 90});
    parent.GetNode().SetLocalScale({2, 2, 1});
    auto& child = SceneObject::Create("c", &parent.GetNode());
    child.GetNode().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1,0,0) doubles to (2,0,0), turns by 90
    // degrees to (0,2,0), and moves by (10,0,0) to (10,2,0).
    ExpectNear(child.GetNode().Position(), {10, 2, 0});
    EXPECT_NEAR(child.GetNode().EulerAngles().z, 90, 1e-3f);

    child.GetNode().SetPosition({10, 4, 0});
    // The same steps undone: (10,4,0) less the parent's position is (0,4,0), turned back it is
    // (4,0,0), and halved it is (2,0,0).
    ExpectNear(child.GetNode().LocalPosition(), {2, 0, 0});
    // Moving the parent moves the child (the cached world transform is refreshed).
    parent.GetNode().SetLocalPosition({0, 0, 0});
    ExpectNear(child.GetNode().Position(), {0, 4, 0});
}

TEST_F(Nodes, ReparentingKeepsTheWorldPositionUnlessAskedNotTo) {
    auto& a = SceneObject::Create("a");
    a.GetNode().SetLocalPosition({5, 5, 0});
    auto& b = SceneObject::Create("b");
    b.GetNode().SetLocalPosition({1, 1, 0});
    b.GetNode().SetParent(&a.GetNode());
    // The world position is kept by default, so the local one becomes (1,1,0) - (5,5,0) =
    // (-4,-4,0).
    ExpectNear(b.GetNode().Position(), {1, 1, 0});
    ExpectNear(b.GetNode().LocalPosition(), {-4, -4, 0});
    // With false the local position is kept instead, so without a parent (-4,-4,0) becomes the
    // world position.
    b.GetNode().SetParent(nullptr, false);
    ExpectNear(b.GetNode().Position(), {-4, -4, 0});
    EXPECT_FALSE(a.GetNode().SetParent(&a.GetNode()));
    // Puts b under a, so that the next line would close a loop.
    b.GetNode().SetParent(&a.GetNode());
    EXPECT_FALSE(a.GetNode().SetParent(&b.GetNode()));  // no cycles
}

TEST_F(Nodes, ChildOrderAndPathLookup) {
    auto& root = SceneObject::Create("root");
    auto& x = SceneObject::Create("x", &root.GetNode());
    auto& y = SceneObject::Create("y", &root.GetNode());
    SceneObject::Create("deep", &y.GetNode());
    // A path is followed by name from the node itself, one level for each slash, and gives null
    // where a step is not found.
    EXPECT_EQ(root.GetNode().Find("y/deep")->Object().Name(), "deep");
    EXPECT_EQ(root.GetNode().Find("x/deep"), nullptr);
    x.GetNode().SetAsLastSibling();
    EXPECT_EQ(root.GetNode().GetChild(0), &y.GetNode());
    EXPECT_EQ(x.GetNode().SiblingIndex(), 1);
}

TEST_F(Nodes, RectanglesFollowAnchorsPivotsAndTheirParent) {
    auto& canvas = SceneObject::CreateUI("canvas");
    canvas.GetRectNode()->SetRootSize({1080, 1920});
    auto& panel = SceneObject::CreateUI("panel", &canvas.GetNode());
    RectNode& p = *panel.GetRectNode();
    // Stretched across the bottom, 400 high, pivot at its bottom.
    p.SetAnchors({0, 0}, {1, 0});
    p.SetPivot({0.5f, 0});
    p.SetSizeDelta({0, 400});
    p.SetAnchoredPosition({0, 0});
    // The rectangle is relative to the pivot. The anchors span the full 1080 and the size delta
    // adds nothing, so x starts at -0.5 * 1080 = -540, and y at 0.
    EXPECT_EQ(p.GetRect(), Rect(-540, 0, 1080, 400));
    // Measured from the middle of the canvas, whose bottom edge is at -1920 / 2 = -960.
    ExpectNear(p.LocalPosition(), {0, -960, 0});

    auto& button = SceneObject::CreateUI("button", &panel.GetNode());
    RectNode& b = *button.GetRectNode();
    b.SetAnchors({1, 1}, {1, 1});
    b.SetPivot({1, 1});
    b.SetSizeDelta({120, 120});
    b.SetAnchoredPosition({-20, -20});
    // The panel's top right corner is (540, 400) from its pivot; the offset of -20 on both axes
    // gives (520, 380).
    ExpectNear(b.LocalPosition(), {520, 380, 0});
    Vector3 corners[4];
    b.GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right. The top right is at y = -960 + 380 =
    // -580, and the button is 120 wide and high.
    ExpectNear(corners[0], {400, -700, 0});
    ExpectNear(corners[2], {520, -580, 0});

    // The parent grows: the child's rectangle follows.
    canvas.GetRectNode()->SetRootSize({1080, 2340});
    ExpectNear(p.LocalPosition(), {0, -1170, 0});
    b.GetWorldCorners(corners);
    // The panel's bottom is now at -1170, so the button's top is at -1170 + 380 = -790.
    ExpectNear(corners[2], {520, -790, 0});
}

}  // namespace
