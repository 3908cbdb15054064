// Captures: read back on the main thread, encode and write on one worker, announce on the
// main thread. The worker never logs (the log is main-thread only); it hands its errors back.
#include "platform/sdl/SdlCapture.h"

#include <chrono>
#include <filesystem>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/SceneDrawer.h"
#include "platform/engine/screen/Screen.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlRenderer.h"

namespace Platform::Sdl {

namespace {
double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}
}  // namespace

SdlCapture::SdlCapture(SdlRenderer& r) : renderer(r) {
    worker = std::thread([this] { WorkerLoop(); });
}

SdlCapture::~SdlCapture() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
    DeliverFinished();
}

int SdlCapture::Start(const CaptureRequest& request) {
    Job job;
    job.id = ++nextId;
    job.request = request;
    job.camera = request.camera;
    job.fullPath = Files::DataPath(request.relativePath);
    queued.push_back(std::move(job));
    return nextId;
}

int SdlCapture::Pending() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(queued.size()) + busy;
}

double SdlCapture::LastEncodeMs() const {
    std::lock_guard lock(mutex);
    return encodeMs;
}

void SdlCapture::RenderQueued() {
    if (queued.empty()) return;
    std::vector<Job> jobs;
    jobs.swap(queued);
    for (Job& job : jobs) {
        auto start = std::chrono::steady_clock::now();
        bool ok;
        if (job.request.camera) {
            const Camera* camera = job.camera.Get();
            if (!camera) {
                Log::Error("capture " + std::to_string(job.id) + " dropped: its camera is gone");
                continue;
            }
            Vector2 size{static_cast<float>(job.request.width),
                         static_cast<float>(job.request.height)};
            SceneDrawer::BuildCamera(list, *camera, size);
        } else {
            SceneDrawer::BuildScreen(list, Screen::Size());
        }
        ok = renderer.RenderToPixels(list, job.pixels);
        lastReadbackMs = MsSince(start);
        if (!ok) {
            Log::Error("capture " + std::to_string(job.id) + " failed: cannot read the picture");
            continue;
        }
        {
            std::lock_guard lock(mutex);
            ++busy;
            encoding.push_back(std::move(job));
        }
        wake.notify_one();
    }
}

void SdlCapture::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !encoding.empty(); });
            if (encoding.empty()) return;  // stopping, and everything is written
            job = std::move(encoding.front());
            encoding.pop_front();
        }
        auto start = std::chrono::steady_clock::now();
        Result result;
        result.id = job.id;
        result.relativePath = job.request.relativePath;
        result.fullPath = job.fullPath;
        std::vector<std::uint8_t> png;
        // The folder is checked here so that the expected failure (a folder that cannot be
        // made) is reported back rather than logged from this thread.
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(job.fullPath).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        if (ec || (!parent.empty() && !std::filesystem::is_directory(parent, ec))) {
            result.error = "cannot make the folder " + parent.string();
        } else if (!PngCodec::Encode(job.pixels, png)) {
            result.error = "cannot encode the picture";
        } else if (!Files::WriteAtomic(job.fullPath, png.data(), png.size())) {
            result.error = "cannot write the file";
        } else {
            result.ok = true;
        }
        double ms = MsSince(start);
        {
            std::lock_guard lock(mutex);
            encodeMs = ms;
            finished.push_back(std::move(result));
        }
        idle.notify_all();
    }
}

void SdlCapture::DeliverFinished() {
    std::vector<Result> done;
    {
        std::lock_guard lock(mutex);
        done.swap(finished);
        busy -= static_cast<int>(done.size());
    }
    for (const Result& r : done) {
        if (!r.ok) {
            Log::Error("capture " + std::to_string(r.id) + " to " + r.fullPath +
                       " failed: " + r.error);
            continue;
        }
        Log::Info("captured " + r.relativePath);
        Capture::ExportSuccess().Raise(r.id, r.relativePath);
    }
}

void SdlCapture::Flush() {
    RenderQueued();
    {
        std::unique_lock lock(mutex);
        idle.wait(lock,
                  [this] { return encoding.empty() && static_cast<int>(finished.size()) == busy; });
    }
    DeliverFinished();
}

}  // namespace Platform::Sdl
