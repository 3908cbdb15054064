// The decoration scene's hints and their wiring to the tools. The order a new player meets
// them: the age buttons; after a pause the topping tabs, the topping tab's hand; the first
// topping's tour, after which the Text tab comes up, the drawing gesture plays and the age tab's
// hand invites back; the Text tab's hand from the third topping; the greeting's add button; the
// Background tab (brought up by the Text tab) after the first greeting; the first backgrounds;
// Done; home on the finished cake.
#include "tutorial/IngameTutorial.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "scene/IngameScene.h"
#include "tools/Candle2Manager.h"
#include "tools/IngameToolsUI.h"
#include "tools/TabManager.h"
#include "tools/ToolsLayout.h"
#include "tools/ToppingScrollManager.h"
#include "tools/background/BackgroundManager.h"
#include "tools/background/BackgroundPanelBuilder.h"
#include "tools/text/Text2Manager.h"
#include "tools/text/TextPanelBuilder.h"
#include "tutorial/AgeTabTutorial.h"
#include "tutorial/ButtonHints.h"
#include "tutorial/HintAnchor.h"
#include "tutorial/IngameEffects.h"
#include "tutorial/ShowHintOnOpen.h"
#include "tutorial/TabTutorials.h"
#include "tutorial/TutorialTopping.h"
#include "tutorial/TutorialToppingDraw.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::Ref;
using Platform::SceneObject;
using Platform::Vector2;

// The drawing gesture's path over the cake, from the middle of the screen.
const Vector2 kDrawPath[] = {{0, -10}, {230, 110}, {-190, 200}};

// A hand under `parent`, its tip at the parent's origin.
SceneObject& MakeHand(Node* parent) {
    SceneObject& hand = MakeRect(kHandName, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, kHandTip, {0, 0},
                                 {kHandSize, kHandSize});
    AddImage(hand, "art/props/hand.png", {1, 1, 1, 1}, false, false).SetPreserveAspect(true);
    hand.SetActive(false);
    return hand;
}

enum class Side { Left, Right };

