// Placing free text items and their touchability by state.
#include "tools/text/TextManager.h"

#include <algorithm>

#include "framework/Messenger.h"
#include "scene/GameManager.h"

namespace Game {

// Links the message bus to the free text items on the cake. A spawn message places a new item
// through GameManager, and an announced cake item that carries an IGTextItem enters
// listIGTextItem. Each state change then walks that list to switch touch on or off. OnSpawnText
// does not touch the list itself, so an item follows the state only after its SpawnCakeItem
// announcement has been heard.
void TextManager::AddListener() {
    Messenger::AddListener(
        GameEvent::SpawnText,
        Callback<EIngameState, std::string, Platform::Color>(this, &TextManager::OnSpawnText));
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &TextManager::OnChangeGameState));
    Messenger::AddListener(GameEvent::SpawnCakeItem,
                           Callback<Platform::SceneObject*>(this, &TextManager::OnSpawnCakeItem));
    Messenger::AddListener(GameEvent::SelectColor, Callback<EIngameState, Platform::Color>(
                                                       this, &TextManager::OnSelectColor));
}

// Names the same four message and method pairs as AddListener, so a message added there needs its
// removal here.
void TextManager::RemoveListener() {
    Messenger::RemoveListener(
        GameEvent::SpawnText,
        Callback<EIngameState, std::string, Platform::Color>(this, &TextManager::OnSpawnText));
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &TextManager::OnChangeGameState));
    Messenger::RemoveListener(GameEvent::SpawnCakeItem, Callback<Platform::SceneObject*>(
                                                            this, &TextManager::OnSpawnCakeItem));
    Messenger::RemoveListener(GameEvent::SelectColor, Callback<EIngameState, Platform::Color>(
                                                          this, &TextManager::OnSelectColor));
}

void TextManager::OnSpawnText(EIngameState state, std::string text, Platform::Color color) {
    if (state != EIngameState::Text) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    ItemPlacement how;
    how.templateName = itemTemplate;
    // The lambda refers to text and color on this call's stack, so it may run only before
    // OnSpawnText returns.
    gm->PlaceItemWith<IGTextItem>(
        how, [&](IGTextItem& item, int order) { item.Construct(text, color, order); });
}

void TextManager::OnSpawnCakeItem(Platform::SceneObject* item) {
    if (!item) return;
    // The message carries cake items in general; one without an IGTextItem is ignored.
    IGTextItem* text = item->GetComponent<IGTextItem>();
    if (!text) return;
    // Keeps one entry per item however often it is announced: A, B, A leaves two entries.
    bool listed = std::any_of(listIGTextItem.begin(), listIGTextItem.end(),
                              [text](const Platform::Ref<IGTextItem>& t) { return t == text; });
    if (!listed) listIGTextItem.emplace_back(text);
}

void TextManager::OnChangeGameState(EIngameState state) {
    // Entries stay listed while their object is inactive, so null and inactive ones are skipped
    // here. A skipped item keeps its old touch setting until a state change finds it active.
    for (auto& text : listIGTextItem)
        if (text && text->GetObject().ActiveInHierarchy())
            text->SetTapable(state == EIngameState::Text);
}

}  // namespace Game
