// Node, rectangle, object, sprite, camera, colour, animator and log extensions, on a headless
// engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/AnimatorExtensions.h"
#include "framework/CameraExtensions.h"
#include "framework/ColorExtensions.h"
#include "framework/NodeExtensions.h"
#include "framework/PDebug.h"
#include "framework/RectNodeExtensions.h"
#include "framework/SceneObjectExtensions.h"
#include "framework/SpriteExtensions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/DebugLines.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using namespace Platform;
using namespace PFramework;

namespace Game {
// Calls the extension helpers on small hand-built nodes, rectangles, sprites, cameras and log
// messages, and compares the results with numbers worked out beforehand. The scene tests start
// from an empty scene loaded by their fixture, while the sprite and colour tests run without it.
// Within a test the objects keep their state from one call to the next, so expected values depend
// on the calls before them, and inserting or moving a call changes what follows. Tagged supplies
// the type name that the typed log call puts in front of its message.
struct Tagged {
    static constexpr const char* FullTypeName = "Game.Tagged";
};
}  // namespace Game

namespace {

// Compares each component with a tolerance, because positions that pass through a parent's
// rotation and scale pick up rounding errors.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class SceneExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene's builder does nothing, so a test finds just the objects it creates itself.
        SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
    }
    Testing::TestGame game;
};

}  // namespace

TEST_F(SceneExtensionsTest, NodeComponentsChangeOneAtATime) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetNode().SetLocalPosition({10, 0, 0});
    SceneObject& o = SceneObject::Create("Child", &parent.GetNode());
    Node& n = o.GetNode();
    n.SetLocalScale({2, 3, 4});
    // The XY helpers leave z at 4.
    NodeExtensions::SetScaleXY(n, 5);
    EXPECT_EQ(n.LocalScale(), (Vector3{5, 5, 4}));
    NodeExtensions::ScaleByXY(n, 2);
    EXPECT_EQ(n.LocalScale(), (Vector3{10, 10, 4}));
    NodeExtensions::FlipXZ(n);
    EXPECT_EQ(n.LocalScale(), (Vector3{-10, 10, -4}));
    // Makes negative components positive instead of flipping signs: -10 and -4 become 10 and 4,
    // while y, already 10, stays as it is.
    NodeExtensions::FlipPostive(n);
    EXPECT_EQ(n.LocalScale(), (Vector3{10, 10, 4}));

    NodeExtensions::SetX(n, 1);  // world x; the parent is at x 10
    EXPECT_NEAR(n.LocalPosition().x, -9, 1e-5);
    // The parent has no y offset, so local y 2 is world y 2 as well. The move by 1, 1 then takes x
    // from 1 to 2 and y from 2 to 3.
    NodeExtensions::SetLocalY(n, 2);
    NodeExtensions::TranslateXY(n, 1, 1);
    ExpectNear(n.Position(), {2, 3, 0});

    NodeExtensions::SetLocalRotationZ(n, 30);
    // Rotating adds to the angle, 30 + 15 = 45, while SetRotationZ below replaces it.
    NodeExtensions::RotateAroundZ(n, 15);
    EXPECT_NEAR(n.EulerAngles().z, 45, 1e-3);
    NodeExtensions::SetRotationZ(n, 90);
    EXPECT_NEAR(n.EulerAngles().z, 90, 1e-3);

    // ResetLocal puts the child onto its parent, which is world x 10. Reset afterwards goes to the
    // world origin, so the local x becomes -10.
    NodeExtensions::ResetLocal(n);
    ExpectNear(n.LocalPosition(), {0, 0, 0});
    EXPECT_EQ(n.LocalScale(), Vector3::One());
    EXPECT_NEAR(n.EulerAngles().z, 0, 1e-3);
    NodeExtensions::Reset(n);
    ExpectNear(n.Position(), {0, 0, 0});
}

