// Local notifications: every start cancels what is pending and schedules the list afresh, each
// entry at the launch's minute of the day, Day days and Hour hours later; the desktop stand-in
// keeps them in notifications.json, shows one when it comes due, and leaves out what a damaged
// file holds.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "engagement/HandleNotification.h"
#include "platform/Notifications.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/local/LocalNotifications.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

using Clock = std::chrono::system_clock;
using Game::HandleNotification;
using Game::PushInfor;
using Platform::LocalNotifications;

// A local date and time, whatever the machine's time zone.
Clock::time_point Local(int year, int month, int day, int hour, int minute, int second) {
    // tm counts years from 1900 and months from 0, so 2026 and 12 are stored as 126 and 11.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A value of -1 makes mktime work out daylight saving for that date itself. A fixed 0 would
    // put summer dates an hour off in zones that observe it.
    t.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&t));
}

// The delay counts from the moment of scheduling. Callers pass minutes or hours, which convert to
// milliseconds without loss.
Platform::NotificationRequest Request(std::string title, std::string text,
                                      std::chrono::milliseconds delay) {
    Platform::NotificationRequest request;
    request.title = std::move(title);
    request.text = std::move(text);
    request.delay = delay;
    return request;
}

// Whole seconds since the epoch, the unit of fireAt in the pending list. The cast drops any
// fraction, so times within the same second compare equal.
long long Unix(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

TEST(NotificationFireTime, LandsOnTheLaunchMinuteDaysAndHoursLater) {
    struct Case {
        const char* name;
        PushInfor entry;
        Clock::time_point expected;
    };
    // The launch carries 42 seconds and 420 ms while the expected times all end in :00, so a case
    // passes only if the seconds are dropped and not carried along.
    Clock::time_point launch = Local(2026, 12, 24, 10, 15, 42) + std::chrono::milliseconds(420);
    // The entry's numbers are days, hours and minutes. {1, 2, 0} takes 24 December 10:15 to 25
    // December 12:15, and {0, 20, 0} passes midnight to 06:15. {0, 0, 0} gives 10:15:00, which is
    // 42 seconds before the launch.
    const Case cases[] = {
        {"1 day 2 hours", {1, 2, 0, "", ""}, Local(2026, 12, 25, 12, 15, 0)},
        {"minutes have no effect", {1, 2, 45, "", ""}, Local(2026, 12, 25, 12, 15, 0)},
        {"into the next year", {8, 0, 0, "", ""}, Local(2027, 1, 1, 10, 15, 0)},
        {"hours past midnight", {0, 20, 0, "", ""}, Local(2026, 12, 25, 6, 15, 0)},
        {"none: earlier than now", {0, 0, 0, "", ""}, Local(2026, 12, 24, 10, 15, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fire = HandleNotification::FireTime(launch, c.entry);
        // FireTime returns an optional, so this must stop the test before the dereference below.
        // Even the entry that lands before the launch has to yield a time.
        ASSERT_TRUE(fire.has_value());
        EXPECT_EQ(Unix(*fire), Unix(c.expected));
    }
}

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The date is fixed so that fire times can be written out as literals, and a test reaches
        // a due time with Advance instead of waiting for it.
        clock = std::make_shared<Platform::ManualClock>(Local(2026, 12, 24, 10, 15, 42));
        Platform::Clock::Set(clock);
        Platform::SceneManager::Register(0, "Start", [] {
            // This runs on every load of scene 0, so each load gets a new component with the same
            // two entries. dataSO is filled in only after AddComponent returns, so the component
            // can't rely on it while it is being added.
            auto& handle =
                Platform::SceneObject::Create("Notifications").AddComponent<HandleNotification>();
            handle.dataSO = std::make_shared<Game::NotificationConfigSO>();
            handle.dataSO->pushInfors = {{1, 2, 0, "Cake time", "Come back"},
                                         {3, 0, 0, "Toppings", "New ones"}};
        });
        Platform::SceneManager::Register(1, "Empty", [] {});
    }
    // The clock is static state that would outlive the fixture, so the manual one is taken out
    // again.
    void TearDown() override { Platform::Clock::Set(nullptr); }

    // A fresh stand-in reading the file again, as the next launch would.
    static LocalNotifications& Relaunched(LocalNotifications::Options options = {}) {
        Platform::Notifications::Install(std::make_unique<LocalNotifications>(options));
        return TestGame::Notifications();
    }

    TestGame game;
    std::shared_ptr<Platform::ManualClock> clock;
};

TEST_F(NotificationTest, EveryStartReplacesThePendingListHalfASecondIn) {
    game.LoadScene(0);
    // The two runs bracket the delay: 0.4 s is still short of half a second, and 0.4 + 0.2 = 0.6 s
    // is past it.
    game.RunFor(0.4);
    EXPECT_TRUE(TestGame::Notifications().PendingList().empty());
    game.RunFor(0.2);
    auto pending = TestGame::Notifications().PendingList();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].title, "Cake time");
    EXPECT_EQ(pending[0].text, "Come back");
    EXPECT_EQ(pending[0].fireAt, Unix(Local(2026, 12, 25, 12, 15, 0)));
    EXPECT_EQ(pending[1].fireAt, Unix(Local(2026, 12, 27, 10, 15, 0)));

    // The next launch, an hour later, keeps one copy of each, scheduled from then.
    clock->Advance(std::chrono::hours(1));
    Relaunched();
    game.LoadScene(0);
    game.RunFor(0.6);
    pending = TestGame::Notifications().PendingList();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].fireAt, Unix(Local(2026, 12, 25, 13, 15, 0)));
    EXPECT_EQ(pending[1].fireAt, Unix(Local(2026, 12, 27, 11, 15, 0)));
}

