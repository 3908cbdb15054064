// The decoration scene's builder. Layout in world units: the camera shows 20 units top to bottom
// (orthographic size 10); the cake stands in the middle, the bin at the lower left above the tool
// bar; the interface canvas lays out in 1080x1920 reference units with Done top right and home top
// left. Placed items come from the scene pool, never made or destroyed one by one.
#include "scene/IngameScene.h"

#include <memory>
#include <string>

#include "data/CakeDataSO.h"
#include "framework/Messenger.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/pool/ObjectPool.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/PanRotateScaleGesture.h"
#include "scene/CakeIG.h"
#include "scene/CakeTemplate.h"
#include "scene/CandleItem.h"
#include "scene/GameManager.h"
#include "scene/HandleClickItem.h"
#include "scene/HandleDelete.h"
#include "scene/IGTextItem.h"
#include "scene/InputManager.h"
#include "scene/ObjectEnableByGameState.h"
#include "scene/PlacementSparkle.h"
#include "scene/PoolManager.h"
#include "scene/ToppingItem.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;
using Platform::SpriteRenderer;
using Platform::Vector2;
using Platform::Vector3;

constexpr int kUILayer = 5;
// Drawing orders of the world: background, cake, photo, items (from 10 up), then the scene's
// own overlays above any number of items.
constexpr int kBackgroundOrder = -100;
constexpr int kCakeOrder = 0;
constexpr float kCakeLift = 1.5f;
constexpr int kPhotoOrder = 5;
constexpr int kOverlayOrder = 30000;
constexpr Vector3 kBinPosition{-4.5f, -1.75f, 0};
constexpr float kBinRadius = 1.0f;

SpriteRenderer& AddSprite(SceneObject& object, const std::string& path, int order) {
    auto& sr = object.AddComponent<SpriteRenderer>();
    if (!path.empty()) sr.SetSprite(path);
    sr.SetSortingOrder(order);
    return sr;
}

void SetLayerRecursive(Node& node, int layer) {
    node.Object().SetLayer(layer);
    for (Node* child : node.Children()) SetLayerRecursive(*child, layer);
}

// The shared shape of a placed item: the root carries the hit box, the gesture and a renderer
// without a picture that holds the item's drawing order (so hit sorting sees it); the picture
// itself sits on a child that pops on press without touching the item's own scale.
template <class Item>
Item& BuildItemRoot(SceneObject& root, const std::string& mainName) {
    root.SetLayer(kItemLayer);
    auto& item = root.AddComponent<Item>();
    item.collider2DSelf = &root.AddComponent<Platform::BoxCollider2D>();
    item.mainSR = &root.AddComponent<SpriteRenderer>();
    auto& gesture = root.AddComponent<Platform::PanRotateScaleGesture>();
    gesture.SetScaleLimits(0.2f, 2.5f);
    item.gesture = &gesture;
    SceneObject& main = SceneObject::Create(mainName, &root.GetNode());
    main.SetLayer(kItemLayer);
    item.mainTrans = &main.GetNode();
    return item;
}

SceneObject& BuildToppingItem(Node* parent) {
    SceneObject& root = SceneObject::Create(kToppingItemTemplate, parent);
    auto& item = BuildItemRoot<ToppingItem>(root, "Main");
    item.spriteRenderer = &AddSprite(item.mainTrans->Object(), "", 0);
    SceneObject& mask = SceneObject::Create("IconMask", item.mainTrans);
    item.iconMask = &AddSprite(mask, "", 0);
    mask.SetActive(false);
    return root;
}

SceneObject& BuildCandleItem(Node* parent) {
    SceneObject& root = SceneObject::Create(kCandleItemTemplate, parent);
    auto& item = BuildItemRoot<CandleItem>(root, "Main");
    item.spriteRenderer = &AddSprite(item.mainTrans->Object(), "", 0);
    SceneObject& flame = SceneObject::Create("Flame", item.mainTrans);
    item.flame = &flame.GetNode();
    return root;
}

SceneObject& BuildTextItem(Node* parent) {
    SceneObject& root = SceneObject::Create(kTextItemTemplate, parent);
    auto& item = BuildItemRoot<IGTextItem>(root, "Main");
    auto& text = item.mainTrans->Object().AddComponent<Platform::Text>();
    text.SetFont("fonts/Quicksand-Bold.ttf");
    text.SetFontSize(0.9f);
    text.SetSortingOrder(kOverlayOrder - 10);
    item.txtContent = &text;
    return root;
}

SceneObject& BuildSparkle(Node* parent) {
    SceneObject& root = SceneObject::Create(kSparkleTemplate, parent);
    auto& sparkle = root.AddComponent<PlacementSparkle>();
    sparkle.spriteRenderer = &AddSprite(root, "art/fx/sparkle.png", kOverlayOrder - 20);
    return root;
}

// The cake's own picture is its home picture without the "_home" suffix.
std::string CakePicturePath(const CakeData& cake) {
    std::string path = cake.HomeIcon().Path();
    auto at = path.rfind("_home");
    if (at != std::string::npos) path.erase(at, 5);
    return path;
}

