// The hint hands as drawn: each hand's picture is on screen at its control, above the tools
// (the tab beside it does not cover it), and the hands by the right edge reach in from the left.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/RectNode.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/sdl/Display.h"
#include "tests/support/Pictures.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tools/text/Text2Manager.h"

namespace Testing {
namespace {

using Game::DataMain;
using Game::ETutorialPosition;

class TutorialPictureTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        display = OpenOffscreenDisplay();
        if (!display) GTEST_SKIP() << "no offscreen display on this machine";
    }
    void TearDown() override {
        display.reset();
        TutorialFixture::TearDown();
    }
    // Screen pixels of the hand's skin in a box of `half` pixels around a screen point.
    static int SkinAround(const Platform::PixelImage& img, Platform::Vector2 at, int half) {
        int n = 0;
        for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
                if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
                Rgba p = PixelAt(img, x, y);
                n += std::abs(p.r - 0xFF) < 12 && std::abs(p.g - 0xE2) < 12 &&
                     std::abs(p.b - 0xC8) < 12;
            }
        return n;
    }
    Platform::Vector2 ScreenOf(Platform::SceneObject& hand) {
        auto* canvas = hand.GetComponentInParent<Platform::Canvas>();
        Platform::Vector3 p = hand.GetNode().Position();
        return canvas->CanvasToScreen({p.x, p.y});
    }

    std::unique_ptr<Platform::Sdl::Display> display;
};

TEST_F(TutorialPictureTest, EachHandIsDrawnAtItsControl) {
    DoneSteps(
        {ETutorialPosition::AdjustAge, ETutorialPosition::ToppingItem, ETutorialPosition::TextTab});
    LoadIngame();
    TapTab(5);  // the text panel, for the greeting's hand
    Manager().GDone()->SetActive(true);
    DataMain::Instance().tutorialData.clear();
    Game::HandHint* hints[] = {&Hint<Game::ToppingTabTutorial>(), &Hint<Game::BGTabTutorial>(),
                               &Hint<Game::TutorialDone>(), &Hint<Game::TutorialText>()};
    for (auto* hint : hints) hint->Show();
    game.Step(2);
    Platform::PixelImage picture;
    ASSERT_TRUE(display->RenderScreenToPixels(picture));
    KeepPicture(*display, "tutorial_hands.png");
    for (auto* hint : hints) {
        SCOPED_TRACE(hint->GetObject().Name());
        ASSERT_TRUE(HandUp(*hint));
        Platform::Vector2 tip = ScreenOf(*hint->hand);
        EXPECT_GT(SkinAround(picture, tip, 40), 200);
        // The whole hand is on screen: no skin is cut off at the edges.
        EXPECT_GT(tip.x - 5, 0);
        EXPECT_LT(tip.x + 5, picture.width);
    }
    // The hands by the right edge reach in from the left: their skin lies left of the tip.
    for (auto* hint : {hints[2], hints[3]}) {
        Platform::Vector2 tip = ScreenOf(*hint->hand);
        EXPECT_GT(SkinAround(picture, {tip.x - 30, tip.y - 25}, 20),
                  SkinAround(picture, {tip.x + 30, tip.y - 25}, 20))
            << hint->GetObject().Name();
    }
}

}  // namespace
}  // namespace Testing
