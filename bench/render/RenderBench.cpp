// Frame and capture costs of a decoration-like scene on the offscreen renderer: 1,000 sprites
// over a cake and 50 interface controls. Frames are timed whole and by parts (see
// Bench::TimedFrame), each ending with the GPU's finish. Measures the main thread's frame, the
// main-thread cost of a 1080×1920 capture (its draw list and picture copies; a worker draws it),
// the encode time of that picture on one core, and the longest whole frame while captures are
// drawn and encoded (the frame that asks for one included) beside the longest without, frames
// paced as a 60 Hz window paces them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchSupport.h"
#include "platform/Capture.h"
#include "platform/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/SceneDrawer.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlCapture.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareRasterizer.h"

namespace {

using namespace Platform;
using Bench::MeanMs;
using Bench::MsSince;

constexpr float kFrame = 1.0f / 60.0f;

// Turns every sprite a little each frame, so transforms are recomputed as in a real scene.
class Wobble : public Component {
protected:
    void Update() override {
        auto e = GetNode().LocalEulerAngles();
        e.z += 30.0f * kFrame;
        GetNode().SetLocalEulerAngles(e);
    }
};

void BuildDecorationScene() {
    SceneObject& camObject = SceneObject::Create("Main Camera");
    camObject.SetTag(Camera::kMainCameraTag);
    camObject.GetNode().SetLocalPosition({0, 0, -10});
    camObject.AddComponent<Camera>().SetOrthographicSize(10);
    SceneObject::Create("Background").AddComponent<SpriteRenderer>().SetSprite("art/bg/bg_03.png");
    SceneObject& cake = SceneObject::Create("Cake");
    cake.GetNode().SetLocalPosition({0, -1, 0});
    cake.AddComponent<SpriteRenderer>().SetSprite("art/cakes/cake_02.png");

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-4, 4), y(-3, 2), angle(0, 360);
    const char* pictures[] = {"art/toppings/g0_01.png", "art/toppings/g0_02.png",
                              "art/toppings/g0_03.png", "art/toppings/g0_04.png",
                              "art/candles/candle_03.png"};
    for (int i = 0; i < 1000; ++i) {
        SceneObject& o = SceneObject::Create("Item");
        o.GetNode().SetLocalPosition({x(rng), y(rng), 0});
        o.GetNode().SetLocalScale({0.5f, 0.5f, 1});
        o.GetNode().SetLocalEulerAngles({0, 0, angle(rng)});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(pictures[i % 5]);
        r.SetSortingOrder(10 + i);
        if (i % 4 == 0) o.AddComponent<Wobble>();
    }

    SceneObject& canvasObject = SceneObject::CreateUI("Canvas");
    canvasObject.AddComponent<CanvasScaler>();
    canvasObject.AddComponent<Canvas>();
    RectNode& root = *canvasObject.GetRectNode();
    const char* icons[] = {"art/ui/icon_toppings.png", "art/ui/icon_candles.png",
                           "art/ui/icon_age.png", "art/ui/icon_text.png"};
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = SceneObject::CreateUI("Control", &root);
        RectNode& r = *o.GetRectNode();
        r.SetAnchors({0.5f, 0}, {0.5f, 0});
        r.SetAnchoredPosition({-450.0f + (i % 10) * 100, 100.0f + (i / 10) * 130});
        r.SetSizeDelta({90, 90});
        if (i % 5 == 4) {
            auto& t = o.AddComponent<Text>();
            t.SetString("Tab " + std::to_string(i));
            t.SetFontSize(28);
        } else if (i % 5 == 3) {
            auto& img = o.AddComponent<Image>();
            img.SetSprite("art/ui/button.png");
            img.SetType(EImageType::Sliced);
        } else {
            o.AddComponent<Image>().SetSprite(icons[i % 4]);
        }
    }
}

using BenchWorld = Bench::DrawingWorld;

BenchWorld& TheWorld() {
    static BenchWorld w = [] {
        BenchWorld made;
        Bench::OpenDrawingWorld(made, "cakeday-bench-render", ELogLevel::Warning);
        SceneManager::Register(0, "Decoration", BuildDecorationScene);
        made.engine->Start(0);
        for (int i = 0; i < 10; ++i) made.engine->Tick(kFrame);  // textures and glyphs loaded
        return made;
    }();
    return w;
}

double g_encodeMs = 0;

