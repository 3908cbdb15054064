// The notification file and the banner.
#include "platform/local/LocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SceneObject.h"
#include "platform/local/LocalOverlay.h"

namespace Platform {

namespace {

// Keeps the pending notifications in memory, sorted by fire time, with a JSON copy on disk. Work
// on the list starts with Load, which reads the file once, and changes are written back by Save.
// Poll arms a one-shot main-loop timer that runs ShowDue and then arms itself again. ShowDue takes
// the due entries off the front, so every insertion has to keep the order.
bool Fits(const std::string& title, const std::string& text) {
    return title.size() <= LocalNotifications::kMaxTitleBytes &&
           text.size() <= LocalNotifications::kMaxTextBytes;
}

}  // namespace

// A timer still queued on the main loop shares this cell; once it is null the callback returns
// without touching the destroyed object.
LocalNotifications::~LocalNotifications() {
    *_self = nullptr;
    if (SceneObject* banner = _banner.Get(); banner && Engine::TryCurrent())
        SceneObject::Destroy(banner);
}

const std::vector<LocalNotifications::Pending>& LocalNotifications::PendingList() {
    Load();
    return _pending;
}

void LocalNotifications::Load() {
    if (_loaded) return;
    // Set before reading, so a missing or damaged file is tried and logged once, and later calls
    // carry on with an empty list.
    _loaded = true;
    std::string path = Files::DataPath(kFile);
    auto bytes = FileReader::ReadOrWarn(path, EFileKind::Schedule, "no notification is pending");
    if (!bytes) return;
    int skipped = 0;
    if (!ParsePending(*bytes, _pending, skipped)) {
        Log::Warning(std::string("notifications: ") + kFile +
                     " is damaged; no notification is pending");
        return;
    }
    if (skipped > 0)
        Log::Warning("notifications: " + std::to_string(skipped) + " entries of " + kFile +
                     " were left out (not a title, a text and a time, too long, or too many)");
}

bool LocalNotifications::ParsePending(const std::string& bytes, std::vector<Pending>& out,
                                      int& skipped) {
    out.clear();
    skipped = 0;
    // With exceptions off, damaged text gives a discarded value, which is not an object and so
    // fails the next check.
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object() || !json.contains("pending") || !json["pending"].is_array()) return false;
    for (const nlohmann::json& entry : json["pending"]) {
        bool usable = entry.is_object() && entry.contains("title") && entry["title"].is_string() &&
                      entry.contains("text") && entry["text"].is_string() &&
                      entry.contains("fireAt") && entry["fireAt"].is_number_integer();
        if (usable) {
            Pending p{entry["title"].get<std::string>(), entry["text"].get<std::string>(),
                      entry["fireAt"].get<long long>()};
            // The cap applies in file order, before the sort: of 70 usable entries the first 64
            // are kept and 6 counted as skipped, even if those 6 are the soonest.
            usable = Fits(p.title, p.text) && out.size() < kMaxPending;
            if (usable) out.push_back(std::move(p));
        }
        if (!usable) ++skipped;
    }
    // Entries with the same fire time keep their order in the file.
    std::stable_sort(out.begin(), out.end(),
                     [](const Pending& a, const Pending& b) { return a.fireAt < b.fireAt; });
    return true;
}

std::string LocalNotifications::SerializePending(const std::vector<Pending>& list) {
    nlohmann::json entries = nlohmann::json::array();
    for (const Pending& p : list)
        entries.push_back({{"title", p.title}, {"text", p.text}, {"fireAt", p.fireAt}});
    nlohmann::json json{{"pending", entries}};
    // Text that is not UTF-8 is written with replacement characters, never refused.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LocalNotifications::Save() {
    if (!Files::WriteAtomic(Files::DataPath(kFile), SerializePending(_pending)))
        Log::Warning("notifications: the pending list could not be saved");
}

void LocalNotifications::Initialize(bool cancelPending) {
    Load();
    if (cancelPending && !_pending.empty()) {
        Log::Info("notifications: " + std::to_string(_pending.size()) +
                  " pending notifications cancelled");
        _pending.clear();
        Save();
    }
    Poll();
}

