// Graphic helpers shared by the interface drawables.
#include "platform/engine/screen/Graphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"

namespace Platform {

// Looks up the canvas and rectangle node through the owning object on each call, keeping no
// pointers; LocalRect builds on Rect and handles its null.
Canvas* Graphic::GetCanvas() const {
    return GetObject().GetComponentInParent<Canvas>();
}

RectNode* Graphic::Rect() const {
    return GetObject().GetRectNode();
}

Platform::Rect Graphic::LocalRect() const {
    RectNode* r = Rect();
    return r ? r->GetRect() : Platform::Rect{};
}

}  // namespace Platform
