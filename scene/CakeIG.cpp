// The scene's cake: places the chosen cake's template and announces it, resets the photo when a
// new one comes, and runs the lighting phase's music and hand hints. Hints are shown only until
// their tutorial step is done; the hint sequence belongs to this component and dies with it.
#include "scene/CakeIG.h"

#include <string>

#include "analytics/HandleFireBase.h"
#include "data/CakeDataSO.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "framework/NodeExtensions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "platform/engine/ui/PanRotateScaleGesture.h"
#include "scene/CakeTemplate.h"
#include "scene/PAudioManager.h"

namespace Game {

namespace {
// Places the chosen cake, fits the photo to its hit box and plays the hand hints for lighting and
// blowing out the candles. Start places the cake and broadcasts its template, which the age
// candles use to find their points. Later work is driven by messages: a new sprite goes to the
// photo, and each game state switches the photo gesture and may start music or a hint. Both hints
// share one sequence handle, so starting either stops the other. The Hide methods mark a step as
// done, which keeps its hint from showing again.
constexpr float kCakeDrop = -0.2f;
constexpr float kFinishMusicDelay = 1.0f;
// Counted from the moment the LightOff state arrives, not from the lighting of the second flame.
constexpr float kLightOffHintDelay = 2.0f;
constexpr float kLightUpPathDuration = 1.5f;
// Names the pending call so that HideLighDownTutorial can cancel it; both places must use the same
// name.
constexpr const char* kLightOffHintTimer = "ShowLightOffTutorial";

// A tutorial step's start or completion, with the step's name as its placement.
void LogTutorial(const char* eventName, ETutorialPosition step) {
    HandleFireBase::LogEventWithParameter(
        eventName, {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, ToString(step))});
}

void SetNodeActive(Platform::Node* node, bool active) {
    if (node) node->Object().SetActive(active);
}
}  // namespace

void CakeIG::Start() {
    MessengerBehaviour::Start();
    PlaceCake();
}

// The light-up hint's path callbacks hold a raw pointer to the hand node, so the sequence must not
// outlive the scene objects it moves.
void CakeIG::OnDestroy() {
    MessengerBehaviour::OnDestroy();
    tween.Kill();
    sequenceTutorial.Kill();
}

void CakeIG::AddListener() {
    Messenger::AddListener(GameEvent::SpawnImage,
                           Callback<Platform::SpritePtr>(this, &CakeIG::OSpawnImage));
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &CakeIG::OnChangeGameState));
}

void CakeIG::RemoveListener() {
    Messenger::RemoveListener(GameEvent::SpawnImage,
                              Callback<Platform::SpritePtr>(this, &CakeIG::OSpawnImage));
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &CakeIG::OnChangeGameState));
}

// Resolves the chosen id to a catalogue entry, instantiates its template under this node and
// announces it. Every failure returns before the broadcast, so listeners get a template that
// exists. When a template is already present, a further call creates nothing and only announces it
// again.
void CakeIG::PlaceCake() {
    const CakeData* cake = cakeDataSO ? cakeDataSO->Find(GameStatic::ChoiseCakeID()) : nullptr;
    if (!cake && cakeDataSO && !cakeDataSO->CakeDataList().empty()) {
        // A stored or stale id: decorate the first cake rather than an empty plate, and make it
        // the chosen one so the camera and the saved picture agree with what is shown.
        cake = &cakeDataSO->CakeDataList().front();
        Platform::Log::Warning("CakeIG: cake " + std::to_string(GameStatic::ChoiseCakeID()) +
                               " is not in the catalogue; using the first cake (" +
                               std::to_string(cake->ID()) + ")");
        GameStatic::SetChoiseCakeID(cake->ID());
    }
    if (!cake) {
        Platform::Log::Warning("CakeIG: the cake catalogue is empty; no cake is placed");
        return;
    }
    if (!cakeTemplate) {
        Platform::SceneObject* placed = cake->TemplateOnTop().Instantiate(&GetNode());
        if (!placed) {
            Platform::Log::Warning("CakeIG: cake " + std::to_string(cake->ID()) +
                                   " names no usable template (\"" + cake->TemplateOnTop().Name() +
                                   "\")");
            return;
        }
        cakeTemplate = placed->GetComponent<Game::CakeTemplate>();
        if (!cakeTemplate) {
            Platform::Log::Warning("CakeIG: template \"" + cake->TemplateOnTop().Name() +
                                   "\" has no CakeTemplate");
            return;
        }
        // Cakes without ShowMREC sit 0.2 units below this node's origin; the others keep the
        // position their template gives them.
        if (!cake->ShowMREC()) placed->GetNode().SetLocalPosition({0, kCakeDrop, 0});
    }
    Messenger::Broadcast(GameEvent::SpawnCake, cakeTemplate.Get());
}

void CakeIG::SetActiveBorderCapture(bool value) {
    if (borderCapture) borderCapture->SetActive(value);
}

