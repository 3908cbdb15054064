// The state listeners of the interface animations.
#include "tutorial/UIEffectByGameState.h"

#include <algorithm>

namespace Game {

// Turns each ChangeGameState event into a GoIn or GoOut call on the linked animation. One class
// compares the new state with a single value, the other searches a list. Neither remembers the
// previous state, and without a linked animation the event is ignored.
void UIEffectByGameState::AddListener() {
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &UIEffectByGameState::OnChangeGameState));
}

void UIEffectByGameState::RemoveListener() {
    Messenger::RemoveListener(
        GameEvent::ChangeGameState,
        Callback<EIngameState>(this, &UIEffectByGameState::OnChangeGameState));
}

void UIEffectByGameState::Start() {
    MessengerBehaviour::Start();
    // Forced, so the element jumps to its `from` value at once, though beforeOut and afterOut are
    // still raised.
    if (firstOut && UIAnim) UIAnim->GoOut(true);
}

void UIEffectByGameState::OnChangeGameState(EIngameState state) {
    if (!UIAnim) return;
    if (state == ingameState)
        UIAnim->GoIn(false);
    else
        UIAnim->GoOut(false);
}

void UIEffectByGameStates::AddListener() {
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &UIEffectByGameStates::OnChangeGameState));
}

void UIEffectByGameStates::RemoveListener() {
    Messenger::RemoveListener(
        GameEvent::ChangeGameState,
        Callback<EIngameState>(this, &UIEffectByGameStates::OnChangeGameState));
}

void UIEffectByGameStates::OnChangeGameState(EIngameState state) {
    if (!UIAnim) return;
    // An empty list matches no state, so every change then plays the out animation.
    if (std::find(ingameState.begin(), ingameState.end(), state) != ingameState.end())
        UIAnim->GoIn(false);
    else
        UIAnim->GoOut(false);
}

}  // namespace Game
