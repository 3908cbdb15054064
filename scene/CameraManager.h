// The decoration scene's camera: at home, (0, 0, -10), in the tool states, and at the configured
// finish view for lighting, blowing out and the finished cake. It moves once when the scene first
// enters one of those three states and once home when a tool state comes back; every state change
// stops a move still under way. The capture zooms it with SetOrthographicSize and puts the size
// back with ResetOrthographicSize.
#pragma once

#include <memory>

#include "framework/MessengerBehaviour.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "scene/EIngameState.h"

namespace Platform {
class Camera;
class Tweener;
}  // namespace Platform

namespace Game {

class CakeDataSO;

class CameraManager : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.CameraManager";
    static constexpr Platform::Vector3 kHomePosition{0, 0, -10};
    static constexpr float kMoveDuration = 0.25f;
    // How much higher the finish view stands for a cake without the medium-rectangle ad.
    static constexpr float kNoMRECLift = 0.4f;

    // Scene data.
    Platform::Ref<Platform::Camera> cam;
    std::shared_ptr<const CakeDataSO> cakeData;

    // Code state.
    float orthographicSize = 0;
    bool finish = false;

    // Tweens the camera's position to `pos` in kMoveDuration, easing out-sine. Null without a
    // camera.
    Platform::Tweener* DoMove(Platform::Vector3 pos);
    void SetOrthographicSize(float newSize);
    void ResetOrthographicSize();
    // The finish view's lift for the chosen cake: 0 with the medium-rectangle ad or when the cake
    // is not in the catalogue, kNoMRECLift otherwise.
    float FinishLift() const;

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeGameState(EIngameState state);

protected:
    void OnDestroy() override;

private:
    void StopMoves();
};

}  // namespace Game
