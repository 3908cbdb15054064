// Picture names are "<prefix>-YYYYMMDD-HHMMSS[-N].png" in the folder. The date keeps the
// collection sortable by name; the counter covers two pictures in one second and files left by
// an earlier run with the same clock.
#include "platform/engine/screen/SceneCapture.h"

#include <cstdio>
#include <set>

#include "platform/Capture.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/Camera.h"

namespace Platform {

namespace {
std::set<std::string>& HandedOut() {
    static std::set<std::string> names;
    return names;
}

// A plain file-name part: letters, digits, '-' and '_' only.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            return false;
    return true;
}
}  // namespace

void SceneCapture::ResetNames() {
    HandedOut().clear();
}

std::string SceneCapture::NextPath() const {
    DateTime t = Clock::LocalNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    std::string base = (folder.empty() ? "" : folder + "/") + fileNamePrefix + "-" + stamp;
    std::string path = base + "." + kFormat;
    for (int n = 2; HandedOut().count(path) || Files::Exists(Files::DataPath(path)); ++n)
        path = base + "-" + std::to_string(n) + "." + kFormat;
    return path;
}

std::string SceneCapture::Take() {
    if (!camera) {
        Log::Error("SceneCapture: no camera to capture");
        return {};
    }
    if (!IsPlainName(fileNamePrefix) || (!folder.empty() && !Capture::IsSafeRelativePath(folder))) {
        Log::Error(
            "SceneCapture: the picture folder or name is not a plain path inside the data "
            "folder");
        return {};
    }
    std::string path = NextPath();
    if (Capture::CaptureCamera(*camera, width, height, path) == 0) return {};
    HandedOut().insert(path);
    return path;
}

}  // namespace Platform
