// The home screen: the grid's wave of pulses, the first-run tutorial events, the reveal once the
// cover has covered the screen (with music and the title's pulse), and one load per cake choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/AdsManagers.h"
#include "ads/AdsReferences.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/SceneTransitionHelper.h"
#include "home/CoverParent.h"
#include "home/GridItems.h"
#include "home/HomeItem.h"
#include "home/HomeManager.h"
#include "home/HomeScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/Text.h"
#include "platform/local/LocalAnalytics.h"
#include "scene/PAudioManager.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

using PFramework::SceneTransitionHelper;

class HomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::Reset();
        Game::RegisterHomeScene();
        Platform::SceneManager::Register(4, "Ingame",
                                         [] { Platform::SceneObject::Create("IngameThing"); });
        SceneTransitionHelper::InstallStartupHook();
    }
    void Open() {
        game.LoadScene(3);
        game.Step();
        grid = game.Find("GridItems")->GetComponent<Game::GridItems>();
        manager = game.Find("HomeManager")->GetComponent<Game::HomeManager>();
    }
    int Events(const std::string& name) {
        int n = 0;
        for (auto& e : Platform::LocalAnalytics::ReadEvents()) n += e.at("event") == name;
        return n;
    }
    float ScaleOf(int i) { return grid->itemList[i]->container->LocalScale().x; }

    TestGame game;
    Game::GridItems* grid = nullptr;
    Game::HomeManager* manager = nullptr;
};

