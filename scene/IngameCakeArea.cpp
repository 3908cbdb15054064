// The decoration scene's cake area: the holder the chosen cake is placed under (raised so the whole
// cake stays in view above the tool panels), the photo on the cake with its gesture (on only in
// Upload), the frame drawn around the captured picture, and the two hint hands with their points.
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/ui/PanRotateScaleGesture.h"
#include "scene/CakeIG.h"
#include "scene/IngameAreas.h"
#include "scene/IngameLayers.h"

namespace Game {

namespace {

using Platform::SceneObject;
using Platform::Vector3;

constexpr float kCakeLift = 1.5f;

Platform::Node* Point(Platform::Node& parent, const char* name, Vector3 at) {
    SceneObject& p = SceneObject::Create(name, &parent);
    p.GetNode().SetLocalPosition(at);
    return &p.GetNode();
}

}  // namespace

CakeIG& BuildCakeArea(std::shared_ptr<const CakeDataSO> cakes) {
    SceneObject& cakeObject = SceneObject::Create("CakeIG");
    cakeObject.GetNode().SetLocalPosition({0, kCakeLift, 0});
    Platform::Node& root = cakeObject.GetNode();
    auto& cakeIG = cakeObject.AddComponent<CakeIG>();
    cakeIG.cakeDataSO = std::move(cakes);

    SceneObject& photo = SceneObject::Create("Photo", &root);
    photo.SetLayer(kItemLayer);
    cakeIG.spriteRenderer = &AddSprite(photo, "", kPhotoOrder);
    photo.AddComponent<Platform::BoxCollider2D>().SetSize({6, 6});
    auto& photoGesture = photo.AddComponent<Platform::PanRotateScaleGesture>();
    photoGesture.SetEnabled(false);
    cakeIG.photoGesture = &photoGesture;

    SceneObject& border = SceneObject::Create("BorderCapture", &root);
    AddSprite(border, "art/ui/photo_frame.png", kCaptureBorderOrder);
    border.SetActive(false);
    cakeIG.borderCapture = &border;

    SceneObject& handUp = SceneObject::Create("HandLightUp", &root);
    AddSprite(handUp, "art/props/hand.png", kHintHandOrder);
    handUp.SetActive(false);
    cakeIG.handLightUp = &handUp.GetNode();
    for (Vector3 at : {Vector3{-2.5f, 3.5f, 0}, Vector3{0, 4.2f, 0}, Vector3{2.5f, 3.5f, 0}})
        cakeIG.pointLightUp.push_back(Point(root, "PointLightUp", at));

    SceneObject& handDown = SceneObject::Create("HandLightDown", &root);
    AddSprite(handDown, "art/props/hand.png", kHintHandOrder);
    handDown.SetActive(false);
    cakeIG.handLightDown = &handDown.GetNode();
    for (Vector3 at : {Vector3{-0.9f, 2.6f, 0}, Vector3{0.9f, 2.6f, 0}})
        cakeIG.pointLightDown.push_back(Point(root, "PointLightDown", at));
    return cakeIG;
}

}  // namespace Game
