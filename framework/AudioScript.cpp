// Sound players over the platform's sound sources and the player's switches in PDataSettings.
#include "framework/AudioScript.h"

#include "framework/PDataSettings.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/DOTween.h"

namespace PFramework {

// Plays one clip at a time on a sound source that is found or added on first use, and keeps its
// mute in step with the player's switches. Play stores the config, from which ApplyMute picks the
// switch to follow, now and at each later change. _tween holds the current fade, and Play, Stop
// and each new fade kill it, so two fades never drive the volume at once.
Platform::AudioSource& AudioScript::AudioSource() {
    if (!_audioSource) {
        Platform::AudioSource* existing = GetComponent<Platform::AudioSource>();
        _audioSource = existing ? existing : &CacheObject().AddComponent<Platform::AudioSource>();
    }
    return *_audioSource;
}

void AudioScript::Awake() {
    PDataSettings::SoundEnabledData().OnDataChanged +=
        Callback<bool>(this, &AudioScript::OnSwitchChanged);
    PDataSettings::MusicEnabledData().OnDataChanged +=
        Callback<bool>(this, &AudioScript::OnSwitchChanged);
}

void AudioScript::OnDestroy() {
    // The removal works with a new Callback built from the same object and method as the one Awake
    // added; the two must stay alike.
    PDataSettings::SoundEnabledData().OnDataChanged -=
        Callback<bool>(this, &AudioScript::OnSwitchChanged);
    PDataSettings::MusicEnabledData().OnDataChanged -=
        Callback<bool>(this, &AudioScript::OnSwitchChanged);
    _tween.Kill();
}

void AudioScript::OnSwitchChanged(bool) {
    ApplyMute();
}

void AudioScript::ApplyMute() {
    if (!_config) return;
    bool on = _config->Type() == AudioType::Music ? PDataSettings::MusicEnabled()
                                                  : PDataSettings::SoundEnabled();
    AudioSource().SetMute(!on);
}

Platform::AudioSource& AudioScript::Play(const AudioConfig& config, bool loop) {
    _config = config;
    // Needs the config stored above, and comes before the source starts so that a switched-off
    // sound is not heard for a moment.
    ApplyMute();
    Platform::AudioSource& source = AudioSource();
    source.SetClip(config.Clip());
    source.SetLoop(loop);
    source.SetVolume(1);
    source.Play();
    // A fade-out left over from the last clip would lower the new clip's volume and then stop it.
    _tween.Kill();
    return source;
}

void AudioScript::Stop() {
    _tween.Kill();
    if (_audioSource) _audioSource->Stop();
}

void AudioScript::FadeIn(float duration) {
    Fade(0.0f, 1.0f, duration);
}

void AudioScript::FadeOut(float duration) {
    Platform::Ref<Platform::AudioSource> source(&AudioSource());
    // Stopping at the end, not just reaching volume 0, is what makes IsPlaying false and the
    // player free for the pool.
    Fade(1.0f, 0.0f, duration)->OnComplete([source] {
        if (source) source->Stop();
    });
}

Platform::Tweener* AudioScript::Fade(float from, float to, float duration) {
    _tween.Kill();
    Platform::Ref<Platform::AudioSource> source(&AudioSource());
    // Both functions hold a Ref, as the source may go before the fade ends; reading then gives 0
    // and writing does nothing.
    Platform::Tweener* fade =
        Platform::DOTween::To([source] { return source ? source->Volume() : 0.0f; },
                              [source](float v) {
                                  if (source) source->SetVolume(v);
                              },
                              to, duration)
            ->From(from)
            ->SetEase(Platform::EEase::Linear)
            ->SetUpdate(true)
            ->SetTarget(this);
    _tween = fade;
    return fade;
}

}  // namespace PFramework
