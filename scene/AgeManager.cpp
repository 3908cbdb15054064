// The age candles and the flame count that drives the end of the celebration.
#include "scene/AgeManager.h"

#include <algorithm>
#include <string>

#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "framework/Messenger.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneObject.h"
#include "scene/CakeIG.h"
#include "scene/CakeTemplate.h"
#include "scene/EIngameState.h"
#include "scene/GButton.h"
#include "scene/GLight.h"
#include "scene/GameManager.h"
#include "scene/PAudioManager.h"

namespace Game {

// Puts the two number candles on the cake and turns flame reports into scene progress. A button
// tap or a breath turns a flame's light off; the flame's callback then reaches FlameTurned, which
// filters repeats and passes real changes to OnLightOn or OnLightOff. Those two keep the shared
// count: reaching two starts the wait for LightOff, and falling back to zero after that starts
// Finish and the delayed capture. Separately, AdjustAge picks which digit candles show and moves
// the flames to their wicks.
void AgeManager::Start() {
    MessengerBehaviour::Start();
    // The cake may have been placed (and announced) earlier in this first frame.
    if (GameManager* gm = GameManager::Instance())
        if (gm->CakeIG() && gm->CakeIG()->CakeTemplate()) OnSpawnCake(gm->CakeIG()->CakeTemplate());
    if (leftFlameButton)
        leftFlameButton->Construct(Callback<>(this, &AgeManager::OnClickLeftFlameButton), {}, {});
    if (rightFlameButton)
        rightFlameButton->Construct(Callback<>(this, &AgeManager::OnClickRightFlameButton), {}, {});
    // The first callback reports the flame going out, the second reports it being lit; swapping
    // them would invert the count.
    if (leftFlame)
        leftFlame->Construct(Callback<>::FromFunction([this] { FlameTurned(ESide::Left, false); }),
                             Callback<>::FromFunction([this] { FlameTurned(ESide::Left, true); }));
    if (rightFlame)
        rightFlame->Construct(
            Callback<>::FromFunction([this] { FlameTurned(ESide::Right, false); }),
            Callback<>::FromFunction([this] { FlameTurned(ESide::Right, true); }));
}

void AgeManager::AddListener() {
    Messenger::AddListener(GameEvent::SpawnCake,
                           Callback<CakeTemplate*>(this, &AgeManager::OnSpawnCake));
}

void AgeManager::RemoveListener() {
    Messenger::RemoveListener(GameEvent::SpawnCake,
                              Callback<CakeTemplate*>(this, &AgeManager::OnSpawnCake));
}

void AgeManager::OnSpawnCake(CakeTemplate* cake) {
    if (!cake) return;
    const auto& points = cake->CandlePointList();
    // Both points must exist before either side moves, so a bad cake leaves the two candles where
    // they were rather than moving only one.
    if (points.size() < 2 || !points[0] || !points[1]) {
        Platform::Log::Warning("AgeManager: the cake has fewer than two candle points");
        return;
    }
    if (leftP) leftP->SetPosition(points[0]->Position());
    if (rightP) rightP->SetPosition(points[1]->Position());
}

// The index in the list is the digit, so exactly the candle at that index is switched on and the
// others off. A null entry is skipped: for that digit no candle shows and the flame stays where it
// last stood.
void AgeManager::ShowDigit(const std::vector<Platform::Node*>& candles, int digit, GLight* flame) {
    for (size_t i = 0; i < candles.size(); ++i) {
        Platform::Node* candle = candles[i];
        if (!candle) continue;
        bool shown = static_cast<int>(i) == digit;
        candle->Object().SetActive(shown);
        if (shown && flame && !candle->Children().empty())
            flame->GetNode().SetPosition(candle->Children().front()->Position());
    }
}

void AgeManager::AdjustAge(int age) {
    currentAge = age;
    PAudioManager::playSound(PAudioManager::buttonclick);
    // Only the display is limited: 120 is kept in currentAge but shows as 99. An age of 7 gives 0
    // on the left and 7 on the right, so the tens side shows its zero candle.
    int shown = std::clamp(age, 0, 99);
    ShowDigit(left, shown / 10, leftFlame.Get());
    ShowDigit(right, shown % 10, rightFlame.Get());
}

void AgeManager::OnClickLeftFlameButton() {
    if (leftFlame) leftFlame->TurnOffLight();
}

void AgeManager::OnClickRightFlameButton() {
    if (rightFlame) rightFlame->TurnOffLight();
}

// Checks each side by itself, so one call can put out both flames and one that is already out is
// left alone.
bool AgeManager::BlowOutBurning() {
    bool any = false;
    if (leftFlame && leftFlame->Lighing()) {
        leftFlame->TurnOffLight();
        any = true;
    }
    if (rightFlame && rightFlame->Lighing()) {
        rightFlame->TurnOffLight();
        any = true;
    }
    return any;
}

void AgeManager::FlameTurned(ESide side, bool on) {
    bool& burning = _burning[static_cast<int>(side)];
    // Dropping repeats keeps countOn equal to the number of true entries in _burning. Calling
    // OnLightOn or OnLightOff directly would bypass this and let the two drift apart.
    if (burning == on) return;
    burning = on;
    if (on)
        OnLightOn();
    else
        OnLightOff();
}

void AgeManager::OnLightOn() {
    PAudioManager::playSound(PAudioManager::lightcandle);
    ++countOn;
    if (countOn != 2) return;
    // Remembers that both flames have burned together. Without it, lighting one candle and blowing
    // it out would take the count from 1 to 0 and end the celebration early.
    abc = true;
    StartRoutine(EnterLightOffLater());
    if (GameManager* gm = GameManager::Instance())
        if (gm->CakeIG()) gm->CakeIG()->HideLightUpTutorial();
    HandleFireBase::LogEventWithParameter(Consts::light_on, {});
}

void AgeManager::OnLightOff() {
    --countOn;
    if (countOn != 0 || !abc) return;
    Messenger::Broadcast(GameEvent::ChangeGameState, EIngameState::Finish);
    if (GameManager* gm = GameManager::Instance()) gm->currentGameState = EIngameState::Finish;
    // The state changes now, but the capture waits kCaptureDelay in its own routine.
    StartRoutine(TakeScreenLater());
    if (GameManager* gm = GameManager::Instance())
        if (gm->CakeIG()) gm->CakeIG()->HideLighDownTutorial();
    PAudioManager::playSound(PAudioManager::hbbd);
    PAudioManager::StopSound(PAudioManager::lightcandle);
    PAudioManager::playSound(PAudioManager::fireworks);
    HandleFireBase::LogEventWithParameter(Consts::light_off, {});
}

Platform::Routine AgeManager::EnterLightOffLater() {
    co_await Platform::WaitForSecondsRealtime(kLightOffDelay);
    Messenger::Broadcast(GameEvent::ChangeGameState, EIngameState::LightOff);
    if (GameManager* gm = GameManager::Instance()) gm->currentGameState = EIngameState::LightOff;
}

Platform::Routine AgeManager::TakeScreenLater() {
    co_await Platform::WaitForSecondsRealtime(kCaptureDelay);
    // The manager is looked up again after the wait instead of being held across it.
    if (GameManager* gm = GameManager::Instance()) gm->TakeScreen();
}

}  // namespace Game
