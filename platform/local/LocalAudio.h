// The silent audio backend: no device, nothing heard, but every sound and playlist is tracked on
// the WAV files' lengths, so what plays and for how long is the same as on a device. Tests and
// headless runs use it, and the game falls back to it when no audio device opens.
#pragma once

#include <string>

#include "platform/engine/AudioTracker.h"

namespace Platform {

class LocalAudio : public AudioTracker {
public:
    // The length in seconds of a PCM WAV file's audio, read from its header; false with the
    // reason in `error` when the bytes are not a WAV file this can read.
    static bool WavLength(const std::string& bytes, float& seconds, std::string& error);

protected:
    bool LoadClip(const std::string& path, Clip& out) override;
    bool HasDevice() const override { return false; }
};

}  // namespace Platform
