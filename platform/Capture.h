// Pictures of the game: one camera's view at a chosen pixel size, or the whole screen, written
// as PNG under the data folder. Pixels are read on the main thread and encoded on a worker;
// ExportSuccess is raised on the main thread once per written picture with the path relative to
// the data folder. A failed write is logged and raises nothing; the game keeps running.
#pragma once

#include <string>

#include "platform/engine/Signal.h"

namespace Platform {

class Camera;

struct CaptureRequest {
    const Camera* camera = nullptr;  // null: the whole screen (cameras and canvases)
    int width = 0, height = 0;       // 0: the screen's pixel size
    std::string relativePath;        // under the data folder
};

class ICaptureService {
public:
    virtual ~ICaptureService() = default;
    // Returns a job id (> 0), or 0 when the capture cannot start.
    virtual int Start(const CaptureRequest& request) = 0;
    // Jobs started and not yet reported or dropped.
    virtual int Pending() const = 0;
};

class Capture {
public:
    // Captures a camera's view at width×height pixels into `relativePath` (a relative path
    // without ".." parts; anything else is refused with a log line). Returns the job id or 0.
    static int CaptureCamera(const Camera& camera, int width, int height,
                             const std::string& relativePath);
    // Captures the whole screen at its pixel size.
    static int CaptureScreen(const std::string& relativePath);
    static int Pending();

    // (job id, written path relative to the data folder), on the main thread.
    static Signal<int, const std::string&>& ExportSuccess();

    // The backend; not owned, null to remove.
    static void SetService(ICaptureService* service);
    static ICaptureService* Service();
    // True when `relativePath` stays inside the data folder.
    static bool IsSafeRelativePath(const std::string& relativePath);
};

}  // namespace Platform
