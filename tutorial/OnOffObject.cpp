// The group switch.
#include "tutorial/OnOffObject.h"

namespace Game {

// Flips first, then applies the new value, so `off` being true means the group is on.
void OnOffObject::Toggle() {
    off = !off;
    for (auto& canvas : canvasList)
        if (canvas) canvas->SetEnabled(off);
    for (auto& object : objLits)
        if (object) object->SetActive(off);
}

}  // namespace Game
