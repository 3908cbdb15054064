// The boot: both loaders' timings, bar widths and fills, status lines, the birth-year screen on a
// first launch only, the hand-over behind the cover (seen covered by the home screen's wait) and
// the rating flag restored by the full loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Age.h"
#include "app/BootScenes.h"
#include "app/GameLoading.h"
#include "app/Loading.h"
#include "app/LoadingStateManager.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/ESceneName.h"
#include "framework/SceneTransitionHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/Text.h"
#include "tests/support/FakeAds.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

using PFramework::ESceneName;
using PFramework::SceneTransitionHelper;

// The home screen's part in the boot: it waits, at the end of every frame, for the cover to
// report the screen covered, then reveals itself.
class HomeStandIn : public Platform::Component {
public:
    static inline double revealedAt = -1;

protected:
    void Start() override { StartRoutine(Wait()); }

private:
    Platform::Routine Wait() {
        co_await Platform::WaitForSeconds(0.5f);
        while (!SceneTransitionHelper::Instance() ||
               !SceneTransitionHelper::Instance()->IsOverrideScreen())
            co_await Platform::EndOfFrame();
        revealedAt = Platform::Time::UnscaledTime();
        SceneTransitionHelper::Instance()->GoOut(nullptr);
    }
};

class BootTest : public ::testing::Test {
protected:
    void Start(Game::ELoaderKind kind) {
        Platform::Screen::Reset();
        HomeStandIn::revealedAt = -1;
        Game::Age::SetIsShowing(false);
        Game::RegisterBootScenes(kind);
        Platform::SceneManager::Register(
            3, "Home", [] { Platform::SceneObject::Create("Home").AddComponent<HomeStandIn>(); });
        SceneTransitionHelper::InstallStartupHook();
        game.LoadScene(0);
    }
    bool Loaded(ESceneName s) { return game.Engine().Scenes().IsLoaded(static_cast<int>(s)); }
    std::string Status() {
        auto* status = Game::LoadingStateManager::Find();
        return status && status->txtInfor ? status->txtInfor->String() : "<none>";
    }
    // Steps until the loader's first frame has run; returns that time.
    double UntilLoaderStarts() {
        while (!game.Find("CanvasLoading")) game.Step();
        game.Step();
        return Platform::Time::UnscaledTime();
    }
    // Steps to `t` seconds after `start`.
    void At(double start, double t) {
        while (Platform::Time::UnscaledTime() < start + t - 1e-6) game.Step();
    }

    TestGame game;
};

