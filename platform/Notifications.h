// The device's local notifications: the app schedules a title and a text to appear after a delay,
// even when it is not running, and may cancel what it scheduled before. Initialising with
// `cancelPending` drops every pending notification of the app. The permission to show them is
// the player's; asking is the app's choice. With no backend installed a silent stand-in logs
// once, schedules nothing and reports the permission as not granted.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

struct NotificationRequest {
    std::string title;
    std::string text;
    // From now; not positive means at once.
    std::chrono::milliseconds delay{0};
    std::string smallIcon;  // empty: the app's own
    std::string largeIcon;  // empty: none
    std::string customData;
};

enum class ENotificationPermission { NotDetermined = 0, Allowed = 1, Denied = 2 };

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void Initialize(bool cancelPending) = 0;
    // False when the request was refused (the log says why).
    virtual bool Schedule(const NotificationRequest& request) = 0;
    virtual bool IsPermissionGranted() = 0;
    // `done` hears the player's answer on the main thread.
    virtual void RequestPermission(std::function<void(ENotificationPermission)> done) = 0;
};

class NullNotifications : public INotifications {
public:
    void Initialize(bool) override { _notice.Say(); }
    bool Schedule(const NotificationRequest&) override {
        _notice.Say();
        return false;
    }
    bool IsPermissionGranted() override {
        _notice.Say();
        return false;
    }
    void RequestPermission(std::function<void(ENotificationPermission)> done) override {
        _notice.Say();
        if (done) MainThread::Post([done] { done(ENotificationPermission::Denied); });
    }

private:
    NullNotice _notice{"no notification service is installed; nothing is scheduled"};
};

class Notifications : public ServiceSlot<INotifications, NullNotifications> {
public:
    static void Initialize(bool cancelPending) { Backend().Initialize(cancelPending); }
    static bool Schedule(const NotificationRequest& request) { return Backend().Schedule(request); }
    static bool IsPermissionGranted() { return Backend().IsPermissionGranted(); }
    static void RequestPermission(std::function<void(ENotificationPermission)> done) {
        Backend().RequestPermission(std::move(done));
    }
};

}  // namespace Platform
