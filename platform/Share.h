// The device's share sheet: hands one picture file, with a subject and a text, to whatever the
// device shares with. No result is awaited by the game; `done` (may be empty) hears whether the
// request could be handed over, on the main thread, never inside the call. With no backend
// installed a silent stand-in logs once and reports failure.
#pragma once

#include <functional>
#include <memory>
#include <string>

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

class Share {
public:
    // Replaces the backend (nullptr: back to the silent stand-in).
    static void Install(std::unique_ptr<IShare> backend);
    static IShare& Backend();

    static void ShareFile(const std::string& path, const std::string& subject,
                          const std::string& text, std::function<void(bool)> done = {}) {
        Backend().ShareFile({path, subject, text}, std::move(done));
    }
};

}  // namespace Platform
