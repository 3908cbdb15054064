// Screen fitting: the phone/tablet decision, the camera's width fitting, the canvas match and
// the aspect-keeping fit of a picture in its parent.
#include <gtest/gtest.h>

#include <cmath>

#include "app/CameraResolution.h"
#include "app/CanvasBehaviour.h"
#include "app/DeviceInfor.h"
#include "app/ScreenFitting.h"
#include "framework/CanvasExtensions.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/ui/UiRects.h"
#include "tests/support/TestGame.h"

namespace {

using Game::CameraResolution;
using Game::ENUM_Device_Type;
using Platform::Screen;

// A dpi that gives the screen this diagonal.
float DpiFor(int w, int h, float inches) {
    return std::sqrt(static_cast<float>(w) * w + static_cast<float>(h) * h) / inches;
}

TEST(DeviceTypeChecker, DecidesPhoneOrTabletByDiagonalAndRatio) {
    struct Case {
        int w, h;
        float inches;
        ENUM_Device_Type expected;
    } cases[] = {
        {1080, 2400, 6.7f, ENUM_Device_Type::Phone},    // ratio 2
        {1600, 2560, 10.0f, ENUM_Device_Type::Tablet},  // ratio 1, over 6.5 in
        {1080, 1920, 7.0f, ENUM_Device_Type::Tablet},   // 16:9 has ratio 1 too
        {1080, 1920, 6.0f, ENUM_Device_Type::Phone},    // too small
        {1080, 1920, 6.5f, ENUM_Device_Type::Phone},    // "over" 6.5, not at it
        {2560, 1600, 10.0f, ENUM_Device_Type::Tablet},  // landscape the same
        {1000, 2000, 9.0f, ENUM_Device_Type::Phone},    // exactly 2:1
    };
    for (const Case& c : cases) {
        float dpi = DpiFor(c.w, c.h, c.inches);
        EXPECT_NEAR(CameraResolution::DeviceTypeChecker::DiagonalInches(c.w, c.h, dpi), c.inches,
                    1e-3f);
        EXPECT_EQ(CameraResolution::DeviceTypeChecker::TypeOf(c.w, c.h, dpi), c.expected)
            << c.w << "x" << c.h << " at " << c.inches << " in";
    }
    EXPECT_EQ(CameraResolution::DeviceTypeChecker::DiagonalInches(100, 100, 0), 0);
}

class ScreenFittingScene : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Platform::SceneManager::ClearRegistry();
    }
    void TearDown() override { Screen::Reset(); }

    // A scene at build index 3 with a main camera of size 10 and a scaled canvas.
    void RegisterScene() {
        Platform::SceneManager::Register(3, "Home", [] {
            auto& cam = Platform::SceneObject::Create("Main Camera");
            cam.SetTag(Platform::Camera::kMainCameraTag);
            cam.AddComponent<Platform::Camera>().SetOrthographicSize(10);
            Platform::UiRects::ReferenceCanvas("Canvas", 0);
        });
    }
    void SetScreen(int w, int h, float inches) {
        Screen::SetSize(w, h);
        Screen::SetDpi(DpiFor(w, h, inches));
    }
    float CameraSize() {
        return game.Find("Main Camera")->GetComponent<Platform::Camera>()->OrthographicSize();
    }
    float Match() {
        return game.Find("Canvas")->GetComponent<Platform::CanvasScaler>()->MatchWidthOrHeight();
    }
    Testing::TestGame game;
};

TEST_F(ScreenFittingScene, TallPhoneKeepsTheWorldWidthOneFrameLater) {
    SetScreen(1080, 2400, 6.7f);
    RegisterScene();
    Game::ScreenFitting::Install();
    game.LoadScene(3);
    game.Step(1);
    EXPECT_FLOAT_EQ(CameraSize(), 10);  // not before its next frame
    game.Step(2);
    EXPECT_NEAR(CameraSize(), 12.5f, 1e-4f);  // 10 × 0.5625 ÷ 0.45
    game.Step(10);
    EXPECT_NEAR(CameraSize(), 12.5f, 1e-4f);  // once only
    EXPECT_FLOAT_EQ(Match(), 0);              // taller than 9:16 follows the width
}

TEST_F(ScreenFittingScene, TabletKeepsTheCameraAndMatchesHeight) {
    SetScreen(1600, 2560, 10);
    RegisterScene();
    Game::ScreenFitting::Install();
    game.LoadScene(3);
    game.Step(5);
    EXPECT_FLOAT_EQ(CameraSize(), 10);
    EXPECT_FLOAT_EQ(Match(), 1);  // 0.625 is wider than 9:16
}

