// The lifecycle hub's wiring to the engine's signals.
#include "framework/PGameMaster.h"

#include "framework/PDataSettings.h"
#include "platform/Vibration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"

namespace PFramework {

// Relays engine signals to static listener lists. The start-up hook runs Setup, which ensures that
// a hub component exists; its Awake connects to pause, quit and scene change, and the handlers
// pass each signal on. The lists are static, so data blocks can subscribe without a hub object.
// ClearData has no engine signal behind it and is raised by a direct call.
void PGameMaster::InstallStartupHook() {
    // The address of the key identifies the hook, not its value, so repeated calls present the
    // same key.
    static const int key = 0;
    Platform::Engine::AddStartupHookOnce(&key, &PGameMaster::Setup);
}

void PGameMaster::Setup() {
    Platform::Engine& engine = Platform::Engine::Current();
    // A hub already in the world is kept, since a second one would relay each signal twice.
    if (!engine.GetWorld().FindObjectOfType<PGameMaster>(true)) {
        Platform::SceneObject::Create(FullTypeName).AddComponent<PGameMaster>();
    }
    // The first access to the settings block, so it is read here, before any scene.
    Platform::Vibration::SetEnabled(PDataSettings::VibrationEnabled());
    // Setup can run again while the settings block is still alive. Removing the listener before
    // adding it leaves one copy; on the first run there is nothing to remove.
    Callback<bool> follow(&PGameMaster::ApplyVibration);
    PDataSettings::VibrationEnabledData().OnDataChanged -= follow;  // once per process
    PDataSettings::VibrationEnabledData().OnDataChanged += follow;
}

void PGameMaster::ApplyVibration(bool enabled) {
    Platform::Vibration::SetEnabled(enabled);
}

void PGameMaster::ClearData() {
    _onClearData.Invoke();
}

void PGameMaster::NoteListeners() {
    Platform::ProcessState::Note(&PGameMaster::ResetNotifications);
}

void PGameMaster::ResetNotifications() {
    _onGamePaused.Clear();
    _onGameQuit.Clear();
    _onClearData.Clear();
    _onSceneChanged.Clear();
}

void PGameMaster::Awake() {
    _engine = &Platform::Engine::Current();
    // The hub has to outlive scene loads, or its connections would end with the scene it was made
    // in.
    _engine->GetWorld().DontDestroyOnLoad(GetObject());
    _pauseConnection = _engine->applicationPause.Connect([this](bool p) { HandlePause(p); });
    _quitConnection = _engine->applicationQuit.Connect([this] { HandleQuit(); });
    _sceneConnection = _engine->Scenes().activeSceneChanged.Connect(
        [this](Platform::Scene, Platform::Scene) { HandleSceneChanged(); });
}

// A null _engine means Awake has not run, so the connection ids were never assigned.
void PGameMaster::OnDestroy() {
    // While the engine itself is being torn down its signals go with it.
    if (!_engine || Platform::Engine::TryCurrent() != _engine) return;
    _engine->applicationPause.Disconnect(_pauseConnection);
    _engine->applicationQuit.Disconnect(_quitConnection);
    _engine->Scenes().activeSceneChanged.Disconnect(_sceneConnection);
}

// Resuming is passed on too, as false; the data blocks save only on true.
void PGameMaster::HandlePause(bool paused) {
    _onGamePaused.Invoke(paused);
}

void PGameMaster::HandleQuit() {
    _onGameQuit.Invoke();
}

void PGameMaster::HandleSceneChanged() {
    _onSceneChanged.Invoke();
}

}  // namespace PFramework
