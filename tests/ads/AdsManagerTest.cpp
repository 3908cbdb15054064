// The ad manager on the local networks: launch counters, bring-up on the main loop, the reload
// schedule of every format, the events of loads and the paid impressions.
#include <chrono>
#include <cmath>

#include "ads/GoogleADManager.h"
#include "ads/RevalueInfor.h"
#include "framework/Messenger.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Preferences.h"
#include "platform/local/LocalReachability.h"
#include "tests/ads/AdsFixture.h"

namespace Testing {
namespace {

using Platform::EAdFormat;
using Platform::Preferences;

using AdsManagerTest = AdsFixture;

// Drives the real ad manager against the local test networks and checks its bookkeeping through
// stored preferences, load counts and recorded events. Each test sets network options or the clock
// first, then launches, then runs engine time so that delayed loads and answers can arrive. Two
// parameterised suites cover the MREC position and the retry delays per format; the last tests
// follow paid impressions to analytics and attribution, and the connection check.
std::chrono::system_clock::time_point Day(int year, int month, int day) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so Day(2026, 3, 3) stores 126 and 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    // Noon keeps the calendar date the same even if mktime moves the local time by an hour for
    // daylight saving.
    tm.tm_hour = 12;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

TEST_F(AdsManagerTest, LaunchCountingRaisesTheDayCountOnANewDayAndTheOpenCountOnTheSameDay) {
    // Earlier launches: two, the last one on 3 March.
    Preferences::SetInt(Game::AdsManager::OPEN_GAME_COUNT, 2);
    Preferences::SetString(Game::AdsManager::AD_DATE_KEY, "3/3/2026");
    Preferences::SetInt(Game::AdsManager::AD_DAY_COUNT_KEY, 4);
    Preferences::SetInt(Game::AdsManager::AD_OPEN_COUNT_KEY, 2);
    struct Case {
        std::chrono::system_clock::time_point now;
        // openGameCountSeen is the count the manager reports, which excludes the launch in
        // progress; the stored preference is already one higher. The other two are compared with
        // the preferences after the launch.
        int openGameCountSeen, dayCount, openCount;
    };
    // The same day again, then a new day, then that new day again.
    Case cases[] = {
        {Day(2026, 3, 3), 2, 4, 3}, {Day(2026, 3, 4), 3, 5, 1}, {Day(2026, 3, 4), 4, 5, 2}};
    // The manual clock goes in before the first launch, because the manager compares the stored
    // date with the current one on its first frame.
    auto clock = std::make_shared<Platform::ManualClock>(cases[0].now);
    Platform::Clock::Set(clock);
    for (const Case& c : cases) {
        clock->SetNow(c.now);
        // Only the first case loads the scene; the later ones replace the manager inside the
        // running game.
        if (&c == &cases[0]) {
            Launch();
        } else {
            // Each later launch is a new manager's first frame.
            Platform::SceneObject::Destroy(&Ads().GetObject());
            // One frame runs between destroying the old manager and setting up the new one; the
            // step after Setup is the new manager's first frame, where it counts the launch.
            game.Step();
            Game::AdsManagers::Setup();
            game.Step();
        }
        EXPECT_EQ(Ads().OpenGameCount(), c.openGameCountSeen);
        // From a stored 2, the first case reports 2 and stores 3, the second reports 3 and stores
        // 4, and the third reports 4 and stores 5.
        EXPECT_EQ(Preferences::GetInt(Game::AdsManager::OPEN_GAME_COUNT), c.openGameCountSeen + 1);
        EXPECT_EQ(Preferences::GetInt(Game::AdsManager::AD_DAY_COUNT_KEY), c.dayCount);
        EXPECT_EQ(Preferences::GetInt(Game::AdsManager::AD_OPEN_COUNT_KEY), c.openCount);
    }
}

TEST_F(AdsManagerTest, AFirstLaunchStoresDayZero) {
    Launch();
    EXPECT_EQ(Ads().OpenGameCount(), 0);
    // The default of -7 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt(Game::AdsManager::AD_DAY_COUNT_KEY, -7), 0);
    EXPECT_EQ(Preferences::GetInt(Game::AdsManager::AD_OPEN_COUNT_KEY), 1);
}

TEST_F(AdsManagerTest, InitStartsTheNetworksOnTheMainLoopAndWiresEveryFormat) {
    Launch();
    int broadcasts = 0;
    Messenger::MarkAsPermanent(GameEvent::AdSdkInitialized);
    // The listener is added before Init so that the broadcast sent during bring-up is counted.
    Messenger::AddListener(GameEvent::AdSdkInitialized,
                           Callback<>::FromFunction([&broadcasts] { ++broadcasts; }));
    Ads().Init();
    // Nothing answers inside the call.
    EXPECT_FALSE(Ads().GdprDone());
    EXPECT_FALSE(Ads().InitDone());
    // The event is logged and the key is set inside the call, while consent and initialisation
    // finish only on later frames.
    EXPECT_EQ(Events(Game::HandleFireBase::INIT_ADS).size(), 1u);
    EXPECT_TRUE(Max().SdkKeySet());
    // Three seconds cover the slowest first load, the rewarded one at 1.5 s, as well as the
    // networks' answers.
    game.RunFor(3);
    EXPECT_TRUE(Ads().GdprDone());
    EXPECT_TRUE(Ads().InitDone());
    EXPECT_EQ(broadcasts, 1);
    EXPECT_TRUE(Game::GoogleADManager::IsInitialized());
    EXPECT_TRUE(Direct().MainThreadEvents());
    // First loads: interstitial 0.5 s and rewarded 1.5 s after the start, the banner and the
    // MREC at once, the app-open ad once the direct network is up.
    EXPECT_EQ(Max().LoadCount(EAdFormat::Interstitial), 1);
    EXPECT_EQ(Max().LoadCount(EAdFormat::Rewarded), 1);
    EXPECT_EQ(Max().LoadCount(EAdFormat::Banner), 1);
    EXPECT_EQ(Max().LoadCount(EAdFormat::MRec), 1);
    EXPECT_EQ(Direct().LoadCount(EAdFormat::AppOpen), 1);
    EXPECT_TRUE(Game::GA_AOA::IsAppOpenAdAvailable());
    EXPECT_TRUE(Ads().IsMRECReady());
    EXPECT_EQ(Events(Game::HandleFireBase::AD_INTER_LOAD).size(), 1u);
    // A second Init (the consent step's) logs again but does not start the networks twice.
    Ads().Init();
    // Long enough for a second start to show itself: its interstitial load would come after 0.5 s
    // and raise the count to 2.
    game.RunFor(2);
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(Max().LoadCount(EAdFormat::Interstitial), 1);
    EXPECT_EQ(Events(Game::HandleFireBase::INIT_ADS).size(), 2u);
}

// One position and the placement expected for it. When created is false the other expectations are
// not read, and at is compared only when custom is false.
struct MrecCase {
    Game::EMRecPosition position;
    bool created, custom;
    Platform::EAdViewPosition at;
};

class MrecPlacement : public AdsFixture, public ::testing::WithParamInterface<MrecCase> {};

TEST_P(MrecPlacement, TheMrecIsMadeWhereThePositionSaysWhenTheNetworkComesUp) {
    const MrecCase& c = GetParam();
    Launch();
    // The position has to be set before Init, since the MREC is made during bring-up and is placed
    // from the value held then.
    Ads().SetMRECPosition(c.position);
    Ads().Init();
    game.RunFor(2);
    const std::string id = Ads().MREC_ID();
    EXPECT_EQ(Max().MRecCreated(id), c.created);
    // With no MREC made there is no placement to ask about, so the case ends here.
    if (!c.created) return;
    EXPECT_EQ(Max().MRecCustom(id), c.custom);
    if (c.custom) {
        // Centred for a 300-unit view, 100 pixels below the top (540-pixel screen, density 1).
        EXPECT_FLOAT_EQ(Max().MRecCustomAt(id).x, 540 / 2 - 150);
        EXPECT_FLOAT_EQ(Max().MRecCustomAt(id).y, 100);
    } else {
        EXPECT_EQ(Max().MRecPosition(id), c.at);
    }
}

// TopCenter is placed by coordinates, x being 540 / 2 - 150 = 120; BottomCenter uses a named
// position of the network; TopLeft makes no MREC.
INSTANTIATE_TEST_SUITE_P(Positions, MrecPlacement,
                         ::testing::Values(MrecCase{Game::EMRecPosition::TopCenter, true, true, {}},
                                           MrecCase{Game::EMRecPosition::BottomCenter, true, false,
                                                    Platform::EAdViewPosition::BottomCenter},
                                           MrecCase{
                                               Game::EMRecPosition::TopLeft, false, false, {}}),
                         [](const ::testing::TestParamInfo<MrecCase>& test) {
                             // Test name suffixes must be unique and alphanumeric, so the enum's
                             // number is used.
                             return "Position" +
                                    std::to_string(static_cast<int>(test.param.position));
                         });

// A format, the network that serves it (direct or mediated), and the waits in seconds expected
// between each failed answer and the next load.
struct RetryCase {
    EAdFormat format;
    bool direct;
    std::vector<double> delays;
};

class RetrySchedule : public AdsFixture, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetrySchedule, FailedLoadsRetryAfterDoublingDelaysCappedAt64Seconds) {
    const RetryCase& c = GetParam();
    Platform::LocalAdNetwork& network = c.direct ? static_cast<Platform::LocalAdNetwork&>(Direct())
                                                 : static_cast<Platform::LocalAdNetwork&>(Max());
    // A fill rate of 0 makes each load of this format fail. It is set before Init so that the
    // first load fails too.
    network.MutableOptions().formatFillRate[c.format] = 0;
    Launch();
    Ads().Init();
    double total = 0;
    // Each retry is given one extra second for the network's latency, and the 5 s below cover
    // bring-up and the first load. For interstitials that is 184 + 5 + 5 = 194 s.
    for (double d : c.delays) total += d + 1;
    game.RunFor(total + 5);
    std::vector<double> times = LoadTimes(network, c.format);
    // n delays need n + 1 load times. The assertion stops the test here because the loop reads
    // times[i + 1].
    ASSERT_GT(times.size(), c.delays.size());
    // Load times are taken at the request, but the wait starts when the failure arrives one
    // latency later, so the latency is subtracted from each gap.
    float latency = network.GetOptions().latencySeconds;
    for (size_t i = 0; i < c.delays.size(); ++i)
        EXPECT_NEAR(times[i + 1] - times[i] - latency, c.delays[i], 0.05) << "retry " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RetrySchedule,
    ::testing::Values(RetryCase{EAdFormat::Interstitial, false, {8, 16, 32, 64, 64}},
                      RetryCase{EAdFormat::Rewarded, false, {8, 16, 32, 64, 64}},
                      RetryCase{EAdFormat::AppOpen, true, {2, 4, 8, 16, 32, 64, 64}},
                      RetryCase{EAdFormat::MRec, false, {1, 2, 4, 8, 16, 32, 64, 64}}),
    [](const ::testing::TestParamInfo<RetryCase>& test) {
        return std::string(Platform::AdFormatName(test.param.format));
    });

TEST_F(AdsManagerTest, ASuccessfulLoadResetsTheRetryCounter) {
    // Fail, fill, then fail again: the second failure waits the first delay again.
    Max().MutableOptions().formatFillRate[EAdFormat::Interstitial] = 0;
    // Two seconds let the first load, made at 0.5 s, fail, and end well before its retry 8 s
    // later.
    LaunchAndInit(2);
    // The counter is the exponent of the delay: 3 after one failure gives 2^3 = 8 s, the first
    // interstitial delay in the schedule above.
    EXPECT_EQ(Ads().InterstitialRetryAttempt(), 3);
    EXPECT_EQ(Events(Game::HandleFireBase::AD_INTER_LOAD_FAIL).size(), 1u);
    auto fail = Events(Game::HandleFireBase::AD_INTER_LOAD_FAIL)[0];
    EXPECT_EQ(ParamOf(fail, Game::HandleFireBase::PARAM_ERRORMSG), "204");
    EXPECT_EQ(AttributionCount(Game::HandleAppsflyer::AF_INTER_LOAD_FAIL), 1);
    Max().MutableOptions().formatFillRate[EAdFormat::Interstitial] = 1;
    // This reaches 11 s after Init, past the retry at about 8.5 s plus latency, which now fills.
    game.RunFor(9);
    EXPECT_EQ(Ads().InterstitialRetryAttempt(), Game::AdsManager::kFullScreenRetryStart);
    EXPECT_EQ(Events(Game::HandleFireBase::AD_INTER_LOAD).size(), 1u);
}

TEST_F(AdsManagerTest, PaidImpressionsReachAnalyticsInDollarsAndAttributionInTheirCurrency) {
    Launch();
    // One impression from each mediation network, in different currencies, handed straight to the
    // manager without an ad being shown.
    Ads().OnAdRevenuePaidEvent(Game::RevalueInfor(Game::EMediationNetworkType::GoogleAdMob,
                                                  "Google AdMob", "unit-a", "AOA", 0.004, "EUR"));
    Ads().OnAdRevenuePaidEvent(Game::RevalueInfor(Game::EMediationNetworkType::ApplovinMax,
                                                  "Some Network", "unit-b", "Banner", 0.5, "USD"));
    auto impressions = Events(Game::HandleFireBase::AD_IMPRESSION);
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(ParamOf(impressions[0], "ad_platform"), "Google AdMob");
    // The platform name comes from the mediation network, not from the network name given beside
    // it, which here is "Some Network".
    EXPECT_EQ(ParamOf(impressions[1], "ad_platform"), "AppLovin");
    EXPECT_EQ(ParamOf(impressions[0], "ad_source"), "Google AdMob");
    EXPECT_EQ(ParamOf(impressions[0], "ad_unit_name"), "unit-a");
    EXPECT_EQ(ParamOf(impressions[0], "ad_format"), "AOA");
    EXPECT_DOUBLE_EQ(ParamOf(impressions[0], "value").get<double>(), 0.004);
    EXPECT_EQ(ParamOf(impressions[0], "currency"), "USD");
    auto records = RevenueRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["revenueCurrency"], "EUR");
    // Attribution stores the mediation network as a number: 1 for the AdMob impression and 3 for
    // the MAX one.
    EXPECT_EQ(records[0]["mediationNetwork"], 1);
    EXPECT_EQ(records[0]["monetizationNetwork"], "Google AdMob");
    EXPECT_EQ(records[0]["additionalParameters"]["ad_format"], "AOA");
    EXPECT_EQ(records[0]["additionalParameters"]["ad_unit_name"], "unit-a");
    EXPECT_EQ(records[1]["mediationNetwork"], 3);
}