TEST_F(SceneExtensionsTest, ChildrenSortWalkAndActivate) {
    SceneObject& root = SceneObject::Create("Root");
    // Created out of order to give the sort some work. Each child gets one of its own, which lets
    // the walk below tell depth first from breadth first.
    for (const char* name : {"c", "a", "b"}) {
        SceneObject& child = SceneObject::Create(name, &root.GetNode());
        SceneObject::Create(std::string(name) + "1", &child.GetNode());
    }
    NodeExtensions::SortAlphabetically(root.GetNode());
    std::vector<std::string> names;
    for (Node* c : NodeExtensions::GetChildren(root.GetNode())) names.push_back(c->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));

    // b has key 0 and moves to the front; a and c tie at 1. The walk below expects a before c, so
    // ties must keep their earlier order.
    NodeExtensions::Sort(root.GetNode(),
                         [](Node& n) { return n.Object().Name() == "b" ? 0.f : 1.f; });
    EXPECT_EQ(root.GetNode().GetChild(0)->Object().Name(), "b");

    names.clear();
    // Visits the node itself, then each child with its whole subtree before the next sibling.
    NodeExtensions::RecursiveAction(root.GetNode(),
                                    [&](Node& n) { names.push_back(n.Object().Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "b", "b1", "a", "a1", "c", "c1"}));

    SceneObjectExtensions::SetActiveChildren(root, false);
    // ActiveSelf is the object's own flag, so this shows that the children were switched off
    // themselves and not merely hidden through their parent.
    for (Node* c : root.GetNode().Children()) EXPECT_FALSE(c->Object().ActiveSelf());
    SceneObjectExtensions::SetLayerRecursively(root, 5);
    // Child 2 is c and its child is c1: the layer reaches grandchildren, even below objects that
    // have just been deactivated.
    EXPECT_EQ(root.GetNode().GetChild(2)->GetChild(0)->Object().Layer(), 5);

    SceneObjectExtensions::DestroyChildren(root);
    // Destruction takes effect as the frame runs, so the children are counted after it.
    game.Step();
    EXPECT_EQ(root.GetNode().ChildCount(), 0);
}

TEST_F(SceneExtensionsTest, RectanglesArePlacedByTheirOwnPoints) {
    SceneObject& parent = SceneObject::CreateUI("Panel");
    parent.GetRectNode()->SetRootSize({1000, 1000});
    SceneObject& o = SceneObject::CreateUI("Box", &parent.GetNode());
    RectNode& r = *o.GetRectNode();
    // With a width of 200 the pivot lies 50 from the left edge, so an anchored x of 50 gives left
    // 0, centre 100 and right 200. A pivot y of 0 puts the bottom at the anchored y itself, 20,
    // and the top at 120.
    r.SetPivot({0.25f, 0});
    RectNodeExtensions::SetWidth(r, 200);
    RectNodeExtensions::SetHeight(r, 100);
    r.SetAnchoredPosition({50, 20});
    EXPECT_FLOAT_EQ(RectNodeExtensions::GetLeft(r), 0);
    EXPECT_FLOAT_EQ(RectNodeExtensions::GetCenter(r), 100);
    EXPECT_FLOAT_EQ(RectNodeExtensions::GetRight(r), 200);
    EXPECT_FLOAT_EQ(RectNodeExtensions::GetBottom(r), 20);
    EXPECT_FLOAT_EQ(RectNodeExtensions::GetTop(r), 120);
    // Moves the rectangle and keeps the pivot: the pivot is 50 left of the centre and 50 below it,
    // so the anchored position becomes -50, -50.
    RectNodeExtensions::SetCenter(r, 0, 0);
    EXPECT_FLOAT_EQ(RectNodeExtensions::GetCenter(r), 0);
    EXPECT_FLOAT_EQ(RectNodeExtensions::GetMiddle(r), 0);
    // Right 300 means left 100 and, with the pivot 50 further in, an anchored x of 150; y is 40.
    // The move by 5, -5 below then gives 155, 35.
    RectNodeExtensions::SetBottomRight(r, 300, 40);
    EXPECT_FLOAT_EQ(RectNodeExtensions::GetRight(r), 300);
    EXPECT_FLOAT_EQ(RectNodeExtensions::GetBottom(r), 40);
    RectNodeExtensions::TranslateXY(r, 5, -5);
    EXPECT_EQ(r.AnchoredPosition(), (Vector2{155, 35}));

    SceneObject& touch = SceneObject::CreateUI("Touch", &o.GetNode());
    // Resizes the child made just above, with margins in the order left, top, right, bottom: 200 +
    // 10 + 30 = 240 wide and 100 + 20 + 40 = 160 high.
    RectNodeExtensions::SetTouch(r, 10, 20, 30, 40);
    RectNode& t = *touch.GetRectNode();
    EXPECT_EQ(t.Size(), (Vector2{240, 160}));
    // Its lower-left corner is 10 left of and 40 below the button's.
    Vector3 tc[4], bc[4];
    t.GetWorldCorners(tc);
    r.GetWorldCorners(bc);
    EXPECT_NEAR(tc[0].x, bc[0].x - 10, 1e-3);
    EXPECT_NEAR(tc[0].y, bc[0].y - 40, 1e-3);
}

