// Box hit areas: a point-in-quad test on the transformed corners, so rotation, non-uniform scale
// and mirrored scale all work without inverting a possibly singular matrix.
#include "platform/engine/physics/BoxCollider2D.h"

#include "platform/engine/physics/Physics2D.h"

namespace Platform {

BoxCollider2D::BoxCollider2D() {
    Physics2D::Register(this);
}

BoxCollider2D::~BoxCollider2D() {
    Physics2D::Unregister(this);
}

void BoxCollider2D::GetWorldCorners(Vector2 out[4]) const {
    const Node& node = GetNode();
    float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
    const Vector2 local[4] = {{_offset.x - hx, _offset.y - hy},
                              {_offset.x - hx, _offset.y + hy},
                              {_offset.x + hx, _offset.y + hy},
                              {_offset.x + hx, _offset.y - hy}};
    for (int i = 0; i < 4; ++i) out[i] = Vector2(node.TransformPoint(Vector3(local[i])));
}

Vector2 BoxCollider2D::WorldCenter() const {
    return Vector2(GetNode().TransformPoint(Vector3(_offset)));
}

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
    Vector2 c[4];
    GetWorldCorners(c);
    // The quad is a parallelogram; the point is inside when it is on the same side of all four
    // edges (either winding, since a mirrored scale reverses it).
    float area = 0;
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        area += a.x * b.y - b.x * a.y;
        if (cross > 1e-6f) anyPositive = true;
        if (cross < -1e-6f) anyNegative = true;
    }
    if (std::fabs(area) < 1e-9f) return false;
    return !(anyPositive && anyNegative);
}

bool BoxCollider2D::Answers() const {
    return IsActiveAndEnabled() && !GetObject().IsDestroying();
}

}  // namespace Platform
