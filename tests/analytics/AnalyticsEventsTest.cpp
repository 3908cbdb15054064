// Analytics events: the lines written to the event log, their parameters' order and text, the
// debug line of each event, and the log's behaviour with damaged lines and an unwritable folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analytics/HandleFireBase.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalEventLog.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using Game::FirebaseParam;
using Game::HandleFireBase;
using Platform::LocalAnalytics;

namespace Game {
// A named enum as the game declares its enums for analytics.
enum class EStep { HomeCake = 0, ToppingTab = 13 };
// Kept in the enum's own namespace, where argument-dependent lookup finds it for code whose header
// was included earlier. Only the two listed values are told apart; anything but HomeCake reads as
// ToppingTab.
inline const char* EnumName(EStep step) {
    return step == EStep::HomeCake ? "HomeCake" : "ToppingTab";
}
}  // namespace Game

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The parameters are an array of key and value objects, which keeps their order, so it can be
// compared as well. A missing field or a value not stored as a JSON string throws and fails the
// test.
Pairs ParamsOf(const nlohmann::json& event) {
    Pairs pairs;
    for (const auto& p : event.at("params"))
        pairs.emplace_back(p.at("key").get<std::string>(), p.at("value").get<std::string>());
    return pairs;
}

// The game is declared before the recorder, so it is built first and destroyed last. Each test
// gets a new fixture, and the event counts below rely on the log being empty at its start.
class AnalyticsEvents : public ::testing::Test {
protected:
    void SetUp() override { logs.Record(); }
    Testing::TestGame game;
    Testing::LogRecorder logs;
};

TEST_F(AnalyticsEvents, EachEventIsOneLineWithItsParametersInOrderAndItsDebugLine) {
    struct Case {
        std::string name;
        std::vector<FirebaseParam> args;
        Pairs expected;
        std::string debugLine;
    };
    // In the debug line each parameter has braces of its own, joined by a comma and two spaces,
    // and an event without parameters has none. The "mixed" row gives its keys as b, a, c, d, so
    // sorting them by name would fail.
    const std::vector<Case> cases = {
        {"start_level", {}, {}, "GFirebase: start_level"},
        {"select_topping", {{"id", 12}}, {{"id", "12"}}, "GFirebase: select_topping { id : 12 }"},
        {"complete_level",
         {{"seconds", 42}, {"age", 7}},
         {{"seconds", "42"}, {"age", "7"}},
         "GFirebase: complete_level { seconds : 42 },  { age : 7 }"},
        {"start_tutorial",
         {{"placement", Game::EStep::ToppingTab}},
         {{"placement", "ToppingTab"}},
         "GFirebase: start_tutorial { placement : ToppingTab }"},
        {"share", {{"scene", "home"}}, {{"scene", "home"}}, "GFirebase: share { scene : home }"},
        {"mixed",
         {{"b", -3}, {"a", 0.5}, {"c", true}, {"d", std::string("x y")}},
         {{"b", "-3"}, {"a", "0.5"}, {"c", "true"}, {"d", "x y"}},
         "GFirebase: mixed { b : -3 },  { a : 0.5 },  { c : true },  { d : x y }"},
    };
    // All events are logged before any is read, so the checks below pair them with the cases by
    // position.
    for (const Case& c : cases) HandleFireBase::LogEventWithParameter(c.name, c.args);

    auto events = LocalAnalytics::ReadEvents();
    ASSERT_EQ(events.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(events[i].at("event"), cases[i].name);
        EXPECT_EQ(ParamsOf(events[i]), cases[i].expected);
        EXPECT_TRUE(logs.Has(cases[i].debugLine));
    }
    // The file is plain JSON lines under the data folder.
    std::string text = game.ReadDataFile("analytics/events.jsonl");
    // One newline for each case means that the last line is closed as well, not just separated
    // from the one before.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(cases.size()));
}

TEST_F(AnalyticsEvents, ParameterTextForms) {
    EXPECT_EQ(FirebaseParam("k", 0).Value(), "0");
    EXPECT_EQ(FirebaseParam("k", 2147483647).Value(), "2147483647");
    EXPECT_EQ(FirebaseParam("k", -12L).Value(), "-12");
    // 1.25 has an exact binary form, so widening the float to a double brings in no stray digits.
    EXPECT_EQ(FirebaseParam("k", 1.25f).Value(), "1.25");
    // Large numbers are written out in full and without an exponent, even past the range of a
    // 64-bit integer.
    EXPECT_EQ(FirebaseParam("k", 1e20).Value(), "100000000000000000000");
    EXPECT_EQ(FirebaseParam("k", Game::EStep::HomeCake).Value(), "HomeCake");
    FirebaseParam param;
    param.SetKey("id");
    param.SetValue("7");
    EXPECT_EQ(param.Key(), "id");
    EXPECT_EQ(param.Value(), "7");
}

