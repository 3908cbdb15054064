// The greeting of the finished screen: shown only in Finish, where its parts rock back and forth
// between their two angles, all together, for as long as the state lasts.
#pragma once

#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenRef.h"
#include "scene/EIngameState.h"
#include "tools/text/TextModifi.h"

namespace Game {

class HappyBirthdayText : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.HappyBirthdayText";

    void OnChangeGameState(EIngameState state);
    void AddListener() override;
    void RemoveListener() override;
    bool Rocking() const { return static_cast<bool>(sequence); }

    // Scene data.
    std::vector<TextModifi> childs;
    float effectTime = 0.5f;
    Platform::Ref<Platform::SceneObject> container;

    // Code state.
    Platform::TweenRef<Platform::Sequence> sequence;

protected:
    void OnDestroy() override;

private:
    void Stop();
};

}  // namespace Game