TEST_F(NotificationTest, ADueNotificationIsShownOnceWhileTheGameRuns) {
    game.LoadScene(1);
    auto& local = Relaunched({.showBanner = true});
    local.Initialize(true);
    Platform::NotificationRequest soon = Request("Soon", "In a minute", std::chrono::minutes(1));
    Platform::NotificationRequest later = Request("Later", "In a day", std::chrono::hours(24));
    // The later one is scheduled first, so showing the right one depends on its time and not on
    // its place in the list.
    ASSERT_TRUE(local.Schedule(later));
    ASSERT_TRUE(local.Schedule(soon));
    game.RunFor(1.5);
    EXPECT_TRUE(local.Shown().empty());
    // 61 seconds passes the one-minute delay and leaves the 24-hour one pending. The game has to
    // run afterwards, because due entries are noticed while it runs.
    clock->Advance(std::chrono::seconds(61));
    game.RunFor(1.5);
    ASSERT_EQ(local.Shown().size(), 1u);
    EXPECT_EQ(local.Shown()[0].title, "Soon");
    EXPECT_NE(game.Find(LocalNotifications::kBannerName), nullptr);
    // Runs half a second past the banner's lifetime. The entry must not be shown again in that
    // time, so the count stays at one.
    game.RunFor(LocalNotifications::kBannerSeconds + 0.5);
    EXPECT_EQ(game.Find(LocalNotifications::kBannerName), nullptr);
    EXPECT_EQ(local.Shown().size(), 1u);
    // What is left is what the next launch reads.
    auto& next = Relaunched();
    ASSERT_EQ(next.PendingList().size(), 1u);
    EXPECT_EQ(next.PendingList()[0].title, "Later");
}

TEST_F(NotificationTest, ADamagedFileIsLoggedAndReadAsWhatItSafelyHolds) {
    struct Case {
        const char* name;
        std::string bytes;
        size_t kept;
        const char* logged;
    };
    std::string longTitle(LocalNotifications::kMaxTitleBytes + 1, 'x');
    // One byte over the limit, the smallest title that must be left out. In the last case three of
    // four entries are dropped: a numeric title, a missing fireAt and this title. The first is
    // kept although its fireAt of 100 is long past, since reading the file does not weigh due
    // times.
    const Case cases[] = {
        {"not JSON", "{\"pending\": [", 0, "is damaged"},
        {"no list", "{\"pending\": 3}", 0, "is damaged"},
        {"bad entries left out",
         R"({"pending": [{"title": "ok", "text": "fine", "fireAt": 100},
                         {"title": 5, "text": "x", "fireAt": 1},
                         {"title": "no time", "text": "x"},
                         {"title": ")" +
             longTitle + R"(", "text": "x", "fireAt": 1}]})",
         1, "3 entries"},
    };
    game.LoadScene(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(Platform::Files::DataPath(LocalNotifications::kFile)) << c.bytes;
        LogRecorder log;
        // Recording has to begin before the relaunch, because the damage is logged when the file
        // is read.
        log.Record();
        auto& local = Relaunched();
        EXPECT_EQ(local.PendingList().size(), c.kept);
        EXPECT_TRUE(log.Contains(c.logged));
        // Scheduling goes on and writes a sound file again.
        EXPECT_TRUE(local.Schedule(Request("New", "One", std::chrono::hours(1))));
        EXPECT_EQ(Relaunched().PendingList().size(), c.kept + 1);
    }
}

TEST_F(NotificationTest, TooLongOrTooManyRequestsAreRefused) {
    game.LoadScene(1);
    auto& local = Relaunched();
    local.Initialize(true);
    EXPECT_FALSE(local.Schedule(Request(std::string(LocalNotifications::kMaxTitleBytes + 1, 't'),
                                        "x", std::chrono::hours(1))));
    EXPECT_FALSE(local.Schedule(Request(
        "t", std::string(LocalNotifications::kMaxTextBytes + 1, 'x'), std::chrono::hours(1))));
    // The two refused requests must not have taken a place, or the last of these would fail. The
    // list then fills to exactly the maximum, and one more is refused without pushing out an older
    // entry.
    for (size_t i = 0; i < LocalNotifications::kMaxPending; ++i)
        ASSERT_TRUE(local.Schedule(Request("t", "x", std::chrono::hours(1))));
    EXPECT_FALSE(local.Schedule(Request("t", "x", std::chrono::hours(1))));
    EXPECT_EQ(local.PendingList().size(), LocalNotifications::kMaxPending);
}

TEST_F(NotificationTest, ThePermissionCallbackRunsOnlyWhenAllowed) {
    for (auto answer :
         {Platform::ENotificationPermission::Allowed, Platform::ENotificationPermission::Denied,
          Platform::ENotificationPermission::NotDetermined}) {
        Relaunched({.permission = answer});
        game.LoadScene(0);
        auto* handle = game.Find("Notifications")->GetComponent<HandleNotification>();
        int completed = 0;
        handle->RequestPermision([&completed] { ++completed; });
        EXPECT_EQ(completed, 0);  // never inside the call
        game.Step(2);
        bool allowed = answer == Platform::ENotificationPermission::Allowed;
        // A refused or undecided permission drops the callback altogether, so a caller can't count
        // on it to learn of a refusal.
        EXPECT_EQ(completed, allowed ? 1 : 0);
        EXPECT_EQ(handle->IsPermissionGranted(), allowed);
    }
}

}  // namespace
}  // namespace Testing
