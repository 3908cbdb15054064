// The decoration scene's bin: the delete zone at the upper left, under the home button and above
// the tallest cake (the cakes, plates included, fill the width between the tool panels and their
// tops, so the zone and the bin lie clear of any of them), its body (scaled in and out by the zone)
// and the delete hint beside it while an item is held.
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "scene/HandleDelete.h"
#include "scene/IngameAreas.h"
#include "scene/IngameLayers.h"

namespace Game {

namespace {
constexpr Platform::Vector3 kBinPosition{-4.35f, 6.4f, 0};
constexpr Platform::Vector3 kHintOffset{1.45f, 0, 0};
constexpr float kBinRadius = 1.0f;
}  // namespace

IngameBin BuildBinArea() {
    using Platform::SceneObject;
    IngameBin made;
    SceneObject& zoneObject = SceneObject::Create("HandleDelete");
    zoneObject.GetNode().SetPosition(kBinPosition);
    auto& zone = zoneObject.AddComponent<HandleDelete>();
    zone.distance = kBinRadius;
    SceneObject& container = SceneObject::Create("Container", &zoneObject.GetNode());
    zone.container = &container.GetNode();
    SceneObject& bin = SceneObject::Create("Bin", &container.GetNode());
    bin.GetNode().SetLocalScale({0.85f, 0.85f, 1});
    zone.spriteRenderer = &AddSprite(bin, "art/props/bin.png", kBinOrder);
    SceneObject& delIcon = SceneObject::Create("DeleteHint", &zoneObject.GetNode());
    delIcon.GetNode().SetLocalPosition(kHintOffset);
    delIcon.GetNode().SetLocalScale({0.8f, 0.8f, 1});
    AddSprite(delIcon, "art/ui/icon_delete.png", kDeleteHintOrder);
    delIcon.SetActive(false);
    made.zone = &zone;
    made.bin = &bin;
    made.delIcon = &delIcon;
    return made;
}

}  // namespace Game
