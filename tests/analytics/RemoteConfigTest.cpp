// Remote values: the built-ins every reader sees before a fetch, the launch sequence that
// replaces them from the server file after activation, and every way a fetch can fail while
// the built-ins stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseRemoteData.h"
#include "analytics/HandleFireBase.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalRemoteConfig.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using Game::FirebaseRemoteData;
using Game::HandleFireBase;
using Platform::LocalRemoteConfig;
using Platform::RemoteDefault;

namespace {

// Follows the remote values from their built-ins through a launch to the values of a server file,
// and checks that a slow, failed or refused start leaves the built-ins in place. This table is the
// expected starting state in registration order, and ExpectBuiltIns compares the live values with
// it. A test usually calls Serve to write the server file, then Launch to load the scene with
// HandleFireBase, then runs the game past the half-second delay. The values are static, so SetUp
// resets them before each test.
const std::vector<std::pair<std::string, RemoteDefault>> kBuiltIns = {
    {"inter_ad_capping_time", std::int64_t{60}},
    {"open_ad_capping_time", std::int64_t{35}},
    {"open_ad_id", std::string("open-unit")},
    {"native_ad_id", std::string("native-unit")},
    {"mrec_ad_id", std::string("mrec-unit")},
    {"open_ad_on_off", false},
    {"banner_ad_on_off", true},
    {"native_ad_on_off", true},
    {"mrec_ad_on_off", true},
    {"inter_ad_on_off", true},
    {"level_show_rate", std::int64_t{1}},
    {"show_rate_off_country", false},
    {"on_off_internet_checking", true},
    {"time_refresh_banner", std::int64_t{30}},
    {"time_auto_close_collap_banner", std::int64_t{10}},
    {"collap_ad_id", std::string("collap-unit")},
    {"collap_ad_on_off", true},
    {"native_ad_on_off_paid", false},
    {"inter_ad_capping_time_paid", std::int64_t{20}},
};

class RemoteValues : public ::testing::Test {
protected:
    void SetUp() override {
        FirebaseRemoteData::ResetToBuiltIns();
        // Supplies the four ad unit ids that kBuiltIns expects, so the expected ids do not depend
        // on the settings file.
        FirebaseRemoteData::SetAdUnitDefaultsSource([] {
            return Game::AdUnitDefaults{"open-unit", "native-unit", "mrec-unit", "collap-unit"};
        });
        logs.Record();
        // The scene is only registered here. A test can still choose its server file and service
        // options before Launch sets the sequence going.
        Platform::SceneManager::Register(0, "Boot", [] {
            Platform::SceneObject::Create("HandleFireBase").AddComponent<HandleFireBase>();
        });
    }
    // The source is static and would otherwise stay installed for tests outside this fixture.
    void TearDown() override { FirebaseRemoteData::SetAdUnitDefaultsSource(nullptr); }

    // Writes the server's values and makes the stand-in read them.
    void Serve(const std::string& json, float latency = 0) {
        std::string path = Platform::Files::DataPath("server-config.json");
        // A fatal assertion needs a function that returns void, and it leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(Platform::Files::WriteAtomic(path, json));
        // The last option makes the fetch fail and stays off here; RemoteFetchFailure sets it for
        // itself.
        Testing::TestGame::RemoteConfig().SetOptions({path, latency, false});
    }
    // Runs no game time after the load, so the caller has to advance the clock before a fetched
    // value can show.
    HandleFireBase* Launch() {
        game.LoadScene(0);
        return HandleFireBase::Instance();
    }
    void ExpectBuiltIns() {
        for (const auto& [key, value] : kBuiltIns) {
            SCOPED_TRACE(key);
            EXPECT_EQ(FirebaseRemoteData::Current(key), value);
        }
    }

