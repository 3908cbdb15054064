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

namespace Platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Called only with links that IsAllowed accepted.
    virtual void OpenURL(const std::string& url, std::function<void(bool)> done) = 0;
};

class UrlOpener {
public:
    static constexpr const char* kStorePagePrefix = "market://details?id=";

    // Replaces the backend (nullptr: back to the silent stand-in).
    static void Install(std::unique_ptr<IUrlOpener> backend);
    static IUrlOpener& Backend();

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
