// The capture service. Start() queues a job; in the frame's render phase (after every update,
// so the picture shows the finished frame) the main thread only builds the view's draw list and
// freezes copies of the in-memory pictures it names. A worker thread then draws it with the
// software rasteriser, encodes the PNG and writes it with Files::WriteAtomic. Finished jobs are
// collected at the end of a frame and announced on Capture::ExportSuccess, once each; failures
// are logged only.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Capture.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/DrawList.h"
#include "platform/sdl/FrameGate.h"
#include "platform/sdl/ThreadPriority.h"

namespace Platform::Sdl {

class SdlCapture : public ICaptureService {
public:
    // Captures do not draw on the screen's renderer: they have their own rasteriser on the
    // worker, so they never wait for the screen's drawing to finish.
    SdlCapture();
    // Finishes writing every queued picture before it returns.
    ~SdlCapture() override;

    int Start(const CaptureRequest& request) override;
    int Pending() const override;

    // Main thread: builds the queued jobs' draw lists and hands them to the worker (render
    // phase).
    void RenderQueued() override;
    // Main thread: announces finished pictures and logs failed ones (end of frame).
    void DeliverFinished() override;
    // Blocks until the worker has nothing left (tests, shutdown), then delivers.
    void Flush() override;

    // How the worker draws a picture.
    struct WorkerShape {
        int threads = 1;             // drawing one picture (see SoftwareRasterizer::SetThreads)
        ThreadPriority priority;     // of the worker and its helper threads
        bool yieldToFrames = false;  // drawing and encoding pause while the screen's frame is
                                     // drawn (FrameGate::Screen)
        HoldLimit hold;              // how long a pause may last (with yieldToFrames)
    };
    // Applies from the next picture. A priority that yields less than one this worker already
    // took is not given back (a thread cannot step forward again without privileges), so a
    // different priority wants a new SdlCapture.
    void SetWorkerShape(const WorkerShape& shape);
    // By default two threads at nice 19 that pause while frames are drawn, each held only while
    // it has had half a processor since it began. Where frames leave time between them (a GPU
    // that waits for vsync) the picture is drawn there; where they do not (a software GPU
    // drawing 1,000 sprites in 40 ms, an unpaced window) each thread still works whenever it
    // has had less, so the picture takes at most about twice as long as without the pause and
    // the frames lose less to it (docs/decisions.md).
    static WorkerShape DefaultShape() { return {2, {19, false}, true, {}}; }

    // Main-thread cost of the last capture in milliseconds (draw list and picture copies).
    double LastMainThreadMs() const { return lastMainThreadMs; }
    // The worker's time for the last picture: drawing, and encoding with writing.
    double LastRasterMs() const;
    double LastEncodeMs() const;

private:
    struct Job {
        int id = 0;
        CaptureRequest request;
        Ref<const Camera> camera;  // the request's camera, or none for the whole screen
        std::string fullPath, assetDir;
        DrawList list;  // names only frozen in-memory pictures
    };
    struct Result {
        int id = 0;
        std::string relativePath, fullPath, error;
        std::vector<std::string> problems;  // pictures the worker could not load
        bool ok = false;
    };
    // A copy of an in-memory picture at one version, shared read-only with the worker.
    struct Frozen {
        std::weak_ptr<const PixelImage> owner;
        int version = 0;
        std::shared_ptr<const PixelImage> copy;
    };
    // Main thread: points the list's in-memory pictures at frozen copies (made again only
    // when a picture changed), so the worker never reads pixels the game may be changing.
    void FreezePictures(DrawList& list);
    void WorkerLoop(std::shared_ptr<const PixelImage> placeholder);

    std::vector<Job> queued;                     // waiting for the render phase (main thread only)
    std::map<const PixelImage*, Frozen> frozen;  // main thread only
    int nextId = 0;
    double lastMainThreadMs = 0;

    mutable std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> encoding;
    std::vector<Result> finished;
    int busy = 0;  // jobs handed to the worker and not yet delivered
    double encodeMs = 0, rasterMs = 0;
    bool stopping = false;
    WorkerShape shape = DefaultShape();
    std::thread worker;
};

}  // namespace Platform::Sdl