    Testing::TestGame game;
    Testing::LogRecorder logs;
};

TEST_F(RemoteValues, EveryReaderSeesTheBuiltInsBeforeAnyFetch) {
    // Has to be fatal, since the loop below indexes Keys() by the size of the table and would read
    // past the end of a shorter list.
    ASSERT_EQ(FirebaseRemoteData::Keys().size(), kBuiltIns.size());
    // The order is part of the behaviour: a copy that meets a bad value stops there, so the order
    // decides which keys have already taken their server values.
    for (size_t i = 0; i < kBuiltIns.size(); ++i)
        EXPECT_EQ(FirebaseRemoteData::Keys()[i].key, kBuiltIns[i].first) << "registration order";
    ExpectBuiltIns();
    EXPECT_EQ(FirebaseRemoteData::INTER_AD_CAPPING_TIME(), 60);
    EXPECT_FALSE(FirebaseRemoteData::OPEN_AD_ON_OFF());
    EXPECT_TRUE(FirebaseRemoteData::ON_OFF_INTERNET_CHECKING());
    EXPECT_EQ(FirebaseRemoteData::OPEN_AD_ID(), "open-unit");
    EXPECT_EQ(FirebaseRemoteData::COLLAP_AD_ID(), "collap-unit");
}

TEST_F(RemoteValues, BuiltInIdentifiersComeFromTheSettingsFileWithoutAnAdManager) {
    FirebaseRemoteData::SetAdUnitDefaultsSource(nullptr);
    // Comes after the source is cleared, so that the built-ins are set up again with no source and
    // the ids fall back to the settings file.
    FirebaseRemoteData::ResetToBuiltIns();
    EXPECT_EQ(FirebaseRemoteData::OPEN_AD_ID(), "local-open-ad");
    EXPECT_EQ(FirebaseRemoteData::NATIVE_AD_ID(), "local-native-ad");
    EXPECT_EQ(FirebaseRemoteData::MREC_AD_ID(), "local-mrec-ad");
    EXPECT_EQ(FirebaseRemoteData::COLLAP_AD_ID(), "local-collapsible-banner");
}

TEST_F(RemoteValues, AFetchReplacesTheValuesOnlyOnceActivatedHalfASecondAfterStart) {
    Serve(
        R"({"inter_ad_capping_time": " 45 ", "open_ad_on_off": "TRUE", "native_ad_id": "remote-native",
              "banner_ad_on_off": " false ", "time_refresh_banner": 15, "native_ad_on_off_paid": true,
              "inter_ad_capping_time_paid": "+12", "unknown_key": 3})");
    HandleFireBase* firebase = Launch();
    ASSERT_NE(firebase, nullptr);
    // Still inside the half-second delay, so the server file, though already written, must have no
    // effect.
    game.RunFor(0.4);
    EXPECT_FALSE(firebase->InitDone());
    ExpectBuiltIns();

    // Brings the total to 0.9 s. With no latency, the 0.4 s left after the delay cover the check,
    // the defaults, the fetch and the activation.
    game.RunFor(0.5);
    EXPECT_TRUE(firebase->InitDone());
    EXPECT_EQ(firebase->DependencyStatus(), Platform::EDependencyStatus::Available);
    // The server may send text or plain JSON values: " 45 " is trimmed to 45, "TRUE" is accepted
    // in capitals, "+12" becomes 12, and the bare 15 and true are read as well.
    EXPECT_EQ(FirebaseRemoteData::INTER_AD_CAPPING_TIME(), 45);
    EXPECT_TRUE(FirebaseRemoteData::OPEN_AD_ON_OFF());
    EXPECT_EQ(FirebaseRemoteData::NATIVE_AD_ID(), "remote-native");
    EXPECT_FALSE(FirebaseRemoteData::BANNER_AD_ON_OFF());
    EXPECT_EQ(FirebaseRemoteData::TIME_REFRESH_BANNER(), 15);
    EXPECT_TRUE(FirebaseRemoteData::NATIVE_AD_ON_OFF_PAID());
    EXPECT_EQ(FirebaseRemoteData::INTER_AD_CAPPING_TIME_PAID(), 12);
    // Keys the server leaves unset read their registered built-in values.
    EXPECT_EQ(FirebaseRemoteData::OPEN_AD_ID(), "open-unit");
    EXPECT_EQ(FirebaseRemoteData::OPEN_AD_CAPPING_TIME(), 35);
    // These lines appear once the copy has gone through; the failure tests take their absence as
    // the sign that it did not.
    EXPECT_TRUE(logs.Has("FBDT native_ad_on_off_paid true"));
    EXPECT_TRUE(logs.Has("FBDT inter_ad_capping_time_paid 12"));
    // The service was switched on first.
    EXPECT_TRUE(Testing::TestGame::Analytics().CollectionEnabled());
    EXPECT_EQ(Testing::TestGame::Analytics().UserProperty("sign_up_method"), "Google");
}

