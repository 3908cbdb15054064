// Camera moves are tweens targeted at the camera's node, so one Kill by target stops whichever
// move is running.
#include "scene/CameraManager.h"

#include "data/CakeDataSO.h"
#include "data/GameConfigSO.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/engine/Node.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace Game {

Platform::Tweener* CameraManager::DoMove(Platform::Vector3 pos) {
    if (!cam) return nullptr;
    return Platform::DOMove(cam->GetNode(), pos, kMoveDuration)->SetEase(Platform::EEase::OutSine);
}

// Saves the size being replaced, one level deep, so a ResetOrthographicSize belongs between two
// calls; a second call in a row would save the zoomed size as the one to go back to.
void CameraManager::SetOrthographicSize(float newSize) {
    if (!cam) return;
    orthographicSize = cam->OrthographicSize();
    cam->SetOrthographicSize(newSize);
}

// Relies on an earlier SetOrthographicSize: until then the saved size is still its initial 0.
void CameraManager::ResetOrthographicSize() {
    if (cam) cam->SetOrthographicSize(orthographicSize);
}

float CameraManager::FinishLift() const {
    const CakeData* cake = cakeData ? cakeData->Find(GameStatic::ChoiseCakeID()) : nullptr;
    if (!cake || cake->ShowMREC()) return 0;
    return kNoMRECLift;
}

void CameraManager::AddListener() {
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &CameraManager::OnChangeGameState));
}

void CameraManager::RemoveListener() {
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &CameraManager::OnChangeGameState));
}

// The running move is held by the tween engine, not by a member here, so it has to be stopped
// explicitly.
void CameraManager::OnDestroy() {
    MessengerBehaviour::OnDestroy();
    StopMoves();
}

void CameraManager::StopMoves() {
    // Matches by target, so it ends any tween aimed at the camera's node, not just those DoMove
    // started.
    if (cam) Platform::DOTween::Kill(&cam->GetNode());
}

void CameraManager::OnChangeGameState(EIngameState state) {
    StopMoves();
    bool finishView = state == EIngameState::Finish || state == EIngameState::LightUp ||
                      state == EIngameState::LightOff;
    if (finishView) {
        // The flag tells which view was last headed for, so passing from LightUp to LightOff
        // starts no second move.
        if (finish) return;
        finish = true;
        Platform::Vector3 at = GameConfigSO::Instance()
                                   ? GameConfigSO::Instance()->FinishCameraPosition()
                                   : kHomePosition;
        // The lift goes onto a local value, so it can't pile up over repeated finishes. Without a
        // config, a catalogued cake lacking the ad gives (0, 0.4, -10).
        at.y += FinishLift();
        DoMove(at);
    } else {
        if (!finish) return;
        finish = false;
        DoMove(kHomePosition);
    }
}

}  // namespace Game
