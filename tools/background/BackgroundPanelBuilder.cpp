// The background panel, in 1080x1920 reference units: a card just above the tab bar holding a
// recycled list of rows of portrait cells, each a white card with the background's picture.
#include "tools/background/BackgroundPanelBuilder.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Mask.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollList.h"
#include "scene/IngameScene.h"
#include "tools/ToolsLayout.h"
#include "tools/background/BackgroundCellView.h"
#include "tools/background/BackgroundManager.h"
#include "tools/background/ButtonChangeBG.h"

namespace Game {

namespace {

using Platform::Color;
using Platform::Node;
using Platform::SceneObject;
using Platform::Vector2;

constexpr float kPanelMargin = 18;    // from the screen's sides
constexpr float kListPadding = 26;    // inside the panel
constexpr Vector2 kCellInset{14, 8};  // between neighbouring cells
// The pictures are drawn for a 9:16 screen; the cell shows them at those proportions.
constexpr Vector2 kPictureSize{128, 228};
const Color kPanelColor{1.0f, 0.99f, 0.96f, 0.97f};
const Color kCellColor{1.0f, 1.0f, 1.0f, 1};

// One cell: a white card holding the picture and, at its top right, the ad badge.
BackgroundRowCellView& BuildCell(Node* row, int index, int count) {
    float x0 = static_cast<float>(index) / static_cast<float>(count);
    float x1 = static_cast<float>(index + 1) / static_cast<float>(count);
    SceneObject& cell = MakeRect("Cell" + std::to_string(index), row, {x0, 0}, {x1, 1},
                                 {0.5f, 0.5f}, {0, 0}, {-2 * kCellInset.x, -2 * kCellInset.y});
    auto& view = cell.AddComponent<BackgroundRowCellView>();
    SceneObject& container = MakeFill("Container", &cell.GetNode());
    SceneObject& body = MakeFill("Body", &container.GetNode());
    AddImage(body, "art/ui/button.png", kCellColor, true).SetPixelsPerUnitMultiplier(2.5f);
    SceneObject& iconObject = MakeRect("Icon", &container.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {0.5f, 0.5f}, {0, 0}, kPictureSize);
    view.icon = &AddImage(iconObject, "", {1, 1, 1, 1}, false, false);
    view.iconRect = iconObject.GetRectNode();
    SceneObject& ads =
        MakeRect("Ads", &container.GetNode(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {64, 64});
    AddImage(ads, "art/ui/ad_badge.png", {1, 1, 1, 1}, false, false);
    ads.SetActive(false);
    view.body = &body;
    view.container = &container;
    view.ads = &ads;
    auto& button = cell.AddComponent<Platform::Button>();
    button.SetPressedScale(0.92f);
    BackgroundRowCellView* viewPtr = &view;
    button.onClick.Connect([viewPtr] { viewPtr->OnClick(); });
    return view;
}

SceneObject& BuildRow(Node* parent) {
    SceneObject& row = MakeRect("BackgroundRow", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0},
                                {0, BackgroundManager::kRowHeight});
    auto& cells = row.AddComponent<BackgroundCellView>();
    for (int j = 0; j < kBackgroundCellsPerRow; ++j)
        cells.rowCellViews.emplace_back(&BuildCell(&row.GetNode(), j, kBackgroundCellsPerRow));
    return row;
}

// The changer sits on the scene's background picture, which it owns from then on.
ButtonChangeBG* BuildChanger(std::shared_ptr<const ToppingDataSO> catalogue) {
    SceneObject* background = SceneObject::Find(kIngameBackgroundName);
    auto* picture = background ? background->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!picture) {
        Platform::Log::Warning(
            "Tools: no background picture in the scene; backgrounds cannot "
            "be changed");
        return nullptr;
    }
    auto& changer = background->AddComponent<ButtonChangeBG>();
    changer.bg = picture;
    changer.bgSO = std::move(catalogue);
    return &changer;
}

}  // namespace

BackgroundManager& BuildBackgroundPanel(Node* parent, float bottom, float height) {
    Platform::Templates::Register(kBackgroundRowTemplate,
                                  [](Node* at) -> SceneObject& { return BuildRow(at); });
    auto catalogue = Platform::Resources::Load<ToppingDataSO>(ToppingDataSO::BackgroundsPath);
    if (!catalogue) Platform::Log::Warning("Tools: the background catalogue could not be loaded");

    SceneObject& panel = MakeRect(kBackgroundPanelName, parent, {0, 0}, {1, 0}, {0.5f, 0},
                                  {0, bottom}, {-2 * kPanelMargin, height});
    AddImage(panel, "art/ui/panel.png", kPanelColor, true).SetPixelsPerUnitMultiplier(1.5f);
    auto& manager = panel.AddComponent<BackgroundManager>();
    SceneObject& list =
        MakeFill(kBackgroundListName, &panel.GetNode(), {kListPadding, kListPadding});
    // An invisible surface, so a drag between cells still scrolls the list.
    AddImage(list, "", {1, 1, 1, 0});
    list.AddComponent<Platform::Mask>().SetShowMaskGraphic(false);
    manager.scroller = &list.AddComponent<Platform::ScrollList>();
    manager.rowViewTemplate = kBackgroundRowTemplate;
    manager.numberOfCellsPerRow = kBackgroundCellsPerRow;
    manager._dataSO = catalogue;
    manager.buttonChangeBG = BuildChanger(catalogue);
    panel.SetActive(false);
    return manager;
}

}  // namespace Game
