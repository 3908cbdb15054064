// Tab marking, the hiding of tabs the tutorial has not reached, and the topping-group choice.
#include "tools/TabManager.h"

#include <string>

#include "data/DataMain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "tools/ToppingScrollManager.h"

namespace Game {

// Connects the tabs to one handler, marks the first and hides those the tutorial has not reached.
// A press comes back through the tab's callback with its id, which moves the marker and, for a
// topping tab, picks the group listed.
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

// The conditions add up: tab 3 needs only AdjustAge, tab 5 also ToppingItem, tab 6 and later all
// three; tab 0 needs none.
bool TabManager::RevealedByTutorial(int index) {
    if (index >= 1 && !DataMain::IsDoneTutorial(ETutorialPosition::AdjustAge)) return false;
    if (index >= 5 && !DataMain::IsDoneTutorial(ETutorialPosition::ToppingItem)) return false;
    if (index >= 6 && !DataMain::IsDoneTutorial(ETutorialPosition::TextTab)) return false;
    return true;
}

void TabManager::ActiveByTutorial() {
    for (int i = 1; i < static_cast<int>(tabItems.size()); ++i)
        if (tabItems[static_cast<size_t>(i)] && !RevealedByTutorial(i))
            tabItems[static_cast<size_t>(i)]->GetObject().SetActive(false);
}

void TabManager::OnItemClick(int id) {
    // Clearing every marker first leaves at most one set; an id out of range leaves none.
    for (auto& tab : tabItems)
        if (tab) tab->SetActive(false);
    if (id >= 0 && id < static_cast<int>(tabItems.size()) && tabItems[id])
        tabItems[id]->SetActive(true);
    // Tab 3 selects group "2"; other tabs leave the group as it was.
    if (id >= kFirstToppingTab && id <= kLastToppingTab && toppingScrollManager)
        toppingScrollManager->SetGroup(std::to_string(id - kFirstToppingTab));
}

}  // namespace Game
