// The home screen's first-run hand: half a second after the screen starts it tours the first
// cakes for a first-time player and goes when a cake is picked; a returning player never sees
// it.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "data/DataMain.h"
#include "framework/SceneTransitionHelper.h"
#include "home/GridItems.h"
#include "home/HomeItem.h"
#include "home/HomeScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/engine/screen/Screen.h"
#include "tests/support/TestGame.h"
#include "tutorial/HandMoves.h"
#include "tutorial/TutorialHome.h"

namespace Testing {
namespace {

class HomeTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1080, 1920);
        Game::RegisterHomeScene();
        Platform::SceneManager::Register(4, "Ingame",
                                         [] { Platform::SceneObject::Create("IngameThing"); });
        PFramework::SceneTransitionHelper::InstallStartupHook();
    }
    void Open() {
        game.LoadScene(Game::kHomeSceneIndex);
        game.Step();
        hint = game.Engine().GetWorld().FindObjectOfType<Game::TutorialHome>(true);
        grid = game.Find("GridItems")->GetComponent<Game::GridItems>();
        ASSERT_NE(hint, nullptr);
    }
    bool HandUp() const { return hint->hand && hint->hand->ActiveInHierarchy(); }
    float Distance(Platform::Vector3 a, Platform::Vector3 b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    }

    TestGame game;
    Game::TutorialHome* hint = nullptr;
    Game::GridItems* grid = nullptr;
};

TEST_F(HomeTutorialTest, AFirstTimePlayerIsShownTheCakesUntilOneIsPicked) {
    Open();
    EXPECT_FALSE(HandUp());
    EXPECT_FALSE(hint->canvas->Enabled());
    game.RunFor(Game::TutorialHome::kShowDelay + 0.05);
    ASSERT_TRUE(HandUp());
    EXPECT_TRUE(hint->canvas->Enabled());
    // The hand starts on the first cake, then travels to the second (0.1 s growing, 0.5 s on the
    // way, 0.3 s tapping).
    Platform::Vector3 first = Game::HandMoves::PointOf(grid->itemList[0]->GetObject());
    EXPECT_LT(Distance(hint->hand->GetNode().Position(), first), 1.0f);
    game.RunFor(0.1 + 0.5 + 0.3 + 0.5);
    Platform::Vector3 second = Game::HandMoves::PointOf(grid->itemList[1]->GetObject());
    EXPECT_LT(Distance(hint->hand->GetNode().Position(), second), 1.0f);

    grid->itemList[1]->Click();
    EXPECT_FALSE(HandUp());
    EXPECT_TRUE(Game::DataMain::IsDoneTutorial(Game::ETutorialPosition::HomeCake));
}

TEST_F(HomeTutorialTest, AReturningPlayerNeverSeesTheHand) {
    Game::DataMain::SetDoneTutorial(Game::ETutorialPosition::HomeCake);
    Open();
    game.RunFor(3);
    EXPECT_FALSE(HandUp());
    EXPECT_EQ(hint->Running(), nullptr);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// The hand's tip lands inside the first cake's card on screens of several shapes (the hint has
// its own drawing layer, fitted like the grid's).
class HomeHandShapeTest : public HomeTutorialTest,
                          public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HomeHandShapeTest, TheHandStartsOnTheFirstCake) {
    Platform::Screen::SetSize(GetParam().first, GetParam().second);
    Open();
    game.RunFor(Game::TutorialHome::kShowDelay + 0.05);
    ASSERT_TRUE(HandUp());
    Platform::Vector3 c[4];
    grid->itemList[0]->GetObject().GetRectNode()->GetWorldCorners(c);
    Platform::Vector3 tip = hint->hand->GetNode().Position();
    EXPECT_TRUE(tip.x > c[0].x && tip.x < c[2].x && tip.y > c[0].y && tip.y < c[2].y);
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeHandShapeTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2400},
                                           std::pair{1600, 2560}, std::pair{540, 960}));

}  // namespace
}  // namespace Testing