TEST_F(AnalyticsEvents, FixedNameEventsCarryTheirParameters) {
    HandleFireBase::LogEventWithString("ad_inter_load");
    // The revenue is rounded to five decimals: 0.123456789 becomes 0.12346, since the sixth
    // decimal, a 6, rounds the fifth up.
    HandleFireBase::LogAdCounter(3, 5, 0.123456789, "inter");
    HandleFireBase::LogLevelFail(2, 1, "normal");
    auto events = LocalAnalytics::ReadEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].at("event"), "ad_inter_load");
    // The params field has to be present even when it is empty, because at() throws on a missing
    // key.
    EXPECT_TRUE(events[0].at("params").empty());
    EXPECT_EQ(
        ParamsOf(events[1]),
        (Pairs{
            {"day", "3"}, {"open_count", "5"}, {"ad_revalue", "0.12346"}, {"ad_type", "inter"}}));
    EXPECT_EQ(ParamsOf(events[2]),
              (Pairs{{"level", "2"}, {"failcount", "1"}, {"play_type", "normal"}}));
}

TEST_F(AnalyticsEvents, CollectionSwitchedOffDropsEvents) {
    Testing::TestGame::Analytics().SetAnalyticsCollectionEnabled(false);
    HandleFireBase::LogEventWithParameter("light_on", {});
    Testing::TestGame::Analytics().SetAnalyticsCollectionEnabled(true);
    // Logged after the switch is back on. As this is the only event found, the earlier one was
    // dropped and not held back for later.
    HandleFireBase::LogEventWithParameter("light_off", {});
    auto events = LocalAnalytics::ReadEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("event"), "light_off");
}

TEST_F(AnalyticsEvents, ATornLastLineLosesOnlyItselfAndTheNextEventStartsAFreshLine) {
    HandleFireBase::LogEventWithParameter("select_cake", {{"id", 1}});
    {
        // A crash in the middle of a write leaves half a line without its newline.
        std::ofstream file(Platform::Files::DataPath(LocalAnalytics::EventsFile), std::ios::app);
        // The block closes the stream before the next event is logged, so the half line is already
        // in the file by then.
        file << R"({"event":"select_topp)";
    }
    HandleFireBase::LogEventWithParameter("select_topping", {{"id", 4}});
    auto events = LocalAnalytics::ReadEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("event"), "select_cake");
    EXPECT_EQ(events[1].at("event"), "select_topping");
    EXPECT_EQ(ParamsOf(events[1]), (Pairs{{"id", "4"}}));
    // Lines are counted from 1, and the damaged one is reported rather than skipped silently.
    EXPECT_TRUE(logs.Contains("skipped damaged line 2"));
}

TEST_F(AnalyticsEvents, AnUnwritableLogIsReportedOnceAndNothingBreaks) {
    // A file where the folder should be makes every append fail.
    std::ofstream(Platform::Files::DataPath("analytics")) << "not a folder";
    // The blocking file has to exist before the first event, or the log could create the folder
    // and the appends would succeed.
    HandleFireBase::LogEventWithParameter("done", {});
    HandleFireBase::LogEventWithParameter("done", {});
    // Two appends fail but one message appears, so a lasting fault does not fill the debug log.
    EXPECT_EQ(logs.Count("Could not append to"), 1);
    EXPECT_TRUE(LocalAnalytics::ReadEvents().empty());

    std::filesystem::remove(Platform::Files::DataPath("analytics"));
    // With the blocking file gone the log works again without a restart. The single event below
    // shows that the two failed ones were not kept for a later try.
    HandleFireBase::LogEventWithParameter("view_collection", {});
    auto events = LocalAnalytics::ReadEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("event"), "view_collection");
}

TEST_F(AnalyticsEvents, TextThatIsNotUtf8IsWrittenRatherThanLost) {
    // The byte 0xff never occurs in valid UTF-8, and nlohmann::json throws on such text when it is
    // written out with default settings. Only the event's name is checked, so the form the value
    // takes is left open.
    HandleFireBase::LogEventWithParameter("input_color", {{"id", std::string("bad\xff")}});
    auto events = LocalAnalytics::ReadEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("event"), "input_color");
}

}  // namespace
