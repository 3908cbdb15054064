// A sprite's quad in the draw list follows every change that moves it between frames, though
// the drawing pass keeps the placed corners from one frame to the next: the node or a parent
// moved, turned or scaled, a flip, another picture, the camera moved or zoomed, another target
// size, another camera drawn in between, and out of view and back.
#include "tests/sdl/ScreenFixture.h"

#include <functional>
#include <string>

#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/DrawList.h"
#include "platform/engine/screen/SceneDrawer.h"
#include "platform/engine/screen/SpriteRenderer.h"

namespace ScreenTests {
namespace {

class DrawnSpritesTest : public ScreenTest {
protected:
    // The quad's corners in target pixels as the sprite's corners and the camera place them
    // now (an unturned camera), or false when the list holds no quad.
    static ::testing::AssertionResult DrawnWhereItIs(const DrawList& list, const SpriteRenderer& r,
                                                     const Camera& camera, Vector2 pixels) {
        if (list.vertices.size() != 4)
            return ::testing::AssertionFailure() << list.vertices.size() << " vertices";
        Vector3 corners[4];
        r.GetWorldCorners(corners);
        const Vector3 eye = camera.GetNode().Position();
        const float perUnit = pixels.y / (2 * camera.OrthographicSize());
        for (int i = 0; i < 4; ++i) {
            Vector2 want{(corners[i].x - eye.x) * perUnit + pixels.x / 2,
                         (corners[i].y - eye.y) * perUnit + pixels.y / 2};
            Vector2 got = list.vertices[static_cast<size_t>(i)].position;
            if (std::abs(got.x - want.x) > 1e-3f || std::abs(got.y - want.y) > 1e-3f)
                return ::testing::AssertionFailure()
                       << "corner " << i << " at " << got.x << "," << got.y << ", not " << want.x
                       << "," << want.y;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(DrawnSpritesTest, QuadFollowsEveryChangeBetweenFrames) {
    Camera& camera = AddCamera(5, Color::Black());
    camera.SetClearFlags(ECameraClearFlags::Nothing);
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& item = SceneObject::Create("item", &parent.GetNode());
    auto& r = item.AddComponent<SpriteRenderer>();
    r.SetSprite(SolidSprite(Color::White(), 100));
    Vector2 pixels{200, 400};
    DrawList list;
    SceneDrawer::BuildScreen(list, pixels);
    ASSERT_TRUE(DrawnWhereItIs(list, r, camera, pixels));

    Camera* second = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    } steps[] = {
        {"nothing changed", [] {}, true},
        {"moved",
         [&] {
             item.GetNode().SetLocalPosition({1, 2, 0});
         },
         true},
        {"its parent moved",
         [&] {
             parent.GetNode().SetLocalPosition({-1, 0.5f, 0});
         },
         true},
        {"its parent turned",
         [&] {
             parent.GetNode().SetLocalEulerAngles({0, 0, 30});
         },
         true},
        {"scaled",
         [&] {
             item.GetNode().SetLocalScale({2, 0.5f, 1});
         },
         true},
        {"flipped across", [&] { r.SetFlipX(true); }, true},
        {"flipped up", [&] { r.SetFlipY(true); }, true},
        {"another picture", [&] { r.SetSprite(SolidSprite(Color::White(), 40)); }, true},
        {"the camera moved",
         [&] {
             camera.GetNode().SetLocalPosition({0.5f, -1, -10});
         },
         true},
        {"the camera zoomed out", [&] { camera.SetOrthographicSize(8); }, true},
        {"another target size",
         [&] {
             pixels = {300, 500};
         },
         true},
        {"another camera drawn in between",
         [&] {
             SceneObject& o = SceneObject::Create("second camera");
             o.GetNode().SetLocalPosition({4, 4, -10});
             second = &o.AddComponent<Camera>();
             second->SetEnabled(false);
             DrawList other;
             SceneDrawer::BuildCamera(other, *second, {100, 100});
         },
         true},
        {"out of view",
         [&] {
             item.GetNode().SetLocalPosition({100, 0, 0});
         },
         false},
        {"back in view",
         [&] {
             item.GetNode().SetLocalPosition({0, 0, 0});
         },
         true},
    };
    for (const Step& step : steps) {
        step.change();
        SceneDrawer::BuildScreen(list, pixels);
        if (step.drawn)
            EXPECT_TRUE(DrawnWhereItIs(list, r, camera, pixels)) << step.what;
        else
            EXPECT_TRUE(list.vertices.empty()) << step.what;
    }
}

}  // namespace
}  // namespace ScreenTests
