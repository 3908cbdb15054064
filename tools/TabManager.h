// The decoration screen's tool bar: keeps one tab marked as chosen, hides the tabs the first-run
// tutorial has not reached yet, and tells the topping panel which group a topping tab lists.
// Tabs 1 to 4 are the topping tabs and choose the groups "0" to "3"; tabs after 6 (the photo)
// are revealed with tab 6. The bar never shows a hidden tab again: the tutorial's hints bring the
// tabs up as the player reaches them.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tools/TabItem.h"

namespace Game {

class ToppingScrollManager;

class TabManager : public Platform::Component {
public:
    static constexpr int kRevealedTabCount = 7;  // the reveal rules address tabs 0 to 6
    static constexpr int kFirstToppingTab = 1;
    static constexpr int kLastToppingTab = 4;

    // Wires every tab's press to OnItemClick, marks tab 0 and schedules ActiveByTutorial for the
    // next frame (after the tutorial flags and the rest of the scene are in place).
    void Construct();
    // Deactivates the tabs whose tutorial step has not been reached (tab 6 and every later one
    // need the same steps).
    void ActiveByTutorial();
    // Whether the tutorial steps done so far let tab `index` show.
    static bool RevealedByTutorial(int index);
    // Marks tab `id` as chosen; a topping tab also sets the topping panel's group and reloads it.
    void OnItemClick(int id);

    std::vector<Platform::Ref<TabItem>> tabItems;
    Platform::Ref<ToppingScrollManager> toppingScrollManager;

protected:
    void Start() override { Construct(); }
};

}  // namespace Game
