// Delivery in the input phase, so a breath heard this frame acts in this frame's updates.
#include "platform/engine/FramedMicrophone.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Platform {

FramedMicrophone::~FramedMicrophone() {
    // The backend's own Stop cannot be called from here (it is already gone); backends close
    // themselves in their destructors. This only drops the hook.
    Detach();
}

bool FramedMicrophone::Open(MicrophoneSamples onSamples) {
    _onSamples = std::move(onSamples);
    if (_open) return true;
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Warning("microphone: no engine is running; not recording");
        return false;
    }
    if (!Start()) return false;
    _open = true;
    _engine = engine;
    _hook = engine->AddPhaseHook(EFramePhase::Input,
                                 [this](float, float unscaledDt) { Deliver(unscaledDt); });
    return true;
}

void FramedMicrophone::Close() {
    if (!_open) return;
    _open = false;
    Stop();
    Detach();
    _onSamples = {};
}

void FramedMicrophone::Detach() {
    // The engine may already be gone (a test's engine dies before its services).
    if (_engine && _hook >= 0 && Engine::TryCurrent() == _engine) _engine->RemovePhaseHook(_hook);
    _engine = nullptr;
    _hook = -1;
}

void FramedMicrophone::Deliver(float unscaledDt) {
    if (!_open) return;
    _block.clear();
    Pull(unscaledDt, _block);
    if (!_block.empty() && _onSamples) {
        // A copy of the receiver: it may close the microphone while it runs.
        MicrophoneSamples receiver = _onSamples;
        receiver(_block.data(), static_cast<int>(_block.size()));
    }
}

}  // namespace Platform
