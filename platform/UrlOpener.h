// Opening a link outside the game: a web page in the browser, or the app's page in the store.
// Only "https:" links and the store's own page links ("market://details?id=...") are opened;
// anything else (file:, javascript:, intents, other apps' schemes) is refused with a log line,
// whoever asks and whatever the backend. `done` (may be empty) hears whether the link was handed
// over, on the main thread, never inside the call. With no backend installed a silent stand-in
// logs once and reports failure.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Called only with links that IsAllowed accepted.
    virtual void OpenURL(const std::string& url, std::function<void(bool)> done) = 0;
};

// Without a backend no link opens: the request fails.
class NullUrlOpener : public IUrlOpener {
public:
    void OpenURL(const std::string&, std::function<void(bool)> done) override {
        _notice.Say();
        if (done) MainThread::Post([done] { done(false); });
    }

private:
    NullNotice _notice{"no link opener is installed; the request fails"};
};

class UrlOpener : public ServiceSlot<IUrlOpener, NullUrlOpener> {
public:
    static constexpr const char* kStorePagePrefix = "market://details?id=";

    // Opens the link if it is allowed; otherwise logs and reports false.
    static void OpenURL(const std::string& url, std::function<void(bool)> done = {});
    // An "https://host..." link, or a store page link with a package identifier; no blanks or
    // control characters anywhere.
    static bool IsAllowed(const std::string& url);
    // The store page of the app with that package identifier ("" when the identifier is not
    // letters, digits, dots and underscores).
    static std::string StorePageUrl(const std::string& packageId);
};

}  // namespace Platform