TEST_F(SceneExtensionsTest, CreatePlacesTemplateCopies) {
    Templates::Register("Star", [](Node* parent) -> SceneObject& {
        SceneObject& o = SceneObject::Create("Star", parent);
        // Position, angle and scale all differ from the defaults, so a copy shows which of them
        // were kept and which replaced.
        o.GetNode().SetLocalPosition({1, 2, 0});
        o.GetNode().SetLocalEulerAngles({0, 0, 10});
        o.GetNode().SetLocalScale({2, 2, 1});
        return o;
    });
    SceneObject& holder = SceneObject::Create("Holder");
    // The holder is both moved and turned, which makes local and world placement give different
    // results.
    holder.GetNode().SetLocalPosition({5, 0, 0});
    holder.GetNode().SetLocalEulerAngles({0, 0, 20});

    SceneObject* plain = SceneObjectExtensions::Create("Star");
    ExpectNear(plain->GetNode().Position(), {1, 2, 0});
    SceneObject* local = SceneObjectExtensions::Create("Star", &holder.GetNode());
    ExpectNear(local->GetNode().LocalPosition(), {1, 2, 0});
    // The flag keeps the template's numbers as a world position under the parent. Without it, as
    // above, they are read as a local position.
    SceneObject* world = SceneObjectExtensions::Create("Star", &holder.GetNode(), true);
    ExpectNear(world->GetNode().Position(), {1, 2, 0});
    EXPECT_EQ(world->GetNode().Parent(), &holder.GetNode());
    // A given position replaces the template's and drops its 10 degree turn too.
    SceneObject* at = SceneObjectExtensions::Create("Star", Vector3{7, 7, 0});
    ExpectNear(at->GetNode().Position(), {7, 7, 0});
    EXPECT_NEAR(at->GetNode().EulerAngles().z, 0, 1e-3);
    // Adds the holder's position and angle to the template's without turning the offset: 5 + 1 =
    // 6, 0 + 2 = 2 and 20 + 10 = 30 degrees.
    SceneObject* relative = SceneObjectExtensions::CreateRelative("Star", &holder.GetNode());
    ExpectNear(relative->GetNode().Position(), {6, 2, 0});
    EXPECT_NEAR(relative->GetNode().EulerAngles().z, 30, 1e-3);
    // The cast gives the null its pointer type, so this is the overload with a parent. With none,
    // the template's own position stands.
    SceneObject* alone = SceneObjectExtensions::CreateRelative("Star", static_cast<Node*>(nullptr));
    ExpectNear(alone->GetNode().Position(), {1, 2, 0});
    SceneObject* offset = SceneObjectExtensions::CreateRelative("Star", Vector3{1, 1, 0});
    ExpectNear(offset->GetNode().Position(), {2, 3, 0});
    SceneObject* rl = SceneObjectExtensions::CreateRelativeLocal("Star", &holder.GetNode());
    ExpectNear(rl->GetNode().LocalPosition(), {1, 2, 0});
    EXPECT_EQ(rl->GetNode().LocalScale(), (Vector3{2, 2, 1}));

    Testing::LogRecorder log;
    log.Record();
    // An unknown name gives null, so callers have to check the result before using it.
    EXPECT_EQ(SceneObjectExtensions::Create("Missing"), nullptr);
}

TEST_F(SceneExtensionsTest, CreateFitUIStretchesOverTheParent) {
    Templates::Register("Panel", [](Node* parent) -> SceneObject& {
        SceneObject& o = SceneObject::CreateUI("Panel", parent);
        // Size, position and scale are set to values that the fit has to clear. Left alone, the
        // size of 10 would be added to the frame's once the anchors stretch, giving 410 x 310.
        o.GetRectNode()->SetSizeDelta({10, 10});
        o.GetRectNode()->SetAnchoredPosition({30, 30});
        o.GetNode().SetLocalScale({3, 3, 1});
        return o;
    });
    SceneObject& frame = SceneObject::CreateUI("Frame");
    frame.GetRectNode()->SetRootSize({400, 300});
    SceneObject* fit = SceneObjectExtensions::CreateFitUI("Panel", &frame.GetNode());
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->GetRectNode()->Size(), (Vector2{400, 300}));
    EXPECT_EQ(fit->GetNode().LocalScale(), Vector3::One());
    ExpectNear(fit->GetNode().LocalPosition(), {0, 0, 0});
}

