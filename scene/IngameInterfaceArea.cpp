// The decoration scene's interface: a canvas laid out in 1080x1920 reference units with Done top
// right and home top left, the tools' bar and panels under it, and the popup canvas above. Every
// interface element sits on the interface layer, which is how the touch router knows it.
#include "framework/PopupHelper.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/Button.h"
#include "scene/GameManager.h"
#include "scene/IngameAreas.h"
#include "scene/IngameLayers.h"
#include "scene/IngameScene.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;
using Platform::Vector2;

constexpr Vector2 kReferenceResolution{1080, 1920};
constexpr Vector2 kCornerButtonSize{150, 150};
constexpr Vector2 kCornerIconSize{96, 96};

void SetLayerRecursive(Node& node, int layer) {
    node.Object().SetLayer(layer);
    for (Node* child : node.Children()) SetLayerRecursive(*child, layer);
}

SceneObject& BuildCornerButton(Node* canvasRoot, const char* name, const char* icon, Vector2 anchor,
                               Vector2 offset) {
    SceneObject& button = SceneObject::CreateUI(name, canvasRoot);
    auto& rect = *button.GetRectNode();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(kCornerButtonSize);
    auto& bg = button.AddComponent<Platform::Image>();
    bg.SetSprite("art/ui/circle.png");
    button.AddComponent<Platform::Button>();
    SceneObject& iconObject = SceneObject::CreateUI("Icon", &button.GetNode());
    auto& iconRect = *iconObject.GetRectNode();
    iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect.SetSizeDelta(kCornerIconSize);
    auto& image = iconObject.AddComponent<Platform::Image>();
    image.SetSprite(icon);
    image.SetRaycastTarget(false);
    return button;
}

SceneObject& BuildCanvas(const char* name, int sortingOrder) {
    SceneObject& canvas = SceneObject::CreateUI(name);
    canvas.SetLayer(kUILayer);
    auto& c = canvas.AddComponent<Platform::Canvas>();
    c.SetSortingOrder(sortingOrder);
    auto& scaler = canvas.AddComponent<Platform::CanvasScaler>();
    scaler.SetReferenceResolution(kReferenceResolution);
    scaler.SetMatchWidthOrHeight(0.5f);
    return canvas;
}

}  // namespace

SceneObject& BuildInterfaceArea(GameManager& gm, const IngameToolsBuilder& buildTools) {
    SceneObject& canvasUI = BuildCanvas("CanvasUI", kCanvasUIOrder);
    // The decoration controls (Done here, the tools' bar) sit in one group that the tools show
    // in their states only.
    SceneObject& controls = SceneObject::CreateUI(kDecorationControlsName, &canvasUI.GetNode());
    controls.GetRectNode()->SetAnchors({0, 0}, {1, 1});
    controls.GetRectNode()->SetSizeDelta({0, 0});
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
    SetLayerRecursive(canvasUI.GetNode(), kUILayer);
    SceneObject& canvasPopup = BuildCanvas("CanvasPopup", kCanvasPopupOrder);
    canvasPopup.SetLayer(kUILayer);
    canvasPopup.AddComponent<PFramework::PopupRootSetter>();
    gm.gDone = &done;
    gm.canvasUI = &canvasUI;
    gm.canvasPopup = &canvasPopup;
    return share;
}

}  // namespace Game
