// What a sound player plays: a sound of the game's audio facility (a sound group name) and
// whether it counts as a sound or as music for the player's switches. Set in asset data.
#pragma once

#include <cstdint>
#include <string>

namespace PFramework {

enum class AudioType : std::int32_t { Sound = 0, Music = 1 };

class AudioConfig {
public:
    AudioConfig() = default;
    AudioConfig(std::string clip, AudioType type) : _clip(std::move(clip)), _type(type) {}

    const std::string& Clip() const { return _clip; }
    AudioType Type() const { return _type; }

    std::string _clip;
    AudioType _type = AudioType::Sound;
};

}  // namespace PFramework
