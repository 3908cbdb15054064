// The notification schedule, computed on the local calendar.
#include "engagement/HandleNotification.h"

#include <ctime>
#include <optional>

#include "platform/Notifications.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace Game {

// Turns a list of day and hour offsets into delays for the notification service. Start makes sure
// there is a list and delays Initialize, which prepares the service and then runs
// SendNotification; that asks FireTime for each entry's moment and schedules the difference from
// now.
void HandleNotification::Start() {
    if (!dataSO)
        dataSO = Platform::Resources::Load<NotificationConfigSO>(NotificationConfigSO::DefaultPath);
    Invoke([this] { Initialize(); }, kInitializeDelay, "Initialize");
}

void HandleNotification::Initialize() {
    // Has to come before scheduling, since it clears pending notifications and would take the new
    // ones with them.
    Platform::Notifications::Initialize(true);
    SendNotification();
}

std::optional<std::chrono::system_clock::time_point> HandleNotification::FireTime(
    std::chrono::system_clock::time_point now, const PushInfor& entry) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return std::nullopt;
    // Calendar arithmetic: mktime carries the overflowing days and hours into months and years
    // and finds the offset of the new date (a day across a clock change is still a day).
    local.tm_mday += entry.Day;
    // Fields may leave their normal range: 30 January 22:15 plus 2 days and 3 hours becomes day
    // 32, hour 25, which mktime turns into 2 February 01:15.
    local.tm_hour += entry.Hour;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    std::time_t fire = std::mktime(&local);
    if (fire == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(fire);
}

void HandleNotification::SendNotification() {
    if (!dataSO) {
        Platform::Log::Warning("HandleNotification: no notification list; nothing is scheduled");
        return;
    }
    Platform::Log::Debug("------------------");
    for (const PushInfor& entry : dataSO->pushInfors) {
        // One reading serves both the fire time and the delay, so the two always agree.
        auto now = Platform::Clock::Now();
        std::optional<std::chrono::system_clock::time_point> fire = FireTime(now, entry);
        if (!fire) {
            Platform::Log::Warning("HandleNotification: \"" + entry.Title +
                                   "\" has no calendar date to fire on; left out");
            continue;
        }
        Platform::NotificationRequest request;
        request.title = entry.Title;
        request.text = entry.Description;
        // Launched at 10:15:40, an entry one hour later fires at 11:15:00, a delay of 3560 s.
        request.delay = std::chrono::round<std::chrono::milliseconds>(*fire - now);
        Platform::Notifications::Schedule(request);
        Platform::Log::Debug("HandleNotification: " + entry.Title + " in " +
                             std::to_string(request.delay.count() / 1000) + " s");
    }
    Platform::Log::Debug("------------------");
}

bool HandleNotification::IsPermissionGranted() {
    return Platform::Notifications::IsPermissionGranted();
}

void HandleNotification::RequestPermision(std::function<void()> onComplete) {
    Platform::Notifications::RequestPermission(
        [onComplete](Platform::ENotificationPermission answer) {
            // The callback is captured by value, as the answer may come after this method returns;
            // an empty one is skipped because calling it would throw.
            if (answer == Platform::ENotificationPermission::Allowed && onComplete) onComplete();
        });
}

}  // namespace Game
