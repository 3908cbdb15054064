// The decoration screen's tools, laid out in 1080x1920 reference units: the tab bar fills the
// bottom edge, the panels sit on top of it. Every touch target is at least 120 units.
#include "tools/IngameToolsUI.h"

#include <string>
#include <vector>

#include "data/ToppingDataSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Mask.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollList.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/UiRects.h"
#include "platform/engine/ui/WidthLimit.h"
#include "scene/IngameScene.h"
#include "scene/ObjectEnableByGameState.h"
#include "tools/Candle2Manager.h"
#include "tools/CardCell.h"
#include "tools/DrawSlider.h"
#include "tools/TabBarLayout.h"
#include "tools/TabItem.h"
#include "tools/TabManager.h"
#include "tools/ToolsLayout.h"
#include "tools/TopItem.h"
#include "tools/ToppingCellView.h"
#include "tools/ToppingFuncManager.h"
#include "tools/ToppingRowCellView.h"
#include "tools/ToppingScrollManager.h"
#include "tools/background/BackgroundManager.h"
#include "tools/background/BackgroundPanelBuilder.h"
#include "tools/candle/CandleCellView.h"
#include "tools/candle/CandleFuncManager.h"
#include "tools/candle/CandleScrollManager.h"
#include "tools/color/ColorRowBuilder.h"
#include "tools/photo/UploadPanelBuilder.h"
#include "tools/text/Text2Manager.h"
#include "tools/text/TextManager.h"
#include "tools/text/TextPanelBuilder.h"

namespace Game {

namespace {

using Platform::Color;
using Platform::Image;
using Platform::Node;
using Platform::RectNode;
using Platform::SceneObject;
using Platform::Vector2;

constexpr float kTabBarHeight = 220;
constexpr float kBarOverhang = 40;
constexpr Vector2 kTabSize{126, 172};
constexpr float kPanelHeight = 410;
constexpr Vector2 kCellInset{14, 8};  // between neighbouring cells
// The candle pictures are tall and thin (fitted 140 high, under 30 wide), so the candle list packs
// narrower cards, still at least 120 wide, and shows more candles at a time.
constexpr Vector2 kCandleCellInset{10, 8};
// The ad badge sits inside its card's top right corner, clear of the row's edges, so the badge of
// a row the list clips never shows at the list's edge.
constexpr float kBadgeSize = 56;
constexpr Vector2 kBadgeInset{28, 30};  // from the card's top right corner to the badge's centre
constexpr Vector2 kAgePanelSize{640, 220};
constexpr float kDrawColorsInset = 14;  // above the drawing panel's colour block
// The topping list shows two whole rows; a third one cut by the list's edge would show the tops
// of its cards and badges as fragments (the list's nudge shows that it scrolls).
constexpr float kToppingPanelHeight = 2 * ToppingScrollManager::kRowHeight + 2 * kListPadding;
// The candle list shows one row at a time, just above the bar; the age panel stands above it.
constexpr float kCandlePanelHeight = CandleScrollManager::kRowHeight + 2 * kListPadding;
constexpr float kAgeDigitScale = 0.42f;  // of the digit pictures' natural size
constexpr float kAgeDigitSpacing = 260;  // between the digits' centres, picture units

const Color kBarColor{1.0f, 0.97f, 0.99f, 1};
// One pastel per tab, left to right.
const Color kTabColors[] = {
    {1.00f, 0.80f, 0.86f, 1}, {1.00f, 0.88f, 0.74f, 1}, {1.00f, 0.96f, 0.72f, 1},
    {0.80f, 0.94f, 0.78f, 1}, {0.76f, 0.90f, 0.98f, 1}, {0.86f, 0.82f, 0.98f, 1},
    {0.98f, 0.82f, 0.96f, 1}, {0.78f, 0.93f, 0.92f, 1},
};

struct TabEntry {
    const char* icon;
    EIngameState state;
};
// Tab 0 is the age and candles, 1 to 4 the topping groups "0" to "3", 5 the text, 6 the
// background and 7 the photo: the order in which the first-run tutorial reveals them.
const TabEntry kTabs[] = {
    {"art/ui/icon_age.png", EIngameState::Candle},
    {"art/toppings/g0_icon.png", EIngameState::Topping},
    {"art/toppings/g1_icon.png", EIngameState::Topping},
    {"art/toppings/g2_icon.png", EIngameState::Topping},
    {"art/toppings/g3_icon.png", EIngameState::Topping},
    {"art/ui/icon_text.png", EIngameState::Text},
    {"art/ui/icon_background.png", EIngameState::Background},
    {"art/ui/icon_photo.png", EIngameState::Upload},
};

// The topping and candle cards: the picture fitted into the icon box, the badge inside the corner.
CardCellLook ItemCellLook(Vector2 inset) {
    return {inset,
            {ToppingRowCellView::kIconWidth, ToppingRowCellView::kIconMaxHeight},
            kBadgeInset,
            kBadgeSize,
            0.9f};
}

SceneObject& BuildToppingRow(Node* parent) {
    SceneObject& row = MakeRect("ToppingRow", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0},
                                {0, ToppingScrollManager::kRowHeight});
    auto& cells = row.AddComponent<ToppingCellView>();
    for (int j = 0; j < kToppingCellsPerRow; ++j)
        cells.rowCellViews.emplace_back(&BuildCardCell<ToppingRowCellView>(
            &row.GetNode(), j, kToppingCellsPerRow, ItemCellLook(kCellInset)));
    return row;
}

SceneObject& BuildCandleRow(Node* parent) {
    SceneObject& row = MakeRect("CandleRow", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0},
                                {0, CandleScrollManager::kRowHeight});
    auto& cells = row.AddComponent<CandleCellView>();
    for (int j = 0; j < kCandleCellsPerRow; ++j)
        cells.rowCellViews.emplace_back(&BuildCardCell<ToppingRowCellView>(
            &row.GetNode(), j, kCandleCellsPerRow, ItemCellLook(kCandleCellInset)));
    return row;
}

