// The cake of the decoration scene: places the chosen cake's template on its first frame and
// announces it (SpawnCake), carries the photo the player may put on the cake, starts the music of
// the lighting phase, and plays the hand hints of the lighting and blowing-out steps.
#pragma once

#include <memory>
#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenRef.h"
#include "scene/EIngameState.h"

namespace Platform {
class Node;
class SpriteRenderer;
class PanRotateScaleGesture;
}  // namespace Platform

namespace Game {

class CakeDataSO;
class CakeTemplate;

class CakeIG : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.CakeIG";

    // Scene data.
    std::shared_ptr<const CakeDataSO> cakeDataSO;
    Platform::Ref<Platform::SceneObject> borderCapture;
    Platform::Ref<Platform::SpriteRenderer> spriteRenderer;  // the photo
    Platform::Ref<Platform::PanRotateScaleGesture> photoGesture;
    std::vector<Platform::Node*> pointLightUp;    // path of the light-up hand, local positions
    Platform::Node* handLightUp = nullptr;        // nodes of the scene, living as long as it
    std::vector<Platform::Node*> pointLightDown;  // the two tap points, world positions
    Platform::Node* handLightDown = nullptr;
    Platform::Ref<Game::CakeTemplate> cakeTemplate;  // empty unless the scene provides one

    // Code state.
    Platform::TweenRef<> tween;             // the pending start of the finish music
    Platform::TweenRef<> sequenceTutorial;  // the hint animation being played

    Game::CakeTemplate* CakeTemplate() const { return cakeTemplate.Get(); }
    void SetActiveBorderCapture(bool value);
    void OSpawnImage(Platform::SpritePtr sprite);
    void OnChangeGameState(EIngameState state);
    void ShowLightUpTutorial();
    void HideLightUpTutorial();
    void ShowLightOffTutorial();
    void HideLighDownTutorial();
    // One tap of the hint hand at `position` (world): a 1.1 s sequence, not yet started.
    Platform::Sequence* DoTap(Platform::Node* node, Platform::Vector3 position);

    void AddListener() override;
    void RemoveListener() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlaceCake();
    void StopTutorialSequence();
};

}  // namespace Game
