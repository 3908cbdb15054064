// Flames. The catch test runs after every update so it sees where the lighter was put this
// frame. The flicker is a small scale wobble of the burning flame made of two unrelated sines, so
// neighbouring flames never beat in step.
#include "scene/GLight.h"

#include <cmath>
#include <utility>

#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "scene/GameManager.h"
#include "scene/LightUpManager.h"
#include "scene/PAudioManager.h"

namespace Game {

void GLight::Start() {
    gameManager = GameManager::Instance();
    if (gameManager) lightUpManager = gameManager->LightUpManager();
    // Each flame starts its flicker at its own point.
    _flickerPhase = GetNode().Position().x * 3.7f;
}

void GLight::Construct(Callback<> off, Callback<> on) {
    callbackOff = std::move(off);
    callbackOn = std::move(on);
}

void GLight::Update() {
    if (!lighing || !lightSelf) return;
    _flickerPhase += Platform::Time::DeltaTime();
    float wobble =
        0.06f * std::sin(_flickerPhase * 17.0f) + 0.04f * std::sin(_flickerPhase * 29.0f);
    lightSelf->GetNode().SetLocalScale({1.0f - wobble * 0.5f, 1.0f + wobble, 1});
}

void GLight::LateUpdate() {
    if (!gameManager || gameManager->CurrentGameState() != EIngameState::LightUp || lighing) return;
    if (!lightUpManager) return;
    Platform::Vector3 tip = lightUpManager->FlamePositon();
    Platform::Vector3 self = GetNode().Position();
    float dx = tip.x - self.x, dy = tip.y - self.y;
    // Compared squared, with a hair of tolerance so a flame set exactly at the distance catches
    // despite float rounding of the world positions.
    constexpr float kLimit = kCatchDistance * kCatchDistance + 1e-5f;
    if (dx * dx + dy * dy <= kLimit) TurnOnLight();
}

void GLight::TurnOnLight() {
    lighing = true;
    if (lightSelf) lightSelf->SetActive(true);
    if (smoke) smoke->SetActive(false);
    if (callbackOn) callbackOn();
}

void GLight::TurnOffLight() {
    PAudioManager::playSound(PAudioManager::objectclick);
    lighing = false;
    if (lightSelf) lightSelf->SetActive(false);
    if (smoke) smoke->SetActive(true);
    if (callbackOff) callbackOff();
}

}  // namespace Game
