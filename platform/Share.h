// The device's share sheet: hands one picture file, with a subject and a text, to whatever the
// device shares with. No result is awaited by the game; `done` (may be empty) hears whether the
// request could be handed over, on the main thread, never inside the call. With no backend
// installed a silent stand-in logs once and reports failure.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

struct ShareRequest {
    std::string path;  // absolute path of the file
    std::string subject;
    std::string text;
};

class IShare {
public:
    virtual ~IShare() = default;
    virtual void ShareFile(const ShareRequest& request, std::function<void(bool)> done) = 0;
};

// Without a backend nothing can be shared: the request fails.
class NullShare : public IShare {
public:
    void ShareFile(const ShareRequest&, std::function<void(bool)> done) override {
        _notice.Say();
        if (done) MainThread::Post([done] { done(false); });
    }

private:
    NullNotice _notice{"no share sheet is installed; the request fails"};
};

class Share : public ServiceSlot<IShare, NullShare> {
public:
    static void ShareFile(const std::string& path, const std::string& subject,
                          const std::string& text, std::function<void(bool)> done = {}) {
        Backend().ShareFile({path, subject, text}, std::move(done));
    }
};

}  // namespace Platform
