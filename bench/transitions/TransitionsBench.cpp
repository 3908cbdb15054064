// Changing scene behind the cover and opening popups, on the offscreen renderer at 1080x1920.
//  - Round trips from the decoration scene to a light second scene (a stand-in for the home
//    screen at its build index, which uncovers itself when it starts) and back, every frame timed
//    whole (Bench::TimedFrame): the longest main-thread frame once every picture has been
//    decoded (the first, cold trip is reported beside it), and the time to build the decoration
//    scene (its builder and every component waking) with its first frame.
//  - The settings popup opened, shown, closed and gone 1,000 times in the decoration scene: the
//    objects, tweens, bus listeners and setting listeners left behind, and the main-thread cost
//    of one open and close beyond the same frames without a popup.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchSupport.h"
#include "data/GameStatic.h"
#include "framework/ESceneName.h"
#include "framework/Messenger.h"
#include "framework/PDataSettings.h"
#include "framework/PopupHelper.h"
#include "framework/SceneTransitionHelper.h"
#include "home/GamePopupTemplates.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/tween/DOTween.h"
#include "scene/GameManager.h"
#include "scene/IngameScene.h"
#include "tools/IngameToolsUI.h"

namespace {

using namespace Platform;
using PFramework::ESceneName;
using PFramework::SceneTransitionHelper;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRoundTrips = 6;
constexpr int kPopupCycles = 1000;

// The second scene: a camera, a full-screen picture on a canvas, and the cover opened on start.
class UncoverOnStart : public Component {
protected:
    void Start() override {
        if (auto* cover = SceneTransitionHelper::Instance()) cover->GoOut(nullptr);
    }
};

void BuildOtherScene() {
    auto& camera = SceneObject::Create("Main Camera");
    camera.SetTag(Camera::kMainCameraTag);
    camera.GetNode().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>().SetOrthographicSize(10);
    auto& canvas = SceneObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    auto& picture = SceneObject::CreateUI("Picture", &canvas.GetNode());
    picture.GetRectNode()->SetAnchors({0, 0}, {1, 1});
    picture.GetRectNode()->SetSizeDelta({0, 0});
    picture.AddComponent<Image>().SetSprite("art/bg/bg_02.png");
    SceneObject::Create("Uncover").AddComponent<UncoverOnStart>();
}

Bench::DrawingWorld& TheWorld() {
    static Bench::DrawingWorld w = [] {
        Bench::DrawingWorld made;
        Bench::OpenDrawingWorld(made, "cakeday-bench-transitions", ELogLevel::Error);
        Game::RegisterIngameScene(Game::BuildIngameToolsUI);
        Game::RegisterGamePopupTemplates();
        SceneManager::Register(static_cast<int>(ESceneName::Home), "Home", BuildOtherScene);
        SceneTransitionHelper::InstallStartupHook();
        Game::GameStatic::SetChoiseCakeID(3);
        made.engine->Start(Game::kIngameSceneIndex);
        for (int i = 0; i < 90; ++i) made.engine->Tick(kFrame);
        return made;
    }();
    return w;
}

bool Loaded(Bench::DrawingWorld& w, ESceneName scene) {
    return w.engine->Scenes().GetActiveScene().buildIndex == static_cast<int>(scene);
}

// Goes to `scene` behind the cover and runs frames until the cover has opened again; returns
// each frame's main-thread milliseconds.
std::vector<double> ChangeScene(Bench::DrawingWorld& w, ESceneName scene) {
    std::vector<double> frames;
    SceneTransitionHelper::GoInAndLoad(scene);
    auto* cover = SceneTransitionHelper::Instance();
    bool changed = false;
    for (int i = 0; i < 600 && !changed; ++i) {
        frames.push_back(Bench::TimedFrame(w, kFrame).MainThread());
        changed = Loaded(w, scene) && cover && !cover->IsGoingIn() && !cover->canvas->Enabled();
    }
    if (!changed) {
        std::fprintf(stderr, "the change to scene %d did not end in 600 frames\n",
                     static_cast<int>(scene));
        std::exit(1);
    }
    return frames;
}

// Frames until the cover is open and has been for a second: a scene built just before still
// opens the cover when it is ready, and an opening that interrupts a change drops the change.
void Settle(Bench::DrawingWorld& w) {
    auto* cover = SceneTransitionHelper::Instance();
    for (int open = 0, i = 0; open < 60 && i < 600; ++i) {
        w.engine->Tick(kFrame);
        open = cover && (cover->IsGoingIn() || cover->canvas->Enabled()) ? 0 : open + 1;
    }
}

void BM_BuildDecorationScene(benchmark::State& state) {
    Bench::DrawingWorld& w = TheWorld();
    for (auto _ : state)
        w.engine->Scenes().LoadSceneNow(Game::kIngameSceneIndex, LoadSceneMode::Single);
    for (int i = 0; i < 5; ++i) w.engine->Tick(kFrame);
}
BENCHMARK(BM_BuildDecorationScene)->Unit(benchmark::kMillisecond)->Iterations(20);

size_t BusListeners() {
    size_t n = 0;
    for (int e = 0; e < static_cast<int>(kGameEventCount); ++e)
        n += Messenger::ListenerCount(static_cast<GameEvent>(e));
    return n;
}

size_t SettingListeners() {
    return PFramework::PDataSettings::SoundEnabledData().OnDataChanged.Count() +
           PFramework::PDataSettings::MusicEnabledData().OnDataChanged.Count() +
           PFramework::PDataSettings::VibrationEnabledData().OnDataChanged.Count();
}

// Frames until the popup is shown, then a close and frames until it is gone.
int OpenAndClose(Bench::DrawingWorld& w) {
    auto* popup = PFramework::PopupHelper::Create(Game::kPopupSettingTemplate);
    if (!popup) {
        std::fprintf(stderr, "no settings popup\n");
        std::exit(1);
    }
    int frames = 0;
    while (!popup->CanvasGroup()->Interactable() && frames < 100) {
        w.engine->Tick(kFrame);
        ++frames;
    }
    popup->ForceClose();
    while (PFramework::PopupBehaviour::PopupCount() > 0 && frames < 200) {
        w.engine->Tick(kFrame);
        ++frames;
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Bench::DrawingWorld& w = TheWorld();
    Settle(w);  // after the decoration builds of the benchmarks above

    // Scene changes.
    std::vector<double> frames;
    double coldLongest = 0;
    for (int i = 0; i < kRoundTrips; ++i) {
        for (ESceneName scene : {ESceneName::Home, ESceneName::Ingame}) {
            std::vector<double> trip = ChangeScene(w, scene);
            // The first trip decodes every picture of both scenes for the first time (and the
            // software renderer compiles its clipped-drawing variant on the cover's first
            // frame), which happens once per launch; it is reported on its own.
            if (i == 0)
                coldLongest = std::max(coldLongest, *std::max_element(trip.begin(), trip.end()));
            else
                frames.insert(frames.end(), trip.begin(), trip.end());
        }
    }
    double longest = *std::max_element(frames.begin(), frames.end());
    std::vector<double> builds, buildsAlone;
    for (int i = 0; i < 10; ++i) {
        auto start = std::chrono::steady_clock::now();
        w.engine->Scenes().LoadSceneNow(Game::kIngameSceneIndex, LoadSceneMode::Single);
        double built = Bench::MsSince(start);
        builds.push_back(built + Bench::TimedFrame(w, kFrame).MainThread());
        buildsAlone.push_back(built);
        for (int f = 0; f < 40; ++f) w.engine->Tick(kFrame);
    }

    // Popups, without drawing: the popup's own cost, not the renderer's.
    w.display->SetRenderEveryFrame(false);
    for (int i = 0; i < 40; ++i) w.engine->Tick(kFrame);
    size_t objects = w.engine->GetWorld().Objects().size();
    int tweens = DOTween::TotalActiveTweens();
    size_t bus = BusListeners();
    size_t settings = SettingListeners();
    int cycleFrames = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPopupCycles; ++i) cycleFrames += OpenAndClose(w);
    double withPopups = Bench::MsSince(start);
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < cycleFrames; ++i) w.engine->Tick(kFrame);
    double idle = Bench::MsSince(start);
    w.engine->Tick(kFrame);
    long long leftObjects = static_cast<long long>(w.engine->GetWorld().Objects().size()) -
                            static_cast<long long>(objects);
    long long leftTweens = DOTween::TotalActiveTweens() - tweens;
    long long leftBus = static_cast<long long>(BusListeners()) - static_cast<long long>(bus);
    long long leftSettings =
        static_cast<long long>(SettingListeners()) - static_cast<long long>(settings);