TEST_F(RemoteValues, ReadersSeeTheBuiltInsWhileTheServerIsSlow) {
    Serve(R"({"level_show_rate": 4})", 1.0f);
    HandleFireBase* firebase = Launch();
    game.RunFor(2.0);  // 0.5 s delay, then the dependency check and the defaults take 1 s each
    EXPECT_FALSE(firebase->InitDone());
    EXPECT_EQ(FirebaseRemoteData::LEVEL_SHOW_RATE(), 1);
    // Delay, check and defaults alone take 2.5 s, so at 2.0 s the fetch has not even begun. At 5.0
    // s it has had time to finish, and the rate goes from 1 to 4.
    game.RunFor(3.0);
    EXPECT_TRUE(firebase->InitDone());
    EXPECT_EQ(FirebaseRemoteData::LEVEL_SHOW_RATE(), 4);
}

struct FailedFetch {
    std::string name;
    std::string fileContent;  // "": no file at the configured path
    // Makes the fetch itself fail, even when the file is there and valid.
    bool failFetch;
    std::string logPart;
};

void PrintTo(const FailedFetch& c, std::ostream* os) {
    *os << c.name;
}

class RemoteFetchFailure : public RemoteValues,
                           public ::testing::WithParamInterface<FailedFetch> {};

TEST_P(RemoteFetchFailure, KeepsTheBuiltInsWithALogLineAndStillEndsTheStart) {
    const FailedFetch& c = GetParam();
    std::string path = Platform::Files::DataPath("server-config.json");
    if (!c.fileContent.empty()) {
        ASSERT_TRUE(Platform::Files::WriteAtomic(path, c.fileContent));
    }
    // Sets the options directly instead of through Serve, because a case may need the failure
    // switch or have no file at all.
    Testing::TestGame::RemoteConfig().SetOptions({path, 0, c.failFetch});
    HandleFireBase* firebase = Launch();
    ASSERT_NE(firebase, nullptr);
    game.RunFor(1.0);
    // InitDone says that the start has ended, not that server values arrived: it turns true after
    // a failed fetch as well.
    EXPECT_TRUE(firebase->InitDone());
    ExpectBuiltIns();
    EXPECT_TRUE(logs.Contains(c.logPart));
    EXPECT_FALSE(logs.Contains("FBDT"));
}

// Each case fails at a different stage. Offline has a valid file offering 5, so the 60 that
// remains is due to the failed fetch alone; MissingFile has nothing to read; NotJson breaks off
// after a comma; NotAnObject parses, but as an array.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteFetchFailure,
                         ::testing::Values(FailedFetch{"Offline", R"({"inter_ad_capping_time": 5})",
                                                       true, "the fetch failed"},
                                           FailedFetch{"MissingFile", "", false, "it is missing"},
                                           FailedFetch{"NotJson", R"({"inter_ad_capping_time": 5,)",
                                                       false, "not valid JSON"},
                                           FailedFetch{"NotAnObject",
                                                       R"([["inter_ad_capping_time", 5]])", false,
                                                       "not a JSON object"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(RemoteValues, UnavailableServiceEndsTheStartWithAnErrorLine) {
    // The file is valid, so the built-ins that remain show that the sequence stopped at the
    // dependency check and not at the data.
    Serve(R"({"inter_ad_capping_time": 5})");
    Testing::TestGame::Analytics().SetOptions({Platform::EDependencyStatus::UnavailableMissing, 0});
    HandleFireBase* firebase = Launch();
    game.RunFor(2.0);
    // Unlike a failed fetch, an unavailable service leaves InitDone false for good, here checked
    // well past the delay.
    EXPECT_FALSE(firebase->InitDone());
    EXPECT_EQ(firebase->DependencyStatus(), Platform::EDependencyStatus::UnavailableMissing);
    EXPECT_TRUE(logs.Has("Could not resolve all Firebase dependencies: UnavailableMissing"));
    ExpectBuiltIns();
    // No defaults were registered and nothing was fetched.
    EXPECT_EQ(Testing::TestGame::RemoteConfig().GetValue("inter_ad_capping_time"), "");
    EXPECT_EQ(Testing::TestGame::RemoteConfig().LastFetchStatus(),
              Platform::ELastFetchStatus::NoFetchYet);
}

struct WrongType {
    std::string name;
    std::string json;
    // The first key in registration order, so it takes 90 unless it is itself the bad one.
    int interCapping;    // before the bad key: takes the server value
    // The sixth key. Its built-in is false, so a true from the server would show a copy that went
    // on too far.
    bool openAdOnOff;    // the bad key or after it: keeps the built-in
    // The seventh key, right after open_ad_on_off. Its built-in is true and the cases send false,
    // so true means it was not reached.
    bool bannerAdOnOff;  // after it
};

void PrintTo(const WrongType& c, std::ostream* os) {
    *os << c.name;
}

class RemoteWrongType : public RemoteValues, public ::testing::WithParamInterface<WrongType> {};

// The copy follows registration order and is not undone when it stops. For DigitForABoolean, 90 is
// stored first, then "1" is refused for open_ad_on_off, which stays false, and banner_ad_on_off
// stays true although the server sent a valid false.
TEST_P(RemoteWrongType, StopsTheCopyAtItsKey) {
    const WrongType& c = GetParam();
    Serve(c.json);
    Launch();
    game.RunFor(1.0);
    ASSERT_TRUE(HandleFireBase::Instance()->InitDone());
    EXPECT_EQ(FirebaseRemoteData::INTER_AD_CAPPING_TIME(), c.interCapping);
    EXPECT_EQ(FirebaseRemoteData::OPEN_AD_ON_OFF(), c.openAdOnOff);
    EXPECT_EQ(FirebaseRemoteData::BANNER_AD_ON_OFF(), c.bannerAdOnOff);
    EXPECT_EQ(FirebaseRemoteData::INTER_AD_CAPPING_TIME_PAID(), 20);
    EXPECT_TRUE(logs.Contains("keep their values"));
    EXPECT_FALSE(logs.Contains("FBDT"));
}

// FractionForAnInteger stops at the second key, so the valid true for open_ad_on_off is never
// taken. EmptyTextForAnInteger stops at the very first key, so nothing changes and the capping
// time stays 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteWrongType,
    ::testing::Values(
        WrongType{
            "DigitForABoolean",
            R"({"inter_ad_capping_time": 90, "open_ad_on_off": "1", "banner_ad_on_off": false})",
            90, false, true},
        WrongType{"FractionForAnInteger",
                  R"({"inter_ad_capping_time": 90, "open_ad_capping_time": 1.5,
                      "open_ad_on_off": true, "banner_ad_on_off": false})",
                  90, false, true},
        WrongType{
            "EmptyTextForAnInteger",
            R"({"inter_ad_capping_time": "", "open_ad_on_off": true, "banner_ad_on_off": false})",
            60, false, true}),
    [](const auto& test) { return test.param.name; });

