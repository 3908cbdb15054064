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
    const ObjectAndGameState* found = nullptr;
    for (auto& entry : listInfor)
        if (entry.ingameState == ingameState) {
            found = &entry;
            break;
        }
    // The hint groups show only until their step is done.
    if (found && ingameState == EIngameState::LightOff &&
        DataMain::IsDoneTutorial(ETutorialPosition::LightOff))
        found = nullptr;
    if (found && ingameState == EIngameState::LightUp &&
        DataMain::IsDoneTutorial(ETutorialPosition::LightOn))
        found = nullptr;

    // Every other group's objects go; an object that stays up is not switched off and on again
    // (that would stop its pending timers and routines).
    auto shown = [found](const Platform::SceneObject* object) {
        if (!found) return false;
        for (auto& o : found->listObject)
            if (o.Get() == object) return true;
        return false;
    };
    for (auto& entry : listInfor)
        for (auto& object : entry.listObject)
            if (object && !shown(object.Get())) object->SetActive(false);
    if (!found) return;
    for (auto& object : found->listObject)
        if (object) object->SetActive(true);
}

}  // namespace Game