// A window turned from portrait to landscape (or back) while the screen is up: the canvas follows
// the new shape instead of keeping the first frame's choice, which would spill a portrait layout
// over a short, wide window.
TEST_F(ScreenFittingScene, TheCanvasMatchFollowsAWindowThatChangesShape) {
    SetScreen(540, 960, 11.5f);
    RegisterScene();
    Game::ScreenFitting::Install();
    game.LoadScene(3);
    game.Step(2);
    EXPECT_FLOAT_EQ(Match(), 0);
    Screen::SetSize(960, 540);
    game.Step();
    EXPECT_FLOAT_EQ(Match(), 1);
    Screen::SetSize(540, 1200);
    game.Step();
    EXPECT_FLOAT_EQ(Match(), 0);
}

TEST(CanvasBehaviour, MatchesHeightOnlyWhenWiderThanNineBySixteen) {
    EXPECT_EQ(Game::CanvasBehaviour::MatchFor(0.75f), 1);    // 3:4
    EXPECT_EQ(Game::CanvasBehaviour::MatchFor(0.46f), 0);    // 9:19.5
    EXPECT_EQ(Game::CanvasBehaviour::MatchFor(0.5625f), 0);  // exactly 9:16
}

TEST(CanvasExtensions, FitSizeKeepsTheAspectInsideThePaddedParent) {
    struct Case {
        Platform::Vector2 parent;
        float aspect, padding, rotation;
        Platform::Vector2 expected;
    } cases[] = {
        {{400, 400}, 2.0f, 0.1f, 0, {360, 180}},   // too wide: width-limited
        {{400, 400}, 0.5f, 0.1f, 0, {180, 360}},   // tall: height-limited
        {{400, 200}, 2.0f, 0, 90, {200, 100}},     // on its side: sides swapped
        {{400, 200}, 2.0f, 0, 89.6f, {200, 100}},  // rounds to 90
        {{400, 200}, 2.0f, 0, 270, {200, 100}},    // 270 mod 180 = 90
        {{400, 200}, 2.0f, 0, 180, {400, 200}},    // upside down keeps the sides
        {{400, 200}, 2.0f, 0, -90, {200, 100}},
    };
    for (const auto& c : cases) {
        Platform::Vector2 s =
            PFramework::CanvasExtensions::FitSize(c.parent, c.aspect, c.padding, c.rotation);
        EXPECT_NEAR(s.x, c.expected.x, 1e-3f) << c.rotation;
        EXPECT_NEAR(s.y, c.expected.y, 1e-3f) << c.rotation;
    }
}

TEST(CanvasExtensions, SizeToParentResizesARawImage) {
    Testing::TestGame game;
    Platform::SceneManager::ClearRegistry();
    Platform::RawImage* raw = nullptr;
    Platform::RawImage* orphan = nullptr;
    Platform::SceneManager::Register(0, "Fit", [&] {
        auto& parent = Platform::SceneObject::CreateUI("Parent");
        parent.GetRectNode()->SetSizeDelta({400, 400});
        auto& child = Platform::SceneObject::CreateUI("Picture", &parent.GetNode());
        child.GetRectNode()->SetSizeDelta({50, 50});
        raw = &child.AddComponent<Platform::RawImage>();
        auto pixels = std::make_shared<Platform::PixelImage>();
        pixels->width = 200;
        pixels->height = 100;
        pixels->rgba.assign(200 * 100 * 4, 255);
        raw->SetPixels(pixels);
        auto& lone = Platform::SceneObject::Create("Lone");
        orphan = &lone.AddComponent<Platform::RawImage>();
    });
    game.LoadScene(0);
    Platform::Vector2 s = PFramework::CanvasExtensions::SizeToParent(*raw, 0.1f);
    EXPECT_NEAR(s.x, 360, 1e-3f);
    EXPECT_NEAR(s.y, 180, 1e-3f);
    EXPECT_NEAR(raw->GetObject().GetRectNode()->Size().x, 360, 1e-3f);
    // No parent rectangle: nothing to fit to.
    Platform::Vector2 none = PFramework::CanvasExtensions::SizeToParent(*orphan, 0.1f);
    EXPECT_EQ(none.x, 0);
}

TEST(DeviceInfor, TallerThanNineBySixteenIsLarge) {
    Testing::TestGame game;
    Platform::SceneManager::ClearRegistry();
    Platform::SceneManager::Register(
        0, "Cam", [] { Platform::SceneObject::Create("Cam").AddComponent<Platform::Camera>(); });
    Screen::SetSize(1080, 2400);
    game.LoadScene(0);
    auto* cam = game.Find("Cam")->GetComponent<Platform::Camera>();
    EXPECT_NEAR(Game::DeviceInfor::Resolution(*cam), 0.45f, 1e-4f);
    EXPECT_TRUE(Game::DeviceInfor::IsLargeDevice(*cam));
    Screen::SetSize(1080, 1920);
    EXPECT_FALSE(Game::DeviceInfor::IsLargeDevice(*cam));
    Screen::Reset();
}

}  // namespace
