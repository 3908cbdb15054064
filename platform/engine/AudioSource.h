// A sound source on a scene object: plays one clip (a sound group of the audio service) at a
// time, once or looping, with a volume and a mute that apply at once while it plays (a muted
// source keeps playing, silently). It stops when its object is disabled or destroyed.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Platform {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::string& Clip() const { return _clip; }
    void SetClip(std::string clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // Starts the clip from its beginning (stopping what this source played); false (and not
    // playing) when the audio service refuses it.
    bool Play();
    void Stop();
    // Until a clip that does not loop ends, or Stop.
    bool IsPlaying() const;

protected:
    void OnDisable() override;

private:
    float Heard() const { return _mute ? 0.0f : _volume; }

    std::string _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    int _voice = 0;  // the audio service's source handle while playing
};

}  // namespace Platform
