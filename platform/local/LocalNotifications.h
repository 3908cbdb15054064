// The desktop's local notifications: the pending ones are kept in `notifications.json` in the
// data folder (title, text and the fire time in Unix seconds), so they survive the launch that
// scheduled them, and one that comes due while the game runs is shown as a banner at the top of
// the window (with `showBanner`) and logged, then dropped. The file is outside input: a damaged
// file, or entries that are not a title, a text and a time, are logged and left out. At most
// kMaxPending notifications are kept; titles and texts longer than their caps are refused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Notifications.h"
#include "platform/engine/Ref.h"

namespace Platform {

class SceneObject;

class LocalNotifications : public INotifications {
public:
    static constexpr const char* kFile = "notifications.json";
    static constexpr const char* kBannerName = "NotificationBanner";
    static constexpr size_t kMaxPending = 64;
    static constexpr size_t kMaxTitleBytes = 200;
    static constexpr size_t kMaxTextBytes = 1000;
    static constexpr float kPollSeconds = 1.0f;
    static constexpr float kBannerSeconds = 4.0f;

    struct Pending {
        std::string title;
        std::string text;
        long long fireAt = 0;  // Unix seconds
    };
    struct Options {
        bool showBanner = false;
        ENotificationPermission permission = ENotificationPermission::Allowed;
    };

    LocalNotifications() = default;
    explicit LocalNotifications(Options options) : _options(options) {}
    ~LocalNotifications() override;

    void Initialize(bool cancelPending) override;
    bool Schedule(const NotificationRequest& request) override;
    bool IsPermissionGranted() override;
    void RequestPermission(std::function<void(ENotificationPermission)> done) override;

    void SetOptions(Options options) { _options = options; }
    // The pending notifications, soonest first (read from the file on first use).
    const std::vector<Pending>& PendingList();
    // The notifications shown while the game ran, in order.
    const std::vector<Pending>& Shown() const { return _shown; }
    // Shows whatever is due now (the poll calls it every kPollSeconds of real time).
    void ShowDue();

    // The file's text to the list, soonest first: false when it is not a pending list at all;
    // `skipped` counts entries left out (not a title, a text and a time, too long, too many).
    static bool ParsePending(const std::string& bytes, std::vector<Pending>& out, int& skipped);
    static std::string SerializePending(const std::vector<Pending>& list);

private:
    void Load();
    void Save();
    void Poll();
    void ShowBanner(const Pending& due);

    Options _options;
    bool _loaded = false;
    bool _polling = false;
    std::vector<Pending> _pending;
    std::vector<Pending> _shown;
    Ref<SceneObject> _banner;
    // Polls scheduled on the main loop check this, so a removed backend is never called.
    std::shared_ptr<LocalNotifications*> _self = std::make_shared<LocalNotifications*>(this);
};

}  // namespace Platform