// The panel card that the topping list and the drawing controls sit on, just above the bar.
SceneObject& BuildPanel(const std::string& name, Node* parent, float height = kPanelHeight) {
    SceneObject& panel = MakeRect(name, parent, {0, 0}, {1, 0}, {0.5f, 0},
                                  {0, kTabBarHeight + kPanelMargin}, {-2 * kPanelMargin, height});
    AddPanelCard(panel);
    return panel;
}

ToppingScrollManager& BuildToppingPanel(Node* parent) {
    SceneObject& panel = BuildPanel(kToppingPanelName, parent, kToppingPanelHeight);
    auto& manager = panel.AddComponent<ToppingScrollManager>();
    SceneObject& list = MakeFill(kToppingListName, &panel.GetNode(), {kListPadding, kListPadding});
    // An invisible surface, so a drag between cells still scrolls the list.
    AddImage(list, "", {1, 1, 1, 0});
    list.AddComponent<Platform::Mask>().SetShowMaskGraphic(false);
    auto& scroller = list.AddComponent<Platform::ScrollList>();
    manager.scroller = &scroller;
    manager.rowViewTemplate = kToppingRowTemplate;
    manager.numberOfCellsPerRow = kToppingCellsPerRow;
    manager.toppingTemplate = kToppingItemTemplate;
    manager.spawnTemplate = kSparkleTemplate;
    manager._dataSO = Platform::Resources::Load<ToppingDataSO>(ToppingDataSO::ToppingsPath);
    if (!manager._dataSO)
        Platform::Log::Warning("Tools: the topping catalogue could not be loaded");
    return manager;
}

