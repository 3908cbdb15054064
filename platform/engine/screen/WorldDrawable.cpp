// World drawables register while enabled, sharing the sprites' enabling serial so that equal
// layer and order keep the order they were enabled in across both kinds.
#include "platform/engine/screen/WorldDrawable.h"

#include "platform/engine/screen/Registry.h"
#include "platform/engine/screen/SortingLayers.h"
#include "platform/engine/screen/SpriteRenderer.h"

namespace Platform {

WorldDrawable::~WorldDrawable() {
    Registry<WorldDrawable>::Remove(this);
}

void WorldDrawable::SetSortingLayerName(const std::string& name) {
    _sortingLayer = SortingLayers::ValueOf(name);
}

void WorldDrawable::OnEnable() {
    _enableSerial = Registry<SpriteRenderer>::NextSerial();
    Registry<WorldDrawable>::Add(this);
}

void WorldDrawable::OnDisable() {
    Registry<WorldDrawable>::Remove(this);
}

const std::vector<WorldDrawable*>& WorldDrawable::All() {
    return Registry<WorldDrawable>::Items();
}

}  // namespace Platform
