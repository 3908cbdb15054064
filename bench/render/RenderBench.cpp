// Frame and capture costs of a decoration-like scene on the offscreen renderer: 1,000 sprites
// over a cake and 50 interface controls. Measures the main thread's time per frame (update and
// draw submission), the main-thread cost of a 1080×1920 capture (its draw list and picture
// copies; a worker draws it), the encode time of that picture on one core, and the longest
// frame while a capture is drawn and encoded.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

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

double g_frameMs = 0, g_captureMs = 0, g_encodeMs = 0, g_maxFrameDuringEncodeMs = 0;

// A frame: update, then build and submit the draw list and present (the render hook). The
// software GPU then finishes the frame outside the timing, as a GPU does within a frame period;
// otherwise its queue would grow without bound and the numbers would mean nothing.
void BM_Frame(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    for (auto _ : state) {
        w.engine->Tick(kFrame);
        state.PauseTiming();
        w.display->Renderer().Finish();
        state.ResumeTiming();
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

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One frame as the main thread spends it (wall and its own CPU time), the GPU finished after.
struct FrameCost {
    double wallMs, cpuMs;
};
FrameCost TimedFrame(BenchWorld& w) {
    double cpu = ThreadCpuMs();
    auto start = std::chrono::steady_clock::now();
    w.engine->Tick(kFrame);
    FrameCost cost{MsSince(start), ThreadCpuMs() - cpu};
    w.display->Renderer().Finish();
    return cost;
}

// Captures while the game runs: the main-thread cost of the frame that starts the capture
// (over a plain frame), and the longest frame while the worker then draws, encodes and writes
// it.
void CaptureWhileRunning(BenchWorld& w, double& worstFrameMs, double& captureMs) {
    worstFrameMs = 0;
    double total = 0;
    const int shots = 8;
    for (int shot = 0; shot < shots; ++shot) {
        double plain = TimedFrame(w).wallMs;
        Capture::CaptureCamera(*Camera::Main(), 1080, 1920,
                               "bench/capture" + std::to_string(shot) + ".png");
        total += TimedFrame(w).wallMs - plain;  // the frame that builds the capture's list
        for (int i = 0; i < 1000 && Capture::Pending() > 0; ++i) {
            worstFrameMs = std::max(worstFrameMs, TimedFrame(w).wallMs);
            if (Capture::Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    captureMs = total / shots;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The goal figures, measured again here so each line stands on its own.
    BenchWorld& w = TheWorld();
    w.display->Renderer().Finish();
    double frameWall = 0, frameCpu = 0;
    const int frames = 240;
    for (int i = 0; i < frames; ++i) {
        FrameCost c = TimedFrame(w);
        frameWall += c.wallMs;
        frameCpu += c.cpuMs;
    }
    g_frameMs = frameCpu / frames;
    double rasterMs = MeanMs(
        [&] {
            w.engine->Tick(kFrame);
            w.display->Renderer().Finish();
        },
        60);

    DrawList list;
    PixelImage pixels;
    SceneDrawer::BuildCamera(list, *Camera::Main(), {1080, 1920});
    w.display->Renderer().RenderToPixels(list, pixels);
    std::vector<std::uint8_t> png;
    g_encodeMs = MeanMs([&] { Sdl::PngCodec::Encode(pixels, png); }, 10);
    CaptureWhileRunning(w, g_maxFrameDuringEncodeMs, g_captureMs);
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
    std::printf("peer: main-thread wall time per frame (GPU idle at start) = %.3g ms\n",
                frameWall / frames);
    std::printf("peer: frame including the software GPU's rasterisation = %.3g ms\n", rasterMs);
    std::printf("peer: screen renderer's offscreen draw + read-back (screenshots) = %.3g ms\n",
                syncCaptureMs);
    std::printf("peer: worker's software drawing of a 1080x1920 capture = %.3g ms\n",
                w.display->Captures().LastRasterMs());
    std::printf("peer: software drawing of that capture alone = %.3g ms\n", rasterAloneMs);
    Bench::PrintGoal("main-thread CPU per frame (update + draw submission) at 1,000 sprites",
                     g_frameMs, "ms", "<", 4);
    Bench::PrintGoal("main-thread cost of a 1080x1920 capture", g_captureMs, "ms", "<", 8);
    Bench::PrintGoal("PNG encode of a 1080x1920 capture (one core)", g_encodeMs, "ms", "<", 50);
    Bench::PrintGoal("longest frame while a capture encodes", g_maxFrameDuringEncodeMs, "ms",
                     "<=", 33);
    w.display.reset();
    w.engine.reset();
    return 0;
}
