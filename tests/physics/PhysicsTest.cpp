// Box hit areas under rotation, scale, offset and parents; the ray cast returns every area
// under a point, topmost first, honours the layer mask and skips switched-off areas.
#include <gtest/gtest.h>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "tests/ui/UiFixture.h"

using namespace Platform;

namespace {

// Places box areas in a scene and asks which of them cover a point, directly through OverlapPoint
// and through the Physics2D ray casts. MakeBox builds an object with its transform and collider,
// and Names turns a hit list into names so that a test can compare contents and order at once.
// Areas are read from the transforms at the time of the query, so moving or switching an object
// counts without a step; destroying one is followed by a step.
class Physics : public Testing::UiFixture {
protected:
    BoxCollider2D& MakeBox(const std::string& name, Vector3 position, Vector2 size,
                           float degrees = 0, Vector3 scale = {1, 1, 1}, Node* parent = nullptr) {
        auto& o = SceneObject::Create(name, parent);
        o.GetNode().SetLocalPosition(position);
        o.GetNode().SetLocalEulerAngles({0, 0, degrees});
        o.GetNode().SetLocalScale(scale);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }
    // Keeps the order of the hits, because the order is part of what the tests check.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.Object()->Name());
        return names;
    }
};

// One row of the table: a box with its transform, a point in world space and whether the box
// covers it. The offset is in the box's own space, so rotation and scale act on it too.
struct BoxCase {
    const char* what;
    Vector3 position;
    Vector2 size;
    Vector2 offset;
    float degrees;
    Vector3 scale;
    Vector2 point;
    bool inside;
};

TEST_F(Physics, PointInTransformedBox) {
    // Most points lie close to an edge, so a small error in the transform flips the answer. The
    // square of side 2 turned 45 reaches 1.41 along the axis, so 1.35 is in, while (0.9, 0.9) lies
    // 1.27 from the centre along the diagonal, where the edge is at 1. An offset of 2 turned 90
    // puts the centre at (0, 2), and doubled at (4, 0) with the edge at 5. A scale of 0 leaves no
    // area at all, not even the centre.
    const BoxCase cases[] = {
        {"centre", {0, 0, 0}, {2, 1}, {0, 0}, 0, {1, 1, 1}, {0, 0}, true},
        {"just inside the right edge", {0, 0, 0}, {2, 1}, {0, 0}, 0, {1, 1, 1}, {0.99f, 0}, true},
        {"just outside the right edge", {0, 0, 0}, {2, 1}, {0, 0}, 0, {1, 1, 1}, {1.01f, 0}, false},
        {"above a wide box", {0, 0, 0}, {2, 1}, {0, 0}, 0, {1, 1, 1}, {0, 0.6f}, false},
        {"turned 90: the long side is upright",
         {0, 0, 0},
         {2, 1},
         {0, 0},
         90,
         {1, 1, 1},
         {0, 0.9f},
         true},
        {"turned 90: the old long side is out",
         {0, 0, 0},
         {2, 1},
         {0, 0},
         90,
         {1, 1, 1},
         {0.9f, 0},
         false},
        {"turned 45: a corner of the square is gone",
         {0, 0, 0},
         {2, 2},
         {0, 0},
         45,
         {1, 1, 1},
         {0.9f, 0.9f},
         false},
        {"turned 45: the tip on the axis is in",
         {0, 0, 0},
         {2, 2},
         {0, 0},
         45,
         {1, 1, 1},
         {1.35f, 0},
         true},
        {"scaled 3 wide", {0, 0, 0}, {1, 1}, {0, 0}, 0, {3, 1, 1}, {1.4f, 0}, true},
        {"scaled 3 wide, not tall", {0, 0, 0}, {1, 1}, {0, 0}, 0, {3, 1, 1}, {0, 0.6f}, false},
        {"mirrored scale", {0, 0, 0}, {1, 1}, {0, 0}, 0, {-2, 1, 1}, {-0.9f, 0}, true},
        {"squashed to nothing", {0, 0, 0}, {1, 1}, {0, 0}, 0, {0, 1, 1}, {0, 0}, false},
        {"moved", {5, -3, 0}, {1, 1}, {0, 0}, 0, {1, 1, 1}, {5.4f, -3.4f}, true},
        {"moved, the origin is out", {5, -3, 0}, {1, 1}, {0, 0}, 0, {1, 1, 1}, {0, 0}, false},
        {"offset right", {0, 0, 0}, {1, 1}, {2, 0}, 0, {1, 1, 1}, {2.4f, 0}, true},
        {"offset right, the node is out", {0, 0, 0}, {1, 1}, {2, 0}, 0, {1, 1, 1}, {0, 0}, false},
        {"offset turned with the box", {0, 0, 0}, {1, 1}, {2, 0}, 90, {1, 1, 1}, {0, 2.4f}, true},
        {"offset scaled with the box", {0, 0, 0}, {1, 1}, {2, 0}, 0, {2, 2, 1}, {4.9f, 0}, true},
    };
    for (const BoxCase& c : cases) {
        BoxCollider2D& box = MakeBox(c.what, c.position, c.size, c.degrees, c.scale);
        box.SetOffset(c.offset);
        EXPECT_EQ(box.OverlapPoint(c.point), c.inside) << c.what;
        auto hits = Physics2D::RaycastAll(c.point);
        bool found = false;
        // Looks for this very box among the hits, so the result does not depend on what else the
        // ray meets.
        for (auto& h : hits) found = found || h.collider == &box;
        EXPECT_EQ(found, c.inside) << c.what << " (ray cast)";
        // The box stays in the scene but leaves the ray cast, so the cases do not pile up at the
        // origin.
        box.GetObject().SetActive(false);
    }
}