TEST_F(RemoteValues, ReadersTrimAndParseByType) {
    // The scene is loaded but no time is run, so the launch sequence, which waits half a second,
    // does not register its own defaults over the ones below.
    game.LoadScene(0);
    // nullopt means the text is refused as a whole, never read in part. One leading sign and outer
    // blanks are allowed; "+-1" has a second sign, "4 2" keeps its inner blank after trimming, and
    // 99999999999 is above the int limit of 2147483647.
    const std::vector<std::pair<std::string, std::optional<int>>> ints = {
        {" 45 ", 45},
        {"+7", 7},
        {"-3", -3},
        {"12.5", std::nullopt},
        {"", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999", std::nullopt},
        {"+-1", std::nullopt},
        {"4 2", std::nullopt},
    };
    // Only the words true and false count, in either case and with outer blanks or line ends
    // removed; "1" and "yes" are not taken as true.
    const std::vector<std::pair<std::string, std::optional<bool>>> bools = {
        {"TRUE", true},      {" False\n", false},   {"true", true},
        {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt},
    };
    std::map<std::string, RemoteDefault> defaults;
    for (size_t i = 0; i < ints.size(); ++i) defaults["i" + std::to_string(i)] = ints[i].first;
    for (size_t i = 0; i < bools.size(); ++i) defaults["b" + std::to_string(i)] = bools[i].first;
    // The values are read straight afterwards with no game time in between, so this test needs
    // defaults that take effect without latency.
    Testing::TestGame::RemoteConfig().SetDefaults(defaults, [] {});
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(HandleFireBase::FirebaseToInt("i" + std::to_string(i)), ints[i].second)
            << "'" << ints[i].first << "'";
    for (size_t i = 0; i < bools.size(); ++i)
        EXPECT_EQ(HandleFireBase::FirebaseToBool("b" + std::to_string(i)), bools[i].second)
            << "'" << bools[i].first << "'";
    // Text is trimmed as well, so " 45 " comes back as "45". A key nobody registered gives empty
    // text, which the number and boolean readers would refuse.
    EXPECT_EQ(HandleFireBase::FirebaseToString("i0"), "45");
    EXPECT_EQ(HandleFireBase::FirebaseToString("never-registered"), "");
}

}  // namespace
