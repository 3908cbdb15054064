// The player's sound, music and vibration switches, persisted as the block
// "PFramework.PDataSettings". All three are on until the player turns one off.
#pragma once

#include <cstdint>

#include "framework/PData.h"
#include "framework/PDataBlock.h"

namespace PFramework {

class PDataSettings : public PDataBlock<PDataSettings> {
public:
    static constexpr const char* FullTypeName = "PFramework.PDataSettings";

    static bool SoundEnabled() { return Instance()._soundEnabled.Data(); }
    static void SetSoundEnabled(bool value) { Instance()._soundEnabled.SetData(value); }
    static bool MusicEnabled() { return Instance()._musicEnabled.Data(); }
    static void SetMusicEnabled(bool value) { Instance()._musicEnabled.SetData(value); }
    static bool VibrationEnabled() { return Instance()._vibrationEnabled.Data(); }
    static void SetVibrationEnabled(bool value) { Instance()._vibrationEnabled.SetData(value); }

    // The observable values themselves, for subscribing to changes.
    static PData<bool>& SoundEnabledData() { return Instance()._soundEnabled; }
    static PData<bool>& MusicEnabledData() { return Instance()._musicEnabled; }
    static PData<bool>& VibrationEnabledData() { return Instance()._vibrationEnabled; }

    // Layout history: version 0 holds all three switches. A field added later is read only
    // when the file's version has it, and otherwise keeps its default.
    template <class Archive>
    void serialize(Archive& ar, std::uint32_t /*version*/) {
        ar(_soundEnabled, _musicEnabled, _vibrationEnabled);
    }

    PData<bool> _soundEnabled{true};
    PData<bool> _musicEnabled{true};
    PData<bool> _vibrationEnabled{true};

protected:
    void Init() override { PDataBlock::Init(); }
};

}  // namespace PFramework
