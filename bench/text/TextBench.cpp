// The greeting tools in the real decoration scene at 1080x1920 on the offscreen renderer:
// - re-laying the curved greeting of 40 characters as the bending component does after a change
//   (the text laid out again, every character bent, the quads handed back);
// - whole frames in which both greetings change every frame (as fast typing does: the straight
//   and the curved greeting, their previews and both bends) while 200 toppings stand on the
//   cake. The change is made inside the frame by a component, so it is timed with the frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/BenchDisplay.h"
#include "bench/BenchSupport.h"
#include "bench/BenchToppings.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/screen/Text.h"
#include "scene/GameManager.h"
#include "scene/IGTextItem.h"
#include "scene/IngameScene.h"
#include "tools/IngameToolsUI.h"
#include "tools/text/CurveTextMesh.h"
#include "tools/text/Text2Manager.h"

namespace {

using namespace Platform;
using Game::EIngameState;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kToppings = 200;
// Two greetings of 40 characters that differ, so each change lays the text out again.
const std::string kGreetings[] = {"Happy Birthday Mia! Joyeux anniversaire!",
                                  "Joyeux anniversaire Zoé, happy birthday!"};

// Types a new greeting into both fixed greetings every frame.
class GreetingTyper : public Component {
public:
    Game::Text2Manager* texts = nullptr;
    int frame = 0;

protected:
    void Update() override {
        if (!texts) return;
        const std::string& next = kGreetings[++frame % 2];
        texts->OnLinerValueChanged(next);
        texts->OnCurveValueChanged(next);
    }
};

struct BenchWorld : Bench::DrawingWorld {
    Game::GameManager* gm = nullptr;
    Game::Text2Manager* texts = nullptr;
    GreetingTyper* typer = nullptr;
};

BenchWorld& TheWorld() {
    static BenchWorld w = [] {
        BenchWorld made;
        made.gm = &Bench::OpenDecorationScene(made, "cakeday-bench-text");
        Bench::ChangeState(*made.gm, EIngameState::Topping);
        for (int i = 0; i < kToppings; ++i) Bench::PlaceSpreadTopping(*made.gm, i, 20, 10);
        Bench::ChangeState(*made.gm, EIngameState::Text);
        for (int i = 0; i < 30; ++i) made.engine->Tick(kFrame);  // the panel up, pictures loaded
        made.texts = made.engine->GetWorld().FindObjectOfType<Game::Text2Manager>();
        if (!made.texts || !made.texts->curveText) {
            std::fprintf(stderr, "the scene has no text panel\n");
            std::exit(1);
        }
        made.typer = &SceneObject::Create("Typer").AddComponent<GreetingTyper>();
        return made;
    }();
    return w;
}

// One re-lay of the curved greeting: the new text laid out, bent and handed back.
void Relay(Text& text, const Game::CurveTextMesh& bend, int i) {
    text.SetString(kGreetings[i % 2]);
    text.SetModifiedVertices(Game::CurveTextMesh::Bend(
        text.Characters(), text.Baseline(), text.Bounds(), bend.VertexCurve, -0.0085f * 40));
}

void BM_RelayCurvedGreeting(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    Text& text = *w.texts->curveText->txtContent;
    auto* bend = text.GetObject().GetComponent<Game::CurveTextMesh>();
    int i = 0;
    for (auto _ : state) Relay(text, *bend, ++i);
}
BENCHMARK(BM_RelayCurvedGreeting)->Unit(benchmark::kMicrosecond);

void BM_FrameBothGreetingsChanging(benchmark::State& state) {
    BenchWorld& w = TheWorld();
    w.typer->texts = w.texts;
    for (auto _ : state) {
        w.engine->Tick(kFrame);
        w.display->Renderer().Finish();
    }
    w.typer->texts = nullptr;
}
BENCHMARK(BM_FrameBothGreetingsChanging)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    BenchWorld& w = TheWorld();
    Text& text = *w.texts->curveText->txtContent;
    auto* bend = text.GetObject().GetComponent<Game::CurveTextMesh>();
    int i = 0;
    double relayMs = Bench::MeanMs([&] { Relay(text, *bend, ++i); }, 2000);
    w.typer->texts = w.texts;
    Bench::MedianFrame(w, kFrame, 30);  // settle
    Bench::FrameParts frame = Bench::MedianFrame(w, kFrame, 240);
    w.typer->texts = nullptr;
    std::printf(
        "peer: placed toppings = %zu, curved greeting characters = %d, greetings typed = %d\n",
        w.gm->ListToppingOnScene().size(), text.CharacterCount(), w.typer->frame);
    std::printf("peer: renderer = %s\n", w.display->DriverName().c_str());
    Bench::PrintFrameParts("frame with both greetings changing every frame", frame);
    std::printf("peer: whole frame with the GPU's finish = %.3g ms\n", frame.Whole());
    Bench::PrintGoal("re-laying a curved greeting of 40 characters", relayMs, "ms", "<=", 0.1);
    Bench::PrintGoal(
        "main-thread frame (update + draw list + queueing + flush + present) with both greetings "
        "changing every frame and 200 placed toppings",
        frame.MainThread(), "ms", "<=", 4);
    w.display.reset();
    w.engine.reset();
    Bench::PrintPeakMemoryGoal();
    return 0;
}
