// The decoration screen's slides and pops. The animations live on objects of their own that are
// always active (the panels themselves are switched off outside their state, and a listener on a
// switched-off object would miss the state that brings it up).
#include "tutorial/IngameEffects.h"

#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "scene/IngameScene.h"
#include "tools/IngameToolsUI.h"
#include "tools/ToolsLayout.h"
#include "tools/background/BackgroundPanelBuilder.h"
#include "tools/photo/UploadPanelBuilder.h"
#include "tools/text/TextPanelBuilder.h"
#include "tutorial/UIAnim.h"
#include "tutorial/UIEffectByGameState.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;

const std::pair<const char*, EIngameState> kPanels[] = {
    {kToppingPanelName, EIngameState::Topping}, {kDrawPanelName, EIngameState::Draw},
    {kTextPanelName, EIngameState::Text},       {kAgePanelName, EIngameState::Candle},
    {kCandlePanelName, EIngameState::Candle},   {kBackgroundPanelName, EIngameState::Background},
    {kUploadPanelName, EIngameState::Upload},
};

template <class Anim>
Anim& AddEffect(Node* effects, SceneObject& element, EIngameState state) {
    SceneObject& holder =
        MakeRect("Effect " + element.Name(), effects, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    auto& anim = holder.AddComponent<Anim>();
    anim.container = &element;
    auto& effect = holder.AddComponent<UIEffectByGameState>();
    effect.UIAnim = &anim;
    effect.ingameState = state;
    effect.firstOut = true;
    return anim;
}

// A panel anchored to the bottom edge: in where the layout put it, out just below the screen.
void AddSlide(Node* effects, SceneObject& panel, EIngameState state) {
    Platform::RectNode* rect = panel.GetRectNode();
    if (!rect) return;
    auto& slide = AddEffect<UIMove>(effects, panel, state);
    slide.to = rect->AnchoredPosition();
    float top = slide.to.y + (1 - rect->Pivot().y) * rect->Size().y;
    slide.from = {slide.to.x, slide.to.y - top - kPanelSlideMargin};
}

}  // namespace

void BuildIngameScreenEffects(Node* canvasRoot) {
    Node* tools = canvasRoot ? canvasRoot->Find(kToolsRootName) : nullptr;
    if (!tools) {
        Platform::Log::Warning("Screen effects: no tools under the canvas");
        return;
    }
    Node* effects = &MakeFill(kEffectsRootName, canvasRoot).GetNode();
    for (const auto& [name, state] : kPanels) {
        if (Node* panel = tools->Find(name))
            AddSlide(effects, panel->Object(), state);
        else
            Platform::Log::Warning(std::string("Screen effects: no panel ") + name);
    }
    if (Node* share = canvasRoot->Find("Share")) {
        auto& pop = AddEffect<UIScale>(effects, share->Object(), EIngameState::Finish);
        pop.from = {0, 0};
        pop.to = {1, 1};
        pop.delay = true;
        pop.delayTime = kShareButtonDelay;
        pop.easeIn = Platform::EEase::OutBack;
    }
}

}  // namespace Game
