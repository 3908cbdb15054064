// Sound sources over the audio service's source handles.
#include "platform/engine/AudioSource.h"

#include <algorithm>

#include "platform/Audio.h"

namespace Platform {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // A zero handle means there is nothing to adjust, so only the stored volume changes and the
    // next Play passes it on.
    if (_voice) Audio::SetSourceVolume(_voice, Heard());
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (_voice) Audio::SetSourceVolume(_voice, Heard());
}

bool AudioSource::Play() {
    // Without stopping first, the new handle would overwrite the old one, and this source could no
    // longer stop that sound.
    Stop();
    _voice = Audio::PlaySource(_clip, _loop, Heard());
    return _voice != 0;
}

void AudioSource::Stop() {
    if (_voice) Audio::StopSource(_voice);
    _voice = 0;
}

bool AudioSource::IsPlaying() const {
    return _voice != 0 && Audio::SourcePlaying(_voice);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Platform
