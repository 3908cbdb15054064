// Attribution: the once-per-install non-organic decision and its preference, the events and
// ad-revenue records written to the attribution log, and that no key or identifier from the
// settings ever reaches the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/AppSettings.h"
#include "analytics/HandleAppsflyer.h"
#include "analytics/HandleFireBase.h"
#include "platform/Preferences.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalRemoteConfig.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using Game::HandleAppsflyer;
using Platform::LocalAttribution;
using Platform::Preferences;

namespace {

// Runs the attribution manager through simulated launches against the local attribution service
// and checks what it stores in preferences, raises as a signal and writes to the log. Launch sets
// the service's options, registers a boot scene that adds a HandleAppsflyer with the switches held
// here, then loads the scene and steps the game so the conversion data can arrive. A preference
// set before Launch plays the part of an earlier launch's decision. The last tests call the static
// event methods and read their lines back, or start both services and search the log for settings
// values.
struct ManagerSetup {
    bool forceNonOrganic = false;
    bool getConversionData = true;
    bool isDebug = false;
};

class Attribution : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager's decision is read through static methods, so it outlives the scene object
        // of a test; clearing it keeps one test's result out of the next.
        HandleAppsflyer::ResetLaunchState();
        logs.Record();
    }
    // Starts a launch whose conversion data is `data` (nullopt: the service reports a failure).
    HandleAppsflyer* Launch(std::optional<std::string> data, ManagerSetup setup = {},
                            float latency = 0) {
        LocalAttribution::Options options;
        options.conversionData = std::move(data);
        options.latencySeconds = latency;
        // The options have to be in place before the scene loads, because the manager can ask for
        // its conversion data as soon as it starts.
        Testing::TestGame::Attribution().SetOptions(options);
        // The setup is captured by copy, so the registered function does not depend on this call's
        // stack frame.
        Platform::SceneManager::Register(0, "Boot", [setup] {
            auto& af =
                Platform::SceneObject::Create("HandleAppsflyer").AddComponent<HandleAppsflyer>();
            // The switches are set after AddComponent has returned, so they work only while the
            // manager reads them later than its own creation. The forced and no-listener tests
            // depend on that.
            af.forceNonOrganic = setup.forceNonOrganic;
            af.getConversionData = setup.getConversionData;
            af.isDebug = setup.isDebug;
        });
        game.LoadScene(0);
        // Three steps are enough for a start and a reply without latency. With a latency of one
        // second the reply is still pending when this returns.
        game.Step(3);
        return HandleAppsflyer::Instance();
    }

    Testing::TestGame game;
    Testing::LogRecorder logs;
};

struct StatusCase {
    std::string name;
    std::string data;
    int stored;  // -1: no preference written
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// messages instead of the raw bytes of the struct.
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class ConversionStatus : public Attribution, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ConversionStatus, TheFirstStatusDecidesAndIsStored) {
    const StatusCase& c = GetParam();
    std::vector<bool> raised;
    // Connected before Launch, because the signal is raised while Launch steps the game.
    HandleAppsflyer::nonOrganicUserChanged.Connect([&](bool v) { raised.push_back(v); });
    Launch(c.data);
    // Data without a usable status writes no key at all, which differs from Organic, where a 0 is
    // stored and the question is settled.
    if (c.stored < 0) {
        EXPECT_FALSE(Preferences::HasKey("isNonOrganic"));
        EXPECT_TRUE(raised.empty());
    } else {
        ASSERT_TRUE(Preferences::HasKey("isNonOrganic"));
        EXPECT_EQ(Preferences::GetInt("isNonOrganic"), c.stored);
        // Comparing whole vectors demands exactly one raise. An organic result raises the signal
        // too: stored 0 expects {false}, stored 1 expects {true}.
        EXPECT_EQ(raised, std::vector<bool>{c.stored == 1});
    }
    // An undecided player counts as organic: for stored -1 the right side is false.
    EXPECT_EQ(HandleAppsflyer::IsNonOrganicUser(), c.stored == 1);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionStatus,
    ::testing::Values(StatusCase{"NonOrganic", R"({"af_status":"Non-organic"})", 1},
                      StatusCase{"Capitals", R"({"af_status":"NON-ORGANIC"})", 1},
                      StatusCase{"Organic", R"({"af_status":"Organic"})", 0},
                      StatusCase{"Other", R"({"af_status":"paid"})", 0},
                      StatusCase{"NoStatus", R"({"media_source":"x"})", -1},
                      StatusCase{"NotJson", "af_status=Non-organic", -1}),
    [](const auto& test) { return test.param.name; });

