// Blowing into the microphone puts the candles out: while the scene waits for the flames to be
// blown out (LightOff) it listens, and a sustained breath blows out every age flame that still
// burns, exactly as tapping them does (tapping keeps working). Outside LightOff the microphone is
// closed. No microphone, a refused device or the settings switch leave it off, silently.
#pragma once

#include <memory>

#include "framework/MessengerBehaviour.h"
#include "platform/engine/Ref.h"
#include "scene/BreathDetector.h"
#include "scene/EIngameState.h"

namespace Game {

class AgeManager;

class MicrophoneBlower : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.MicrophoneBlower";

    // Scene data.
    bool enabled = true;
    BreathDetector::Settings settings;
    Platform::Ref<Game::AgeManager> ageManager;

    // Whether the microphone is being listened to now.
    bool Listening() const { return _listening; }
    // Breaths heard in this scene.
    int Breaths() const { return _breaths; }

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeGameState(EIngameState state);

protected:
    void OnDestroy() override;

private:
    void Listen();
    void StopListening();
    void OnSamples(const float* samples, int count);

    std::unique_ptr<BreathDetector> _detector;
    bool _listening = false;
    int _breaths = 0;
};

}  // namespace Game