SceneObject& BuildCake(Node* parent, const std::string& name, const std::string& picture) {
    SceneObject& root = SceneObject::Create(name, parent);
    auto& cakeTemplate = root.AddComponent<CakeTemplate>();
    SceneObject& body = SceneObject::Create("Cake", &root.GetNode());
    SpriteRenderer& sr = AddSprite(body, picture, kCakeOrder);
    // Anchor points follow the picture: text across the front, the age candles on the top.
    Platform::Rect b = sr.Sprite() ? sr.Sprite()->LocalBounds() : Platform::Rect{-4, -3, 8, 6};
    float top = b.y + b.height, bottom = b.y;
    auto point = [&](const char* pointName, Vector3 at) {
        SceneObject& p = SceneObject::Create(pointName, &root.GetNode());
        p.GetNode().SetLocalPosition(at);
        return &p.GetNode();
    };
    cakeTemplate.linerTextPoint = point("LinerTextPoint", {0, bottom + b.height * 0.3f, 0});
    cakeTemplate.curveTextPoint = point("CurveTextPoint", {0, top + 1.2f, 0});
    cakeTemplate.candlePointList = {point("CandlePoint0", {-0.9f, top - b.height * 0.12f, 0}),
                                    point("CandlePoint1", {0.9f, top - b.height * 0.12f, 0})};
    return root;
}

Platform::RectNode& UIRect(SceneObject& object) {
    return *object.GetRectNode();
}

SceneObject& BuildCornerButton(Node* canvasRoot, const char* name, const char* icon, Vector2 anchor,
                               Vector2 offset) {
    SceneObject& button = SceneObject::CreateUI(name, canvasRoot);
    auto& rect = UIRect(button);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta({150, 150});
    auto& bg = button.AddComponent<Platform::Image>();
    bg.SetSprite("art/ui/circle.png");
    button.AddComponent<Platform::Button>();
    SceneObject& iconObject = SceneObject::CreateUI("Icon", &button.GetNode());
    auto& iconRect = UIRect(iconObject);
    iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect.SetSizeDelta({96, 96});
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
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    return canvas;
}

std::shared_ptr<const CakeDataSO> LoadCakes() {
    auto cakes = Platform::Resources::Load<CakeDataSO>(CakeDataSO::DefaultPath);
    if (!cakes) Platform::Log::Warning("Ingame: the cake catalogue could not be loaded");
    return cakes;
}

