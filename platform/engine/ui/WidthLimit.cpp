// The rectangle is anchored to the parent's vertical centre line and given its width, so only a
// change of the parent's width (or of the limit) moves anything.
#include "platform/engine/ui/WidthLimit.h"

#include <algorithm>

#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"

namespace Platform {

void WidthLimit::Apply() {
    RectNode* rect = GetObject().GetRectNode();
    RectNode* parent = rect && rect->Parent() ? rect->Parent()->AsRect() : nullptr;
    if (!parent) return;
    float width = std::min(parent->Size().x, std::max(maxWidth, 0.0f));
    Vector2 centre{0.5f, 0}, top{0.5f, 1};
    if (rect->AnchorMin() != centre || rect->AnchorMax() != top) rect->SetAnchors(centre, top);
    if (rect->Pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
    if (rect->AnchoredPosition() != Vector2{0, 0}) rect->SetAnchoredPosition({0, 0});
    if (rect->SizeDelta() != Vector2{width, 0}) rect->SetSizeDelta({width, 0});
}

}  // namespace Platform
