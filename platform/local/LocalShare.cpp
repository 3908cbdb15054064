// Recorded share requests.
#include "platform/local/LocalShare.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/PictureFile.h"

namespace Platform {

// Records every request, refused ones included, then checks the file at once and posts the verdict
// through MainThread. An empty callback is accepted.
void LocalShare::ShareFile(const ShareRequest& request, std::function<void(bool)> done) {
    _requests.push_back(request);
    bool ok = PictureFile::IsPicture(request.path);
    Log::Info(std::string("share: ") + (ok ? "" : "refused, not a picture: ") + request.path);
    MainThread::Post([done, ok] {
        if (done) done(ok);
    });
}

}  // namespace Platform
