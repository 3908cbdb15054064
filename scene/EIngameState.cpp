// Names of the decoration scene's states, as analytics parameters send enum values.
#include "scene/EIngameState.h"

namespace Game {

// Maps each state to a string literal, so the returned pointer stays valid for the whole run and
// is never freed; EnumName forwards here, so changing a literal also changes what it returns.
const char* ToString(EIngameState state) {
    switch (state) {
        case EIngameState::None:
            return "None";
        case EIngameState::Topping:
            return "Topping";
        case EIngameState::Candle:
            return "Candle";
        case EIngameState::Text:
            return "Text";
        case EIngameState::Draw:
            return "Draw";
        case EIngameState::Upload:
            return "Upload";
        case EIngameState::Finish:
            return "Finish";
        case EIngameState::LightUp:
            return "LightUp";
        case EIngameState::LightOff:
            return "LightOff";
        case EIngameState::Background:
            return "Background";
    }
    // Reached by a value outside the enumerators, such as 10 cast to EIngameState. With no default
    // case above, compilers that check enum switches can warn when a new state lacks a name.
    return "Unknown";
}

}  // namespace Game
