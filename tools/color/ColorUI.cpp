// Building a colour row from the catalogue, choosing a colour and the eraser.
#include "tools/color/ColorUI.h"

#include <string>

#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/engine/Log.h"
#include "scene/PAudioManager.h"

namespace Game {

// Fills the swatches from the catalogue by position and keeps one choice marked at a time, either
// a swatch or the eraser. Start gives each usable swatch its colour and the OnClick callback; a
// press comes back with the colour's id, which OnClick uses as an index into both the catalogue
// and the swatches. ClickEraser goes through the same SelectColor broadcast with a transparent
// colour.
void ColorUI::Start() {
    size_t colours = colorDataSO ? colorDataSO->ColorDataList().size() : 0;
    if (colours == 0) Platform::Log::Warning("ColorUI: no colour catalogue; the row is empty");
    if (igColorItemUIs.size() > colours)
        Platform::Log::Warning("ColorUI: more swatches than colours; the rest stay hidden");
    for (size_t i = 0; i < igColorItemUIs.size(); ++i) {
        IGColorItemUI* swatch = igColorItemUIs[i].Get();
        if (!swatch) continue;
        // Swatches beyond the catalogue are hidden and get no callback.
        if (i >= colours) {
            swatch->GetObject().SetActive(false);
            continue;
        }
        const ColorData& colour = colorDataSO->ColorDataList()[i];
        swatch->Construct(ColorSCData(colour.ID(), colour.BuyType(), colour.Color(), false, false));
        swatch->SetSelected(false);
        swatch->SetCallback(Callback<int>(this, &ColorUI::OnClick));
    }
    if (!igColorItemUIs.empty() && igColorItemUIs[0] && colours > 0)
        igColorItemUIs[0]->SetSelected(true);
    if (selectedEraser) selectedEraser->SetActive(false);
}

void ColorUI::OnClick(int id) {
    const auto* list = colorDataSO ? &colorDataSO->ColorDataList() : nullptr;
    // The check comes before any effect, so a rejected id leaves markers, sound and the remembered
    // colour untouched.
    if (!list || id < 0 || static_cast<size_t>(id) >= list->size()) {
        Platform::Log::Warning("ColorUI: no colour at position " + std::to_string(id));
        return;
    }
    if (selectedEraser) selectedEraser->SetActive(false);
    PAudioManager::playSound(PAudioManager::buttonclick);
    Messenger::Broadcast<EIngameState, Platform::Color>(GameEvent::SelectColor, pushState,
                                                        (*list)[static_cast<size_t>(id)].Color());
    // All markers are cleared before one is set, so the previous choice need not be known.
    for (auto& swatch : igColorItemUIs)
        if (swatch) swatch->SetSelected(false);
    if (static_cast<size_t>(id) < igColorItemUIs.size() && igColorItemUIs[static_cast<size_t>(id)])
        igColorItemUIs[static_cast<size_t>(id)]->SetSelected(true);
    // Only Text and Draw remember the id; a row serving another state just broadcasts.
    if (pushState == EIngameState::Text)
        GameStatic::SetCurrentTextColor(id);
    else if (pushState == EIngameState::Draw)
        GameStatic::SetCurrentDrawColor(id);
}

// Leaves the remembered text or draw colour as it was, because the eraser has no catalogue id.
void ColorUI::ClickEraser() {
    if (selectedEraser) selectedEraser->SetActive(true);
    for (auto& swatch : igColorItemUIs)
        if (swatch) swatch->SetSelected(false);
    PAudioManager::playSound(PAudioManager::buttonclick);
    Messenger::Broadcast<EIngameState, Platform::Color>(GameEvent::SelectColor, pushState,
                                                        kEraserColor);
}

}  // namespace Game
