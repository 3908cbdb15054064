// One sound player: plays a config's clip on its own sound source, looped or once, muted while
// the player's sound switch (or music switch, for music) is off and following later changes of
// that switch, with volume fades on unscaled time. It is free exactly when it is silent.
#pragma once

#include <optional>

#include "framework/AudioConfig.h"
#include "framework/CachedComponent.h"
#include "framework/Callback.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/tween/TweenRef.h"

namespace Platform {
class Tweener;
}

namespace PFramework {

class AudioScript : public CachedComponent {
public:
    // The sound source, added to the object on first use.
    Platform::AudioSource& AudioSource();
    // Plays the config from the start at full volume, and stops any fade.
    Platform::AudioSource& Play(const AudioConfig& config, bool loop);
    void Stop();
    // Volume 0 → 1 over `duration` seconds / 1 → 0 and then stop.
    void FadeIn(float duration);
    void FadeOut(float duration);

    const std::optional<AudioConfig>& Config() const { return _config; }
    bool IsPlaying() const { return _audioSource && _audioSource->IsPlaying(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Mutes the source by the switch that governs the config (none: left as it is).
    void ApplyMute();
    void OnSwitchChanged(bool);
    // Replaces any fade with a linear one of the volume from `from` to `to` over `duration`
    // seconds of unscaled time.
    Platform::Tweener* Fade(float from, float to, float duration);

    std::optional<AudioConfig> _config;
    Platform::Ref<Platform::AudioSource> _audioSource;
    Platform::TweenRef<> _tween;
};

}  // namespace PFramework