// A null sprite, or one without a positive pixelsPerUnit, still replaces the picture but leaves
// the hit box at its former size.
void CakeIG::OSpawnImage(Platform::SpritePtr sprite) {
    if (!spriteRenderer) return;
    // The photo's hit box is the picture, so a finger anywhere on it moves it.
    if (photoGesture && sprite && sprite->pixelsPerUnit > 0) {
        if (Platform::BoxCollider2D* box = photoGesture->HitBox()) {
            Platform::Vector2 size = sprite->WorldSize();
            box->SetSize(size);
            // Moves the box from the pivot to the picture's centre. For a picture 2 by 4 with its
            // pivot at the bottom middle (0.5, 0), the offset is (0, 2).
            box->SetOffset({(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y});
        }
    }
    // The sprite is moved away here, so the box has to be measured before this line.
    spriteRenderer->SetSprite(std::move(sprite));
    // Clears the local transform left on this node, so that a new photo does not inherit the
    // placement of the one before.
    PFramework::NodeExtensions::ResetLocal(spriteRenderer->GetNode());
}

void CakeIG::OnChangeGameState(EIngameState state) {
    // Runs for every state, so the photo can be moved during Upload and is locked again as soon as
    // any other state arrives.
    if (photoGesture) photoGesture->SetEnabled(state == EIngameState::Upload);
    if (state == EIngameState::LightOff) {
        Invoke([this] { ShowLightOffTutorial(); }, kLightOffHintDelay, kLightOffHintTimer);
    } else if (state == EIngameState::LightUp) {
        PAudioManager::StopAllMusic();
        PAudioManager::playSound(PAudioManager::itsmybirthday);
        // Drops a delayed start still waiting from an earlier LightUp, so the finish music is not
        // started twice.
        tween.Kill();
        tween = Platform::DOVirtual::DelayedCall(
            kFinishMusicDelay, [] { PAudioManager::PlayMusic("finish"); }, false);
        // The done check for this hint is made here, as ShowLightUpTutorial has none of its own;
        // ShowLightOffTutorial checks for itself, because it runs later from a timer.
        if (!DataMain::IsDoneTutorial(ETutorialPosition::LightOn)) ShowLightUpTutorial();
    }
}

void CakeIG::StopTutorialSequence() {
    sequenceTutorial.Kill();
}

void CakeIG::ShowLightUpTutorial() {
    LogTutorial(Consts::start_tutorial, ETutorialPosition::LightOn);
    StopTutorialSequence();
    Platform::Sequence* seq = Platform::DOTween::Sequence();
    // Stored before the hand is checked, so the next stop also disposes of a sequence that stayed
    // empty.
    sequenceTutorial = seq;
    SetNodeActive(handLightUp, true);
    if (!handLightUp) return;
    std::vector<Platform::Vector3> path;
    for (Platform::Node* p : pointLightUp)
        if (p) path.push_back(p->LocalPosition());
    Platform::Node* hand = handLightUp;
    auto* move =
        Platform::DOTween::ToPath([hand] { return hand->LocalPosition(); },
                                  [hand](Platform::Vector3 v) { hand->SetLocalPosition(v); }, path,
                                  kLightUpPathDuration, Platform::EPathType::Linear, 10);
    move->SetEase(Platform::EEase::OutSine)->SetTarget(hand);
    seq->Append(move);
    // Repeats without end, one pass in 1.5 seconds, until HideLightUpTutorial or another hint
    // kills the sequence.
    seq->SetLoops(-1, Platform::ELoopType::Restart);
}

// Called once both flames burn, even if the hint was never shown. The step is recorded and logged
// the first time only, while stopping the sequence and hiding the hand happen on every call.
void CakeIG::HideLightUpTutorial() {
    if (!DataMain::IsDoneTutorial(ETutorialPosition::LightOn)) {
        DataMain::SetDoneTutorial(ETutorialPosition::LightOn);
        LogTutorial(Consts::complete_tutorial, ETutorialPosition::LightOn);
    }
    StopTutorialSequence();
    SetNodeActive(handLightUp, false);
}

void CakeIG::ShowLightOffTutorial() {
    if (DataMain::IsDoneTutorial(ETutorialPosition::LightOff)) return;
    LogTutorial(Consts::start_tutorial, ETutorialPosition::LightOff);
    SetNodeActive(handLightDown, true);
    StopTutorialSequence();
    // With a point missing the hand stays visible but does not move.
    if (!handLightDown || pointLightDown.size() < 2 || !pointLightDown[0] || !pointLightDown[1])
        return;
    Platform::Sequence* seq = Platform::DOTween::Sequence();
    sequenceTutorial = seq;
    // The points' positions are read once, while the sequence is built, so the taps would not
    // follow a cake that moves. One round is two taps of 1.1 s and a pause of 0.1 s, 2.3 s in all.
    seq->Append(DoTap(handLightDown, pointLightDown[0]->Position()));
    seq->Append(DoTap(handLightDown, pointLightDown[1]->Position()));
    seq->AppendInterval(0.1f);
    seq->SetLoops(-1, Platform::ELoopType::Restart);
}

void CakeIG::HideLighDownTutorial() {
    // The flames may be out before the two-second delay has passed; the hint must not appear after
    // that.
    CancelInvoke(kLightOffHintTimer);
    if (!DataMain::IsDoneTutorial(ETutorialPosition::LightOff)) {
        DataMain::SetDoneTutorial(ETutorialPosition::LightOff);
        LogTutorial(Consts::complete_tutorial, ETutorialPosition::LightOff);
    }
    StopTutorialSequence();
    SetNodeActive(handLightDown, false);
}

Platform::Sequence* CakeIG::DoTap(Platform::Node* node, Platform::Vector3 position) {
    Platform::Sequence* seq = Platform::DOTween::Sequence();
    // Keeps the length of a real tap, so a caller's timing stays the same without a node.
    if (!node) return seq->AppendInterval(1.1f);
    seq->Insert(0.0f, Platform::DOMove(*node, position, 0.0f));
    seq->Insert(0.0f, Platform::DOScale(*node, 1.0f, 0.1f));
    seq->Insert(0.0f, Platform::DOLocalRotate(*node, {0, 0, 10}, 0.5f));
    seq->Insert(0.5f, Platform::DOLocalRotate(*node, {0, 0, 15}, 0.5f));
    seq->Insert(1.0f, Platform::DOScale(*node, 0.0f, 0.1f));
    return seq;
}

}  // namespace Game
