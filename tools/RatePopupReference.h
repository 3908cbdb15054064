// How the topping panel opens the rating popup: the popup is built above this library, so it
// registers its opener here; until then the reference reads as none and the rating point only
// logs.
#pragma once

#include <functional>

namespace Game {

class RatePopupReference {
public:
    // Makes the rating popup and shows its panel.
    using Opener = std::function<void()>;
    static const Opener& Get() { return opener; }
    static void Set(Opener value) { opener = std::move(value); }

private:
    static inline Opener opener;
};

}  // namespace Game
