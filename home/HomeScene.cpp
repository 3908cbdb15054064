// The home screen's builder, by area: camera and background, title, grid, buttons, popups.
// Layout in 1080×1920 units: the title ribbon at the top, three columns of cake cards, the two
// round buttons along the bottom.
#include "home/HomeScene.h"

#include <memory>

#include "data/CakeDataSO.h"
#include "framework/PopupHelper.h"
#include "home/CollectionTemplates.h"
#include "home/CoverParent.h"
#include "home/GridItems.h"
#include "home/HomeItem.h"
#include "home/HomeManager.h"
#include "home/UiBuild.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"
#include "tutorial/IngameTutorial.h"
#include "tutorial/TutorialHome.h"

namespace Game {

namespace {

using Platform::SceneObject;
using Platform::Vector2;

// The title pulses up to 1.2 times this size, so it stays inside the screen's width. The words
// stay between the ribbon's two hearts (at 0.175 and 0.825 of its width).
constexpr Vector2 kTitleAt{0, -170};
// At the pulse's 1.2 scale the width is 1056 of the screen's 1080 units.
constexpr Vector2 kTitleSize{880, 194};
constexpr Vector2 kTitleTextAt{0, 13};
// The hearts sit at 154 and 726 of the 880 width, 572 apart, which leaves 26 units on each side of
// the text.
constexpr Vector2 kTitleTextSize{520, 120};
constexpr float kTitleFontSize = 52;
constexpr int kColumns = 3;
constexpr Vector2 kCardSize{320, 340};
// Measured from centre to centre: cards are 20 units apart across and 30 down, and three columns
// take 2 x 340 + 320 = 1000 units.
constexpr Vector2 kCardSpacing{340, 370};
// Height of the first row's top edge above the grid's centre.
constexpr float kGridTop = 560;
constexpr Vector2 kRoundButton{190, 190};
constexpr float kButtonsY = 170;
constexpr Platform::Color kLavender{0.79f, 0.71f, 0.95f, 1};
constexpr Platform::Color kSky{0.65f, 0.85f, 1.0f, 1};
constexpr size_t kTutorialCards = 3;  // the first-run hand visits the first row

void BuildCamera() {
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.SetTag(Platform::Camera::kMainCameraTag);
    camera.GetNode().SetPosition({0, 0, -10});
    auto& c = camera.AddComponent<Platform::Camera>();
    c.SetOrthographicSize(10);
    c.SetBackgroundColor({1.0f, 0.93f, 0.95f, 1});
}

SceneObject& BuildTitle(Platform::Node* canvas) {
    SceneObject& title = Ui::Rect("TextChooseCake", canvas, {0.5f, 1}, kTitleAt, kTitleSize);
    Ui::Picture(title, "art/ui/title_ribbon.png");
    Ui::Label(Ui::Rect("Text", &title.GetNode(), {0.5f, 0.5f}, kTitleTextAt, kTitleTextSize),
              "Choose your cake!", kTitleFontSize, Ui::kInk);
    return title;
}

// The cards of the grid, filled from the catalogue the way the scene is prepared.
GridItems& BuildGrid(Platform::Node* canvas, std::shared_ptr<const CakeDataSO> cakes) {
    SceneObject& grid = Ui::Rect("GridItems", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1200});
    auto& items = grid.AddComponent<GridItems>();
    items.cakeDataSO = cakes;
    // A catalogue that failed to load counts as zero cakes: the grid is built without cards, and
    // FillCake returns at once.
    size_t count = cakes ? cakes->CakeDataList().size() : 0;
    for (size_t i = 0; i < count; ++i) {
        int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // The number of cards in this row, so that a short last row is centred. A full row gets x
        // = -340, 0 and 340; with seven cakes the third row holds min(3, 7 - 6) = 1 card, at x =
        // 0.
        int inRow = std::min<int>(kColumns, static_cast<int>(count) - row * kColumns);
        float x = (static_cast<float>(col) - (inRow - 1) * 0.5f) * kCardSpacing.x;
        // Card centres: row 0 is at 560 - 170 = 390, row 1 at 20 and row 2 at -350.
        float y = kGridTop - kCardSize.y / 2 - static_cast<float>(row) * kCardSpacing.y;
        SceneObject& item = Ui::Rect("HomeItem " + std::to_string(i), &grid.GetNode(), {0.5f, 0.5f},
                                     {x, y}, kCardSize);
        auto& home = item.AddComponent<HomeItem>();
        // The wave scales this inner node and not the item, so the item's own rectangle keeps its
        // place in the grid. The button sits on the container too and pulses with the card.
        SceneObject& container = Ui::Fill("Container", &item.GetNode());
        auto& card = Ui::Picture(container, "art/ui/card.png", true);
        card.SetType(Platform::EImageType::Sliced);
        home.button = &container.AddComponent<Platform::Button>();
        home.container = &container.GetNode();
        SceneObject& icon =
            Ui::Rect("ImgIcon", &container.GetNode(), {0.5f, 0.5f}, {0, 0}, {230, 230});
        // The icon's 230x230 size holds only until FillCake sets the cake's picture and
        // dimensions.
        home.imgIcon = &Ui::Picture(icon, "");
        items.itemList.push_back(&home);
    }
    // Has to follow the loop, because FillCake walks itemList and matches cards to cakes by index.
    items.FillCake();
    return items;
}

// The first-run hand over the first cakes, on a drawing layer of its own above the grid.
void BuildHomeTutorial(GridItems& grid) {
    SceneObject& canvas = Ui::Canvas("CanvasTutorial", kHomeTutorialCanvasOrder);
    auto& hint = canvas.AddComponent<TutorialHome>();
    auto* layer = canvas.GetComponent<Platform::Canvas>();
    hint.canvas = layer;
    // The layer starts disabled and the hand inactive, so building the hint does not show it.
    if (layer) layer->SetEnabled(false);
    // With fewer than three cakes the hand gets only the cards there are.
    for (size_t i = 0; i < grid.itemList.size() && i < kTutorialCards; ++i)
        if (grid.itemList[i]) hint.list.emplace_back(&grid.itemList[i]->GetObject());
    SceneObject& hand =
        Ui::Rect(kHandName, &canvas.GetNode(), {0.5f, 0.5f}, {0, 0}, {kHandSize, kHandSize});
    // Positions given to the hand now place its kHandTip point instead of the middle of its
    // rectangle.
    hand.GetRectNode()->SetPivot(kHandTip);
    Ui::Picture(hand, "art/props/hand.png").SetPreserveAspect(true);
    hand.SetActive(false);
    hint.hand = &hand;
    // Lets GridItems hide the hint when a cake is tapped.
    grid.tutorialHome = &hint;
    Ui::SetLayer(canvas.GetNode());
}

void BuildButtonsAndManager(Platform::Node* canvas, SceneObject& title) {
    auto& manager = SceneObject::Create("HomeManager").AddComponent<HomeManager>();
    manager.textChooseCake = &title.GetNode();
    // The click handlers outlive this function, so they copy this pointer instead of referring to
    // a local. They use it unchecked, so the manager has to live as long as the buttons.
    HomeManager* m = &manager;
    Ui::Button("BtnSetting", canvas, {0, 0}, {170, kButtonsY}, kRoundButton, kLavender,
               "art/ui/icon_settings.png", "", [m] { m->OpenSetting(); });
    Ui::Button("BtnCollection", canvas, {1, 0}, {-170, kButtonsY}, kRoundButton, kSky,
               "art/ui/icon_collection.png", "", [m] { m->OpenGallary(); });
}

// The order matters: the title must exist before the manager that pulses it, and the filled grid
// before the tutorial that takes its first cards.
void BuildHome() {
    auto cakes = Platform::Resources::Load<CakeDataSO>(CakeDataSO::DefaultPath);
    // A failed load does not stop the build: the background, title and buttons still appear,
    // around an empty grid.
    if (!cakes) Platform::Log::Warning("Home: the cake catalogue could not be loaded");
    BuildCamera();
    SceneObject& canvas = Ui::Canvas("CanvasHome", kHomeCanvasOrder);
    SceneObject& background = Ui::Fill("Background", &canvas.GetNode());
    Ui::Picture(background, "art/bg/bg_01.png", true);
    // No image is assigned here, so CoverParent's Start looks for the one on this same object.
    background.AddComponent<CoverParent>();
    SceneObject& title = BuildTitle(&canvas.GetNode());
    GridItems& grid = BuildGrid(&canvas.GetNode(), cakes);
    BuildButtonsAndManager(&canvas.GetNode(), title);
    Ui::SetLayer(canvas.GetNode());
    BuildHomeTutorial(grid);
    SceneObject& popups = Ui::Canvas("CanvasPopup", kHomePopupCanvasOrder);
    popups.AddComponent<PFramework::PopupRootSetter>();
}

}  // namespace

void RegisterHomeScene() {
    // Registered along with the scene, so the collection's template is known before OpenGallary
    // asks for that popup by name.
    RegisterCollectionTemplates();
    Platform::SceneManager::Register(kHomeSceneIndex, kHomeSceneName, BuildHome);
}

}  // namespace Game
