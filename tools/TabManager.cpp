// Tab marking, tutorial-driven reveal and the topping-group choice of the tool bar.
#include "tools/TabManager.h"

#include <string>

#include "data/DataMain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "tools/ToppingScrollManager.h"

namespace Game {

void TabManager::Construct() {
    for (auto& tab : tabItems)
        if (tab) tab->SetOnClick(Callback<int>(this, &TabManager::OnItemClick));
    if (!tabItems.empty() && tabItems[0]) tabItems[0]->SetActive(true);
    if (static_cast<int>(tabItems.size()) < kRevealedTabCount)
        Platform::Log::Warning("TabManager: " + std::to_string(tabItems.size()) +
                               " tabs, the tool bar expects " + std::to_string(kRevealedTabCount));
    // One frame's duration: the reveal runs on the next frame.
    Invoke([this] { ActiveByTutorial(); }, Platform::Time::DeltaTime());
}

void TabManager::HideTab(int index) {
    if (index < static_cast<int>(tabItems.size()) && tabItems[index])
        tabItems[index]->GetObject().SetActive(false);
}

void TabManager::ActiveByTutorial() {
    if (!DataMain::IsDoneTutorial(ETutorialPosition::AdjustAge))
        for (int i = 1; i <= 6; ++i) HideTab(i);
    if (!DataMain::IsDoneTutorial(ETutorialPosition::ToppingItem)) {
        HideTab(5);
        HideTab(6);
    }
    if (!DataMain::IsDoneTutorial(ETutorialPosition::TextTab)) HideTab(6);
}

void TabManager::OnItemClick(int id) {
    for (auto& tab : tabItems)
        if (tab) tab->SetActive(false);
    if (id >= 0 && id < static_cast<int>(tabItems.size()) && tabItems[id])
        tabItems[id]->SetActive(true);
    if (id >= kFirstToppingTab && id <= kLastToppingTab && toppingScrollManager)
        toppingScrollManager->SetGroup(std::to_string(id - kFirstToppingTab));
}

}  // namespace Game
