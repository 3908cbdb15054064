// The game's popups and the cover as they are drawn over the decoration scene, mid-animation and
// at rest. With CAKEDAY_TEST_PICTURES set to a folder the pictures are also written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "data/GameStatic.h"
#include "framework/PopupHelper.h"
#include "framework/SceneTransitionHelper.h"
#include "home/GamePopupTemplates.h"
#include "platform/engine/screen/Screen.h"
#include "platform/sdl/Display.h"
#include "scene/IngameScene.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestGame.h"
#include "tools/IngameToolsUI.h"

namespace Testing {
namespace {

class PopupPictures : public ::testing::Test {
protected:
    void SetUp() override {
        display = OpenOffscreenDisplay();
        if (!display) GTEST_SKIP() << "no offscreen display on this machine";
        Game::RegisterIngameScene(Game::BuildIngameToolsUI);
        Game::RegisterGamePopupTemplates();
        PFramework::SceneTransitionHelper::InstallStartupHook();
        Game::GameStatic::SetChoiseCakeID(1);
        game.LoadScene(Game::kIngameSceneIndex);
        game.RunFor(1.2);
    }
    void TearDown() override { display.reset(); }
    Platform::PixelImage Picture(const std::string& keepAs) {
        Platform::PixelImage picture;
        EXPECT_TRUE(display->RenderScreenToPixels(picture));
        KeepPicture(*display, keepAs);
        return picture;
    }
    static float Brightness(Platform::Color c) { return (c.r + c.g + c.b) / 3; }

    TestGame game;
    std::unique_ptr<Platform::Sdl::Display> display;
};

TEST_F(PopupPictures, TheHomePopupGrowsOverADimmedSceneAndRestsReadable) {
    Platform::PixelImage before = Picture("scene.png");
    Platform::Vector2 corner{20, 940};
    ASSERT_NE(PFramework::PopupHelper::Create(Game::kPopupHomeTemplate), nullptr);
    game.RunFor(0.1);
    Platform::PixelImage mid = Picture("popup_home_mid.png");
    game.RunFor(0.4);
    Platform::PixelImage shown = Picture("popup_home.png");

    // The dim layer darkens the scene around the panel, more once shown than half-way in.
    float scene = Brightness(ColorAt(before, corner));
    EXPECT_LT(Brightness(ColorAt(mid, corner)), scene - 0.05f);
    EXPECT_LT(Brightness(ColorAt(shown, corner)), Brightness(ColorAt(mid, corner)) - 0.05f);
    // At rest the panel (900 units wide: 225 pixels each side of the centre) is white near its
    // left edge; a quarter of the way in it is still smaller than that.
    Platform::Vector2 nearEdge{270 - 205, 480 + 60};
    EXPECT_GT(Brightness(ColorAt(shown, nearEdge)), 0.97f);
    EXPECT_LT(Brightness(ColorAt(mid, nearEdge)), 0.9f);
    // The title is dark ink on the white panel.
    float darkest = 1;
    for (int x = 200; x <= 340; x += 2)
        darkest = std::min(darkest, Brightness(ColorAt(shown, {float(x), 480 + 70})));
    EXPECT_LT(darkest, 0.45f);
}

TEST_F(PopupPictures, TheSettingsPopupShowsItsThreeSwitches) {
    ASSERT_NE(PFramework::PopupHelper::Create(Game::kPopupSettingTemplate), nullptr);
    game.RunFor(0.5);
    Platform::PixelImage shown = Picture("popup_setting.png");
    // Each switch is drawn on (pink) at the row's end.
    for (float y : {130.0f, -40.0f, -210.0f}) {
        Platform::Color c = ColorAt(shown, {270 + 230 * 0.5f, 480 + y * 0.5f});
        EXPECT_GT(c.r, c.g + 0.3f) << y;
    }
}

TEST_F(PopupPictures, TheCoverClosesFromTheMiddle) {
    auto* cover = PFramework::SceneTransitionHelper::Instance();
    ASSERT_NE(cover, nullptr);
    cover->GoIn(nullptr);
    game.RunFor(0.35);
    Platform::PixelImage half = Picture("cover_half.png");
    game.RunFor(0.2);
    Platform::PixelImage full = Picture("cover_full.png");
    Platform::Color pink = ColorAt(full, {20, 480});
    auto same = [](Platform::Color a, Platform::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.02f;
    };
    EXPECT_TRUE(same(ColorAt(full, {20, 5}), pink));
    EXPECT_TRUE(same(ColorAt(full, {20, 955}), pink));
    EXPECT_TRUE(same(ColorAt(half, {20, 480}), pink));
    // The home button (white) still shows above the band.
    EXPECT_FALSE(same(ColorAt(half, {55, 895}), pink));
    EXPECT_TRUE(same(ColorAt(full, {55, 895}), pink));
}

}  // namespace
}  // namespace Testing
