// Schedules the game's local notifications at every start: half a second after its first frame
// it initialises the notification service with the app's pending notifications cancelled, then
// schedules every entry of its list afresh, each at the same minute of the day as the launch,
// `Day` days and `Hour` hours later. The permission operations exist for a caller that wants
// them; the game itself never asks.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engagement/NotificationConfigSO.h"
#include "platform/engine/Component.h"

namespace Game {

class HandleNotification : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "HandleNotification";
    static constexpr float kInitializeDelay = 0.5f;

    // Scene data: the list to schedule (loaded from its asset on the first frame when unset).
    std::shared_ptr<NotificationConfigSO> dataSO;

    void Initialize();
    void SendNotification();
    bool IsPermissionGranted();
    // Runs `onComplete` when the player allows notifications; any other answer does nothing.
    void RequestPermision(std::function<void()> onComplete);

    // When an entry scheduled at `now` fires: `now` + Day days + Hour hours in local time, with
    // the seconds and smaller parts dropped. Nullopt when that is no calendar date.
    static std::optional<std::chrono::system_clock::time_point> FireTime(
        std::chrono::system_clock::time_point now, const PushInfor& entry);

protected:
    void Start() override;
};

}  // namespace Game