CandleScrollManager& BuildCandlePanel(Node* parent) {
    SceneObject& panel =
        MakeRect(kCandlePanelName, parent, {0, 0}, {1, 0}, {0.5f, 0},
                 {0, kTabBarHeight + kPanelMargin}, {-2 * kPanelMargin, kCandlePanelHeight});
    AddPanelCard(panel);
    auto& manager = panel.AddComponent<CandleScrollManager>();
    SceneObject& list = MakeFill(kCandleListName, &panel.GetNode(), {kListPadding, kListPadding});
    AddImage(list, "", {1, 1, 1, 0});
    list.AddComponent<Platform::Mask>().SetShowMaskGraphic(false);
    auto& scroller = list.AddComponent<Platform::ScrollList>();
    manager.scroller = &scroller;
    manager.rowViewTemplate = kCandleRowTemplate;
    manager.numberOfCellsPerRow = kCandleCellsPerRow;
    manager.candleTemplate = kCandleItemTemplate;
    manager.spawnTemplate = kSparkleTemplate;
    manager.dataSO = Platform::Resources::Load<CandleDataSO>(CandleDataSO::DefaultPath);
    if (!manager.dataSO) Platform::Log::Warning("Tools: the candle catalogue could not be loaded");
    return manager;
}

// A round step button (minus or plus) beside the slider.
void BuildStepButton(Node* parent, const std::string& name, const std::string& icon, Vector2 anchor,
                     Vector2 position, DrawSlider& slider, float delta) {
    SceneObject& object =
        MakeRect(name, parent, anchor, anchor, {0.5f, 0.5f}, position, {136, 136});
    AddImage(object, "art/ui/circle.png", kTabColors[5]);
    AddIcon(&object.GetNode(), icon, {76, 76});
    auto& button = object.AddComponent<Platform::Button>();
    DrawSlider* target = &slider;
    button.onClick.Connect([target, delta] { target->ChangeValue(delta); });
}

