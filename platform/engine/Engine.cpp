// The frame loop.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Random.h"
#include "platform/engine/StopSignal.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/DOTween.h"

namespace Platform {

namespace {
// Building an engine makes it the current one, resets time and tweens, which live outside it, and
// adds the audio hook. Start runs the start-up hooks and loads the first scene; from then on Tick
// leads each frame through the world, scheduler, tweens and phase hooks. Start-up hooks are kept
// for the process, phase hooks for one engine. Quitting only sets flags and notifies, so whoever
// calls Tick has to ask QuitRequested.
Engine* g_current = nullptr;
struct StartupHook {
    const void* key;  // none for the hooks that stay for the process
    std::function<void()> run;
};
std::vector<StartupHook>& StartupHooks() {
    // Built on first use, so a hook can be registered even during static initialization, before
    // main.
    static std::vector<StartupHook> hooks;
    return hooks;
}
void DropKeyedStartupHooks() {
    std::erase_if(StartupHooks(), [](const StartupHook& hook) { return hook.key != nullptr; });
}
}  // namespace

Engine::Engine() {
    assert(!g_current && "only one engine at a time");
    g_current = this;
    Time::Reset();
    Random::SeedFromSystem();
    DOTween::Clear();
    DOTween::SetLogHandler(&Log::Warning);
    // The installed audio backend moves playback on once every frame has been drawn.
    AddPhaseHook(EFramePhase::EndOfFrame,
                 [](float, float unscaledDt) { Audio::Update(unscaledDt); });
}

Engine::~Engine() {
    DOTween::Clear();
    // Hooks are released while Current still works. The world, scenes and scheduler are members
    // and are destroyed after this body, when Current would assert.
    _hooks.clear();
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

void Engine::AddStartupHook(std::function<void()> hook) {
    StartupHooks().push_back({nullptr, std::move(hook)});
}

bool Engine::AddStartupHookOnce(const void* key, std::function<void()> hook) {
    auto& hooks = StartupHooks();
    if (std::any_of(hooks.begin(), hooks.end(), [&](auto& h) { return h.key == key; }))
        return false;
    ProcessState::Note(&DropKeyedStartupHooks);
    hooks.push_back({key, std::move(hook)});
    return true;
}

void Engine::Start(int firstSceneIndex) {
    if (_started) return;
    // Set before the hooks run, so a hook that calls Start does not start the engine again.
    _started = true;
    // A copy: a hook may add another (it runs from the next engine on).
    std::vector<StartupHook> hooks = StartupHooks();
    for (auto& hook : hooks) hook.run();
    _scenes.LoadSceneNow(firstSceneIndex, LoadSceneMode::Single);
}

int Engine::AddPhaseHook(EFramePhase phase, std::function<void(float, float)> hook) {
    int id = ++_nextHook;
    _hooks.push_back({id, phase, std::move(hook)});
    return id;
}

bool Engine::AddPhaseHookOnce(const void* key, EFramePhase phase,
                              std::function<void(float, float)> hook) {
    // The key must not be null: hooks from AddPhaseHook, such as the constructor's audio hook, are
    // stored with a null key and would match.
    for (auto& h : _hooks)
        if (h.key == key) return false;
    _hooks.push_back({++_nextHook, phase, std::move(hook), key});
    return true;
}

void Engine::RemovePhaseHook(int id) {
    std::erase_if(_hooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(EFramePhase phase, float dt, float udt) {
    for (size_t i = 0; i < _hooks.size(); ++i)
        if (_hooks[i].phase == phase) {
            // Called through a copy, because the hook may add or remove hooks and so move or
            // destroy the stored function. The size is read again each round, so a hook added for
            // this phase still runs in this pass.
            auto fn = _hooks[i].fn;
            fn(dt, udt);
        }
}

void Engine::Tick(float unscaledDt) {
    Time::BeginFrame(unscaledDt);
    float dt = Time::DeltaTime();
    RunHooks(EFramePhase::Input, dt, unscaledDt);
    _world.RunStarts();

    // Time left over carries to the next frame: with a fixed step of 0.02, a frame of 0.05 runs
    // two steps and keeps 0.01. The small tolerance below lets a step run when rounding leaves the
    // sum just short of it.
    _fixedAccumulator += dt;
    float fixedDt = Time::FixedDeltaTime();
    // A stop signal ends the catching-up at once: the frame finishes and the loop sees the quit.
    while (_fixedAccumulator + 1e-7 >= fixedDt && !StopSignal::Requested()) {
        _fixedAccumulator -= fixedDt;
        Time::SetFixedStep(true);
        _world.RunFixedUpdate();
        DOTween::Update(UpdateType::Fixed, fixedDt, fixedDt);
        RunHooks(EFramePhase::FixedStep, fixedDt, fixedDt);
        Time::SetFixedStep(false);
    }

    _world.RunUpdate();
    _scheduler.Tick();
    DOTween::Update(UpdateType::Normal, dt, unscaledDt);
    RunHooks(EFramePhase::Tweens, dt, unscaledDt);
    _world.RunLateUpdate();
    DOTween::Update(UpdateType::Late, dt, unscaledDt);
    RunHooks(EFramePhase::LateTweens, dt, unscaledDt);
    RunHooks(EFramePhase::Render, dt, unscaledDt);
    _scheduler.TickEndOfFrame();
    RunHooks(EFramePhase::EndOfFrame, dt, unscaledDt);
    _world.FlushDestroys();
    // Loads come last, once the frame's walks over components are finished, so a scene is not
    // replaced in the middle of one.
    _scenes.ProcessPending();
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == _paused) return;
    // Stored before delivery, so handlers that ask ApplicationPaused see the new state.
    _paused = paused;
    _world.DeliverPause(paused);
    applicationPause.Raise(paused);
}

void Engine::SetApplicationFocus(bool focused) {
    // No focus state is kept, so unlike pausing, a repeated report is delivered again.
    _world.DeliverFocus(focused);
    applicationFocus.Raise(focused);
}

bool Engine::QuitRequested() const {
    return _quitRequested || StopSignal::Requested();
}

void Engine::Quit() {
    _quitRequested = true;
    if (_quitDelivered) return;
    // Set before delivery, so a component that calls Quit from its quit hook returns at once
    // instead of notifying everyone again.
    _quitDelivered = true;
    _world.DeliverQuit();
    applicationQuit.Raise();
}

}  // namespace Platform
