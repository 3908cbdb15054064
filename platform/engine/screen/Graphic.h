// The base of every interface drawable (Image, RawImage, Text): a tint colour, whether hit
// tests may stop on it (raycastTarget), and the mesh it fills in its node's local space. It
// belongs to the nearest Canvas above it; Text also draws in the world without one.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/screen/Mesh.h"

namespace Platform {

class Canvas;
class RectNode;

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    // The colour's alpha alone, for fades.
    void SetAlpha(float a) { color.a = a; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool r) { raycastTarget = r; }

    // The nearest canvas at or above this object, or null.
    Canvas* GetCanvas() const;
    // The object's rectangle node, or null on a plain node (world text).
    RectNode* Rect() const;
    // The rectangle in local space (zero size at the origin on a plain node).
    Platform::Rect LocalRect() const;

    // Fills `mesh` (cleared first) in local space with this graphic's texture and colours,
    // before any group alpha is applied.
    virtual void PopulateMesh(Mesh& mesh) = 0;

protected:
    Color color;
    bool raycastTarget = true;
};

}  // namespace Platform
