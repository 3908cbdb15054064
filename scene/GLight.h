// A flame that the lighter lights and the player blows out. While the scene is lighting the
// candles (LightUp), the flame catches fire once the lighter's tip comes within kCatchDistance of
// it (in the x-y plane, inclusive); it then burns (with a flicker) until TurnOffLight, which shows
// the smoke. The callbacks report both changes to whoever counts the flames.
#pragma once

#include "framework/Callback.h"
#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Game {

class GameManager;
class LightUpManager;

// Something that can be lit and blown out.
class ILight {
public:
    virtual ~ILight() = default;
    virtual void TurnOnLight() = 0;
    virtual void TurnOffLight() = 0;
};

class GLight : public Platform::Component, public ILight {
public:
    static constexpr const char* FullTypeName = "Game.GLight";
    // How close the lighter's tip must come, world units.
    static constexpr float kCatchDistance = 0.5f;

    // Scene data.
    Platform::Ref<Platform::SceneObject> lightSelf;  // the burning flame
    Platform::Ref<Platform::SceneObject> smoke;      // may be none

    // Code state.
    bool lighing = false;
    Platform::Ref<Game::GameManager> gameManager;
    Platform::Ref<Game::LightUpManager> lightUpManager;
    Callback<> callbackOff;
    Callback<> callbackOn;

    void Construct(Callback<> off, Callback<> on);
    // Lights the flame: shows it, hides the smoke, then calls callbackOn.
    void TurnOnLight() override;
    // Blows the flame out: plays "objectclick", hides it, shows the smoke, then calls
    // callbackOff. It does not look whether the flame burns; callers that count flames do.
    void TurnOffLight() override;
    bool Lighing() const { return lighing; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    float _flickerPhase = 0;
};

}  // namespace Game