TEST_F(Attribution, AStoredDecisionIgnoresLaterConversionData) {
    // A stored 0 is a decision like any other. It is the presence of the key that closes the
    // question, so a manager that only looked for a nonzero value would fail here.
    Preferences::SetInt("isNonOrganic", 0);
    Launch(R"({"af_status":"Non-organic"})");
    EXPECT_EQ(Preferences::GetInt("isNonOrganic"), 0);
    EXPECT_FALSE(HandleAppsflyer::IsNonOrganicUser());
}

TEST_F(Attribution, AStoredNonOrganicDecisionHoldsFromTheFirstFrame) {
    Preferences::SetInt("isNonOrganic", 1);
    Launch(R"({"af_status":"Organic"})");
    EXPECT_TRUE(HandleAppsflyer::IsNonOrganicUser());
    EXPECT_EQ(Preferences::GetInt("isNonOrganic"), 1);
}

TEST_F(Attribution, ForcedNonOrganicWinsOverAStoredOrganic) {
    Preferences::SetInt("isNonOrganic", 0);
    ManagerSetup setup;
    // The switch beats both other sources: the preference says 0 and the data says Organic, yet 1
    // is written over the stored value.
    setup.forceNonOrganic = true;
    Launch(R"({"af_status":"Organic"})", setup);
    EXPECT_EQ(Preferences::GetInt("isNonOrganic"), 1);
    EXPECT_TRUE(HandleAppsflyer::IsNonOrganicUser());
}

TEST_F(Attribution, WithoutTheListenerOrWithFailedDataThePlayerStaysOrganic) {
    ManagerSetup setup;
    setup.getConversionData = false;
    Launch(R"({"af_status":"Non-organic"})", setup);
    EXPECT_FALSE(Preferences::HasKey("isNonOrganic"));
    EXPECT_FALSE(HandleAppsflyer::IsNonOrganicUser());
    // Turning the listener off drops only the conversion data; the service and its ad revenue part
    // still start.
    EXPECT_TRUE(Testing::TestGame::Attribution().Started());
    EXPECT_TRUE(Testing::TestGame::Attribution().AdRevenueStarted());
}

TEST_F(Attribution, FailedConversionDataIsOnlyLogged) {
    Launch(std::nullopt);
    EXPECT_FALSE(Preferences::HasKey("isNonOrganic"));
    EXPECT_TRUE(logs.Contains("didReceiveConversionDataWithError"));
}

TEST_F(Attribution, AManagerDestroyedBeforeTheDataArrivesIsNotCalled) {
    // With one second of latency the data is still on its way after the three steps of Launch, so
    // the manager can be destroyed first. The two seconds run below pass the moment of delivery,
    // and a callback that still reached the manager would store the key.
    HandleAppsflyer* af = Launch(R"({"af_status":"Non-organic"})", {}, 1.0f);
    ASSERT_NE(af, nullptr);
    Platform::SceneObject::Destroy(&af->GetObject());
    game.RunFor(2.0);
    EXPECT_FALSE(Preferences::HasKey("isNonOrganic"));
}