TEST_F(BootTest, RootLoaderFillsTheBarOnItsTimesAndShowsTheAgeScreenOnAFirstLaunch) {
    FakeAds ads;
    Start(Game::ELoaderKind::Root);
    game.RunFor(0.5);
    EXPECT_TRUE(Loaded(ESceneName::Idle));
    EXPECT_FALSE(Loaded(ESceneName::Loading));
    double start = UntilLoaderStarts();
    EXPECT_NEAR(start, 1.0, 0.05);  // Idle adds the loading scene after one second
    auto* fill = game.Find("Fill")->GetComponent<Platform::Image>();
    EXPECT_FALSE(ads.aoaShowSuccess);  // not passed yet
    At(start, 0.25 + 0.5);
    EXPECT_NEAR(fill->FillAmount(), 0.1f, 0.005f);
    // The consent step of the launch has started the ad manager once already; the loader's
    // "Init ADS" step starts it again.
    EXPECT_EQ(ads.Count("Init"), 1);
    At(start, 1.25 + 0.01);
    EXPECT_EQ(Status(), "Get Data");
    EXPECT_EQ(ads.Count("Init"), 2);
    At(start, 1.25 + 3);
    EXPECT_NEAR(fill->FillAmount(), 0.7f, 0.005f);
    At(start, 4.25 + 0.05);
    EXPECT_EQ(Status(), "Load Scene...");
    EXPECT_TRUE(Loaded(ESceneName::Age));
    EXPECT_TRUE(Loaded(ESceneName::Home));
    At(start, 8.25);
    EXPECT_NEAR(fill->FillAmount(), 1.0f, 0.005f);
    EXPECT_FALSE(Game::Age::IsShowing());
    // 8.25 + 0.5 + 0.5 + 0.2: no app-open ad, and then the cover. The MREC is left to the
    // birth-year screen, which asks for it once the cover has opened.
    At(start, 9.45 + 0.02);
    EXPECT_EQ(ads.Count("ShowMREC"), 0);
    EXPECT_EQ(ads.Count("ShowAOA"), 0);
    EXPECT_TRUE(Loaded(ESceneName::Loading));  // visible until the cover has closed
    game.RunFor(0.6);
    EXPECT_FALSE(Loaded(ESceneName::Idle));
    EXPECT_FALSE(Loaded(ESceneName::Loading));
    EXPECT_TRUE(Loaded(ESceneName::Age));
    EXPECT_TRUE(Game::Age::IsShowing());  // handed over: the age screen's timers start
    EXPECT_NE(Game::LoadingStateManager::Find(), nullptr);  // the age screen writes it on
    EXPECT_GT(HomeStandIn::revealedAt, 0);  // the home screen saw the covered screen
    EXPECT_EQ(ads.Count("SetCanShowAOA(true)"), 1);
    EXPECT_EQ(Platform::Preferences::GetInt("VESK_AGE"), 1);
}

TEST_F(BootTest, RootLoaderSkipsTheAgeScreenOnceItWasShownAndKeepsTheRatingFlag) {
    FakeAds ads;
    Platform::Preferences::SetInt("VESK_AGE", 1);
    Game::DataMain::SetShowRate(true);  // the rating point was reached in an earlier launch
    Game::GameStatic::SetShowRate(false);
    Start(Game::ELoaderKind::Root);
    double start = UntilLoaderStarts();
    At(start, 1.25 + 0.02);
    EXPECT_TRUE(Game::GameStatic::ShowRate());
    EXPECT_TRUE(ads.aoaShowSuccess);
    At(start, 9.45 + 0.02);
    EXPECT_EQ(Status(), "Showing ADS...");
    EXPECT_EQ(ads.Count("ShowAOA"), 1);
    EXPECT_EQ(ads.Count("ShowMREC"), 0);
    game.RunFor(1.2);
    EXPECT_FALSE(Loaded(ESceneName::Age));
    EXPECT_FALSE(Loaded(ESceneName::Loading));
    EXPECT_TRUE(Loaded(ESceneName::Home));
    EXPECT_FALSE(Game::Age::IsShowing());
    EXPECT_EQ(Game::LoadingStateManager::Find(), nullptr);  // removed with the loading screen
    EXPECT_GT(HomeStandIn::revealedAt, 0);
    auto* cover = SceneTransitionHelper::Instance();
    EXPECT_FALSE(cover->IsOverrideScreen());
    EXPECT_FALSE(cover->canvas->Enabled());  // opened again
}

