// Plays an element's animation in when the decoration scene enters its state (or one of its
// states) and out on every other state; every state change plays one of the two, even when the
// element is already where it would go.
#pragma once

#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/engine/Ref.h"
#include "scene/EIngameState.h"
#include "tutorial/UIAnim.h"

namespace Game {

class UIEffectByGameState : public MessengerBehaviour {
public:
    Platform::Ref<Game::UIAnim> UIAnim;
    EIngameState ingameState = EIngameState::None;
    bool firstOut = false;  // start out of view, without an animation

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeGameState(EIngameState state);

protected:
    void Start() override;
};

class UIEffectByGameStates : public MessengerBehaviour {
public:
    Platform::Ref<Game::UIAnim> UIAnim;
    std::vector<EIngameState> ingameState;

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeGameState(EIngameState state);
};

}  // namespace Game
