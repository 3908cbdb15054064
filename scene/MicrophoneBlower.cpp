// The detector is made for the rate the microphone opened at.
#include "scene/MicrophoneBlower.h"

#include "framework/Messenger.h"
#include "platform/Microphone.h"
#include "platform/engine/Log.h"
#include "scene/AgeManager.h"

namespace Game {

// State changes open and close the microphone, and in between each block of samples goes through
// OnSamples to the breath detector. _listening and _detector are set and cleared as a pair.
void MicrophoneBlower::AddListener() {
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &MicrophoneBlower::OnChangeGameState));
}

void MicrophoneBlower::RemoveListener() {
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &MicrophoneBlower::OnChangeGameState));
}

void MicrophoneBlower::OnDestroy() {
    MessengerBehaviour::OnDestroy();
    StopListening();
}

void MicrophoneBlower::OnChangeGameState(EIngameState state) {
    if (state == EIngameState::LightOff)
        Listen();
    else
        StopListening();
}

void MicrophoneBlower::Listen() {
    if (!enabled || _listening) return;
    // The callback holds this object's address, so the microphone must be closed before the object
    // goes, which OnDestroy sees to. If opening fails, _listening stays false and the next
    // LightOff tries again.
    if (!Platform::Microphone::Open(
            [this](const float* samples, int count) { OnSamples(samples, count); }))
        return;
    _detector = std::make_unique<BreathDetector>(Platform::Microphone::SampleRate(), settings);
    _listening = true;
}

void MicrophoneBlower::StopListening() {
    if (!_listening) return;
    // Cleared before Close, so a block delivered while closing is dropped by OnSamples.
    _listening = false;
    Platform::Microphone::Close();
    _detector.reset();
}

void MicrophoneBlower::OnSamples(const float* samples, int count) {
    if (!_listening || !_detector || !_detector->Feed(samples, count)) return;
    ++_breaths;
    Platform::Log::Info("microphone: a breath blows the candles out");
    // Listening goes on after a breath, so another one in the same LightOff counts again.
    if (ageManager) ageManager->BlowOutBurning();
}

}  // namespace Game
