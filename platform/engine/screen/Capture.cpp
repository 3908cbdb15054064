// The capture entry points game code calls: they check the destination, then hand the job to
// the installed backend (the null backend logs that nothing can be captured).
#include "platform/Capture.h"

#include <sstream>

#include "platform/engine/Log.h"

namespace Platform {

namespace {
// Both capture calls end here, so the path check can't be skipped. CaptureCamera checks its size
// first, while CaptureScreen sends a null camera and zero sizes. A refusal returns 0; otherwise
// the backend's own result goes back unchanged.
int StartJob(const CaptureRequest& request) {
    if (!Capture::IsSafeRelativePath(request.relativePath)) {
        Log::Error("capture refused: '" + request.relativePath +
                   "' is not a relative path inside the data folder");
        return 0;
    }
    return Capture::Backend().Start(request);
}
}  // namespace

bool Capture::IsSafeRelativePath(const std::string& relativePath) {
    // The empty test must come first, since front() and back() need a character. Refusing
    // backslashes leaves '/' as the one separator to split on.
    if (relativePath.empty() || relativePath.front() == '/' ||
        relativePath.find('\\') != std::string::npos ||
        relativePath.find('\0') != std::string::npos)
        return false;
    std::stringstream parts(relativePath);
    std::string part;
    // Compares whole parts: "a/../b" is refused, "a..b/c" passes.
    while (std::getline(parts, part, '/'))
        if (part == "..") return false;
    // getline yields no empty last part for "a/", so a trailing slash is caught here.
    return relativePath.back() != '/';
}

int Capture::CaptureCamera(const Camera& camera, int width, int height,
                           const std::string& relativePath) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::Error("capture refused: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is out of range");
        return 0;
    }
    return StartJob({&camera, width, height, relativePath});
}

int Capture::CaptureScreen(const std::string& relativePath) {
    return StartJob({nullptr, 0, 0, relativePath});
}

int Capture::Pending() {
    return Backend().Pending();
}

Signal<int, const std::string&>& Capture::ExportSuccess() {
    static Signal<int, const std::string&> signal;
    return signal;
}

}  // namespace Platform