TEST_F(Attribution, EventsAndRevenueRecordsAreAppendedAsLines) {
    HandleAppsflyer::LogEventWithName("af_inters_displayed");
    // An empty third argument is left out of the record, not written as empty text: this call
    // gives two values, while the next one, with "kids", gives three including game_type.
    HandleAppsflyer::LogEventTutorial("true", "3", "");
    HandleAppsflyer::LogEventTutorial("true", "4", "kids");
    HandleAppsflyer::LogEventLevelAchieved("2", "100");
    HandleAppsflyer::LogEventAchievementUnlock("badge", "2");
    // No manager is launched in this test, so the ad revenue part is started by hand before a
    // record is logged.
    Testing::TestGame::Attribution().StartAdRevenue();
    HandleAppsflyer::LogAdRevenue("TestNetwork", 1, 0.0025, "USD", {{"ad_format", "BANNER"}});

    auto entries = LocalAttribution::ReadEntries();
    // Entries come back in call order, one for each of the five log calls; starting ad revenue
    // adds none. The indexes below rely on this.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].at("event"), "af_inters_displayed");
    EXPECT_TRUE(entries[0].at("values").empty());
    EXPECT_TRUE(logs.Contains("Appsflyer EVENT af_inters_displayed"));
    EXPECT_EQ(entries[1].at("event"), "af_tutorial_completion");
    EXPECT_EQ(entries[1].at("values"),
              (nlohmann::json{{"af_success", "true"}, {"af_tutorial_id", "3"}}));
    EXPECT_EQ(entries[2].at("values").size(), 3u);
    EXPECT_EQ(entries[2].at("values").at("game_type"), "kids");
    EXPECT_EQ(entries[3].at("event"), "af_level_achieved");
    EXPECT_EQ(entries[3].at("values"), (nlohmann::json{{"af_level", "2"}, {"af_score", "100"}}));
    // A revenue record sits under its own adRevenue field, not under event and values as the other
    // four do.
    const auto& revenue = entries[4].at("adRevenue");
    EXPECT_EQ(revenue.at("monetizationNetwork"), "TestNetwork");
    EXPECT_EQ(revenue.at("mediationNetwork"), 1);
    EXPECT_DOUBLE_EQ(revenue.at("eventRevenue").get<double>(), 0.0025);
    EXPECT_EQ(revenue.at("revenueCurrency"), "USD");
    EXPECT_EQ(revenue.at("additionalParameters").at("ad_format"), "BANNER");
}

TEST_F(Attribution, NoKeyOrIdentifierFromTheSettingsEverReachesTheLog) {
    // A whole start of both services with debug output on, and a few events.
    Platform::Log::SetLevel(Platform::ELogLevel::Debug);
    LocalAttribution::Options options;
    options.conversionData = R"({"af_status":"Non-organic"})";
    Testing::TestGame::Attribution().SetOptions(options);
    Platform::SceneManager::Register(0, "Boot", [] {
        auto& services = Platform::SceneObject::Create("Services");
        services.AddComponent<Game::HandleFireBase>();
        services.AddComponent<HandleAppsflyer>().isDebug = true;
    });
    game.LoadScene(0);
    game.RunFor(1.0);
    HandleAppsflyer::LogEventWithName("af_rewarded_ad_displayed");
    Game::HandleFireBase::LogEventWithParameter("select_cake", {{"id", 2}});
    // These two checks show that the key was handed over and both starts went through. Without
    // them the search below could pass because nothing had run.
    ASSERT_TRUE(Testing::TestGame::Attribution().HasDevKey());
    ASSERT_TRUE(Game::HandleFireBase::Instance()->InitDone());

    std::vector<std::string> secrets = {Game::AppSettings::Text("attribution", "devKey"),
                                        Game::AppSettings::Text("attribution", "appId"),
                                        Game::AppSettings::Text("ads", "sdkKey")};
    for (const std::string& secret : secrets) {
        // An empty text is found at position 0 of any line, so a missing setting would look like a
        // leak; this stops with the real cause.
        ASSERT_FALSE(secret.empty());
        for (const std::string& line : logs.Lines())
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // With no recorded lines the loop above would check nothing and still pass.
    EXPECT_FALSE(logs.Lines().empty());
}

}  // namespace
