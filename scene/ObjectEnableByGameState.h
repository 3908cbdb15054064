// Shows, for each state of the decoration scene, one group of screen objects and hides the others
// (hint groups of the celebration steps are shown only until their tutorial step is done).
#pragma once

#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "scene/EIngameState.h"

namespace Game {

struct ObjectAndGameState {
    EIngameState ingameState = EIngameState::None;
    std::vector<Platform::Ref<Platform::SceneObject>> listObject;
};

class ObjectEnableByGameState : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.ObjectEnableByGameState";

    std::vector<ObjectAndGameState> listInfor;  // scene data

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeGameState(EIngameState ingameState);
};

}  // namespace Game