TEST(SpriteExtensionsTest, SizesScalesAndTextureCoordinates) {
    Sprite s;
    s.texture = TextureRef::File("art/test.png");
    s.pixelWidth = 200;
    s.pixelHeight = 100;
    // 200 x 100 pixels at 100 to the unit make 2 x 1 units. The fixed sizes keep that ratio: width
    // 4 gives height 2, and height 3 gives width 6.
    s.pixelsPerUnit = 100;
    s.pivot = {0.5f, 0};
    EXPECT_FLOAT_EQ(SpriteExtensions::GetWidth(s), 2);
    EXPECT_FLOAT_EQ(SpriteExtensions::GetHeight(s), 1);
    EXPECT_FLOAT_EQ(SpriteExtensions::GetFixedHeight(s, 4), 2);
    EXPECT_FLOAT_EQ(SpriteExtensions::GetFixedWidth(s, 3), 6);
    // The two factors are 4 / 2 = 2 and 4 / 1 = 4. With true, the larger one serves both axes: the
    // proportions stay and the box is fully covered.
    EXPECT_EQ(SpriteExtensions::GetFitScale(s, 4, 4, false), (Vector3{2, 4, 1}));
    EXPECT_EQ(SpriteExtensions::GetFitScale(s, {4, 4}, true), (Vector3{4, 4, 1}));
    Vector2 pivot = SpriteExtensions::NormalizedPivot(s);
    EXPECT_FLOAT_EQ(pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(pivot.y, 0);

    float l = -1, t = 1, r = 1, b = -1;
    SpriteExtensions::FixPosByPivot(s, l, t, r, b, false, false);
    EXPECT_FLOAT_EQ(l, -1);
    EXPECT_FLOAT_EQ(b, 0);  // moved up by half its height: the pivot is at the bottom
    EXPECT_FLOAT_EQ(t, 2);
    // The call writes its results into its arguments, so they are set again. Flipped vertically,
    // the pivot counts as the top, and the box moves down by 1 instead of up.
    l = -1, t = 1, r = 1, b = -1;
    SpriteExtensions::FixPosByPivot(s, l, t, r, b, false, true);
    EXPECT_FLOAT_EQ(b, -2);

    float ul, ut, ur, ub;
    // The horizontal flip swaps left and right to 1 and 0; the top keeps its 1.
    SpriteExtensions::GetUVs(&s, ul, ut, ur, ub, true, false);
    EXPECT_EQ(ul, 1);
    EXPECT_EQ(ur, 0);
    EXPECT_EQ(ut, 1);
    Vector2 c0, c1, c2, c3;
    // The corners come in the order lower left, upper left, lower right, upper right.
    SpriteExtensions::GetUVs(&s, c0, c1, c2, c3);
    EXPECT_EQ(c0, (Vector2{0, 0}));
    EXPECT_EQ(c1, (Vector2{0, 1}));
    EXPECT_EQ(c2, (Vector2{1, 0}));
    EXPECT_EQ(c3, (Vector2{1, 1}));
    Vector2 keep0{9, 9}, keep1{8, 8};
    // A null sprite leaves the outputs untouched, so a caller must give them values beforehand.
    SpriteExtensions::GetUVs(nullptr, keep0, keep1);
    EXPECT_EQ(keep0, (Vector2{9, 9}));
    Sprite bare;
    // A sprite without a texture does write them: the values left from the flipped call are
    // replaced by zeros.
    SpriteExtensions::GetUVs(&bare, ul, ut, ur, ub, false, false);
    EXPECT_EQ(ul + ut + ur + ub, 0);
}

TEST_F(SceneExtensionsTest, CameraEdgesFollowItsSizeAndAspect) {
    SceneObject& o = SceneObject::Create("Cam");
    o.GetNode().SetLocalPosition({1, 2, -10});
    Camera& cam = o.AddComponent<Camera>();
    // The aspect is 1000 / 2000 = 0.5, so height 20 gives width 10. Around the camera at 1, 2 the
    // edges are 2 + 10 = 12, 2 - 10 = -8 and 1 - 5 = -4.
    cam.SetTargetSize({1000, 2000});
    CameraExtensions::SetHeight(cam, 20);
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), 10);
    EXPECT_FLOAT_EQ(CameraExtensions::GetWidth(cam), 10);
    EXPECT_FLOAT_EQ(CameraExtensions::Top(cam), 12);
    EXPECT_FLOAT_EQ(CameraExtensions::Bottom(cam), -8);
    EXPECT_FLOAT_EQ(CameraExtensions::Left(cam), -4);
    // Width is set through the height: 4 / 0.5 = 8, half of which is 4. The right edge is 1 + 2 =
    // 3.
    CameraExtensions::SetWidth(cam, 4);
    EXPECT_FLOAT_EQ(CameraExtensions::GetHalfHeight(cam), 4);
    EXPECT_FLOAT_EQ(CameraExtensions::Right(cam), 3);
}