SceneObject& BuildDrawPanel(Node* parent) {
    SceneObject& panel = BuildPanel(kDrawPanelName, parent);
    auto& drawSlider = panel.AddComponent<DrawSlider>();
    // The colours (with the eraser) across the top, the size slider along the bottom.
    SceneObject& colours = MakeRect("Colors", &panel.GetNode(), {0, 1}, {1, 1}, {0.5f, 1},
                                    {0, -kDrawColorsInset}, {0, 0});
    BuildColorRow(colours, EIngameState::Draw, true);
    BuildStepButton(&panel.GetNode(), "Minus", "art/ui/icon_minus.png", {0, 0}, {110, 92},
                    drawSlider, -0.1f);
    BuildStepButton(&panel.GetNode(), "Plus", "art/ui/icon_plus.png", {1, 0}, {-110, 92},
                    drawSlider, 0.1f);
    // The track spans the panel between the step buttons; it is tall enough to take a finger.
    SceneObject& track =
        MakeRect("Slider", &panel.GetNode(), {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 92}, {-440, 130});
    AddImage(track, "", {1, 1, 1, 0});
    SceneObject& groove =
        MakeRect("Groove", &track.GetNode(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 36});
    AddImage(groove, "art/ui/button.png", {0.93f, 0.88f, 0.96f, 1}, true, false)
        .SetPixelsPerUnitMultiplier(3.5f);
    SceneObject& fill =
        MakeRect("Fill", &groove.GetNode(), {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    AddImage(fill, "art/ui/button.png", kTabColors[0], true, false)
        .SetPixelsPerUnitMultiplier(3.5f);
    SceneObject& handle = MakeRect("Handle", &track.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0, 0}, {96, 96});
    AddImage(handle, "art/ui/circle.png", {1.0f, 0.62f, 0.74f, 1}, false, false);
    auto& slider = track.AddComponent<Platform::Slider>();
    slider.SetRange(0.1f, 1.0f);
    slider.SetValueWithoutNotify(0.1f);  // the first frame sets the starting size
    slider.SetFillRect(fill.GetRectNode());
    slider.SetHandleRect(handle.GetRectNode());
    drawSlider.slider = &slider;
    DrawSlider* target = &drawSlider;
    slider.onValueChanged.Connect([target](float value) { target->OnValueChange(value); });
    return panel;
}

// A round step button (minus or plus) of the age panel.
void BuildAgeStepButton(Node* parent, const std::string& name, const std::string& icon,
                        Vector2 anchor, Vector2 position, Candle2Manager& ages, int step) {
    SceneObject& object =
        MakeRect(name, parent, anchor, anchor, {0.5f, 0.5f}, position, {136, 136});
    AddImage(object, "art/ui/circle.png", kTabColors[0]);
    AddIcon(&object.GetNode(), icon, {76, 76});
    auto& button = object.AddComponent<Platform::Button>();
    Candle2Manager* target = &ages;
    button.onClick.Connect([target, step] { target->AdjustAge(step); });
}

// The age panel: minus, the two digits of the age, plus; on a card just above the tab bar.
SceneObject& BuildAgePanel(Node* parent) {
    SceneObject& panel =
        MakeRect(kAgePanelName, parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                 {0, kTabBarHeight + 2 * kPanelMargin + kCandlePanelHeight}, kAgePanelSize);
    AddPanelCard(panel);
    auto& ages = panel.AddComponent<Candle2Manager>();
    for (int digit = 0; digit <= 9; ++digit)
        ages.spriteList.push_back(
            Platform::Sprites::Load("art/numbers/num_" + std::to_string(digit) + ".png"));
    // The digits keep their pictures' natural size inside a holder scaled to the card.
    SceneObject& digits = MakeRect("Digits", &panel.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0, 0}, {0, 0});
    digits.GetRectNode()->SetLocalScale({kAgeDigitScale, kAgeDigitScale, 1});
    for (int side = 0; side < 2; ++side) {
        float x = (side == 0 ? -1.0f : 1.0f) * kAgeDigitSpacing * 0.5f;
        SceneObject& digit = MakeRect(side == 0 ? "Left" : "Right", &digits.GetNode(), {0.5f, 0.5f},
                                      {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {0, 0});
        Image& image = AddImage(digit, "", {1, 1, 1, 1}, false, false);
        (side == 0 ? ages.left : ages.right) = &image;
    }
    BuildAgeStepButton(&panel.GetNode(), "Minus", "art/ui/icon_minus.png", {0, 0.5f}, {110, 0},
                       ages, -1);
    BuildAgeStepButton(&panel.GetNode(), "Plus", "art/ui/icon_plus.png", {1, 0.5f}, {-110, 0}, ages,
                       1);
    return panel;
}

// Makes `object` a state button: its press switches the scene to `state` (and then, for a tab,
// marks the tab).
TopItem& MakeStateButton(SceneObject& object, EIngameState state, TabItem* tab) {
    auto& top = object.AddComponent<TopItem>();
    top.ingameState = state;
    auto* button = object.GetComponent<Platform::Button>();
    if (!button) button = &object.AddComponent<Platform::Button>();
    TopItem* topPtr = &top;
    button->onClick.Connect([topPtr, tab] {
        topPtr->OnClick();
        if (tab) tab->OnButtonClick();
    });
    return top;
}

TabManager& BuildTabBar(Node* parent, ToppingScrollManager& toppings) {
    // The bar reaches below the screen's edge, so only its top corners are rounded.
    SceneObject& bar = MakeRect(kTabBarName, parent, {0, 0}, {1, 0}, {0.5f, 0}, {0, -kBarOverhang},
                                {0, kTabBarHeight + kBarOverhang});
    AddPanelCard(bar, kBarColor);
    auto& manager = bar.AddComponent<TabManager>();
    auto& layout = bar.AddComponent<TabBarLayout>();
    manager.toppingScrollManager = &toppings;
    const int count = static_cast<int>(std::size(kTabs));
    for (int i = 0; i < count; ++i) {
        // Standing on the bar's visible bottom edge; the layout sets the across position.
        SceneObject& tab = MakeRect("Tab" + std::to_string(i), &bar.GetNode(), {0.5f, 0}, {0.5f, 0},
                                    {0.5f, 0}, {0, kBarOverhang + 16}, kTabSize);
        AddImage(tab, "art/ui/tab.png", kTabColors[i], true).SetPixelsPerUnitMultiplier(1.6f);
        // The chosen tab's marker stands a little taller than the tab.
        SceneObject& selected =
            MakeRect("Selected", &tab.GetNode(), {0, 0}, {1, 1}, {0.5f, 0}, {0, -4}, {12, 22});
        AddImage(selected, "art/ui/tab_selected.png", {1, 1, 1, 1}, true, false)
            .SetPixelsPerUnitMultiplier(1.6f);
        selected.SetActive(false);
        AddIcon(&tab.GetNode(), kTabs[i].icon, {108, 108});
        auto& item = tab.AddComponent<TabItem>();
        item.id = i;
        item.selected = &selected;
        MakeStateButton(tab, kTabs[i].state, &item);
        manager.tabItems.emplace_back(&item);
    }
    layout.pitch = 1080.0f / static_cast<float>(count);
    layout.Relayout();
    return manager;
}

}  // namespace

