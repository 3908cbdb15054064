// The birth-year screen with the real ad manager on the local networks: the MREC box at the top
// while it is up, the image interstitial after OK, and the MREC hidden and moved to the bottom
// once the screen goes.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/AdsManagers.h"
#include "ads/GoogleADManager.h"
#include "analytics/FirebaseRemoteData.h"
#include "app/Age.h"
#include "app/BootScenes.h"
#include "app/LoadingStateManager.h"
#include "framework/SceneTransition.h"
#include "framework/SceneTransitionHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Text.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/local/LocalMediationAds.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

using Game::Age;

TEST(AgeAds, TheMrecShowsAtTheTopAndTheScreenLeavesThroughTheImageInterstitial) {
    Age::SetIsShowing(false);
    Game::FirebaseRemoteData::ResetToBuiltIns();
    Game::RegisterBootScenes();
    Platform::SceneManager::Register(3, "Home", [] {
        auto& status = Platform::SceneObject::Create("Status");
        auto& manager = status.AddComponent<Game::LoadingStateManager>();
        manager.txtInfor = &status.AddComponent<Platform::Text>();
    });
    TestGame game;
    // The real managers for this engine alone: a start-up hook would outlive the test and put
    // them into every later test of the binary, in place of their fakes.
    Game::AdsManagers::Setup();
    game.LoadScene(3);
    Game::AdsManager* ads = Game::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ads->Init();
    game.RunFor(3);
    ASSERT_TRUE(ads->IsMRECReady());
    game.Engine().Scenes().LoadSceneNow(2, Platform::LoadSceneMode::Additive);
    game.Step();
    Age* age = game.Find("CanvasAge")->GetComponent<Age>();
    Age::SetIsShowing(true);
    game.RunFor(1);
    Platform::LocalMediationAds& max = TestGame::MediationAds();
    const std::string mrec = ads->MREC_ID();
    EXPECT_TRUE(max.MRecVisible(mrec));
    EXPECT_TRUE(max.MRecCustom(mrec));  // centred, 100 pixels below the top
    // With the MREC loaded the buttons come after 5 s.
    game.RunFor(4.5);
    ASSERT_TRUE(age->gOK->ActiveSelf());
    age->Ok();
    EXPECT_TRUE(Platform::LocalAdScreen::FullScreenShowing());  // the image interstitial
    game.RunFor(2);
    EXPECT_TRUE(game.Engine().Scenes().IsLoaded(2));
    Platform::LocalAdScreen::CloseFullScreen();
    game.RunFor(1);
    // App-open ads are off (built in): the first chance is skipped and the screen goes.
    EXPECT_TRUE(ads->AoaShowSuccess());
    EXPECT_FALSE(game.Engine().Scenes().IsLoaded(2));
    EXPECT_FALSE(max.MRecVisible(mrec));
    EXPECT_EQ(max.MRecPosition(mrec), Platform::EAdViewPosition::BottomCenter);
}

// A first launch from the title: the cover closes over the loading screen and opens on the
// birth-year screen. The MREC, drawn above everything of the game, is never up while any of the
// cover is; it comes once the cover has opened.
TEST(AgeAds, TheMrecWaitsForTheCoverThatHandsOverToTheScreen) {
    Age::SetIsShowing(false);
    Game::FirebaseRemoteData::ResetToBuiltIns();
    Game::RegisterBootScenes();
    Platform::SceneManager::Register(3, "Home", [] { Platform::SceneObject::Create("Home"); });
    PFramework::SceneTransitionHelper::InstallStartupHook();
    TestGame game;
    Game::AdsManagers::Setup();
    game.LoadScene(0);
    Platform::LocalMediationAds& max = TestGame::MediationAds();
    const std::string mrec = Game::AdsManager::Instance()->MREC_ID();
    bool coverSeen = false;
    double shownAt = -1;
    for (int frame = 0; frame < 14 * 60 && shownAt < 0; ++frame) {
        game.Step();
        const PFramework::SceneTransition* cover = PFramework::SceneTransitionHelper::Instance();
        ASSERT_NE(cover, nullptr);
        coverSeen = coverSeen || cover->IsShown();
        if (max.MRecVisible(mrec)) {
            ASSERT_FALSE(cover->IsShown()) << "the MREC is drawn over the cover at frame " << frame;
            if (coverSeen) shownAt = Platform::Time::UnscaledTime();
        }
    }
    EXPECT_TRUE(coverSeen);
    EXPECT_GT(shownAt, 0) << "the birth-year screen shows its MREC once the cover has opened";
    EXPECT_TRUE(Age::IsShowing());
}

}  // namespace
}  // namespace Testing
