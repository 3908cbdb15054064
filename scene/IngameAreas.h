// The decoration scene's builder, area by area (used by IngameScene.cpp only). Each area makes its
// objects in the scene being built and hands back what the others wire to; the layers and drawing
// orders they use are in IngameLayers.h.
#pragma once

#include <memory>
#include <string>

#include "scene/IngameScene.h"

namespace Platform {
class Camera;
class SceneObject;
class SpriteRenderer;
}  // namespace Platform

namespace Game {

class CakeDataSO;
class CakeIG;
class GameManager;
class HandleDelete;

// A picture renderer on `object` (no picture when `path` is empty) at drawing order `order`.
Platform::SpriteRenderer& AddSprite(Platform::SceneObject& object, const std::string& path,
                                    int order);

// The cake catalogue (logged when it cannot be loaded).
std::shared_ptr<const CakeDataSO> LoadIngameCakes();

// The main camera and the background behind everything.
Platform::Camera& BuildCameraArea();

// The cake's holder (CakeIG places the chosen cake on its first frame), the photo on the cake, the
// capture border and the hint hands with their points.
CakeIG& BuildCakeArea(std::shared_ptr<const CakeDataSO> cakes);

// The delete zone with the bin's body, and the delete hint shown while an item is held.
struct IngameBin {
    HandleDelete* zone = nullptr;
    Platform::SceneObject* bin = nullptr;      // the body, shown in the states where items move
    Platform::SceneObject* delIcon = nullptr;  // the delete hint
};
IngameBin BuildBinArea();

// The celebration: the camera's controller on `camera`, the lighter, the two age-number candles
// with their flames and touch buttons, the white flash and the capture component on a capture
// camera riding on `camera`; all handed to the controller.
void BuildCelebrationArea(GameManager& gm, Platform::Camera& camera,
                          std::shared_ptr<const CakeDataSO> cakes);

// The interface canvas (Done, home, then the tools) and the popup canvas above it; wires them to
// the controller.
// Returns the finish screen's share button (shown only in Finish).
Platform::SceneObject& BuildInterfaceArea(GameManager& gm, const IngameToolsBuilder& buildTools);

}  // namespace Game