// A hint of kind T pointing at `target`: an anchor on the hints' layer that follows the target
// (or only shows with it when the hand travels by itself), the hand inside. At a control by the
// right edge the hand is mirrored, so it reaches in from the left instead of leaving the screen.
template <class T>
T& MakeHint(Node* layer, const std::string& name, SceneObject* target, bool follow = true,
            Side from = Side::Right) {
    SceneObject& anchor =
        MakeRect(name, layer, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    SceneObject& shown = MakeFill("Shown", &anchor.GetNode());
    if (from == Side::Left) shown.GetNode().SetLocalScale({-1, 1, 1});
    auto& follower = anchor.AddComponent<HintAnchor>();
    follower.target = target;
    follower.shown = &shown;
    follower.followPosition = follow;
    T& hint = anchor.AddComponent<T>();
    hint.hand = &MakeHand(&shown.GetNode());
    if (!target) Platform::Log::Warning("Tutorial: " + name + " has nothing to point at");
    return hint;
}

SceneObject* Child(Node* parent, const std::string& path) {
    Node* node = parent ? parent->Find(path) : nullptr;
    return node ? &node->Object() : nullptr;
}
SceneObject* Child(SceneObject* parent, const std::string& path) {
    return parent ? Child(&parent->GetNode(), path) : nullptr;
}

template <class T>
T* ComponentOf(SceneObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void AddOpenTrigger(SceneObject* panel, TutorialHint& hint) {
    if (panel) panel->AddComponent<ShowHintOnOpen>().hint = &hint;
}

void OnPress(SceneObject* control, std::function<void()> action) {
    if (auto* button = ComponentOf<Platform::Button>(control)) button->onClick.Connect(action);
}

}  // namespace

void BuildIngameTutorial(Node* canvasRoot) {
    Node* tools = canvasRoot ? canvasRoot->Find(kToolsRootName) : nullptr;
    auto* bar = ComponentOf<TabManager>(Child(tools, kTabBarName));
    if (!tools || !bar) {
        Platform::Log::Warning("Tutorial: no tool bar under the canvas; no hints");
        return;
    }
    auto tab = [bar](size_t i) -> SceneObject* {
        return i < bar->tabItems.size() && bar->tabItems[i] ? &bar->tabItems[i]->GetObject()
                                                            : nullptr;
    };
    auto tabs = [&tab](size_t from, size_t to) {
        std::vector<Ref<SceneObject>> out;
        for (size_t i = from; i <= to; ++i) out.emplace_back(tab(i));
        return out;
    };
    SceneObject* agePanel = Child(tools, kAgePanelName);
    auto* ages = ComponentOf<Candle2Manager>(agePanel);
    SceneObject* toppingPanel = Child(tools, kToppingPanelName);
    auto* toppings = ComponentOf<ToppingScrollManager>(toppingPanel);
    SceneObject* textPanel = Child(tools, kTextPanelName);
    auto* texts = ComponentOf<Text2Manager>(textPanel);
    SceneObject* backgroundPanel = Child(tools, kBackgroundPanelName);
    auto* backgrounds = ComponentOf<BackgroundManager>(backgroundPanel);
    SceneObject* done = Child(canvasRoot, std::string(kDecorationControlsName) + "/Done");
    SceneObject* home = Child(canvasRoot, "Home");

    // The hands' layer, above the tools and the greeting.
    Node* layer = &MakeFill(kTutorialRootName, canvasRoot).GetNode();

    auto& ageItem = MakeHint<TutorialAgeItem>(layer, "TutorialAgeItem", Child(agePanel, "Plus"));
    auto& ageTab = MakeHint<AgeTabTutorial>(layer, "AgeTabTutorial", tab(0));
    ageTab.others = tabs(TabManager::kFirstToppingTab, TabManager::kLastToppingTab);
    auto& toppingTab = MakeHint<ToppingTabTutorial>(layer, "ToppingTabTutorial",
                                                    tab(TabManager::kFirstToppingTab));
    SceneObject* toppingList =
        toppings && toppings->scroller ? &toppings->scroller->GetObject() : nullptr;
    auto& firstTopping = MakeHint<TutorialTopping>(layer, "TutorialTopping", toppingList, false);
    if (toppings) firstTopping.toppingScroller = toppings->scroller;
    firstTopping.others = tabs(5, 5);
    firstTopping.ageTabTutorial = &ageTab;
    auto& draw =
        MakeHint<TutorialToppingDraw>(layer, "TutorialToppingDraw", &bar->GetObject(), false);
    for (size_t i = 0; i < std::size(kDrawPath); ++i)
        draw.list.emplace_back(&MakeRect("DrawPoint" + std::to_string(i), layer, {0.5f, 0.5f},
                                         {0.5f, 0.5f}, {0.5f, 0.5f}, kDrawPath[i], {0, 0}));
    // The Text tab brings up the Background tab and every tab after it (the photo).
    const size_t lastTab = bar->tabItems.empty() ? 0 : bar->tabItems.size() - 1;
    draw.others = tabs(6, lastTab);
    firstTopping.tutorialToppingDraw = &draw;
    auto& textTab = MakeHint<TextTabTutorial>(layer, "TextTabTutorial", tab(5));
    textTab.others = tabs(6, lastTab);
    textTab.GetObject().SetActive(false);  // the third topping brings it up
    auto& text = MakeHint<TutorialText>(layer, "TutorialText",
                                        texts && texts->addLiner ? texts->addLiner.Get() : nullptr,
                                        true, Side::Left);
    auto& bgTab = MakeHint<BGTabTutorial>(layer, "BGTabTutorial", tab(6));
    SceneObject* backgroundList =
        backgrounds && backgrounds->scroller ? &backgrounds->scroller->GetObject() : nullptr;
    auto& backgroundTour =
        MakeHint<TutorialBackground>(layer, "TutorialBackground", backgroundList, false);
    if (backgrounds) backgroundTour.toppingScroller = backgrounds->scroller;
    auto& doneHint = MakeHint<TutorialDone>(layer, "TutorialDone", done, true, Side::Left);
    auto& back = MakeHint<TutorialBack>(layer, "TutorialBack", home);

    if (ages) {
        ages->ageTabTutorial = &ageTab;
        ages->toppingTabTutorial = &toppingTab;
        ages->tutorialAgeItem = &ageItem;
    }
    if (toppings) {
        toppings->tutorialTopping = &firstTopping;
        toppings->textTabTutorial = &textTab;
    }
    if (texts) {
        texts->tutorialText = &text;
        texts->bgTabTutorial = &bgTab;
    }
    if (backgrounds) {
        backgrounds->tutorialBackground = &backgroundTour;
        backgrounds->tutorialDone = &doneHint;
    }
    AddOpenTrigger(agePanel, ageItem);
    AddOpenTrigger(backgroundPanel, backgroundTour);
    AddOpenTrigger(toppingPanel, firstTopping);
    AddOpenTrigger(textPanel, text);
    Ref<TutorialDone> doneRef(doneHint);
    OnPress(done, [doneRef] {
        if (doneRef) doneRef->Hide();
    });
    Ref<TutorialBack> backRef(back);
    OnPress(home, [backRef] {
        if (backRef) backRef->Hide();
    });
}

void BuildIngameInterface(Node* canvasRoot) {
    BuildIngameToolsUI(canvasRoot);
    BuildIngameScreenEffects(canvasRoot);
    BuildIngameTutorial(canvasRoot);
}

}  // namespace Game