// A whole frame: the engine's frame with its drawing and present, then the GPU's finish.
void BM_Frame(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    for (auto _ : state) {
        w.engine->Tick(kFrame);
        w.display->Renderer().Finish();
    }
    state.counters["sprites"] = static_cast<double>(SpriteRenderer::All().size());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Draw-list building alone, the part of a frame that grows with the sprite count.
void BM_BuildDrawList(benchmark::State& state) {
    TheWorld();
    DrawList list;
    for (auto _ : state) {
        SceneDrawer::BuildScreen(list, Screen::Size());
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["batches"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

// The screen renderer's offscreen draw and read-back of the camera's view (screenshots use it;
// captures no longer do).
void BM_CaptureReadback(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    DrawList list;
    PixelImage pixels;
    for (auto _ : state) {
        SceneDrawer::BuildCamera(list, *Camera::Main(), {1080, 1920});
        w.display->Renderer().RenderToPixels(list, pixels);
    }
}
BENCHMARK(BM_CaptureReadback)->Unit(benchmark::kMillisecond)->UseRealTime();

// PNG encoding of a real 1080×1920 capture on one core.
void BM_Encode(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    DrawList list;
    PixelImage pixels;
    SceneDrawer::BuildCamera(list, *Camera::Main(), {1080, 1920});
    w.display->Renderer().RenderToPixels(list, pixels);
    std::vector<std::uint8_t> png;
    for (auto _ : state) {
        Sdl::PngCodec::Encode(pixels, png);
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame timed by parts, then a wait to the next 60 Hz frame start when it took less, as a
// window with vsync waits.
Bench::FrameParts PacedFrame(BenchWorld& w) {
    auto start = std::chrono::steady_clock::now();
    Bench::FrameParts parts = Bench::TimedFrame(w, kFrame);
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return parts;
}

struct CaptureRun {
    double longestPlainMs = 0;    // longest whole frame with no capture running
    double longestCaptureMs = 0;  // longest whole frame from asking for a capture to its delivery
    double medianExcessMs = 0;    // median over shots of (capture window's longest - plain's)
    double typicalExcessMs = 0;   // median over shots of (capture window's median - plain's)
    double extraMs = 0;           // main-thread time of the asking frame over a plain one
    double deliveryMs = 0;        // median time from asking for a capture to its delivery
    // Medians over shots of the parts of each window's longest frame: which part grows.
    Bench::FrameParts longestPlainParts, longestCaptureParts;
    double askingWholeMs = 0;  // median whole frame of the frame that asks
    int shots = 0;
    // Per shot: which frame of the capture window was its longest (0: the asking one), of how
    // many.
    std::vector<int> longestAt, windowFrames;
};

// Windows of frames with a capture and of plain frames, in turn, so drift in the machine's load
// falls on both alike. A capture window starts with the frame that asks for the capture and
// lasts until it is delivered; the plain window after it has as many frames (at least 20), so
// the two longest frames are taken over the same number of frames. Frames are counted whole
// (with the GPU's finish).
CaptureRun CaptureWhileRunning(BenchWorld& w, int shots) {
    CaptureRun run;
    constexpr int kMinPlainWindow = 20;
    std::vector<double> plainMain, excess, medianExcess, extra, delivery, askingWhole;
    std::vector<Bench::FrameParts> plainParts, captureParts;
    for (int i = 0; i < kMinPlainWindow; ++i) plainMain.push_back(PacedFrame(w).MainThread());
    for (int shot = 0; shot < shots; ++shot) {
        double longestPlain = 0, longestCapture = 0;
        Bench::FrameParts plainLongest, captureLongest;
        auto asked = std::chrono::steady_clock::now();
        Capture::CaptureCamera(*Camera::Main(), 1080, 1920,
                               "bench/capture" + std::to_string(shot) + ".png");
        Bench::FrameParts asking = PacedFrame(w);
        extra.push_back(asking.MainThread() - Bench::Median(plainMain));
        askingWhole.push_back(asking.Whole());
        longestCapture = asking.Whole();
        captureLongest = asking;
        int frames = 1, longestAt = 0;
        std::vector<double> captureWhole{asking.Whole()}, plainWhole;
        for (; frames < 2000 && Capture::Pending() > 0; ++frames) {
            Bench::FrameParts parts = PacedFrame(w);
            captureWhole.push_back(parts.Whole());
            if (parts.Whole() > longestCapture) {
                captureLongest = parts;
                longestAt = frames;
            }
            longestCapture = std::max(longestCapture, parts.Whole());
        }
        delivery.push_back(MsSince(asked));
        run.longestAt.push_back(longestAt);
        run.windowFrames.push_back(frames);
        for (int i = 0; i < std::max(frames, kMinPlainWindow); ++i) {
            Bench::FrameParts parts = PacedFrame(w);
            plainMain.push_back(parts.MainThread());
            plainWhole.push_back(parts.Whole());
            if (parts.Whole() > longestPlain) plainLongest = parts;
            longestPlain = std::max(longestPlain, parts.Whole());
        }
        excess.push_back(longestCapture - longestPlain);
        medianExcess.push_back(Bench::Median(captureWhole) - Bench::Median(plainWhole));
        plainParts.push_back(plainLongest);
        captureParts.push_back(captureLongest);
        run.longestPlainMs = std::max(run.longestPlainMs, longestPlain);
        run.longestCaptureMs = std::max(run.longestCaptureMs, longestCapture);
        ++run.shots;
    }
    run.medianExcessMs = Bench::Median(excess);
    run.typicalExcessMs = Bench::Median(medianExcess);
    run.extraMs = Bench::Median(extra);
    run.deliveryMs = Bench::Median(delivery);
    run.askingWholeMs = Bench::Median(askingWhole);
    run.longestPlainParts = Bench::MedianParts(plainParts);
    run.longestCaptureParts = Bench::MedianParts(captureParts);
    return run;
}

std::string ShapeName(const Sdl::SdlCapture::WorkerShape& shape) {
    std::string name =
        std::to_string(shape.threads) + (shape.threads == 1 ? " thread " : " threads ") +
        (shape.priority.idleOnly ? "idle only"
                                 : "at nice " + std::to_string(shape.priority.niceness));
    if (shape.yieldToFrames) {
        char held[96];
        std::snprintf(held, sizeof held,
                      ", pausing while frames are drawn (held while past %.2g of a core)",
                      shape.hold.share);
        name += held;
    }
    return name;
}

// Hands every call to one of several capture backends, so that worker shapes take turns and
// each keeps its threads' priority (a thread cannot step forward again) and its loaded pictures.
class TakingTurns : public ICaptureService {
public:
    std::vector<std::unique_ptr<Sdl::SdlCapture>> backends;
    size_t current = 0;

    int Start(const CaptureRequest& request) override { return backends[current]->Start(request); }
    int Pending() const override { return backends[current]->Pending(); }
    void RenderQueued() override { backends[current]->RenderQueued(); }
    void DeliverFinished() override { backends[current]->DeliverFinished(); }
    void Flush() override {
        for (auto& b : backends) b->Flush();
    }
};

// The worker's shapes side by side: in each round every shape has one capture window and the
// plain window after it, so drift in the machine's load falls on every shape alike. Each
// shape's first picture is drawn untimed (its worker loads the pictures then).
template <class PrintParts>
void CompareShapes(BenchWorld& w, PrintParts printParts) {
    using Shape = Sdl::SdlCapture::WorkerShape;
    const std::vector<Shape> shapes = {Sdl::SdlCapture::DefaultShape(),
                                       {2, {19, false}, true, {0.25, 30, 1}},
                                       {2, {19, false}, false, {}},
                                       {1, {19, false}, false, {}},
                                       {2, {0, true}, false, {}}};
    constexpr int kRounds = 3;
    auto turns = std::make_unique<TakingTurns>();
    TakingTurns& t = *turns;
    Capture::Install(std::move(turns));
    for (size_t i = 0; i < shapes.size(); ++i) {
        t.backends.push_back(std::make_unique<Sdl::SdlCapture>());
        t.backends.back()->SetWorkerShape(shapes[i]);
        t.current = i;
        Capture::CaptureCamera(*Camera::Main(), 1080, 1920, "bench/warm.png");
        while (Capture::Pending() > 0) PacedFrame(w);
    }
    std::vector<std::vector<CaptureRun>> runs(shapes.size());
    for (int round = 0; round < kRounds; ++round)
        for (size_t i = 0; i < shapes.size(); ++i) {
            t.current = i;
            runs[i].push_back(CaptureWhileRunning(w, 1));
        }
    for (size_t i = 0; i < shapes.size(); ++i) {
        std::vector<double> excess, delivery;
        std::vector<Bench::FrameParts> plain, capture;
        for (const CaptureRun& r : runs[i]) {
            excess.push_back(r.medianExcessMs);
            delivery.push_back(r.deliveryMs);
            plain.push_back(r.longestPlainParts);
            capture.push_back(r.longestCaptureParts);
        }
        std::printf(
            "peer: capture worker with %s: longest frame during a capture over the plain window "
            "after it = %.3g ms (median of %d rounds), asking to delivery = %.3g ms\n",
            ShapeName(shapes[i]).c_str(), Bench::Median(excess), kRounds, Bench::Median(delivery));
        printParts("longest plain frame (medians over rounds)", Bench::MedianParts(plain));
        printParts("longest capture frame (medians over rounds)", Bench::MedianParts(capture));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The goal figures, measured again here so each line stands on its own.
    BenchWorld& w = TheWorld();
    Bench::MedianFrame(w, kFrame, 30);  // settle after the benchmarks
    Bench::FrameParts frame = Bench::MedianFrame(w, kFrame, 240);

    DrawList list;
    PixelImage pixels;
    SceneDrawer::BuildCamera(list, *Camera::Main(), {1080, 1920});
    w.display->Renderer().RenderToPixels(list, pixels);
    std::vector<std::uint8_t> png;
    g_encodeMs = MeanMs([&] { Sdl::PngCodec::Encode(pixels, png); }, 10);
    auto printParts = [](const char* what, const Bench::FrameParts& p) {
        std::printf(
            "  %s: whole %.3g = update %.3g + draw list %.3g + queueing %.3g + flush %.3g + "
            "present %.3g + GPU finish %.3g ms\n",
            what, p.Whole(), p.update, p.drawList, p.queue, p.flush, p.present, p.gpu);
    };
    // CAKEDAY_BENCH_SHAPES=1 adds the worker's shapes side by side (minutes on a loaded machine).
    if (std::getenv("CAKEDAY_BENCH_SHAPES")) {
        CompareShapes(w, printParts);
        // The goal's captures on a worker of the default shape, as the game makes it.
        Capture::Install(std::make_unique<Sdl::SdlCapture>());
    }
    const Sdl::SdlCapture::WorkerShape shape = Sdl::SdlCapture::DefaultShape();
    Bench::Captures().SetWorkerShape(shape);
    CaptureRun capture = CaptureWhileRunning(w, 9);
    std::printf("peer: capture worker of the default shape (%s): asking to delivery = %.3g ms\n",
                ShapeName(shape).c_str(), capture.deliveryMs);
    std::printf(
        "peer: median whole frame of a capture window over the plain window's after it = %.3g ms "
        "(median of captures)\n",
        capture.typicalExcessMs);
    std::printf("peer: longest frame of each capture window (frame / frames in the window):");
    for (int i = 0; i < capture.shots; ++i)
        std::printf(" %d/%d", capture.longestAt[i], capture.windowFrames[i]);
    std::printf("\n");
    double syncCaptureMs = MeanMs(
        [&] {
            SceneDrawer::BuildCamera(list, *Camera::Main(), {1080, 1920});
            w.display->Renderer().RenderToPixels(list, pixels);
        },
        10);

    // The same drawing with no frames running beside it.
    Sdl::SoftwareRasterizer rasterizer(Sprites::Placeholder()->texture.pixels);
    std::string rasterError;
    SceneDrawer::BuildCamera(list, *Camera::Main(), {1080, 1920});
    rasterizer.Render(list, Files::AssetDir(), pixels, rasterError);  // loads the pictures
    double rasterAloneMs =
        MeanMs([&] { rasterizer.Render(list, Files::AssetDir(), pixels, rasterError); }, 5);

    std::printf("peer: sprites in the scene = %zu\n", SpriteRenderer::All().size());
    std::printf("peer: renderer = %s\n", w.display->DriverName().c_str());
    std::printf("peer: capture PNG size = %.3g MB\n", png.size() / 1e6);
    Bench::PrintFrameParts("frame", frame);
    std::printf("peer: our main-thread work (update + draw list + queueing) = %.3g ms\n",
                frame.Ours());
    std::printf("peer: whole frame with the GPU's finish = %.3g ms\n", frame.Whole());
    std::printf("peer: screen renderer's offscreen draw + read-back (screenshots) = %.3g ms\n",
                syncCaptureMs);
    std::printf("peer: worker's software drawing of a 1080x1920 capture = %.3g ms\n",
                Bench::Captures().LastRasterMs());
    std::printf("peer: software drawing of that capture alone = %.3g ms\n", rasterAloneMs);
    std::printf(
        "peer: longest whole frame (paced at 60 Hz) of all plain windows = %.3g ms, of all capture "
        "windows = %.3g ms, over %d captures\n",
        capture.longestPlainMs, capture.longestCaptureMs, capture.shots);
    Bench::PrintGoal("whole main-thread frame (with flush and present) at 1,000 sprites",
                     frame.MainThread(), "ms", "<", 4);
    Bench::PrintGoal("main-thread cost of a 1080x1920 capture (its frame over a plain one, median)",
                     capture.extraMs, "ms", "<", 8);
    Bench::PrintGoal("PNG encode of a 1080x1920 capture (one core)", g_encodeMs, "ms", "<", 50);
    Bench::PrintGoal(
        "longest whole frame during a capture over the longest of as many plain frames after it "
        "(median of captures)",
        capture.medianExcessMs, "ms", "<=", 5);
    w.display.reset();
    w.engine.reset();
    Bench::PrintPeakMemoryGoal();
    return 0;
}
