// The link opener's allow-list.
#include "platform/UrlOpener.h"

#include <cctype>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace Platform {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Characters such as '/', '&', '#' and '%' fail, so nothing can be appended after the id in a
// store link.
bool IsPackageId(const std::string& id) {
    if (id.empty() || id.size() > 255) return false;
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    if (url.size() > 2048) return false;
    // Rejects spaces and control characters. The unsigned type matters: as negative chars, UTF-8
    // bytes would also fall below 0x20 and be refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    if (StartsWithNoCase(url, "https://")) {
        // A host must follow: "https://" alone or "https:///path" names none.
        size_t host = 8;
        return url.size() > host && url[host] != '/' && url[host] != '?' && url[host] != '#';
    }
    std::string prefix = kStorePagePrefix;
    if (StartsWithNoCase(url, prefix)) return IsPackageId(url.substr(prefix.size()));
    return false;
}

// A bad id gives an empty string, which IsAllowed() refuses in turn.
std::string UrlOpener::StorePageUrl(const std::string& packageId) {
    return IsPackageId(packageId) ? kStorePagePrefix + packageId : std::string();
}

// A refused link never reaches Backend(): done, if set, is posted with false, and the log gets at
// most 200 characters of the URL.
void UrlOpener::OpenURL(const std::string& url, std::function<void(bool)> done) {
    if (!IsAllowed(url)) {
        Log::Warning("UrlOpener: refused to open '" + url.substr(0, 200) +
                     "': only https: links and the store's page are opened");
        if (done) MainThread::Post([done] { done(false); });
        return;
    }
    Backend().OpenURL(url, std::move(done));
}

}  // namespace Platform
