// The decoration scene's interface: a canvas laid out in 1080x1920 reference units with Done top
// right and home top left, the tools' bar and panels under it, and the popup canvas above. Every
// interface element sits on the interface layer, which is how the touch router knows it.
#include "framework/PopupHelper.h"
#include "framework/SceneObjectExtensions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiRects.h"
#include "scene/GameManager.h"
#include "scene/IngameAreas.h"
#include "scene/IngameLayers.h"
#include "scene/IngameScene.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;
namespace UiRects = Platform::UiRects;
using Platform::Vector2;

constexpr Vector2 kCornerButtonSize{150, 150};
constexpr Vector2 kCornerIconSize{96, 96};

SceneObject& BuildCornerButton(Node* canvasRoot, const char* name, const char* icon, Vector2 anchor,
                               Vector2 offset) {
    SceneObject& button = UiRects::Centered(name, canvasRoot, anchor, offset, kCornerButtonSize);
    auto& bg = button.AddComponent<Platform::Image>();
    bg.SetSprite("art/ui/circle.png");
    button.AddComponent<Platform::Button>();
    SceneObject& iconObject =
        UiRects::Centered("Icon", &button.GetNode(), {0.5f, 0.5f}, {0, 0}, kCornerIconSize);
    auto& image = iconObject.AddComponent<Platform::Image>();
    image.SetSprite(icon);
    image.SetRaycastTarget(false);
    return button;
}

}  // namespace

SceneObject& BuildInterfaceArea(GameManager& gm, const IngameToolsBuilder& buildTools) {
    SceneObject& canvasUI = UiRects::ReferenceCanvas("CanvasUI", kCanvasUIOrder);
    // The decoration controls (Done here, the tools' bar) sit in one group that the tools show
    // in their states only.
    SceneObject& controls = UiRects::Fill(kDecorationControlsName, &canvasUI.GetNode());
    SceneObject& done = BuildCornerButton(&controls.GetNode(), "Done", "art/ui/icon_done.png",
                                          {1, 1}, {-110, -130});
    done.SetActive(false);
    SceneObject& home =
        BuildCornerButton(&canvasUI.GetNode(), "Home", "art/ui/icon_home.png", {0, 1}, {110, -130});
    GameManager* gmPtr = &gm;
    home.GetComponent<Platform::Button>()->onClick.Connect([gmPtr] { gmPtr->OpenPopupHome(); });
    // On the finished cake: share the picture just taken, in Done's corner (Done is hidden then),
    // clear of the greeting that rocks across the screen below the corners.
    SceneObject& share = BuildCornerButton(&canvasUI.GetNode(), "Share", "art/ui/icon_share.png",
                                           {1, 1}, {-110, -130});
    share.GetComponent<Platform::Button>()->onClick.Connect(
        [gmPtr] { gmPtr->TakeScreenAndShare(); });
    share.SetActive(false);
    if (buildTools) buildTools(&canvasUI.GetNode());
    PFramework::SceneObjectExtensions::SetLayerRecursively(canvasUI, kUILayer);
    SceneObject& canvasPopup = UiRects::ReferenceCanvas("CanvasPopup", kCanvasPopupOrder);
    canvasPopup.AddComponent<PFramework::PopupRootSetter>();
    gm.gDone = &done;
    gm.canvasUI = &canvasUI;
    gm.canvasPopup = &canvasPopup;
    return share;
}

}  // namespace Game
