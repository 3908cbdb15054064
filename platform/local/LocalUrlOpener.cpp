// Recording links instead of opening them.
#include "platform/local/LocalUrlOpener.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace Platform {

void LocalUrlOpener::OpenURL(const std::string& url, std::function<void(bool)> done) {
    _opened.push_back(url);
    Log::Info("UrlOpener: would open " + url);
    if (done) MainThread::Post([done] { done(true); });
}

}  // namespace Platform
