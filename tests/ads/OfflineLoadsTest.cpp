// The local test networks behave as real ones without a connection: while the reachability
// service reads offline every load fails with the network's no-connection code, and loads fill
// again once it reads online.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/local/LocalDirectAds.h"
#include "platform/local/LocalMediationAds.h"
#include "platform/local/LocalReachability.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

using Platform::EAdFormat;
using Platform::LocalDirectAds;
using Platform::LocalMediationAds;

// A load's answer: 0 when it filled, else its error code; -2 while none has come.
constexpr int kNoAnswer = -2;
using Answer = std::function<void(int)>;

// Each load reports in its own way, through events, one shared callback or a pair of them. The
// table reduces them all to a single number, so one loop can check every kind of ad against its
// network's code.
TEST(OfflineLoads, FailWithTheNoConnectionCodeWhileOfflineAndFillOnceOnline) {
    // The scene is registered under index 0 first, because LoadScene(0) looks it up by that index.
    Platform::SceneManager::Register(0, "Empty", [] { Platform::SceneObject::Create("Empty"); });
    TestGame game;
    game.LoadScene(0);
    game.Step();

    // The events belong to a format and not to a single load. They are set again before each load,
    // so that the answer goes to the variable of the current round.
    auto mediationEvents = [](EAdFormat format, Answer answer) {
        Platform::MediationAdEvents events;
        events.loaded = [answer](const Platform::AdInfo&) { answer(0); };
        events.loadFailed = [answer](const std::string&, int code) { answer(code); };
        TestGame::MediationAds().SetEvents(format, events);
    };
    // Declared outside the table so that the view outlives the function that creates it. A local
    // there would be released on return, before its load is answered.
    std::shared_ptr<Platform::IBannerView> banner;
    struct Case {
        const char* name;
        std::function<void(Answer)> load;
        int noConnectionCode;
    };
    const std::vector<Case> cases = {
        {"mediation MREC",
         [&](Answer answer) {
             mediationEvents(EAdFormat::MRec, answer);
             // There is no separate load call for this format: creating the view starts the load,
             // so the events have to be in place before it.
             TestGame::MediationAds().CreateMRec("mrec", Platform::EAdViewPosition::BottomCenter);
         },
         LocalMediationAds::kNoConnectionErrorCode},
        {"mediation interstitial",
         [&](Answer answer) {
             mediationEvents(EAdFormat::Interstitial, answer);
             TestGame::MediationAds().LoadInterstitial("interstitial");
         },
         LocalMediationAds::kNoConnectionErrorCode},
        {"mediation rewarded",
         [&](Answer answer) {
             mediationEvents(EAdFormat::Rewarded, answer);
             TestGame::MediationAds().LoadRewardedAd("rewarded");
         },
         LocalMediationAds::kNoConnectionErrorCode},
        {"direct interstitial",
         [](Answer answer) {
             TestGame::DirectAds().LoadInterstitialAd(
                 "interstitial", [answer](std::shared_ptr<Platform::IFullScreenAd> ad, int code) {
                     // One callback serves both outcomes. The pointer decides, and the code counts
                     // only when there is no ad.
                     answer(ad ? 0 : code);
                 });
         },
         LocalDirectAds::kNoConnectionErrorCode},
        {"direct app open",
         [](Answer answer) {
             TestGame::DirectAds().LoadAppOpenAd(
                 "app-open", [answer](std::shared_ptr<Platform::IFullScreenAd> ad, int code) {
                     answer(ad ? 0 : code);
                 });
         },
         LocalDirectAds::kNoConnectionErrorCode},
        {"direct native",
         [](Answer answer) {
             // Success and failure arrive in separate callbacks here, so no pointer has to be
             // tested.
             TestGame::DirectAds().LoadNativeAd(
                 "native", [answer](std::shared_ptr<Platform::INativeAd>) { answer(0); },
                 [answer](int code) { answer(code); });
         },
         LocalDirectAds::kNoConnectionErrorCode},
        {"direct banner",
         [&](Answer answer) {
             banner = TestGame::DirectAds().CreateBannerView(
                 "banner", Platform::EAdViewPosition::BottomCenter);
             // Both callbacks are attached before LoadAd, so an answer cannot come while nobody is
             // listening.
             banner->onLoaded = [answer] { answer(0); };
             banner->onLoadFailed = [answer](int code) { answer(code); };
             banner->LoadAd({});
         },
         LocalDirectAds::kNoConnectionErrorCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second pass offline comes after a load that filled, so it shows that an earlier
        // success does not hide the lost connection. The second pass online shows the same for an
        // earlier failure.
        for (bool online : {false, true, false, true}) {
            TestGame::Reachability().SetOnline(online);
            // Reset in each round, so a load that never answers cannot pass on the result of the
            // round before.
            int answer = kNoAnswer;
            c.load([&answer](int code) { answer = code; });
            // Gives an answer that does not come within the call a second of game time to arrive.
            game.RunFor(1);
            EXPECT_EQ(answer, online ? 0 : c.noConnectionCode) << (online ? "online" : "offline");
        }
    }
    // The codes are the networks' own, not the no-fill one.
    EXPECT_NE(LocalMediationAds::kNoConnectionErrorCode, Platform::kAdErrorNoFill);
    EXPECT_NE(LocalDirectAds::kNoConnectionErrorCode, Platform::kAdErrorNoFill);
}

}  // namespace
}  // namespace Testing
