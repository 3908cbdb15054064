// The templates of the decoration scene: the placed items the scene pool holds (topping, candle,
// text), the placement sparkle, and one cake template per catalogue cake.
#include <string>

#include "data/CakeDataSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/particles/ParticlePresets.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/PanRotateScaleGesture.h"
#include "scene/CakeTemplate.h"
#include "scene/CandleItem.h"
#include "scene/GButton.h"
#include "scene/GLight.h"
#include "scene/IGTextItem.h"
#include "scene/IngameAreas.h"
#include "scene/IngameLayers.h"
#include "scene/PlacementSparkle.h"
#include "scene/SmokePuff.h"
#include "scene/ToppingItem.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;
using Platform::SpriteRenderer;
using Platform::Vector3;

// A placed candle stands at scale 0.15; its flame's pictures are enlarged back to about the size
// of an age candle's flame (0.8 of the picture).
constexpr float kCandleFlameScale = 4.5f;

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
    // The flame sits on the wick (the catalogue's flame position, candle units); the lighter
    // lights it like the age candles' flames. Its pictures are drawn larger than the candle's
    // scale would make them, about as big as an age candle's flame.
    SceneObject& flame = SceneObject::Create("Flame", item.mainTrans);
    item.flame = &flame.GetNode();
    auto& light = flame.AddComponent<GLight>();
    // The burning picture hangs under a holder that undoes the candle's small scale, because
    // the flame's flicker sets the picture's own scale.
    SceneObject& size = SceneObject::Create("Size", &flame.GetNode());
    size.GetNode().SetLocalScale({kCandleFlameScale, kCandleFlameScale, 1});
    SceneObject& burning = SceneObject::Create("Light", &size.GetNode());
    AddSprite(burning, "art/fx/flame.png", kFlameOrder);
    burning.SetActive(false);
    light.lightSelf = &burning;
    SceneObject& smoke = SceneObject::Create("Smoke", &flame.GetNode());
    smoke.GetNode().SetLocalPosition({0, 0.45f * kCandleFlameScale, 0});
    smoke.GetNode().SetLocalScale({kCandleFlameScale, kCandleFlameScale, 1});
    smoke.SetLayer(kEffectsLayer);
    auto& puff = smoke.AddComponent<SmokePuff>();
    puff.puffs = &Platform::ParticlePresets::Add(smoke, SmokePuff::Settings(), 0, kSmokeOrder);
    smoke.SetActive(false);
    light.smoke = &smoke;
    // The candle's touch button, over the candle on the item layer.
    SceneObject& button = SceneObject::Create("Button", &root.GetNode());
    button.SetLayer(kItemLayer);
    button.AddComponent<Platform::BoxCollider2D>().SetSize({0.5f, 1.0f});
    item.gButton = &button.AddComponent<GButton>();
    return root;
}

SceneObject& BuildTextItem(Node* parent) {
    SceneObject& root = SceneObject::Create(kTextItemTemplate, parent);
    auto& item = BuildItemRoot<IGTextItem>(root, "Main");
    auto& text = item.mainTrans->Object().AddComponent<Platform::Text>();
    text.SetFont("fonts/Quicksand-Bold.ttf");
    text.SetFontSize(0.9f);
    text.SetSortingOrder(kTextItemOrder);
    item.txtContent = &text;
    return root;
}

SceneObject& BuildSparkle(Node* parent) {
    SceneObject& root = SceneObject::Create(kSparkleTemplate, parent);
    auto& sparkle = root.AddComponent<PlacementSparkle>();
    sparkle.spriteRenderer = &AddSprite(root, "art/fx/sparkle.png", kSparkleOrder);
    // The stars fly out in the world, unscaled by the pop, just above the sparkle itself.
    root.SetLayer(kEffectsLayer);
    SceneObject& stars = SceneObject::Create("Stars", parent);
    stars.SetLayer(kEffectsLayer);
    stars.GetNode().SetParent(&root.GetNode(), false);
    sparkle.sparks = &Platform::ParticlePresets::Add(stars, Platform::ParticlePresets::Sparkle(), 0,
                                                     kSparkleOrder + 1);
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
    // The curved greeting follows the round front just under the top's rim, above the straight
    // one.
    cakeTemplate.curveTextPoint = point("CurveTextPoint", {0, top - b.height * 0.5f, 0});
    // The age candles stand on the top tier, whose surface lies about 30% below the picture's top
    // on every cake.
    cakeTemplate.candlePointList = {point("CandlePoint0", {-0.9f, top - b.height * 0.3f, 0}),
                                    point("CandlePoint1", {0.9f, top - b.height * 0.3f, 0})};
    return root;
}

}  // namespace

std::shared_ptr<const CakeDataSO> LoadIngameCakes() {
    auto cakes = Platform::Resources::Load<CakeDataSO>(CakeDataSO::DefaultPath);
    if (!cakes) Platform::Log::Warning("Ingame: the cake catalogue could not be loaded");
    return cakes;
}

void RegisterIngameTemplates() {
    Platform::Templates::Register(kToppingItemTemplate, BuildToppingItem);
    Platform::Templates::Register(kCandleItemTemplate, BuildCandleItem);
    Platform::Templates::Register(kTextItemTemplate, BuildTextItem);
    Platform::Templates::Register(kSparkleTemplate, BuildSparkle);
    auto cakes = LoadIngameCakes();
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

}  // namespace Game
