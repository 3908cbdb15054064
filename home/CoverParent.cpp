// Sizing a background to cover its parent.
#include "home/CoverParent.h"

#include "platform/engine/Node.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"

namespace Game {

// Sizes the picture again on each late update from the sprite's pixel proportions and the parent's
// current size, so a resized window is followed without an event. Fit gathers both inputs and
// leaves the rectangle alone while one is missing, and CoverSize does the arithmetic.
Platform::Vector2 CoverParent::CoverSize(Platform::Vector2 parent, float aspect) {
    if (aspect <= 0 || parent.x <= 0 || parent.y <= 0) return parent;
    // A parent wider in shape than the picture fixes the width: 1920x1080 at aspect 0.5 gives
    // 1920x3840. Otherwise the height is fixed: 1080x1920 at aspect 1 gives 1920x1920.
    if (parent.x / parent.y > aspect) return {parent.x, parent.x / aspect};
    return {parent.y * aspect, parent.y};
}

void CoverParent::Start() {
    if (!image) image = GetComponent<Platform::Image>();
    Fit();
}

void CoverParent::LateUpdate() {
    Fit();
}

void CoverParent::Fit() {
    Platform::RectNode* rect = GetObject().GetRectNode();
    Platform::Image* picture = image.Get();
    if (!rect || !picture || !picture->Sprite()) return;
    const Platform::Sprite& sprite = *picture->Sprite();
    // Guards the division below; a zero width passes, and CoverSize answers its zero aspect with
    // the parent's size.
    if (sprite.pixelHeight <= 0) return;
    float aspect = static_cast<float>(sprite.pixelWidth) / static_cast<float>(sprite.pixelHeight);
    Platform::Node* parentNode = GetNode().Parent();
    Platform::RectNode* parent = parentNode ? parentNode->Object().GetRectNode() : nullptr;
    if (!parent) return;
    Platform::Vector2 size = CoverSize(parent->Size(), aspect);
    // Centred on the parent whatever the anchors were; only a changed size is written.
    if (rect->AnchorMin() != Platform::Vector2{0.5f, 0.5f} ||
        rect->AnchorMax() != Platform::Vector2{0.5f, 0.5f}) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
    Platform::Vector2 now = rect->Size();
    if (now.x != size.x || now.y != size.y) rect->SetSize(size);
}

}  // namespace Game
