// Node extensions: each reads the value, changes the named components and writes it back.
#include "framework/NodeExtensions.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

namespace PFramework::NodeExtensions {

using Platform::Quaternion;
using Platform::Vector3;

namespace {
// The callback edits a local copy by reference, and the whole vector is then written back in one
// call. Components it leaves alone are written as they were read.
template <class F>
void World(Node& n, F f) {
    Vector3 p = n.Position();
    f(p);
    n.SetPosition(p);
}
// As World, but on the position relative to the parent, so a parent's own movement does not enter
// into the values.
template <class F>
void Local(Node& n, F f) {
    Vector3 p = n.LocalPosition();
    f(p);
    n.SetLocalPosition(p);
}
// Works on the local scale; a parent's scale is neither read nor compensated for.
template <class F>
void Scale(Node& n, F f) {
    Vector3 s = n.LocalScale();
    f(s);
    n.SetLocalScale(s);
}
// The three angles are read and written as one triple, so changing one also writes back the other
// two as the node reported them.
template <class F>
void WorldEuler(Node& n, F f) {
    Vector3 e = n.EulerAngles();
    f(e);
    n.SetEulerAngles(e);
}
template <class F>
void LocalEuler(Node& n, F f) {
    Vector3 e = n.LocalEulerAngles();
    f(e);
    n.SetLocalEulerAngles(e);
}
}  // namespace

void SetX(Node& n, float x) {
    World(n, [&](Vector3& p) { p.x = x; });
}
void SetY(Node& n, float y) {
    World(n, [&](Vector3& p) { p.y = y; });
}
void SetZ(Node& n, float z) {
    World(n, [&](Vector3& p) { p.z = z; });
}
void SetXY(Node& n, float x, float y) {
    World(n, [&](Vector3& p) { p.x = x, p.y = y; });
}
void SetXZ(Node& n, float x, float z) {
    World(n, [&](Vector3& p) { p.x = x, p.z = z; });
}
void SetYZ(Node& n, float y, float z) {
    World(n, [&](Vector3& p) { p.y = y, p.z = z; });
}
// All three components are replaced, so there is nothing to read first.
void SetXYZ(Node& n, float x, float y, float z) {
    n.SetPosition({x, y, z});
}
void TranslateX(Node& n, float x) {
    World(n, [&](Vector3& p) { p.x += x; });
}
void TranslateY(Node& n, float y) {
    World(n, [&](Vector3& p) { p.y += y; });
}
void TranslateZ(Node& n, float z) {
    World(n, [&](Vector3& p) { p.z += z; });
}
void TranslateXY(Node& n, float x, float y) {
    World(n, [&](Vector3& p) { p.x += x, p.y += y; });
}
void TranslateXZ(Node& n, float x, float z) {
    World(n, [&](Vector3& p) { p.x += x, p.z += z; });
}
void TranslateYZ(Node& n, float y, float z) {
    World(n, [&](Vector3& p) { p.y += y, p.z += z; });
}
// The offset is added along the world axes; the node's own rotation does not turn it.
void TranslateXYZ(Node& n, float x, float y, float z) {
    World(n, [&](Vector3& p) { p += Vector3{x, y, z}; });
}
void SetLocalX(Node& n, float x) {
    Local(n, [&](Vector3& p) { p.x = x; });
}
void SetLocalY(Node& n, float y) {
    Local(n, [&](Vector3& p) { p.y = y; });
}
void SetLocalZ(Node& n, float z) {
    Local(n, [&](Vector3& p) { p.z = z; });
}
void SetLocalXY(Node& n, float x, float y) {
    Local(n, [&](Vector3& p) { p.x = x, p.y = y; });
}
void SetLocalXZ(Node& n, float x, float z) {
    Local(n, [&](Vector3& p) { p.x = x, p.z = z; });
}
void SetLocalYZ(Node& n, float y, float z) {
    Local(n, [&](Vector3& p) { p.y = y, p.z = z; });
}
void SetLocalXYZ(Node& n, float x, float y, float z) {
    n.SetLocalPosition({x, y, z});
}
void ResetPosition(Node& n) {
    n.SetPosition({0, 0, 0});
}
void ResetLocalPosition(Node& n) {
    n.SetLocalPosition({0, 0, 0});
}

void SetScaleX(Node& n, float x) {
    Scale(n, [&](Vector3& s) { s.x = x; });
}
void SetScaleY(Node& n, float y) {
    Scale(n, [&](Vector3& s) { s.y = y; });
}
void SetScaleZ(Node& n, float z) {
    Scale(n, [&](Vector3& s) { s.z = z; });
}
void SetScaleXY(Node& n, float x, float y) {
    Scale(n, [&](Vector3& s) { s.x = x, s.y = y; });
}
void SetScaleXY(Node& n, float xy) {
    SetScaleXY(n, xy, xy);
}
void SetScaleXZ(Node& n, float x, float z) {
    Scale(n, [&](Vector3& s) { s.x = x, s.z = z; });
}
void SetScaleYZ(Node& n, float y, float z) {
    Scale(n, [&](Vector3& s) { s.y = y, s.z = z; });
}
void SetScale(Node& n, float x, float y, float z) {
    n.SetLocalScale({x, y, z});
}
void SetScale(Node& n, float scale) {
    n.SetLocalScale({scale, scale, scale});
}
void ScaleByX(Node& n, float x) {
    Scale(n, [&](Vector3& s) { s.x *= x; });
}
void ScaleByY(Node& n, float y) {
    Scale(n, [&](Vector3& s) { s.y *= y; });
}
void ScaleByZ(Node& n, float z) {
    Scale(n, [&](Vector3& s) { s.z *= z; });
}
void ScaleByXY(Node& n, float x, float y) {
    Scale(n, [&](Vector3& s) { s.x *= x, s.y *= y; });
}
// One factor for both axes, z kept: a scale of (2, 3, 4) with r = 2 becomes (4, 6, 4).
void ScaleByXY(Node& n, float r) {
    ScaleByXY(n, r, r);
}
void ScaleByXZ(Node& n, float x, float z) {
    Scale(n, [&](Vector3& s) { s.x *= x, s.z *= z; });
}
void ScaleByXZ(Node& n, float r) {
    ScaleByXZ(n, r, r);
}
void ScaleByYZ(Node& n, float y, float z) {
    Scale(n, [&](Vector3& s) { s.y *= y, s.z *= z; });
}
void ScaleByYZ(Node& n, float r) {
    ScaleByYZ(n, r, r);
}
// Vector3::Scale multiplies component by component, so (1, 2, 3) by (2, 3, 4) gives (2, 6, 12).
void ScaleByXYZ(Node& n, float x, float y, float z) {
    Scale(n, [&](Vector3& s) { s = Vector3::Scale(s, {x, y, z}); });
}
void ScaleByXYZ(Node& n, float r) {
    ScaleByXYZ(n, r, r, r);
}
void ResetScale(Node& n) {
    n.SetLocalScale({1, 1, 1});
}
// Negates the current sign rather than setting one, so a second call undoes the first: x goes 2,
// -2, 2. The other flips work the same way.
void FlipX(Node& n) {
    ScaleByX(n, -1);
}
void FlipY(Node& n) {
    ScaleByY(n, -1);
}
void FlipZ(Node& n) {
    ScaleByZ(n, -1);
}
void FlipXY(Node& n) {
    ScaleByXY(n, -1);
}
void FlipXZ(Node& n) {
    ScaleByXZ(n, -1);
}
void FlipYZ(Node& n) {
    ScaleByYZ(n, -1);
}
void FlipXYZ(Node& n) {
    ScaleByXYZ(n, -1);
}
// Undoes mirroring on every axis and keeps the sizes: (-2, 3, -4) becomes (2, 3, 4). A zero
// component stays zero.
void FlipPostive(Node& n) {
    Scale(n, [](Vector3& s) { s = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; });
}

// A turn about the node's own axis composes on the right of its local rotation.
void RotateAroundX(Node& n, float angle) {
    // The turn is added to the present rotation, so two calls with 45 turn the node by 90;
    // SetLocalRotationX with 45 twice leaves the angle at 45.
    n.SetLocalRotation(n.LocalRotation() * Quaternion::AngleAxis(angle, {1, 0, 0}));
}
void RotateAroundY(Node& n, float angle) {
    n.SetLocalRotation(n.LocalRotation() * Quaternion::AngleAxis(angle, {0, 1, 0}));
}
void RotateAroundZ(Node& n, float angle) {
    n.SetLocalRotation(n.LocalRotation() * Quaternion::AngleAxis(angle, {0, 0, 1}));
}
// Replaces the angle instead of adding to it. The other two are the world angles as read back, not
// values remembered from earlier calls.
void SetRotationX(Node& n, float angle) {
    WorldEuler(n, [&](Vector3& e) { e.x = angle; });
}
void SetRotationY(Node& n, float angle) {
    WorldEuler(n, [&](Vector3& e) { e.y = angle; });
}
void SetRotationZ(Node& n, float angle) {
    WorldEuler(n, [&](Vector3& e) { e.z = angle; });
}
void SetLocalRotationX(Node& n, float angle) {
    LocalEuler(n, [&](Vector3& e) { e.x = angle; });
}
void SetLocalRotationY(Node& n, float angle) {
    LocalEuler(n, [&](Vector3& e) { e.y = angle; });
}
void SetLocalRotationZ(Node& n, float angle) {
    LocalEuler(n, [&](Vector3& e) { e.z = angle; });
}
// Clears the world rotation, so under a turned parent the local rotation ends up cancelling the
// parent's rather than being zero.
void ResetRotation(Node& n) {
    n.SetRotation(Quaternion::Identity());
}
void ResetLocalRotation(Node& n) {
    n.SetLocalEulerAngles({0, 0, 0});
}
// Everything here is relative to the parent, so the node ends up aligned with its parent, wherever
// that is.
void ResetLocal(Node& n) {
    ResetLocalRotation(n);
    ResetLocalPosition(n);
    ResetScale(n);
}
// Rotation and position are reset in world terms, but the scale is the local one, so a scaled
// parent still affects the node's final size.
void Reset(Node& n) {
    ResetRotation(n);
    ResetPosition(n);
    ResetScale(n);
}

// The vector belongs to the caller: reordering it does not reorder the node's children.
std::vector<Node*> GetChildren(const Node& n) {
    return n.Children();
}

// The key runs again for each comparison, so it must return the same value for a child throughout
// the sort and must not return NaN, which would break the ordering. Children with equal keys keep
// their present order.
void Sort(Node& n, const std::function<float(Node&)>& key) {
    std::vector<Node*> children = n.Children();
    std::stable_sort(children.begin(), children.end(),
                     [&](Node* a, Node* b) { return key(*a) < key(*b); });
    // Indexes are assigned from the front, so each move leaves the places already filled alone.
    // With children A, B, C and keys 3, 1, 2, B goes to 0 (B, A, C), then C to 1 (B, C, A), and A
    // is already at 2.
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

void SortAlphabetically(Node& n) {
    std::vector<Node*> children = n.Children();
    // Children that share a name keep their present relative order.
    std::stable_sort(children.begin(), children.end(),
                     [](Node* a, Node* b) { return a->Object().Name() < b->Object().Name(); });
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

void DestroyChildren(Node& n) {
    std::vector<Node*> children = n.Children();
    // The test runs before the decrement, so the unsigned index stops cleanly: three children are
    // visited as 2, 1, 0, and with none the body never runs. Destroy is given the child's object,
    // not just its node.
    for (size_t i = children.size(); i-- > 0;)
        Platform::SceneObject::Destroy(&children[i]->Object());
}

void DestroyChildrenImmediate(Node& n) {
    DestroyChildren(n);
}

// Sets the flag on direct children only; the node itself and deeper descendants are not touched.
// The loop walks a copy of the list, so changes to the children meanwhile do not disturb it.
void SetActiveChildren(Node& n, bool active) {
    std::vector<Node*> children = n.Children();
    for (Node* child : children) child->Object().SetActive(active);
}

// With children B and C, and D under B, node A gives the order A, B, D, C. The action must leave
// the node alive, since its children are read afterwards.
void RecursiveAction(Node& n, const std::function<void(Node&)>& action) {
    action(n);
    // Read after the action, so children it added to this node are visited too. From here the copy
    // decides: a child detached by a sibling's action is still visited, and it must not have been
    // freed.
    std::vector<Node*> children = n.Children();
    for (Node* child : children) RecursiveAction(*child, action);
}

}  // namespace PFramework::NodeExtensions