TEST(ColorExtensionsTest, ChannelsAndRandomColours) {
    Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(ColorExtensions::SetAlpha(c, 1), (Color{0.1f, 0.2f, 0.3f, 1}));
    // The setters return a new colour and leave c alone: alpha is 0.4 again here, despite the call
    // before.
    EXPECT_EQ(ColorExtensions::SetRed(c, 1), (Color{1, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ColorExtensions::SetGreen(c, 0, 0, 0, 0), Color::Clear());
    // A fixed seed makes a failing draw repeatable. The first argument below is the least value of
    // a colour channel, the second the alpha.
    Random::Seed(11);
    for (int i = 0; i < 200; ++i) {
        Color k = ColorExtensions::MakeRandomColor(0.3f, 0.5f);
        for (float ch : {k.r, k.g, k.b}) ASSERT_TRUE(ch >= 0.3f && ch <= 1) << ch;
        EXPECT_EQ(k.a, 0.5f);
    }
}

TEST_F(SceneExtensionsTest, DebugLogFormatsColoursAndPrefixes) {
    // 0.5 x 255 = 127.5 is rounded to 128, which is 80 in hexadecimal. Alpha is not written.
    EXPECT_EQ(PDebug::Colored("hi", Color{1, 0, 0.5f}), "<color=#FF0080>hi</color>");
    EXPECT_EQ(PDebug::Colored("hi", std::nullopt), "hi");
    // Placeholders are filled by index, so their order is free. One without an argument, or
    // without a number, stays in the text as it is.
    EXPECT_EQ(PDebug::Format("{1}-{0}-{2}-{x}", {"a", "b"}), "b-a-{2}-{x}");
    Testing::LogRecorder log;
    log.Record();
    PDebug::Log<Game::Tagged>("n={0}", 3);
    PDebug::Log("{0} and {1}", Color{0, 1, 0}, "x", 2.5);
    // The name tells which value triggers the message: the same false is silent here and logged by
    // the next call.
    PDebug::AssertIfTrue(false, "never");
    PDebug::AssertIfFalse(false, "broken {0}", 7);
    EXPECT_TRUE(log.Has("[Game.Tagged]:n=3"));
    EXPECT_TRUE(log.Has("<color=#00FF00>x and 2.5</color>"));
    EXPECT_FALSE(log.Contains("never"));
    EXPECT_TRUE(log.Has("broken 7"));

    // The line lasts 0.5 s, while the ray is given no duration and goes after one frame. The count
    // therefore falls from 2 to 1 and then to 0.
    PDebug::DrawLine({0, 0, 0}, {1, 1, 0}, Color::White(), 0.5f);
    PDebug::DrawRay({0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(DebugLines::Live().size(), 2u);
    game.Step();
    EXPECT_EQ(DebugLines::Live().size(), 1u);
    game.RunFor(0.6);
    EXPECT_TRUE(DebugLines::Live().empty());
}

TEST_F(SceneExtensionsTest, AnimatorClipLengthIsTheFirstClipOfThatNameOrZero) {
    auto& animator = SceneObject::Create("Animated").AddComponent<Animator>();
    EXPECT_EQ(AnimatorExtensions::GetLength(animator, "Plus"), 0);  // no controller at all

    struct Case {
        std::vector<AnimationClip> clips;
        std::string name;
        float length;
    };
    const std::vector<Case> cases{
        {{{"Idle", 1.0f}, {"Plus", 0.25f}, {"Plus", 2.0f}}, "Plus", 0.25f},  // first of repeats
        {{{"Idle", 1.0f}, {"Minus", 0.5f}}, "Minus", 0.5f},
        {{{"Idle", 1.0f}, {"Minus", 0.5f}}, "plus", 0},  // names are exact
        {{{"Idle", 1.0f}}, "", 0},
        {{}, "Idle", 0},  // an empty controller
    };
    for (const Case& c : cases) {
        // Each case replaces the previous controller, so one animator serves them all.
        animator.SetController({c.clips});
        EXPECT_EQ(AnimatorExtensions::GetLength(animator, c.name), c.length) << c.name;
    }
    animator.ClearController();
    // Checks the state after a controller has been taken away, whereas the first check had an
    // animator that was not given one yet.
    EXPECT_EQ(AnimatorExtensions::GetLength(animator, "Idle"), 0);
}