    std::printf("peer: scene-change frames timed = %zu over %d round trips\n", frames.size(),
                kRoundTrips);
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    std::printf("peer: median scene-change frame = %.3g ms, 99th percentile = %.3g ms\n",
                Bench::Median(frames), sorted[sorted.size() * 99 / 100]);
    std::printf(
        "peer: longest frame of the first round trip (every picture decoded for the "
        "first time) = %.3g ms\n",
        coldLongest);
    std::printf("peer: decoration scene builder and waking alone = %.3g ms\n",
                Bench::Median(buildsAlone));
    std::printf("peer: popup cycles = %d, %d frames, %.3g ms with popups, %.3g ms idle\n",
                kPopupCycles, cycleFrames, withPopups, idle);
    std::printf(
        "peer: left behind: %lld objects, %lld tweens, %lld bus listeners, %lld setting "
        "listeners, %d popups\n",
        leftObjects, leftTweens, leftBus, leftSettings, PFramework::PopupBehaviour::PopupCount());
    Bench::PrintGoal("longest main-thread frame while changing scene behind the cover (warm)",
                     longest, "ms", "<=", 33);
    Bench::PrintGoal("time to build the decoration scene with its first frame",
                     Bench::Median(builds), "ms", "<=", 50);
    Bench::PrintGoal("objects, tweens and listeners left after 1,000 popups",
                     static_cast<double>(std::abs(leftObjects) + std::abs(leftTweens) +
                                         std::abs(leftBus) + std::abs(leftSettings)),
                     "", "==", 0);
    Bench::PrintGoal("main-thread time per popup open and close",
                     (withPopups - idle) / kPopupCycles, "ms", "<=", 1);
    w.display.reset();
    w.engine.reset();
    Bench::PrintPeakMemoryGoal();
    return 0;
}
