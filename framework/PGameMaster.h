// The lifecycle hub: a process-wide component that turns the platform's app-pause, app-quit and
// active-scene-changed notifications into four framework notifications, which every live data
// block subscribes to. Setup() makes it (and applies the saved vibration switch) before the
// first scene loads; InstallStartupHook() arranges for that on every engine start.
#pragma once

#include "framework/CallbackList.h"
#include "platform/engine/Component.h"

namespace Platform {
class Engine;
}

namespace PFramework {

class PGameMaster : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "PFramework.PGameMaster";

    // Registers Setup as an engine start-up hook, once per game. Call it before the engine
    // starts (not from inside another start-up hook).
    static void InstallStartupHook();
    // Makes the persistent "PFramework.PGameMaster" object on the current engine (once per
    // engine), then copies the saved vibration switch into the vibration facility and keeps it
    // following later changes.
    static void Setup();

    // Asks every live block to delete its file and drop its instance. For tools and debugging.
    static void ClearData();

    static void AddOnGamePaused(const Callback<bool>& cb) {
        NoteListeners();
        _onGamePaused.Add(cb);
    }
    static void RemoveOnGamePaused(const Callback<bool>& cb) { _onGamePaused.Remove(cb); }
    static void AddOnGameQuit(const Callback<>& cb) {
        NoteListeners();
        _onGameQuit.Add(cb);
    }
    static void RemoveOnGameQuit(const Callback<>& cb) { _onGameQuit.Remove(cb); }
    static void AddOnClearData(const Callback<>& cb) {
        NoteListeners();
        _onClearData.Add(cb);
    }
    static void RemoveOnClearData(const Callback<>& cb) { _onClearData.Remove(cb); }
    static void AddOnSceneChanged(const Callback<>& cb) {
        NoteListeners();
        _onSceneChanged.Add(cb);
    }
    static void RemoveOnSceneChanged(const Callback<>& cb) { _onSceneChanged.Remove(cb); }

    static size_t GamePausedCount() { return _onGamePaused.Count(); }
    static size_t SceneChangedCount() { return _onSceneChanged.Count(); }

    // Forgets every subscription (the test harness, directly or through ProcessState).
    static void ResetNotifications();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandlePause(bool paused);
    void HandleQuit();
    void HandleSceneChanged();
    static void ApplyVibration(bool enabled);
    // The listeners belong to one game: a later game in the process starts without them.
    static void NoteListeners();

    Platform::Engine* _engine = nullptr;
    int _pauseConnection = 0;
    int _quitConnection = 0;
    int _sceneConnection = 0;

    static inline CallbackList<bool> _onGamePaused;
    static inline CallbackList<> _onGameQuit;
    static inline CallbackList<> _onClearData;
    static inline CallbackList<> _onSceneChanged;
};

}  // namespace PFramework