void BuildIngame(const IngameToolsBuilder& buildTools) {
    RegisterIngameTemplates();
    auto cakes = LoadCakes();

    // Camera and background.
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag(Platform::Camera::kMainCameraTag);
    cameraObject.GetNode().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.SetOrthographicSize(10);
    camera.SetBackgroundColor({1.0f, 0.93f, 0.95f, 1});
    SceneObject& background = SceneObject::Create("Background");
    AddSprite(background, "art/bg/bg_01.png", kBackgroundOrder);

    // The scene pool, before anything that places items wakes.
    SceneObject& poolObject = SceneObject::Create("PoolManager");
    auto& pool = poolObject.AddComponent<Platform::ObjectPool>(kIngamePoolName);
    pool.AddTemplate(kToppingItemTemplate, 8);
    pool.AddTemplate(kCandleItemTemplate, 4);
    pool.AddTemplate(kTextItemTemplate, 2);
    pool.AddTemplate(kSparkleTemplate, 2);
    poolObject.AddComponent<PoolManager>().poolName = kIngamePoolName;

    // The cake, its photo, capture border and hint hands.
    SceneObject& cakeObject = SceneObject::Create("CakeIG");
    // Raised so the whole cake stays in view above the tool panels.
    cakeObject.GetNode().SetLocalPosition({0, kCakeLift, 0});
    auto& cakeIG = cakeObject.AddComponent<CakeIG>();
    cakeIG.cakeDataSO = cakes;
    SceneObject& photo = SceneObject::Create("Photo", &cakeObject.GetNode());
    photo.SetLayer(kItemLayer);
    cakeIG.spriteRenderer = &AddSprite(photo, "", kPhotoOrder);
    photo.AddComponent<Platform::BoxCollider2D>().SetSize({6, 6});
    auto& photoGesture = photo.AddComponent<Platform::PanRotateScaleGesture>();
    photoGesture.SetEnabled(false);
    cakeIG.photoGesture = &photoGesture;
    SceneObject& border = SceneObject::Create("BorderCapture", &cakeObject.GetNode());
    AddSprite(border, "art/ui/photo_frame.png", kOverlayOrder - 30)
        .GetNode()
        .SetLocalScale({1.0f, 1.0f, 1});
    border.SetActive(false);
    cakeIG.borderCapture = &border;
    SceneObject& handUp = SceneObject::Create("HandLightUp", &cakeObject.GetNode());
    AddSprite(handUp, "art/props/hand.png", kOverlayOrder);
    handUp.SetActive(false);
    cakeIG.handLightUp = &handUp.GetNode();
    for (Vector3 at : {Vector3{-2.5f, 3.5f, 0}, Vector3{0, 4.2f, 0}, Vector3{2.5f, 3.5f, 0}}) {
        SceneObject& p = SceneObject::Create("PointLightUp", &cakeObject.GetNode());
        p.GetNode().SetLocalPosition(at);
        cakeIG.pointLightUp.push_back(&p.GetNode());
    }
    SceneObject& handDown = SceneObject::Create("HandLightDown", &cakeObject.GetNode());
    AddSprite(handDown, "art/props/hand.png", kOverlayOrder);
    handDown.SetActive(false);
    cakeIG.handLightDown = &handDown.GetNode();
    for (Vector3 at : {Vector3{-0.9f, 2.6f, 0}, Vector3{0.9f, 2.6f, 0}}) {
        SceneObject& p = SceneObject::Create("PointLightDown", &cakeObject.GetNode());
        p.GetNode().SetLocalPosition(at);
        cakeIG.pointLightDown.push_back(&p.GetNode());
    }

    // Input and touch routing.
    SceneObject::Create("InputManager").AddComponent<InputManager>();
    SceneObject& router = SceneObject::Create("HandleClickItem");
    auto& clickItem = router.AddComponent<HandleClickItem>();
    clickItem.layerMask = 1 << kItemLayer;

    // The delete zone: the bin's body scales in and out; the hint icon floats above it while an
    // item is held.
    SceneObject& zone = SceneObject::Create("HandleDelete");
    zone.GetNode().SetPosition(kBinPosition);
    auto& del = zone.AddComponent<HandleDelete>();
    del.distance = kBinRadius;
    SceneObject& container = SceneObject::Create("Container", &zone.GetNode());
    del.container = &container.GetNode();
    SceneObject& bin = SceneObject::Create("Bin", &container.GetNode());
    bin.GetNode().SetLocalScale({0.85f, 0.85f, 1});
    del.spriteRenderer = &AddSprite(bin, "art/props/bin.png", kOverlayOrder - 40);
    SceneObject& delIcon = SceneObject::Create("DeleteHint", &zone.GetNode());
    delIcon.GetNode().SetLocalPosition({0, 1.4f, 0});
    delIcon.GetNode().SetLocalScale({0.8f, 0.8f, 1});
    AddSprite(delIcon, "art/ui/icon_delete.png", kOverlayOrder - 39);
    delIcon.SetActive(false);
    clickItem.delIcon = &delIcon;

    // The controller.
    SceneObject& gmObject = SceneObject::Create("GameManager");
    auto& gm = gmObject.AddComponent<GameManager>();
    gm.cakeData = cakes;
    gm.cakeIG = &cakeIG;
    gm.currentGameState = EIngameState::None;

    // Interface: the tool bar and panels come from the tools; Done and home are the scene's.
    SceneObject& canvasUI = BuildCanvas("CanvasUI", 10);
    SceneObject& done = BuildCornerButton(&canvasUI.GetNode(), "Done", "art/ui/icon_done.png",
                                          {1, 1}, {-110, -130});
    done.SetActive(false);
    SceneObject& home =
        BuildCornerButton(&canvasUI.GetNode(), "Home", "art/ui/icon_home.png", {0, 1}, {110, -130});
    GameManager* gmPtr = &gm;
    home.GetComponent<Platform::Button>()->onClick.Connect([gmPtr] { gmPtr->OpenPopupHome(); });
    if (buildTools) buildTools(&canvasUI.GetNode());
    SetLayerRecursive(canvasUI.GetNode(), kUILayer);
    SceneObject& canvasPopup = BuildCanvas("CanvasPopup", 100);
    gm.gDone = &done;
    gm.canvasUI = &canvasUI;
    gm.canvasPopup = &canvasPopup;

    // The bin is shown in the states where items move.
    auto& enable =
        SceneObject::Create("ObjectEnableByGameState").AddComponent<ObjectEnableByGameState>();
    for (EIngameState s :
         {EIngameState::Topping, EIngameState::Candle, EIngameState::Text, EIngameState::Upload})
        enable.listInfor.push_back({s, {Platform::Ref<SceneObject>(&bin)}});
}

}  // namespace

void RegisterIngameTemplates() {
    Platform::Templates::Register(kToppingItemTemplate, BuildToppingItem);
    Platform::Templates::Register(kCandleItemTemplate, BuildCandleItem);
    Platform::Templates::Register(kTextItemTemplate, BuildTextItem);
    Platform::Templates::Register(kSparkleTemplate, BuildSparkle);
    auto cakes = LoadCakes();
    if (!cakes) return;
    for (const CakeData& cake : cakes->CakeDataList()) {
        const std::string& name = cake.TemplateOnTop().Name();
        if (name.empty()) continue;
        std::string picture = CakePicturePath(cake);
        Platform::Templates::Register(name, [name, picture](Node* parent) -> SceneObject& {
            return BuildCake(parent, name, picture);
        });
    }
}

void RegisterIngameScene(IngameToolsBuilder buildTools) {
    Platform::SceneManager::Register(kIngameSceneIndex, kIngameSceneName,
                                     [buildTools] { BuildIngame(buildTools); });
}

}  // namespace Game