TEST_F(BootTest, FullLoaderGrowsTheBarTo940AndRestoresTheRatingFlag) {
    FakeAds ads;
    Game::DataMain::SetShowRate(true);
    Game::GameStatic::SetShowRate(false);
    Start(Game::ELoaderKind::Full);
    double start = UntilLoaderStarts();
    auto* bar = game.Find("Fill")->GetRectNode();
    EXPECT_EQ(Status(), "Checking ATT");
    EXPECT_EQ(ads.mrecPosition, Game::EMRecPosition::BottomCenter);
    EXPECT_TRUE(ads.aoaShowSuccess);
    At(start, 0.25 + 0.02);
    EXPECT_NEAR(bar->SizeDelta().x, 0, 20);
    struct Sample {
        double at;
        float width;
    } samples[] = {{0.75, 94}, {2.75, 376}, {3.75, 658}, {6.75, 940}};
    // Each tween ends on its width; in that same frame the next one may already take a step.
    for (const Sample& s : samples) {
        At(start, s.at);
        EXPECT_NEAR(bar->SizeDelta().x, s.width, 12.0f) << s.at;
    }
    game.Step(2);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 940);
    EXPECT_TRUE(Game::GameStatic::ShowRate());
    At(start, 7.95 + 0.02);
    EXPECT_EQ(ads.Count("ShowAOA"), 1);
    game.RunFor(1.0);
    EXPECT_FALSE(Loaded(ESceneName::Loading));
    EXPECT_FALSE(Loaded(ESceneName::Age));
    EXPECT_GT(HomeStandIn::revealedAt, 0);
    EXPECT_EQ(Game::LoadingStateManager::Find(), nullptr);
    EXPECT_EQ(ads.Count("ShowNative"), 1);
}

TEST_F(BootTest, FullLoaderWaitsForTheAdSdkWithoutATimeOut) {
    FakeAds ads;
    ads.gdprDone = false;
    Start(Game::ELoaderKind::Full);
    double start = UntilLoaderStarts();
    At(start, 30);
    EXPECT_EQ(Status(), "Admob initialize ...");
    EXPECT_NEAR(game.Find("Fill")->GetRectNode()->SizeDelta().x, 376, 0.5f);
    EXPECT_FALSE(Loaded(ESceneName::Home));
    ads.gdprDone = true;
    game.RunFor(0.1);
    EXPECT_EQ(Status(), "Firebase manager getting remote config... ");
}

// The status line is drawn only once it has a status, its top just under the top edge of the
// screen and its bottom clear of the birth-year screen's MREC (100 pixels below the top) on a
// window, a tall phone and a tablet.
struct ScreenCase {
    int width, height;
};

class StatusLinePlacement : public BootTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StatusLinePlacement, UnderTheTopEdgeAndClearOfTheMrec) {
    const ScreenCase c = GetParam();
    FakeAds ads;
    Start(Game::ELoaderKind::Root);
    Platform::Screen::SetSize(c.width, c.height);
    Platform::Screen::SetSafeArea(
        {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    double start = UntilLoaderStarts();
    auto* status = Game::LoadingStateManager::Find();
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->rect->Object().ActiveInHierarchy());  // nothing to say yet
    At(start, 1.25 + 0.05);
    ASSERT_EQ(Status(), "Get Data");
    ASSERT_TRUE(status->rect->Object().ActiveInHierarchy());
    Platform::Vector3 corners[4];
    status->rect->GetWorldCorners(corners);
    auto* canvas = status->rect->Object().GetComponentInParent<Platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto pixelsFromTop = [&](Platform::Vector3 corner) {
        return static_cast<float>(c.height) - canvas->CanvasToScreen({corner.x, corner.y}).y;
    };
    float topFromTop = pixelsFromTop(corners[1]);
    float bottomFromTop = pixelsFromTop(corners[0]);
    EXPECT_GT(topFromTop, 1.0f);
    EXPECT_LT(topFromTop, 10.0f);
    EXPECT_GT(bottomFromTop, 30.0f);  // tall enough to read
    EXPECT_LT(bottomFromTop, 95.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, StatusLinePlacement,
                         ::testing::Values(ScreenCase{540, 960}, ScreenCase{1080, 2400},
                                           ScreenCase{1600, 2560}),
                         [](const ::testing::TestParamInfo<ScreenCase>& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

TEST_F(BootTest, WithoutAnAdManagerTheBootStillReachesTheHomeScreen) {
    Start(Game::ELoaderKind::Full);
    game.RunFor(11);
    EXPECT_TRUE(Loaded(ESceneName::Home));
    EXPECT_FALSE(Loaded(ESceneName::Loading));
    EXPECT_GT(HomeStandIn::revealedAt, 0);
}

}  // namespace
}  // namespace Testing
