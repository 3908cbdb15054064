// Node transforms and hierarchy.
#include "platform/engine/Node.h"

#include <algorithm>

#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"

namespace Platform {

// SetPosition comes through this virtual call too, but SetParent writes _localPosition directly,
// so an override does not see that change.
void Node::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    MarkDirty();
}

// The angles are kept as given, so 370 reads back as 370; SetLocalRotation instead derives them
// from the quaternion. Both fields must change together.
void Node::SetLocalEulerAngles(Vector3 degrees) {
    _localEuler = degrees;
    _localRotation = Quaternion::Euler(degrees);
    MarkDirty();
}

void Node::SetLocalRotation(Quaternion q) {
    _localRotation = q;
    _localEuler = q.EulerAngles();
    MarkDirty();
}

void Node::SetLocalScale(Vector3 s) {
    _localScale = s;
    MarkDirty();
}

// The unchecked cast is valid only if the protected constructor gets rect = true from RectNode
// alone.
RectNode* Node::AsRect() {
    return _isRect ? static_cast<RectNode*>(this) : nullptr;
}

const RectNode* Node::AsRect() const {
    return _isRect ? static_cast<const RectNode*>(this) : nullptr;
}

// Asking the parent for its matrix first refreshes any dirty ancestors, so a clean node has clean
// ancestors. MarkDirty relies on this when it stops early.
const Matrix4x4& Node::RefreshWorld() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    _world = _parent ? _parent->LocalToWorld() * local : local;
    ++_worldVersion;
    _dirty = false;
    return _world;
}

Vector3 Node::Position() const {
    return LocalToWorld().Translation();
}

void Node::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

// Composed from the quaternions up the parent chain rather than read from the matrix, so scale
// cannot distort it; the walk is repeated on each call.
Quaternion Node::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Node::SetRotation(Quaternion q) {
    // Cancels the parent's turn: for a parent at 90 degrees about z and a target of 120, the local
    // rotation is 30.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * q : q);
}

Vector3 Node::LossyScale() const {
    Vector3 s = _localScale;
    if (_parent) s = Vector3::Scale(_parent->LossyScale(), s);
    return s;
}

bool Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == _parent) return true;
    // A cycle would make the walks up the parents, such as Root and Rotation, run forever.
    if (parent == this || (parent && parent->IsChildOf(this))) return false;
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // Must be read before relinking; afterwards these calls would answer through the new parent.
    if (worldPositionStays) {
        worldPos = Position();
        worldRot = Rotation();
        worldScale = LossyScale();
    }
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    SceneObject::InvalidateActivity();
    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A zero parent scale cannot be divided out, so the world value is kept as is. Otherwise
        // world scale 6 under a parent scale of 2 becomes 3 locally.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        _localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        _localRotation = parent ? parent->Rotation().Inverse() * worldRot : worldRot;
        _localEuler = _localRotation.EulerAngles();
    }
    MarkDirty();
    // Notified last, when links and local values already describe the new parent.
    _owner->OnParentChangedInternal();
    OnParentChanged();
    return true;
}

Node* Node::GetChild(int i) const {
    return i >= 0 && i < ChildCount() ? _children[static_cast<size_t>(i)] : nullptr;
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    std::erase(s, this);
    // The index counts positions after removal: in a, b, c, moving a to 2 gives b, c, a. The clamp
    // also turns the huge index from SetAsLastSibling into the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Node* Node::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Node* c : _children) {
        if (c->Object().Name() != head) continue;
        if (slash == std::string::npos) return c;
        // Siblings may share a name, so when the rest of the path is not under this one, the
        // search goes on to the next match.
        if (Node* n = c->Find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

// Counts the node as its own child, which SetParent's cycle check allows for; a null ancestor
// gives false.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->_parent)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Root() {
    Node* n = this;
    while (n->_parent) n = n->_parent;
    return n;
}

std::weak_ptr<const void> Node::LifeToken() const {
    return _owner->LifeToken();
}

void Node::MarkDirty() {
    // A dirty node's descendants are always dirty too, so the walk can stop here.
    if (_dirty) return;
    _dirty = true;
    for (Node* c : _children) c->MarkDirty();
}

}  // namespace Platform
