// The capture service on the SDL renderer. Start() queues a job; in the frame's render phase
// (after every update, so the picture shows the finished frame) it draws the view into an
// offscreen target and reads the pixels back on the main thread, then a worker thread encodes
// the PNG and writes it with Files::WriteAtomic. Finished jobs are collected at the end of a
// frame and announced on Capture::ExportSuccess, once each; failures are logged only.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Capture.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/DrawList.h"

namespace Platform::Sdl {

class SdlRenderer;

class SdlCapture : public ICaptureService {
public:
    explicit SdlCapture(SdlRenderer& renderer);
    // Finishes writing every queued picture before it returns.
    ~SdlCapture() override;

    int Start(const CaptureRequest& request) override;
    int Pending() const override;

    // Main thread: renders and reads back the queued jobs (render phase).
    void RenderQueued();
    // Main thread: announces finished pictures and logs failed ones (end of frame).
    void DeliverFinished();
    // Blocks until the worker has nothing left (tests, shutdown), then delivers.
    void Flush();

    // Main-thread cost of the last read-back in milliseconds (draw + read pixels).
    double LastReadbackMs() const { return lastReadbackMs; }
    double LastEncodeMs() const;

private:
    struct Job {
        int id = 0;
        CaptureRequest request;
        Ref<const Camera> camera;  // the request's camera, or none for the whole screen
        std::string fullPath;
        PixelImage pixels;
    };
    struct Result {
        int id = 0;
        std::string relativePath, fullPath, error;
        bool ok = false;
    };
    void WorkerLoop();

    SdlRenderer& renderer;
    DrawList list;
    std::vector<Job> queued;  // waiting for the render phase (main thread only)
    int nextId = 0;
    double lastReadbackMs = 0;

    mutable std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> encoding;
    std::vector<Result> finished;
    int busy = 0;  // jobs handed to the worker and not yet delivered
    double encodeMs = 0;
    bool stopping = false;
    std::thread worker;
};

}  // namespace Platform::Sdl
