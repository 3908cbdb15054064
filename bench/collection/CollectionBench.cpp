// Opening the collection with 500 captured pictures (1080×1920 PNGs as the capture writes them),
// on the offscreen renderer at 1080×1920 with the game's picture loader (two workers): every
// frame timed whole from the tap that opens it until the list has faded in, the time until the
// list shows, the process's peak memory, and the cost of decoding one picture at its cell's size
// on one thread (beside the full-size decode the collection no longer does).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchSupport.h"
#include "data/DataMain.h"
#include "framework/SceneTransitionHelper.h"
#include "home/HomeManager.h"
#include "home/HomeScene.h"
#include "home/PopupCollection.h"
#include "platform/ImageLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlImageLoader.h"

namespace {

using namespace Platform;

// The goal lines at the end of main spell out 500 in their text, so a change here needs those
// strings changed too.
constexpr int kPictures = 500;
constexpr float kFrame = 1.0f / 60.0f;

// A picture like a captured cake: soft bands of colour with some detail, so it compresses like one.
std::vector<std::uint8_t> CakeLikePng() {
    PixelImage img;
    img.width = 1080;
    img.height = 1920;
    // Four bytes a pixel, 8,294,400 in all; the cast makes the multiplication run in size_t.
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            auto* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            // Red is a checkerboard of 40 x 60 pixel tiles alternating between 200 and 250: x = 0,
            // y = 0 gives 200 and x = 40, y = 0 gives 250.
            p[0] = static_cast<std::uint8_t>(200 + 50 * ((x / 40 + y / 60) % 2));
            // The detail that keeps the bands from compressing to almost nothing: green climbs by
            // 7 a column and 3 a row and wraps at 90, staying within 150 to 239. Blue below peaks
            // at 249, so no channel overflows its byte.
            p[1] = static_cast<std::uint8_t>(150 + (x * 7 + y * 3) % 90);
            p[2] = static_cast<std::uint8_t>(180 + (y / 8) % 70);
            p[3] = 255;
        }
    std::vector<std::uint8_t> bytes;
    Sdl::PngCodec::Encode(img, bytes);
    return bytes;
}

void BM_DecodeAtCellSize(benchmark::State& state) {
    // Reads a file that main writes, so this benchmark may run only after the loop that stores the
    // pictures.
    std::string path = Files::DataPath("pictures/cake-0.png");
    for (auto _ : state) benchmark::DoNotOptimize(Sdl::SdlImageLoader::Decode(path, 400, 250));
}

void BM_DecodeFullSize(benchmark::State& state) {
    std::string path = Files::DataPath("pictures/cake-0.png");
    for (auto _ : state) benchmark::DoNotOptimize(Sdl::SdlImageLoader::Decode(path, 0, 0));
}

}  // namespace

int main(int argc, char** argv) {
    Bench::DrawingWorld w;
    Bench::OpenDrawingWorld(w, "cakeday-bench-collection", ELogLevel::Warning);
    std::vector<std::uint8_t> png = CakeLikePng();
    for (int i = 0; i < kPictures; ++i) {
        std::string relative = "pictures/cake-" + std::to_string(i) + ".png";
        // Each picture gets its own file, though the bytes are the same, and is on disk before its
        // path enters the list. The list holds the relative path; DataPath is applied only for
        // file access.
        Files::WriteAtomic(Files::DataPath(relative), png.data(), png.size());
        Game::DataMain::AddToScreenshotList(relative);
    }
    std::printf("%d pictures of %.0f KB each\n", kPictures, png.size() / 1024.0);

    // Registered here instead of at namespace scope; it has to happen before
    // RunSpecifiedBenchmarks, which runs what is registered by then.
    BENCHMARK(BM_DecodeAtCellSize)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_DecodeFullSize)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Timed again by hand, because the library prints its own results and the report line below
    // needs the number.
    double decodeMs = Bench::MeanMs(
        [] {
            benchmark::DoNotOptimize(
                Sdl::SdlImageLoader::Decode(Files::DataPath("pictures/cake-0.png"), 400, 250));
        },
        10);

    // Installed before the home scene starts, and replaced by null only after the engine is gone.
    ImageLoader::Install(std::make_unique<Sdl::SdlImageLoader>(2));
    Game::RegisterHomeScene();
    PFramework::SceneTransitionHelper::InstallStartupHook();
    w.engine->Start(Game::kHomeSceneIndex);
    for (int i = 0; i < 120; ++i) Bench::TimedFrame(w, kFrame);  // the home screen settles

    // Taken before the tap because the peak never falls: the difference from the final reading is
    // what opening the collection added.
    double before = Bench::PeakMemoryMb();
    auto opened = std::chrono::steady_clock::now();
    w.engine->GetWorld().Find("HomeManager")->GetComponent<Game::HomeManager>()->OpenGallary();
    std::vector<double> frames;
    Game::PopupCollection* popup = nullptr;
    double shownAt = -1;
    int after = 0;
    // Stops after 20 frames counted from the one in which the popup reports itself loaded, so the
    // fade-in is timed too, or after 120 seconds if that never happens; `shownAt` then stays -1.
    while (after < 20 && Bench::MsSince(opened) < 120000) {
        // Keeps the main thread's share of each frame, not the whole frame. OpenGallary ran before
        // the first of these, so its own cost counts towards `shownAt` but towards no frame.
        frames.push_back(Bench::TimedFrame(w, kFrame).MainThread());
        if (!popup) popup = w.engine->GetWorld().FindObjectOfType<Game::PopupCollection>();
        if (popup && popup->Loaded() && shownAt < 0) shownAt = Bench::MsSince(opened);
        if (shownAt >= 0) ++after;
    }
    // The loop above has run at least once, so there is an element to dereference.
    double longest = *std::max_element(frames.begin(), frames.end());
    double thumbBytes = 0;
    if (popup)
        for (auto& entry : popup->_data)
            if (entry && entry->Sprite() && entry->Sprite()->texture.pixels)
                thumbBytes += static_cast<double>(entry->Sprite()->texture.pixels->rgba.size());
    std::printf("report: the listed thumbnails hold %.0f MB of pixels; %d row views live\n",
                thumbBytes / 1048576.0,
                popup && popup->scroller ? popup->scroller->ActiveRowCount() : 0);
    std::printf("%zu frames from the tap to the list faded in; %zu pictures listed\n",
                frames.size(), popup ? popup->_data.size() : 0);
    Bench::PrintGoal("longest main-thread frame while 500 pictures load", longest, "ms", "<=", 33);
    std::printf(
        "report: time from the tap until the list shows = %.0f ms (1 s of it the popup's "
        "own delay)\n",
        shownAt);
    std::printf(
        "report: decode of one 1080x1920 picture at its cell's size = %.1f ms on one "
        "thread\n",
        decodeMs);
    std::printf("report: peak memory before opening the collection = %.0f MB\n", before);
    Bench::PrintGoal("peak memory with 500 pictures listed", Bench::PeakMemoryMb(), "MB",
                     "<=", 300);
    w.engine.reset();
    w.display.reset();
    ImageLoader::Install(nullptr);
    return 0;
}
