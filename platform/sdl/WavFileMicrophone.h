// A recorded WAV file played into the game as if it came from the microphone (--mic-file, tests
// and CI): the file is decoded once to mono floats at its own rate, then each frame hands out as
// many samples as that frame's real time covers, so a headless run in simulated time hears the
// recording at its true pace. After its end the microphone hears silence. A file that cannot be
// read or decoded is logged and the microphone stays closed.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/FramedMicrophone.h"

namespace Platform::Sdl {

class WavFileMicrophone : public FramedMicrophone {
public:
    explicit WavFileMicrophone(std::string path) : _path(std::move(path)) {}
    ~WavFileMicrophone() override { Close(); }

    // Decodes the file now (Open does it otherwise); false, logged, when it cannot.
    bool Load();
    // Samples of the recording handed out so far (the silence after its end not counted).
    size_t Position() const { return _position; }

protected:
    bool Start() override;
    void Stop() override {}
    int Rate() const override { return _rate; }
    void Pull(float unscaledDt, std::vector<float>& out) override;

private:
    std::string _path;
    bool _loaded = false;
    int _rate = 0;
    std::vector<float> _samples;
    size_t _position = 0;
    double _owed = 0;  // fractional samples carried to the next frame
};

}  // namespace Platform::Sdl
