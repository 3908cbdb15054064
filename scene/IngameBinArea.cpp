// The decoration scene's bin: the delete zone at the lower left above the tool bar, its body
// (scaled in and out by the zone) and the delete hint floating above it while an item is held.
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "scene/HandleDelete.h"
#include "scene/IngameAreas.h"
#include "scene/IngameLayers.h"

namespace Game {

namespace {
constexpr Platform::Vector3 kBinPosition{-4.5f, -1.75f, 0};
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
    delIcon.GetNode().SetLocalPosition({0, 1.4f, 0});
    delIcon.GetNode().SetLocalScale({0.8f, 0.8f, 1});
    AddSprite(delIcon, "art/ui/icon_delete.png", kDeleteHintOrder);
    delIcon.SetActive(false);
    made.zone = &zone;
    made.bin = &bin;
    made.delIcon = &delIcon;
    return made;
}

}  // namespace Game
