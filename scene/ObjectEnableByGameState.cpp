// Per-state groups of screen objects: all are hidden on every state change, then the group of the
// new state is shown, unless it is a celebration hint whose tutorial step is already done.
#include "scene/ObjectEnableByGameState.h"

#include "data/DataMain.h"

namespace Game {

void ObjectEnableByGameState::AddListener() {
    Messenger::AddListener(
        GameEvent::ChangeGameState,
        Callback<EIngameState>(this, &ObjectEnableByGameState::OnChangeGameState));
}

void ObjectEnableByGameState::RemoveListener() {
    Messenger::RemoveListener(
        GameEvent::ChangeGameState,
        Callback<EIngameState>(this, &ObjectEnableByGameState::OnChangeGameState));
}

void ObjectEnableByGameState::OnChangeGameState(EIngameState ingameState) {
    for (auto& entry : listInfor)
        for (auto& object : entry.listObject)
            if (object) object->SetActive(false);

    const ObjectAndGameState* found = nullptr;
    for (auto& entry : listInfor)
        if (entry.ingameState == ingameState) {
            found = &entry;
            break;
        }
    if (!found) return;

    if (ingameState == EIngameState::LightOff &&
        DataMain::IsDoneTutorial(ETutorialPosition::LightOff))
        return;
    if (ingameState == EIngameState::LightUp &&
        DataMain::IsDoneTutorial(ETutorialPosition::LightOn))
        return;

    for (auto& object : found->listObject)
        if (object) object->SetActive(true);
}

}  // namespace Game
