// Recording from the device's microphone, for game code that listens (a breath that blows the
// candles out). Open starts recording mono samples (floats, -1 to 1) at the backend's rate; while
// open, each frame hands the samples recorded since the last frame to `onSamples`, in order, on
// the main thread. With no backend installed a silent stand-in logs once and refuses to open, so
// a game that listens simply hears nothing.
#pragma once

#include <functional>
#include <memory>

#include "platform/Service.h"

namespace Platform {

// (samples, count); the pointer is valid during the call only.
using MicrophoneSamples = std::function<void(const float*, int)>;

class IMicrophone {
public:
    virtual ~IMicrophone() = default;
    // Starts recording; false (logged) when there is no device or it is refused. Opening again
    // replaces the receiver.
    virtual bool Open(MicrophoneSamples onSamples) = 0;
    // Stops recording; no samples are handed out afterwards. Harmless when closed.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Samples per second of what Open delivers (0 while closed).
    virtual int SampleRate() const = 0;
};

// Without a backend nothing is recorded: opening is refused.
class NullMicrophone : public IMicrophone {
public:
    bool Open(MicrophoneSamples) override {
        _notice.Say();
        return false;
    }
    void Close() override {}
    bool IsOpen() const override { return false; }
    int SampleRate() const override { return 0; }

private:
    NullNotice _notice{"no microphone is installed; nothing is recorded"};
};

// Installing replaces the backend; the old one closes as it goes.
class Microphone : public ServiceSlot<IMicrophone, NullMicrophone> {
public:
    static bool Open(MicrophoneSamples onSamples) { return Backend().Open(std::move(onSamples)); }
    static void Close() { Backend().Close(); }
    static bool IsOpen() { return Backend().IsOpen(); }
    static int SampleRate() { return Backend().SampleRate(); }
};

}  // namespace Platform
