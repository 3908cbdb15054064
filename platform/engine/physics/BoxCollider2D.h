// A rectangular 2D hit area on a scene object. It follows its node's world transform (position,
// rotation and scale, parents included) and answers hit tests on its object's layer while it is
// enabled and its object is active.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace Platform {

class BoxCollider2D : public Component {
public:
    BoxCollider2D();
    ~BoxCollider2D() override;

    // Size and centre offset in the node's local units (before its scale).
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

    // The four corners in world x-y: bottom-left, top-left, top-right, bottom-right (local).
    void GetWorldCorners(Vector2 out[4]) const;
    // The centre in world x-y.
    Vector2 WorldCenter() const;
    // Whether the world point lies inside (edges included). A box squashed to no area holds
    // nothing.
    bool OverlapPoint(Vector2 worldPoint) const;
    // Enabled, object active and not being destroyed: takes part in ray casts.
    bool Answers() const;

private:
    Vector2 _size{1, 1};
    Vector2 _offset;
};

}  // namespace Platform
