// What the player sees of the full-screen ads and the banner: the app-open ad at the first
// chance and on every return, the guards between full-screen ads, rewarded requests, the
// interstitial's capping, the image interstitial and the banner cycle.
#include <chrono>

#include "ads/AdsCanvas.h"
#include "ads/GGCollabBanner.h"
#include "ads/GoogleADManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/local/LocalAdScreen.h"
#include "tests/ads/AdsFixture.h"

namespace Testing {
namespace {

using Platform::EAdFormat;
using Platform::LocalAdScreen;

using AdsPacing = AdsFixture;

// Plays through the full-screen ads and the banner as a player meets them, checking the manager's
// flags against what the local ad screen and networks really display. Tests set remote switches,
// fill rates or the clock first, bring the networks up with LaunchAndInit, then show an ad and run
// time or close it. The flags often change inside the show call while network callbacks land on
// later frames, hence the short steps before many checks.
TEST_F(AdsPacing, WithAppOpenAdsOffTheFirstChanceIsSkippedAtOnce) {
    LaunchAndInit();
    // The test rests on app-open ads being off by default, so it stops if the built-in value
    // differs.
    ASSERT_FALSE(Game::FirebaseRemoteData::OPEN_AD_ON_OFF());  // the built-in value
    Ads().ShowFirstAOA();
    // AoaShowSuccess means that the first chance is over, not that an ad was seen: it turns true
    // here with nothing on screen.
    EXPECT_TRUE(Ads().AoaShowSuccess());
    EXPECT_FALSE(Ads().AoaShowing());
    game.Step(2);
    EXPECT_FALSE(LocalAdScreen::FullScreenShowing());
    Ads().ShowAOA(false, false);
    game.Step(2);
    EXPECT_FALSE(LocalAdScreen::FullScreenShowing());
}

TEST_F(AdsPacing, TheFirstAppOpenAdShowsAndItsCloseEndsTheFirstChanceAndReloads) {
    // The switch is on before the show, otherwise the first chance would be skipped as in the test
    // above.
    Game::FirebaseRemoteData::SetOPEN_AD_ON_OFF(true);
    LaunchAndInit();
    Ads().ShowFirstAOA();
    EXPECT_TRUE(Ads().AoaShowing());
    // The first chance stays open while the ad is up and ends only when it closes.
    EXPECT_FALSE(Ads().AoaShowSuccess());
    EXPECT_TRUE(LocalAdScreen::FullScreenShowing());
    EXPECT_FALSE(Game::GA_AOA::IsAppOpenAdAvailable());  // held, but on screen
    // Asking again while it is up changes nothing.
    Ads().ShowFirstAOA();
    Ads().ShowAOA(false, false);
    // Both repeated requests above were refused, so the count is still the one from the first
    // show.
    EXPECT_EQ(Direct().ImpressionCount(EAdFormat::AppOpen), 1);
    game.RunFor(1);
    EXPECT_TRUE(LocalAdScreen::FullScreenShowing());
    // The player taps the close button.
    Platform::SceneObject* close = game.Find(LocalAdScreen::kCloseButtonName);
    ASSERT_NE(close, nullptr);
    auto* canvas = close->GetComponentInParent<Platform::Canvas>();
    // Corners 0 and 2 are diagonally opposite, so averaging them gives the button's centre, which
    // the canvas then turns into the screen point to tap.
    Platform::Vector3 corners[4];
    close->GetRectNode()->GetWorldCorners(corners);
    game.Tap(canvas->CanvasToScreen(
        {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}));
    game.Step(2);
    EXPECT_FALSE(LocalAdScreen::FullScreenShowing());
    EXPECT_FALSE(Ads().AoaShowing());
    EXPECT_TRUE(Ads().AoaShowSuccess());
    EXPECT_EQ(Direct().LoadCount(EAdFormat::AppOpen), 2);  // reloaded at once
    // The reload has only been requested so far; a second lets the local network answer, after
    // which an ad is available again.
    game.RunFor(1);
    EXPECT_TRUE(Game::GA_AOA::IsAppOpenAdAvailable());
}

TEST_F(AdsPacing, AReturnToTheGameShowsTheCoverThenTheAppOpenAdThenBringsTheMrecBack) {
    Game::FirebaseRemoteData::SetOPEN_AD_ON_OFF(true);
    LaunchAndInit();
    Ads().ShowMREC();
    game.Step(2);
    const std::string mrec = Ads().MREC_ID();
    EXPECT_TRUE(Max().MRecVisible(mrec));
    // Before the boot allows it, a return shows nothing.
    game.Engine().SetApplicationPaused(true);
    // Pausing and resuming is one trip out of the game. This one is counted although SetCanShowAOA
    // has not been called and no ad may show.
    game.Engine().SetApplicationPaused(false);
    game.Step(2);
    EXPECT_FALSE(Ads().AoaShowing());
    EXPECT_EQ(Ads().OnPauseCount(), 1);
    Ads().SetCanShowAOA(true);
    game.Engine().SetApplicationPaused(true);
    auto away = Ads().TimeOutGame();
    EXPECT_EQ(Ads().OnPauseCount(), 2);
    // The time of leaving is taken at the pause, so it must lie no more than 5 s behind the
    // present.
    EXPECT_LE(std::chrono::system_clock::now() - away, std::chrono::seconds(5));
    game.Engine().SetApplicationPaused(false);
    // The flag is already up while only the cover is showing; the ad itself follows about a second
    // later.
    EXPECT_TRUE(Ads().AoaShowing());
    ASSERT_TRUE(Ads().adsCanvas);
    EXPECT_TRUE(Ads().adsCanvas->Showing());
    EXPECT_FALSE(Max().MRecVisible(mrec));  // hidden under the cover
    // The ad must not appear yet at 0.5 s, and must be there at 0.5 + 0.6 = 1.1 s, so the two runs
    // bracket the moment it opens.
    game.RunFor(0.5);
    EXPECT_FALSE(LocalAdScreen::FullScreenShowing());
    game.RunFor(0.6);  // the cover's bar has reached 0.7
    EXPECT_TRUE(LocalAdScreen::FullScreenShowing());
    EXPECT_TRUE(LocalAdScreen::CloseFullScreen());
    // Closing the ad also takes the cover down and shows the MREC again, which needs some frames
    // to run.
    game.RunFor(0.5);
    EXPECT_FALSE(Ads().adsCanvas->Showing());
    EXPECT_FALSE(Ads().AoaShowing());
    EXPECT_TRUE(Max().MRecVisible(mrec));
}

TEST_F(AdsPacing, NoAppOpenAdWhileOrJustAfterARewardedAdIsOnScreen) {
    Game::FirebaseRemoteData::SetOPEN_AD_ON_OFF(true);
    LaunchAndInit();
    int rewards = 0;
    // The arguments are the reward callback, the placement and the callback for when no ad is
    // available, left null here because an ad is loaded.
    Ads().ShowRewarded([&rewards] { ++rewards; }, "test", nullptr);
    EXPECT_TRUE(Ads().RewardShowing());
    // Refused because the rewarded ad is on screen; two full-screen ads must not overlap.
    Ads().ShowAOA(false, false);
    EXPECT_FALSE(Ads().AoaShowing());
    game.RunFor(1.2);  // the reward comes after a second on screen
    EXPECT_EQ(rewards, 1);
    LocalAdScreen::CloseFullScreen();
    // Two frames deliver the close but stay inside the half second in which the manager still
    // counts the rewarded ad as showing.
    game.Step(2);
    Ads().ShowAOA(false, false);  // within the half second after closing
    EXPECT_FALSE(Ads().AoaShowing());
    // Passes the half second, after which RewardShowing drops and the same app-open request
    // succeeds.
    game.RunFor(0.6);
    EXPECT_FALSE(Ads().RewardShowing());
    Ads().ShowAOA(false, false);
    EXPECT_TRUE(Ads().AoaShowing());
    // The rewarded events, attribution first.
    EXPECT_EQ(AttributionCount(Game::HandleAppsflyer::AF_REWARDED_CALL_SHOW), 1);
    EXPECT_EQ(AttributionCount(Game::HandleAppsflyer::AF_REWARDED_AVAILABLE), 1);
    EXPECT_EQ(AttributionCount(Game::HandleAppsflyer::AF_REWARDED_AD_DISPLAYED), 1);
    EXPECT_EQ(AttributionCount(Game::HandleAppsflyer::AF_REWARDED_AD_COMPLETED), 1);
    auto shown = Events(Game::HandleFireBase::ADS_REWARD_SHOW);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(ParamOf(shown[0], "placement"), "test");
    EXPECT_EQ(Events(Game::HandleFireBase::ADS_REWARD_COMPLETE).size(), 1u);
    EXPECT_EQ(Max().LoadCount(EAdFormat::Rewarded), 2);  // reloaded 0.5 s after closing
}

TEST_F(AdsPacing, RewardedRequestsWithoutAnAdAnIdentifierOrWithTheTestReward) {
    // With nothing filled, no rewarded ad is ever ready in this test, so any reward must come from
    // the test switch further down.
    Max().MutableOptions().formatFillRate[EAdFormat::Rewarded] = 0;
    LaunchAndInit();
    int rewards = 0, noAds = 0;
    auto reward = [&rewards] { ++rewards; };
    auto none = [&noAds] { ++noAds; };
    EXPECT_FALSE(Ads().IsRewardedAdReady());
    Ads().ShowRewarded(reward, "shop", none);
    // The no-ad callback runs inside the call, with no frame stepped.
    EXPECT_EQ(noAds, 1);
    EXPECT_EQ(rewards, 0);
    // The placement is remembered even though no ad could be shown for it.
    EXPECT_EQ(Ads().PlacementReward(), "shop");
    // An empty identifier: neither callback.
    std::string id = Ads().rewardedID;
    // The identifier is saved first and put back afterwards, so the last part fails or passes on
    // the test reward alone.
    Ads().rewardedID.clear();
    Ads().ShowRewarded(reward, "shop", none);
    EXPECT_EQ(noAds, 1);
    EXPECT_EQ(rewards, 0);
    // The test reward: granted at once, no event.
    Ads().rewardedID = id;
    Ads().isTestReward = true;
    // Earlier requests may already have logged this event, so the check compares with the count so
    // far instead of with 0.
    int callsBefore = AttributionCount(Game::HandleAppsflyer::AF_REWARDED_CALL_SHOW);
    Ads().ShowRewarded(reward, "shop", none);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(AttributionCount(Game::HandleAppsflyer::AF_REWARDED_CALL_SHOW), callsBefore);
    Ads().OnRewardedOffer("offer");
    auto offers = Events(Game::HandleFireBase::ADS_REWARD_OFFER);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(ParamOf(offers[0], "placement"), "offer");
}

TEST_F(AdsPacing, InterstitialsShowOnlyPastTheCappingTimeAndNeverForTypingEdits) {
    // Capping is tested on a manual clock, so the time between two interstitials is exactly what
    // Advance adds.
    auto clock = std::make_shared<Platform::ManualClock>(std::chrono::system_clock::now());
    Platform::Clock::Set(clock);
    LaunchAndInit();
    Ads().ShowInterstitial("edit_liner_text", false, false);
    EXPECT_FALSE(Ads().InterShowing());
    // The first interstitial is not held back by the capping, though the clock has not moved since
    // launch.
    Ads().ShowInterstitial("done", true, false);
    EXPECT_TRUE(Ads().InterShowing());
    EXPECT_TRUE(LocalAdScreen::FullScreenShowing());
    game.Step(2);
    auto shown = Events(Game::HandleFireBase::AD_INTER_SHOW);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(ParamOf(shown[0], "placement"), "done");
    EXPECT_EQ(AttributionCount(Game::HandleAppsflyer::AF_INTERS_DISPLAYED), 1);
    EXPECT_EQ(AttributionCount(Game::HandleAppsflyer::AF_INTERS_AVAILABLE), 1);
    EXPECT_EQ(ParamOf(Events(Game::HandleFireBase::AD_IMPRESSION).back(), "ad_format"),
              "Interstitial");
    LocalAdScreen::ClickFullScreen();
    game.Step(2);
    EXPECT_EQ(Events(Game::HandleFireBase::AD_INTER_CLICK).size(), 1u);
    LocalAdScreen::CloseFullScreen();
    // Two seconds also let the replacement load finish, so the refusal below is due to the capping
    // and not to a missing ad.
    game.RunFor(2);
    EXPECT_FALSE(Ads().InterShowing());
    EXPECT_EQ(Max().LoadCount(EAdFormat::Interstitial), 2);
    // Within the capping time (60 s for an organic player): refused with its event.
    clock->Advance(std::chrono::seconds(30));
    Ads().ShowInterstitial("bg_click", true, false);
    // Only 30 of the 60 s have passed since the last interstitial.
    EXPECT_FALSE(Ads().InterShowing());
    auto limited = Events(Game::HandleFireBase::AD_INTER_TIME_LIMIT);
    ASSERT_EQ(limited.size(), 1u);
    EXPECT_EQ(ParamOf(limited[0], "placement"), "bg_click");
    // A non-organic player's capping is the paid value (20 s).
    Ads().SetIsNonOrganicUser(true);
    // The clock has not moved since the refusal: the same 30 s now exceed the 20 s limit, so the
    // request goes through.
    Ads().ShowInterstitial("bg_click", true, false);
    EXPECT_TRUE(Ads().InterShowing());
}

TEST_F(AdsPacing, AFullScreenAdTakesEveryTouchUntilItCloses) {
    LaunchAndInit();
    // A game button filling the screen under the ad.
    Platform::SceneObject& canvas = Platform::SceneObject::CreateUI("GameCanvas");
    canvas.AddComponent<Platform::Canvas>();
    Platform::SceneObject& object =
        Platform::SceneObject::CreateUI("GameButton", &canvas.GetNode());
    // Anchors from 0 to 1 with no size delta stretch the button over its whole parent, so the tap
    // point is sure to lie on it.
    object.GetRectNode()->SetAnchors({0, 0}, {1, 1});
    object.GetRectNode()->SetSizeDelta({0, 0});
    object.AddComponent<Platform::Image>();
    int clicks = 0;
    object.AddComponent<Platform::Button>().onClick.Connect([&clicks] { ++clicks; });
    game.Step();
    const Platform::Vector2 middle{270, 300};
    game.Tap(middle);
    // Shows that the button does receive taps, without which the unchanged count under the ad
    // would prove nothing.
    EXPECT_EQ(clicks, 1);
    Ads().ShowInterstitial("done", true, false);
    ASSERT_TRUE(LocalAdScreen::FullScreenShowing());
    game.Tap(middle);
    EXPECT_EQ(clicks, 1);
    LocalAdScreen::CloseFullScreen();
    game.Step(2);
    game.Tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(AdsPacing, AFailedInterstitialShowReloadsAtOnceAndKeepsTheCounter) {
    Max().MutableOptions().showErrorCode = 7;
    LaunchAndInit();
    Ads().ShowInterstitial("done", true, false);
    // The flag goes up with the request; the network reports the failure on a later frame, which
    // clears it.
    EXPECT_TRUE(Ads().InterShowing());
    game.Step(2);
    EXPECT_FALSE(Ads().InterShowing());
    EXPECT_FALSE(LocalAdScreen::FullScreenShowing());
    auto failed = Events(Game::HandleFireBase::AD_INTER_SHOW_FAIL);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(ParamOf(failed[0], "errormsg"), "7");
    EXPECT_EQ(ParamOf(failed[0], "placement"), "done");
    // The second load has already been requested after two frames, so a failed show does not wait
    // out the 8 s that a failed load does.
    EXPECT_EQ(Max().LoadCount(EAdFormat::Interstitial), 2);
    // A failed show is not counted as a failed load, so the next load failure still starts from
    // the first delay.
    EXPECT_EQ(Ads().InterstitialRetryAttempt(), Game::AdsManager::kFullScreenRetryStart);
}

TEST_F(AdsPacing, AnAppOpenAdExpiresFourHoursAfterItLoaded) {
    Game::FirebaseRemoteData::SetOPEN_AD_ON_OFF(true);
    auto clock = std::make_shared<Platform::ManualClock>(std::chrono::system_clock::now());
    // The clock is replaced before the ad loads, so that its age is measured from this fixed time.
    Platform::Clock::Set(clock);
    LaunchAndInit();
    ASSERT_TRUE(Game::GA_AOA::IsAppOpenAdAvailable());
    // Five seconds short of the limit the ad is still available; at exactly four hours it is not,
    // so the limit itself counts as expired.
    clock->Advance(std::chrono::hours(4) - std::chrono::seconds(5));
    EXPECT_TRUE(Game::GA_AOA::IsAppOpenAdAvailable());
    clock->Advance(std::chrono::seconds(5));
    EXPECT_FALSE(Game::GA_AOA::IsAppOpenAdAvailable());
    EXPECT_TRUE(Game::GA_AOA::HoldsAd());  // held, but no longer shown
    // Asking for the expired ad directly puts nothing on screen, and the manager treats it as
    // having no ad.
    Game::GA_AOA::ShowAd();
    Ads().ShowFirstAOA();
    EXPECT_FALSE(Game::GA_AOA::IsShowingAppOpenAd());
    EXPECT_FALSE(LocalAdScreen::FullScreenShowing());
    EXPECT_TRUE(Ads().AoaShowSuccess());  // the first chance is skipped
}

TEST_F(AdsPacing, TheImageInterstitialCallsBackAfterItClosesOrAtOnceWithoutOne) {
    LaunchAndInit();
    int closed = 0;
    // Loaded when the direct network came up.
    ASSERT_TRUE(Game::GA_Inter::HoldsAd());
    Ads().ShowImageInter([&closed] { ++closed; });
    EXPECT_TRUE(LocalAdScreen::FullScreenShowing());
    // The callback waits for the close, so the caller's next action does not run underneath the
    // ad.
    EXPECT_EQ(closed, 0);
    LocalAdScreen::CloseFullScreen();
    game.Step(2);
    EXPECT_EQ(closed, 1);
    // Nothing held (the next one is still loading): the callback runs inside the call.
    EXPECT_FALSE(Game::GA_Inter::HoldsAd());
    Ads().ShowImageInter([&closed] { ++closed; });
    // No frame runs between the call and this check, which is what shows that the callback ran at
    // once.
    EXPECT_EQ(closed, 2);
}

TEST_F(AdsPacing, TheBannerCycleAlternatesCollapsibleAndMediatedBanners) {
    LaunchAndInit();
    const std::string banner = Ads().bannerID;
    Ads().ShowBanner();
    EXPECT_TRUE(Ads().BannerShowing());
    // Leaves time for the collapsible banner to load and show.
    game.RunFor(1);
    EXPECT_EQ(Direct().VisibleBannerViews(), 1);
    EXPECT_EQ(Direct().LastBannerExtras().at("collapsible"), "bottom");
    EXPECT_FALSE(Max().BannerVisible(banner));
    // Brings the time since ShowBanner to 1 + 9.2 = 10.2 s, just past the switch.
    game.RunFor(9.2);  // 10 s: the mediated banner takes over
    // The collapsible view is gone, not merely hidden: live views are counted here, not visible
    // ones.
    EXPECT_EQ(Direct().LiveBannerViews(), 0);
    EXPECT_TRUE(Max().BannerVisible(banner));
    game.RunFor(30);  // 30 s later: refreshed, the collapsible one again
    EXPECT_FALSE(Max().BannerVisible(banner));
    // The refresh at about 40 s asks for a new collapsible banner, which needs a moment to load
    // before it is visible.
    game.RunFor(1);
    EXPECT_EQ(Direct().VisibleBannerViews(), 1);
    EXPECT_TRUE(Ads().BannerShowing());
    Ads().HideBanner();
    EXPECT_FALSE(Ads().BannerShowing());
    EXPECT_EQ(Direct().LiveBannerViews(), 0);
    // Runs past the 10 s switch, so a cycle left running after HideBanner would bring the mediated
    // banner back.
    game.RunFor(20);
    EXPECT_FALSE(Max().BannerVisible(banner));
    EXPECT_EQ(Direct().VisibleBannerViews(), 0);
    // Portrait: not adaptive, on opaque black.
    EXPECT_EQ(Max().BannerExtra(banner, Game::MAX_Manager::kAdaptiveBanner), "false");
    EXPECT_FLOAT_EQ(Max().BannerBackground(banner).a, 1);
}

TEST_F(AdsPacing, WithCollapsibleBannersOffTheMediatedBannerShowsWithoutRefresh) {
    Game::FirebaseRemoteData::SetCOLLAP_AD_ON_OFF(false);
    LaunchAndInit();
    Ads().ShowBanner();
    game.Step(2);
    EXPECT_TRUE(Max().BannerVisible(Ads().bannerID));
    // Longer than both the 10 s and the 30 s steps of the cycle, so a cycle started by mistake
    // would have changed the banner or loaded a direct one.
    game.RunFor(60);
    EXPECT_TRUE(Max().BannerVisible(Ads().bannerID));
    EXPECT_EQ(Direct().LoadCount(EAdFormat::Banner), 0);
}

TEST_F(AdsPacing, ABannerSwitchedOffStillMarksTheBannerShown) {
    Game::FirebaseRemoteData::SetBANNER_AD_ON_OFF(false);
    LaunchAndInit();
    Ads().ShowBanner();
    // The flag records that a banner was asked for; with the switch off, neither network displays
    // one.
    EXPECT_TRUE(Ads().BannerShowing());
    game.Step(2);
    EXPECT_FALSE(Max().BannerVisible(Ads().bannerID));
    EXPECT_EQ(Direct().LiveBannerViews(), 0);
}

TEST_F(AdsPacing, AFailedCollapsibleBannerHandsOverToTheMediatedOne) {
    Direct().MutableOptions().formatFillRate[EAdFormat::Banner] = 0;
    LaunchAndInit();
    Ads().ShowBanner();
    // One second is far short of the 10 s switch, so the handover comes from the failed load.
    game.RunFor(1);
    EXPECT_TRUE(Max().BannerVisible(Ads().bannerID));
    EXPECT_EQ(Direct().LiveBannerViews(), 0);
}

TEST_F(AdsPacing, TheCollapsibleBannerLoadsOnlyOnceTheDirectNetworkIsUp) {
    // Launching without Init leaves the direct network down, so the banner's own guard is what
    // gets tested.
    Launch();
    Game::GGCollabBanner* banner = Ads().collabBanner.Get();
    ASSERT_NE(banner, nullptr);
    banner->LoadBanner();
    EXPECT_FALSE(banner->HasView());
    banner->HideBanner();  // no view: only the flag
    EXPECT_FALSE(banner->CallShow());
    // Sets by hand the flag that lets LoadBanner make its view, without bringing the networks up.
    banner->SetInitDone(true);
    banner->LoadBanner();
    EXPECT_TRUE(banner->HasView());
    banner->LoadBanner();  // the same view, a new ad
    EXPECT_EQ(Direct().LiveBannerViews(), 1);
    // Two loads against one live view: the second call reuses the view, so repeated loading does
    // not pile views up.
    EXPECT_EQ(Direct().LoadCount(EAdFormat::Banner), 2);
}

}  // namespace
}  // namespace Testing