TEST_F(Physics, FollowsParentTransform) {
    auto& parent = SceneObject::Create("parent");
    parent.GetNode().SetPosition({10, 0, 0});
    parent.GetNode().SetLocalEulerAngles({0, 0, 90});
    parent.GetNode().SetLocalScale({2, 2, 1});
    BoxCollider2D& box = MakeBox("child", {1, 0, 0}, {1, 1}, 0, {1, 1, 1}, &parent.GetNode());
    // Local (1, 0) under a parent turned 90 and doubled lands at world (10, 2), 2 units wide.
    EXPECT_TRUE(box.OverlapPoint({10, 2}));
    // The child covers x from 9 to 11 and y from 1 to 3. This point is just inside the corner, and
    // (10, 3.1) is just above the top edge. (11, 0) is near where the child would land if the
    // parent's turn were left out.
    EXPECT_TRUE(box.OverlapPoint({10.9f, 2.9f}));
    EXPECT_FALSE(box.OverlapPoint({11, 0}));
    EXPECT_FALSE(box.OverlapPoint({10, 3.1f}));
    parent.GetNode().SetPosition({0, 0, 0});  // moving the parent moves the area
    EXPECT_TRUE(box.OverlapPoint({0, 2}));
    EXPECT_FALSE(box.OverlapPoint({10, 2}));
}

TEST_F(Physics, RaycastReturnsEveryHitTopmostFirstAndNoneOutside) {
    // The boxes are made in another order than the expected one, so the sorting has to come from
    // the pictures: order 5, then order 1, then the box without a picture.
    auto& low = MakeBox("low", {0, 0, 0}, {4, 4});
    auto& high = MakeBox("high", {0.5f, 0, 0}, {2, 2});
    auto& plain = MakeBox("plain", {0, 0.5f, 0}, {1, 1});  // no picture
    low.GetObject().AddComponent<SpriteRenderer>().SetSortingOrder(1);
    high.GetObject().AddComponent<SpriteRenderer>().SetSortingOrder(5);
    MakeBox("elsewhere", {20, 20, 0}, {1, 1});

    // All three overlap here: high spans x from -0.5 to 1.5, plain x from -0.5 to 0.5 and y from 0
    // to 1. At (-1.5, -1.5) just the 4 by 4 box is left.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.2f, 0.2f})),
              (std::vector<std::string>{"high", "low", "plain"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({-1.5f, -1.5f})), (std::vector<std::string>{"low"}));
    EXPECT_TRUE(Physics2D::RaycastAll({10, 10}).empty());
    EXPECT_EQ(Physics2D::Raycast({10, 10}).collider, nullptr);
    // The single ray cast gives the first entry of the full list.
    EXPECT_EQ(Physics2D::Raycast({0.2f, 0.2f}).collider, &high);
    (void)plain;
}

TEST_F(Physics, LayerMaskAndSwitchedOffAreas) {
    // Three equal boxes in one place, so nothing but the layer and the switches can decide which
    // are hit.
    auto& a = MakeBox("a", {0, 0, 0}, {2, 2});
    auto& b = MakeBox("b", {0, 0, 0}, {2, 2});
    auto& c = MakeBox("c", {0, 0, 0}, {2, 2});
    a.GetObject().SetLayer(3);
    b.GetObject().SetLayer(8);
    c.GetObject().SetLayer(8);
    // The mask has one bit per layer: 1 << 3 selects layer 3, not layers up to 3.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, 1 << 3)), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, 1 << 8).size(), 2u);
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, 1 << 4).empty());

    // Two ways to switch an area off: b loses its collider, c its whole object. Turning b on again
    // must not bring c back.
    b.SetEnabled(false);
    c.GetObject().SetActive(false);
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, 1 << 8).empty());
    b.SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, 1 << 8)), (std::vector<std::string>{"b"}));

    SceneObject::Destroy(&a.GetObject());
    // A frame has to pass after Destroy before the area is expected to be gone.
    game.Step();
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, 1 << 3).empty());
}

TEST_F(Physics, ScreenPointThroughTheCamera) {
    MakeBox("item", {2, 1, 0}, {1, 1});
    // 96 pixels per unit, the origin at the screen centre (270, 480).
    EXPECT_EQ(Names(Physics2D::RaycastAll(Camera::Main(), {270 + 2 * 96, 480 + 96})),
              (std::vector<std::string>{"item"}));
    EXPECT_TRUE(Physics2D::RaycastAll(Camera::Main(), {270, 480}).empty());
    // Without a camera the point cannot be turned into a world position, and the answer is an
    // empty list.
    EXPECT_TRUE(Physics2D::RaycastAll(nullptr, {270 + 2 * 96, 480 + 96}).empty());
}

}  // namespace