// Eight cakes: pulses start 0.2 s apart, the last ends at 2.4 s and after the 0.5 s pause the wave
// starts again at 2.9 s (six cakes would repeat at 2.5 s).
TEST_F(HomeTest, TheGridPulsesItemAfterItemAndRepeatsAfterThePause) {
    Open();
    ASSERT_EQ(grid->itemList.size(), 8u);
    // Sample the grid every frame for one wave and find when each item first grows.
    double start = Platform::Time::UnscaledTime() - game.kFrameTime;
    std::vector<double> firstGrowth(8, -1);
    std::vector<double> secondWave(8, -1);
    constexpr double kPeriod = 0.2 * 7 + 1.0 + 0.5;
    while (Platform::Time::UnscaledTime() - start < 5.2) {
        game.Step();
        double t = Platform::Time::UnscaledTime() - start;
        for (int i = 0; i < 8; ++i) {
            bool grown = ScaleOf(i) > 1.0001f;
            if (grown && firstGrowth[i] < 0) firstGrowth[i] = t;
            if (grown && t > kPeriod - 0.05 && secondWave[i] < 0) secondWave[i] = t;
            // Between the last pulse's end and the next wave every cake is at rest.
            if (t > 2.45 && t < kPeriod - 0.02) {
                EXPECT_NEAR(ScaleOf(i), 1.0f, 0.001f) << i;
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(firstGrowth[i], 0.2 * i, 2.5 / 60) << i;
        EXPECT_NEAR(secondWave[i] - firstGrowth[i], kPeriod, 1.5 / 60) << i;
    }
}

TEST_F(HomeTest, PulseReachesItsPeakHalfWayAndEndsAfterOneSecond) {
    Open();
    double start = Platform::Time::UnscaledTime() - game.kFrameTime;
    float peak = 0;
    while (Platform::Time::UnscaledTime() - start < 1.0 - 1e-6) {
        game.Step();
        peak = std::max(peak, ScaleOf(0));
    }
    EXPECT_NEAR(peak, 1.05f, 0.002f);
    game.Step(2);
    EXPECT_NEAR(ScaleOf(0), 1.0f, 0.003f);
}

TEST_F(HomeTest, AFirstTimePlayerLogsTheTutorialOnceAndOneTapLoadsOnce) {
    Open();
    EXPECT_EQ(Events("start_tutorial"), 1);
    auto* cover = SceneTransitionHelper::Instance();
    grid->itemList[2]->Click();
    grid->itemList[2]->Click();  // while the cover closes: nothing more
    grid->itemList[5]->Click();
    EXPECT_EQ(Events("complete_tutorial"), 1);
    EXPECT_EQ(Events("select_cake"), 1);
    EXPECT_EQ(Game::GameStatic::ChoiseCakeID(), 3);
    EXPECT_TRUE(Game::DataMain::IsDoneTutorial(Game::ETutorialPosition::HomeCake));
    EXPECT_TRUE(cover->IsGoingIn());
    game.RunFor(0.6);
    EXPECT_NE(game.Find("IngameThing"), nullptr);
    // A later visit logs neither tutorial event.
    game.LoadScene(3);
    game.Step();
    grid = game.Find("GridItems")->GetComponent<Game::GridItems>();
    cover->GoOut(nullptr);
    game.RunFor(0.6);
    grid->itemList[0]->Click();
    EXPECT_EQ(Events("start_tutorial"), 1);
    EXPECT_EQ(Events("complete_tutorial"), 1);
    EXPECT_EQ(Events("select_cake"), 2);
}

TEST_F(HomeTest, TheScreenRevealsItselfOnlyOnceTheCoverHasCovered) {
    Open();
    game.RunFor(3);
    EXPECT_FALSE(manager->Revealed());
    EXPECT_TRUE(Game::PAudioManager::currentPlaylist.empty());
    auto* cover = SceneTransitionHelper::Instance();
    cover->GoIn(nullptr);
    game.RunFor(0.6);
    EXPECT_TRUE(manager->Revealed());
    EXPECT_EQ(Game::PAudioManager::currentPlaylist, "bg");
    EXPECT_FALSE(cover->IsOverrideScreen());  // the reveal opened it
    game.RunFor(0.5);
    EXPECT_GT(game.Find("TextChooseCake")->GetNode().LocalScale().x, 1.05f);  // the title pulses
}

// The home background keeps its picture's proportions and covers the screen in a portrait or a
// landscape window, instead of being stretched to the window's shape.
TEST_F(HomeTest, TheBackgroundCoversTheScreenWithoutStretching) {
    struct Case {
        int width, height;
    } cases[] = {{540, 960}, {960, 540}, {800, 800}, {540, 1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Platform::Screen::SetSize(c.width, c.height);
        Open();
        game.Step(2);
        Platform::SceneObject* background = game.Find("Background");
        ASSERT_NE(background, nullptr);
        auto* image = background->GetComponent<Platform::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->Sprite(), nullptr);
        Platform::Vector2 size = background->GetRectNode()->Size();
        Platform::Vector2 canvas = background->GetNode().Parent()->Object().GetRectNode()->Size();
        float picture = static_cast<float>(image->Sprite()->pixelWidth) /
                        static_cast<float>(image->Sprite()->pixelHeight);
        EXPECT_NEAR(size.x / size.y, picture, 0.01f);
        EXPECT_GE(size.x, canvas.x - 0.5f);
        EXPECT_GE(size.y, canvas.y - 0.5f);
        EXPECT_TRUE(size.x <= canvas.x + 0.5f || size.y <= canvas.y + 0.5f)
            << "no larger than it needs";
    }
}

TEST(CoverParent, TheCoverSizeKeepsTheAspectAndCoversTheParent) {
    struct Case {
        Platform::Vector2 parent;
        float aspect;
        Platform::Vector2 expected;
    } cases[] = {
        {{1080, 1920}, 0.5625f, {1080, 1920}},     // the same shape
        {{3413, 1920}, 0.5625f, {3413, 6067.6f}},  // landscape: as wide, taller
        {{1080, 2400}, 0.5625f, {1350, 2400}},     // a tall phone: as tall, wider
        {{0, 100}, 0.5f, {0, 100}},                // empty parent: unchanged
        {{100, 100}, 0, {100, 100}},               // no picture shape: unchanged
    };
    for (const Case& c : cases) {
        Platform::Vector2 got = Game::CoverParent::CoverSize(c.parent, c.aspect);
        EXPECT_NEAR(got.x, c.expected.x, 0.5f);
        EXPECT_NEAR(got.y, c.expected.y, 0.5f);
    }
}

// The title's words fit between the two hearts of its ribbon (at 0.175 and 0.825 of its width,
// each about 0.02 of it across), whatever the pulse's scale, since both scale together.
TEST_F(HomeTest, TheTitleWordsStayBetweenTheRibbonsHearts) {
    auto display = Testing::OpenOffscreenDisplay();
    if (!display) GTEST_SKIP() << "no offscreen display";
    Open();
    Platform::SceneObject* title = game.Find("TextChooseCake");
    ASSERT_NE(title, nullptr);
    auto* text = title->GetNode().Find("Text")->Object().GetComponent<Platform::Text>();
    ASSERT_NE(text, nullptr);
    float ribbon = title->GetRectNode()->Size().x;
    Platform::Rect words = text->Bounds();
    ASSERT_GT(words.width, 0.0f) << "the words were laid out";
    float offset = text->GetObject().GetRectNode()->AnchoredPosition().x;
    float innerHeart = ribbon * (0.325f - 0.02f);
    EXPECT_LT(offset + words.x + words.width, innerHeart);
    EXPECT_GT(offset + words.x, -innerHeart);
}

// Many games run one after another in one test process: each starts as a fresh launch does,
// with nothing left from the one before (its saved pictures and tutorial steps, the cake it
// chose, its music, its ad managers and the start-up hook that made them).
TEST(OneProcess, ASecondGameStartsAsAFreshLaunchDoes) {
    {
        TestGame first;
        Game::RegisterHomeScene();
        SceneTransitionHelper::InstallStartupHook();
        Game::AdsManagers::InstallStartupHook();
        first.LoadScene(Game::kHomeSceneIndex);
        first.Step();
        Game::DataMain::AddToScreenshotList("pictures/a.png");
        Game::DataMain::SetDoneTutorial(Game::ETutorialPosition::HomeCake);
        Game::GameStatic::SetChoiseCakeID(5);
        Game::PAudioManager::PlayMusic("bg");
        ASSERT_NE(Game::AdsReferences::Ads(), nullptr);
    }
    TestGame second;
    EXPECT_TRUE(Game::DataMain::ScreenshotList().empty());
    EXPECT_FALSE(Game::DataMain::IsDoneTutorial(Game::ETutorialPosition::HomeCake));
    EXPECT_EQ(Game::GameStatic::ChoiseCakeID(), 1);
    EXPECT_TRUE(Game::PAudioManager::currentPlaylist.empty());
    EXPECT_EQ(Game::AdsReferences::Ads(), nullptr);
    Game::RegisterHomeScene();
    SceneTransitionHelper::InstallStartupHook();
    second.LoadScene(Game::kHomeSceneIndex);
    second.Step();
    EXPECT_EQ(second.Engine().GetWorld().FindObjectOfType<Game::AdsManager>(true), nullptr);
    EXPECT_NE(SceneTransitionHelper::Instance(), nullptr);
}

}  // namespace
}  // namespace Testing