bool LocalNotifications::Schedule(const NotificationRequest& request) {
    Load();
    // The caps count bytes, not characters: a title of 200 bytes holds only 100 two-byte letters.
    if (!Fits(request.title, request.text)) {
        Log::Warning("notifications: refused a notification whose title or text is too long");
        return false;
    }
    if (_pending.size() >= kMaxPending) {
        Log::Warning("notifications: refused a notification; " + std::to_string(kMaxPending) +
                     " are pending already");
        return false;
    }
    auto fire = Clock::Now() + request.delay;
    // To the nearest second: a delay worked out to the minute lands on it, not a second before.
    long long fireAt = std::chrono::round<std::chrono::seconds>(fire.time_since_epoch()).count();
    Pending p{request.title, request.text, fireAt};
    // Inserts after entries with an equal time: a new 20 in 10, 20, 20, 30 goes just before the
    // 30, so ties stay in scheduling order.
    auto at =
        std::upper_bound(_pending.begin(), _pending.end(), p,
                         [](const Pending& a, const Pending& b) { return a.fireAt < b.fireAt; });
    _pending.insert(at, std::move(p));
    Save();
    Log::Debug("notifications: scheduled \"" + request.title + "\" in " +
               std::to_string(request.delay.count() / 1000) + " s");
    Poll();
    return true;
}

bool LocalNotifications::IsPermissionGranted() {
    return _options.permission == ENotificationPermission::Allowed;
}

void LocalNotifications::RequestPermission(std::function<void(ENotificationPermission)> done) {
    // Read now, so a later SetOptions does not change the answer already on its way.
    ENotificationPermission answer = _options.permission;
    if (done) MainThread::Post([done, answer] { done(answer); });
}

void LocalNotifications::Poll() {
    // One timer at a time, however often this is called. Without an engine nothing is armed, and a
    // later Initialize or Schedule tries again.
    if (_polling || !Engine::TryCurrent()) return;
    _polling = true;
    std::shared_ptr<LocalNotifications*> self = _self;
    MainLoop::Post(kPollSeconds, [self] {
        LocalNotifications* me = *self;
        if (!me) return;
        // Must be cleared before Poll below, which would otherwise return at once and end the
        // polling.
        me->_polling = false;
        me->ShowDue();
        me->Poll();
    });
}

void LocalNotifications::ShowDue() {
    Load();
    long long now = Clock::UnixSeconds();
    // Finds the first entry still in the future; the ones before it are due. At 100, entries for
    // 90 and 100 are due and 101 stays.
    auto due = std::find_if(_pending.begin(), _pending.end(),
                            [now](const Pending& p) { return p.fireAt > now; });
    // Leaving here keeps an idle poll from rewriting the file every second.
    if (due == _pending.begin()) return;
    std::vector<Pending> shown(_pending.begin(), due);
    _pending.erase(_pending.begin(), due);
    Save();
    for (const Pending& p : shown) {
        Log::Info("notification: " + p.title + " - " + p.text);
        _shown.push_back(p);
    }
    // When several come due together, all are logged and added to the shown list, but only the
    // latest gets a banner. The early return above guarantees that there is a last entry.
    if (_options.showBanner && IsPermissionGranted()) ShowBanner(shown.back());
}

void LocalNotifications::ShowBanner(const Pending& due) {
    if (!Engine::TryCurrent()) return;
    if (SceneObject* old = _banner.Get()) SceneObject::Destroy(old);
    using O = LocalOverlay;
    SceneObject& canvas = O::Canvas(kBannerName, false);
    // Anchored to the top edge: centred 130 units below it and 200 high, the sheet covers 30 to
    // 230 units from the top.
    Node& card = O::Card(canvas.GetNode(), "Card", {0, -130}, {1000, 200}, {0.5f, 1});
    O::Label(card, "Title", due.title, 48, O::kInk, {0, 40}, {940, 70});
    O::Label(card, "Text", due.text, 38, O::kSoftInk, {0, -40}, {940, 60});
    _banner = &canvas;
    // The timer holds this banner, not the member, so it cannot remove a newer banner that has
    // replaced this one in the meantime.
    Ref<SceneObject> banner = _banner;
    MainLoop::Post(kBannerSeconds, [banner] {
        if (SceneObject* object = banner.Get()) SceneObject::Destroy(object);
    });
}

}  // namespace Platform
