// The free-text popup's steps.
#include "home/PopupInput.h"

#include <string>

#include "framework/Messenger.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "scene/EIngameState.h"
#include "scene/GameManager.h"
#include "scene/IGTextItem.h"
#include "scene/PAudioManager.h"

namespace Game {

namespace {
// Runs the text popup, with textMesh holding the text and currentColor the colour that OK hands
// over. Construct may preload both from an existing item before Start sets up the colour buttons
// and the typing listener. Typing and colour clicks then update the preview directly. OK either
// rewrites the item or broadcasts a new one, and Discard needs a second press to close.
bool SameColour(const Platform::Color& a, const Platform::Color& b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares the squared distance, which saves a square root: the limit means a distance below
    // 0.00001. One 8-bit step in a channel, about 0.0039, already counts as different.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

// Missing colour data counts as zero colours, so code that stays below this count never
// dereferences a null colorDataSO.
size_t PopupInput::ColourCount() const {
    return colorDataSO ? colorDataSO->ColorDataList().size() : 0;
}

void PopupInput::Construct(IGTextItem* item) {
    igTextItem = item;
    if (item) {
        if (textMesh) textMesh->SetString(item->TextContent());
        currentColor = item->CurrentColor();
        // Stops at the shorter of the two lists, as there may be more buttons than colours or the
        // reverse.
        for (size_t i = 0; i < igColorItemUIs.size() && i < ColourCount(); ++i)
            if (igColorItemUIs[i])
                igColorItemUIs[i]->SetSelected(
                    SameColour(colorDataSO->ColorDataList()[i].Color(), currentColor));
    }
    // Tells Start to keep currentColor instead of taking the first colour. It is set for a null
    // item too.
    constructDone = true;
}

void PopupInput::Start() {
    PopupBase::Start();
    size_t colours = ColourCount();
    if (colours == 0) Platform::Log::Warning("PopupInput: no colours; the text stays white");
    for (size_t i = 0; i < igColorItemUIs.size(); ++i) {
        IGColorItemUI* button = igColorItemUIs[i].Get();
        if (!button) continue;
        // Buttons beyond the colour list are hidden: with 8 buttons and 6 colours, positions 6 and
        // 7 go.
        if (i >= colours) {
            button->GetObject().SetActive(false);
            continue;
        }
        const ColorData& c = colorDataSO->ColorDataList()[i];
        // Reads the mark that Construct may have set before the button is given its own data.
        bool marked = button->IsSelected();
        button->Construct(ColorSCData(c.ID(), c.BuyType(), c.Color(), false, false));
        button->SetCallback(Callback<int>(this, &PopupInput::OnClick));
        button->SetSelected(constructDone && marked);
    }
    if (!igColorItemUIs.empty() && igColorItemUIs[0] && colours > 0)
        igColorItemUIs[0]->SetSelected(true);
    if (!constructDone && colours > 0) currentColor = colorDataSO->ColorDataList()[0].Color();
    if (textMesh) textMesh->SetColor(currentColor);
    if (inputField)
        inputField->onValueChanged.Connect([this](const std::string& v) { OnValueChange(v); });
    // Delayed by kFocusDelay, so the field is filled and focused after the popup has opened.
    Invoke([this] { ConstructInput(); }, kFocusDelay, "ConstructInput");
}

void PopupInput::ConstructInput() {
    if (!inputField) return;
    // The text comes from the preview itself, so OnValueChange need not be told about it.
    inputField->SetTextWithoutNotify(textMesh ? textMesh->String() : std::string());
    inputField->ActivateInputField();
}

void PopupInput::OnValueChange(const std::string& value) {
    if (textMesh) textMesh->SetString(value);
}

void PopupInput::OnClick(int id) {
    PAudioManager::playSound(PAudioManager::objectclick);
    // The id is used as a position in the colour list. A bad one leaves colour, marks and colorID
    // untouched, though the click has already sounded.
    if (id < 0 || static_cast<size_t>(id) >= ColourCount()) {
        Platform::Log::Warning("PopupInput: no colour at position " + std::to_string(id));
        return;
    }
    currentColor = colorDataSO->ColorDataList()[static_cast<size_t>(id)].Color();
    if (textMesh) textMesh->SetColor(currentColor);
    // Sets each button both ways, so the earlier mark is cleared in the same pass.
    for (size_t i = 0; i < igColorItemUIs.size(); ++i)
        if (igColorItemUIs[i]) igColorItemUIs[i]->SetSelected(static_cast<int>(i) == id);
    colorID = id;
}

void PopupInput::OK() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    std::string text = textMesh ? textMesh->String() : std::string();
    // The Ref is read again here: with no item, or one that no longer exists, the text goes out as
    // a new one.
    if (IGTextItem* item = igTextItem.Get()) {
        GameManager* gm = GameManager::Instance();
        // The item takes the current order and the manager moves on: at 7 the item gets 7 and the
        // next one 8. Without a manager the order is 0.
        item->Construct(text, currentColor, gm ? gm->ItemSortOrder() : 0);
        if (gm) gm->SetItemSortOrder(gm->ItemSortOrder() + 1);
    } else {
        Messenger::Broadcast<EIngameState, std::string, Platform::Color>(
            GameEvent::SpawnText, EIngameState::Text, text, currentColor);
    }
    if (popupBehaviour) popupBehaviour->ForceClose();
}

void PopupInput::Discard() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    // The first press only shows the box and returns; the flag is not reset here, so the next
    // press closes.
    if (!tapDiscard) {
        tapDiscard = true;
        if (box) {
            box->SetActive(true);
            // Starts from zero so the tween has something to grow from; OutBack overshoots 1
            // slightly before settling.
            box->GetNode().SetLocalScale({0, 0, 0});
            Platform::DOScale(box->GetNode(), 1.0f, 0.2f)->SetEase(Platform::EEase::OutBack);
        }
        return;
    }
    if (popupBehaviour) popupBehaviour->ForceClose();
}

void PopupInput::Close() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    if (popupBehaviour) popupBehaviour->ForceClose();
}

void PopupInput::OnDestroy() {
    PopupBase::OnDestroy();
    // The scale tween targets this node, so it is stopped when the popup goes before the tween
    // ends.
    if (box) Platform::DOTween::Kill(&box->GetNode());
}

}  // namespace Game
