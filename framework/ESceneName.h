// The game's scenes. Each value is also the scene's build index, by which scenes are loaded.
#pragma once

#include <cstdint>

namespace PFramework {

enum class ESceneName : std::int32_t {
    Idle = 0,
    Loading = 1,
    Age = 2,
    Home = 3,
    Ingame = 4,
};

// "Idle", "Home", ...; "" for a value without a name.
inline const char* EnumName(ESceneName scene) {
    switch (scene) {
        case ESceneName::Idle:
            return "Idle";
        case ESceneName::Loading:
            return "Loading";
        case ESceneName::Age:
            return "Age";
        case ESceneName::Home:
            return "Home";
        case ESceneName::Ingame:
            return "Ingame";
    }
    return "";
}

}  // namespace PFramework