TEST_F(AdsManagerTest, EveryServedAdForwardsItsPaidImpression) {
    // App-open ads are off in the built-in values, so without this ShowFirstAOA would skip the ad
    // and no impression would be paid.
    Game::FirebaseRemoteData::SetOPEN_AD_ON_OFF(true);
    // Set before launch, so the app-open ad loaded during bring-up already carries this revenue.
    // In micro-units it is 12300.
    Direct().MutableOptions().revenue = 0.0123;
    Direct().MutableOptions().currency = "EUR";
    LaunchAndInit();
    Ads().ShowFirstAOA();
    game.Step(2);
    auto impressions = Events(Game::HandleFireBase::AD_IMPRESSION);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(ParamOf(impressions[0], "ad_format"), "AOA");
    EXPECT_EQ(ParamOf(impressions[0], "ad_unit_name"), Ads().AOA_ID());
    // Micro-units back to units, in single precision.
    EXPECT_NEAR(ParamOf(impressions[0], "value").get<double>(), 0.0123, 1e-6);
    // The newest record is the one read, which after a single served ad is the app-open
    // impression.
    EXPECT_EQ(RevenueRecords().back()["revenueCurrency"], "EUR");
}

TEST_F(AdsManagerTest, TheConnectionIsTheDevicesReachability) {
    Launch();
    EXPECT_TRUE(Game::AdsManager::IsConnectionNetwork());
    TestGame::Reachability().SetOnline(false);
    // The answer follows the device at each call: going offline shows without stepping a frame.
    EXPECT_FALSE(Game::AdsManager::IsConnectionNetwork());
}

}  // namespace
}  // namespace Testing
