// The common half of microphone backends: while open it attaches itself to the running engine's
// input phase and, each frame, asks the backend for what was recorded (Pull) and hands it to the
// receiver on the main thread. A backend only fills samples; where they come from (a device
// thread, a file) is its own business.
#pragma once

#include <vector>

#include "platform/Microphone.h"

namespace Platform {

class Engine;

class FramedMicrophone : public IMicrophone {
public:
    ~FramedMicrophone() override;

    bool Open(MicrophoneSamples onSamples) override;
    void Close() override;
    bool IsOpen() const override { return _open; }
    int SampleRate() const override { return _open ? Rate() : 0; }

protected:
    // Starts the source; false (the backend logs why) when it cannot.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    virtual int Rate() const = 0;
    // Appends what was recorded since the last call; `unscaledDt` is this frame's real time.
    virtual void Pull(float unscaledDt, std::vector<float>& out) = 0;

private:
    void Detach();
    void Deliver(float unscaledDt);

    MicrophoneSamples _onSamples;
    bool _open = false;
    Engine* _engine = nullptr;
    int _hook = -1;
    std::vector<float> _block;
};

}  // namespace Platform
