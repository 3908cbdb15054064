// The microphone facade and its silent stand-in (no device: it logs once and refuses to open).
#include <utility>

#include "platform/Microphone.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {

class NullMicrophone : public IMicrophone {
public:
    bool Open(MicrophoneSamples) override {
        // The flag lives as long as the slot does, so repeated attempts to open add no further log
        // lines.
        if (!warned) Log::Info("no microphone is installed; nothing is recorded");
        warned = true;
        return false;
    }
    void Close() override {}
    bool IsOpen() const override { return false; }
    int SampleRate() const override { return 0; }
    bool warned = false;
};

struct Slot {
    std::unique_ptr<IMicrophone> installed;
    NullMicrophone fallback;
    IMicrophone& Get() { return installed ? *installed : static_cast<IMicrophone&>(fallback); }
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

void Microphone::Install(std::unique_ptr<IMicrophone> backend) {
    if (TheSlot().installed) TheSlot().installed->Close();
    TheSlot().installed = std::move(backend);
}

// Ask again for each use rather than keeping the reference, since Install can replace the object
// behind it.
IMicrophone& Microphone::Backend() {
    return TheSlot().Get();
}

}  // namespace Platform
