// Pictures of the game: one camera's view at a chosen pixel size, or the whole screen, written
// as PNG under the data folder. Pixels are read on the main thread and encoded on a worker;
// ExportSuccess is raised on the main thread once per written picture with the path relative to
// the data folder. A failed write is logged and raises nothing; the game keeps running. cmd/
// installs the backend (the SDL one, when a display is open); without one nothing is captured.
#pragma once

#include <string>

#include "platform/Service.h"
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
    // The frame's share, called by the display: in the render phase (after every update) the
    // queued jobs are drawn; at the end of the frame finished pictures are announced.
    virtual void RenderQueued() = 0;
    virtual void DeliverFinished() = 0;
    // Blocks until every started job is written and announced (shutdown, tests).
    virtual void Flush() = 0;
};

// Without a backend (no display) a capture cannot start.
class NullCaptureService : public ICaptureService {
public:
    int Start(const CaptureRequest&) override {
        Log::Error("capture unavailable: no screen backend is running");
        return 0;
    }
    int Pending() const override { return 0; }
    void RenderQueued() override {}
    void DeliverFinished() override {}
    void Flush() override {}
};

class Capture : public ServiceSlot<ICaptureService, NullCaptureService> {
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

    // True when `relativePath` stays inside the data folder.
    static bool IsSafeRelativePath(const std::string& relativePath);
};

}  // namespace Platform
