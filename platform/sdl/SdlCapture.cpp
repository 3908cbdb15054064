// Captures: draw list built on the main thread, drawn, encoded and written on one worker,
// announced on the main thread. The worker never logs (the log is main-thread only); it hands
// its errors back.
#include "platform/sdl/SdlCapture.h"

#include <algorithm>

#include <chrono>
#include <filesystem>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/SceneDrawer.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/sdl/FrameGate.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SoftwareRasterizer.h"

namespace Platform::Sdl {

namespace {
double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}
}  // namespace

SdlCapture::SdlCapture() {
    // The placeholder is made here: the worker must not touch the sprite registry.
    worker = std::thread(
        [this, placeholder = Sprites::Placeholder()->texture.pixels] { WorkerLoop(placeholder); });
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

void SdlCapture::SetWorkerShape(const WorkerShape& asked) {
    std::lock_guard lock(mutex);
    shape = asked;
    shape.threads = std::max(asked.threads, 1);
    shape.priority.niceness = std::clamp(asked.priority.niceness, 0, 19);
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

double SdlCapture::LastRasterMs() const {
    std::lock_guard lock(mutex);
    return rasterMs;
}

double SdlCapture::LastEncodeMs() const {
    std::lock_guard lock(mutex);
    return encodeMs;
}

void SdlCapture::FreezePictures(DrawList& list) {
    for (auto it = frozen.begin(); it != frozen.end();) {
        if (it->second.owner.expired())
            it = frozen.erase(it);
        else
            ++it;
    }
    for (DrawCommand& cmd : list.commands) {
        if (cmd.kind != DrawCommand::EKind::Triangles || cmd.texture.file != 0 ||
            !cmd.texture.pixels)
            continue;
        const std::shared_ptr<const PixelImage>& live = cmd.texture.pixels;
        Frozen& f = frozen[live.get()];
        // The same address may belong to a new picture once the old one died.
        if (!f.copy || f.owner.lock() != live || f.version != live->version) {
            f.owner = live;
            f.version = live->version;
            f.copy = std::make_shared<const PixelImage>(*live);
        }
        cmd.texture.pixels = f.copy;
    }
}

void SdlCapture::RenderQueued() {
    if (queued.empty()) return;
    std::vector<Job> jobs;
    jobs.swap(queued);
    for (Job& job : jobs) {
        auto start = std::chrono::steady_clock::now();
        if (job.request.camera) {
            const Camera* camera = job.camera.Get();
            if (!camera) {
                Log::Error("capture " + std::to_string(job.id) + " dropped: its camera is gone");
                continue;
            }
            Vector2 size{static_cast<float>(job.request.width),
                         static_cast<float>(job.request.height)};
            SceneDrawer::BuildCamera(job.list, *camera, size);
        } else {
            SceneDrawer::BuildScreen(job.list, Screen::Size());
        }
        if (job.list.targetSize.x < 1 || job.list.targetSize.y < 1) {
            lastMainThreadMs = MsSince(start);
            Log::Error("capture " + std::to_string(job.id) + " failed: the picture has no size");
            continue;
        }
        FreezePictures(job.list);
        job.assetDir = Files::AssetDir();
        {
            std::lock_guard lock(mutex);
            ++busy;
            encoding.push_back(std::move(job));
        }
        wake.notify_one();
        lastMainThreadMs = MsSince(start);
    }
}

void SdlCapture::WorkerLoop(std::shared_ptr<const PixelImage> placeholder) {
    // Made and used on this thread only, with the pictures it loads.
    SoftwareRasterizer rasterizer(std::move(placeholder));
    PixelImage pixels;
    ThreadPriority applied;
    for (;;) {
        Job job;
        ThreadPriority priority;
        FrameGate* gate = nullptr;
        HoldLimit hold;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !encoding.empty(); });
            if (encoding.empty()) return;  // stopping, and everything is written
            job = std::move(encoding.front());
            encoding.pop_front();
            rasterizer.SetThreads(shape.threads, shape.priority);
            priority = shape.priority;
            gate = shape.yieldToFrames ? &FrameGate::Screen() : nullptr;
            hold = shape.hold;
            rasterizer.SetGate(gate, hold);
        }
        // A thread can only step back without privileges, so a priority is set once asked for.
        if (priority.YieldsMoreThan(applied)) {
            SetThreadPriority(priority);
            applied = priority;
        }
        auto start = std::chrono::steady_clock::now();
        Result result;
        result.id = job.id;
        result.relativePath = job.request.relativePath;
        result.fullPath = job.fullPath;
        std::string drawError;
        bool drawn = rasterizer.Render(job.list, job.assetDir, pixels, drawError);
        result.problems = rasterizer.TakeProblems();
        // The frozen pictures go back to the main thread's keeping as soon as possible.
        job.list = {};
        double drawMs = MsSince(start);
        start = std::chrono::steady_clock::now();
        std::vector<std::uint8_t> png;
        // The folder is checked here so that the expected failure (a folder that cannot be
        // made) is reported back rather than logged from this thread.
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(job.fullPath).parent_path();
        if (drawn && !parent.empty()) std::filesystem::create_directories(parent, ec);
        FrameGate::Passage passage(gate, hold);
        if (!drawn) {
            result.error = drawError;
        } else if (ec || (!parent.empty() && !std::filesystem::is_directory(parent, ec))) {
            result.error = "cannot make the folder " + parent.string();
        } else if (!PngCodec::Encode(pixels, png, false, &passage)) {
            result.error = "cannot encode the picture";
        } else {
            // The write, as every other stretch, starts between frames.
            passage.Pass();
            if (Files::WriteAtomic(job.fullPath, png.data(), png.size()))
                result.ok = true;
            else
                result.error = "cannot write the file";
        }
        double ms = MsSince(start);
        {
            std::lock_guard lock(mutex);
            rasterMs = drawMs;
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
        for (const std::string& line : r.problems) Log::Error(line);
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
