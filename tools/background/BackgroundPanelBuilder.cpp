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
#include "tools/CardCell.h"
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

constexpr Vector2 kCellInset{14, 8};  // between neighbouring cells
// The pictures are drawn for a 9:16 screen; the cell shows them at those proportions.
constexpr Vector2 kPictureSize{128, 228};

// The cards show the picture at the backgrounds' own proportions, the ad badge at the top right.
constexpr CardCellLook kCellLook{kCellInset, kPictureSize, {14, 14}, 64, 0.92f};

SceneObject& BuildRow(Node* parent) {
    SceneObject& row = MakeRect("BackgroundRow", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0},
                                {0, BackgroundManager::kRowHeight});
    auto& cells = row.AddComponent<BackgroundCellView>();
    for (int j = 0; j < kBackgroundCellsPerRow; ++j)
        cells.rowCellViews.emplace_back(&BuildCardCell<BackgroundRowCellView>(
            &row.GetNode(), j, kBackgroundCellsPerRow, kCellLook));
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
    AddPanelCard(panel);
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
