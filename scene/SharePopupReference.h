// How the decoration scene opens the share popup for the picture it has just taken: the popup is
// built above this library, so it registers its opener here; until then the reference reads as
// none and the share button only logs.
#pragma once

#include <functional>
#include <string>

namespace Game {

class SharePopupReference {
public:
    // Opens the share popup for the picture at `path` (as the capture reported it).
    using Opener = std::function<void(const std::string& path)>;
    static const Opener& Get() { return opener; }
    static void Set(Opener value) { opener = std::move(value); }

private:
    static inline Opener opener;
};

}  // namespace Game
