// Free text items: hears SpawnText (from the text popup) and places a new text item from the
// scene pool; keeps every text item announced in this scene touchable only in the Text state.
#pragma once

#include <string>
#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "scene/EIngameState.h"
#include "scene/IGTextItem.h"

namespace Game {

class TextManager : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.TextManager";

    void OnSpawnText(EIngameState state, std::string text, Platform::Color color);
    void OnSpawnCakeItem(Platform::SceneObject* item);
    void OnChangeGameState(EIngameState state);
    // Heard so a colour row has a listener; a free text keeps its own colour.
    void OnSelectColor(EIngameState state, Platform::Color color) {}

    void AddListener() override;
    void RemoveListener() override;

    // Scene data: the pool template of a free text item.
    std::string itemTemplate;
    // Code state.
    std::vector<Platform::Ref<IGTextItem>> listIGTextItem;
};

}  // namespace Game