void BuildIngameToolsUI(Node* canvasRoot) {
    Platform::Templates::Register(
        kToppingRowTemplate, [](Node* parent) -> SceneObject& { return BuildToppingRow(parent); });
    Platform::Templates::Register(
        kCandleRowTemplate, [](Node* parent) -> SceneObject& { return BuildCandleRow(parent); });

    SceneObject& root = MakeFill(kToolsRootName, canvasRoot);
    // The panels and the bar keep the reference layout's width on a wider screen, centred.
    root.AddComponent<Platform::WidthLimit>().maxWidth = Platform::UiRects::kReferenceResolution.x;
    root.AddComponent<ToppingFuncManager>();
    root.AddComponent<CandleFuncManager>();
    ToppingScrollManager& toppings = BuildToppingPanel(&root.GetNode());
    SceneObject& drawPanel = BuildDrawPanel(&root.GetNode());
    SceneObject& agePanel = BuildAgePanel(&root.GetNode());
    CandleScrollManager& candles = BuildCandlePanel(&root.GetNode());
    Text2Manager& texts = BuildTextPanel(&root.GetNode(), kTabBarHeight + kPanelMargin);
    BackgroundManager& backgrounds =
        BuildBackgroundPanel(&root.GetNode(), kTabBarHeight + kPanelMargin, kPanelHeight);
    SceneObject& uploadPanel = BuildUploadPanel(&root.GetNode(), kTabBarHeight + kPanelMargin);
    root.AddComponent<TextManager>().itemTemplate = kTextItemTemplate;
    BuildHappyBirthdayText(canvasRoot);
    TabManager& bar = BuildTabBar(&root.GetNode(), toppings);

    // Each panel is up in its own state only.
    auto& panels = root.AddComponent<ObjectEnableByGameState>();
    panels.listInfor.push_back({EIngameState::Topping, {&toppings.GetObject()}});
    panels.listInfor.push_back({EIngameState::Draw, {&drawPanel}});
    panels.listInfor.push_back({EIngameState::Text, {&texts.GetObject()}});
    panels.listInfor.push_back({EIngameState::Candle, {&agePanel, &candles.GetObject()}});
    panels.listInfor.push_back({EIngameState::Background, {&backgrounds.GetObject()}});
    panels.listInfor.push_back({EIngameState::Upload, {&uploadPanel}});
    toppings.GetObject().SetActive(false);
    drawPanel.SetActive(false);
    texts.GetObject().SetActive(false);

    // The scene's Done button enters the celebration.
    Node* controls = canvasRoot ? canvasRoot->Find(kDecorationControlsName) : nullptr;
    if (Node* done = controls ? controls->Find("Done") : nullptr)
        MakeStateButton(done->Object(), EIngameState::LightUp, nullptr);
    else
        Platform::Log::Warning("Tools: no Done button under the canvas");

    // The decoration controls (the bar and the scene's Done group) are up in the tool states
    // only: the celebration states take them away.
    std::vector<Platform::Ref<SceneObject>> decorationControls{&bar.GetObject()};
    if (controls) decorationControls.emplace_back(&controls->Object());
    auto& toolStates = root.AddComponent<ObjectEnableByGameState>();
    for (EIngameState state : {EIngameState::Topping, EIngameState::Candle, EIngameState::Text,
                               EIngameState::Draw, EIngameState::Upload, EIngameState::Background})
        toolStates.listInfor.push_back({state, decorationControls});
}

}  // namespace Game
