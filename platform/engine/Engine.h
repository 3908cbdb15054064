// The game loop. One engine exists at a time (Engine::Current()); it owns the world, the scenes
// and the scheduler, and runs every frame in this order:
//   input -> Start of new components -> fixed steps (FixedUpdate, fixed tweens) -> Update ->
//   timers and routines -> tweens (normal) -> LateUpdate -> tweens (late) -> render ->
//   end-of-frame waits -> deferred destroys -> pending scene loads.
// Backends (input, renderer, audio, tweens) plug into the phases with AddPhaseHook.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Signal.h"
#include "platform/engine/World.h"

namespace Platform {

enum class EFramePhase { Input, FixedStep, Tweens, LateTweens, Render, EndOfFrame, Count };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; it is a programming error to ask when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    // Start-up hooks run once per engine, in registration order, before the first scene loads.
    // This one stays for the rest of the process.
    static void AddStartupHook(std::function<void()> hook);
    // A game's own set-up (its persistent managers, the cover): added once per key, and dropped
    // by ProcessState::ResetAll, so a later game in the process installs what it needs again.
    // True when it was added.
    static bool AddStartupHookOnce(const void* key, std::function<void()> hook);

    World& GetWorld() { return _world; }
    SceneManager& Scenes() { return _scenes; }
    Scheduler& GetScheduler() { return _scheduler; }

    // Runs the start-up hooks, then loads the scene (single) at once.
    void Start(int firstSceneIndex);
    bool Started() const { return _started; }

    // One frame of the given real duration in seconds.
    void Tick(float unscaledDt);

    // Called with (scaledDt, unscaledDt) during the given phase of every frame.
    int AddPhaseHook(EFramePhase phase, std::function<void(float, float)> hook);
    // The same, unless a hook with this key is already on this engine; true when it was added.
    // A process-wide service calls it whenever it is used, to attach itself once to whichever
    // engine is running (a new engine has no hooks, so it is attached afresh).
    bool AddPhaseHookOnce(const void* key, EFramePhase phase,
                          std::function<void(float, float)> hook);
    void RemovePhaseHook(int id);

    // App lifecycle, as the window or device reports it. Each is delivered to every active
    // component and raised on the matching signal.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool ApplicationPaused() const { return _paused; }
    // Asks the loop to end after this frame; Quit() delivers the quit notification once. A stop
    // signal (StopSignal) counts as a request.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const;
    void Quit();

    Signal<bool> applicationPause;
    Signal<bool> applicationFocus;
    Signal<> applicationQuit;

private:
    void RunHooks(EFramePhase phase, float dt, float udt);

    Scheduler _scheduler;
    World _world{_scheduler};
    SceneManager _scenes{_world};
    struct Hook {
        int id;
        EFramePhase phase;
        std::function<void(float, float)> fn;
        const void* key = nullptr;
    };
    std::vector<Hook> _hooks;
    int _nextHook = 0;
    double _fixedAccumulator = 0;
    bool _started = false;
    bool _paused = false;
    bool _quitRequested = false;
    bool _quitDelivered = false;
};

}  // namespace Platform
