// What a placing tool asks of GameManager::PlaceItem: which pooled template, where it hangs, what
// it is named, its own scale, the effect and the sound that go with it. The sequence itself
// (drawing order, offset, listing, the SpawnCakeItem broadcast) is the controller's, the same for
// every kind of item.
#pragma once

#include <optional>
#include <string>

namespace Platform {
class Node;
}

namespace Game {

struct ItemPlacement {
    std::string templateName;          // the scene pool's template of the item
    Platform::Node* parent = nullptr;  // none: a root object
    std::string name;                  // empty keeps the template's name
    std::optional<float> scale;        // the item's own scale after construction; none keeps it
    std::string sparkleTemplate;       // pool template of the effect at the item; empty: none
    std::string sound;                 // played before the item is taken; empty: silent
};

}  // namespace Game
