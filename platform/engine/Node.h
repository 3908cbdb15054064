// A scene object's transform: local position, Euler rotation in degrees and scale, relative to
// its parent node, and the world transform composed from them (cached behind a dirty flag).
// Children are kept in order; that order is the drawing and hit order of interface nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Matrix4x4.h"

namespace Platform {

class SceneObject;
class RectNode;

class Node {
public:
    explicit Node(SceneObject& owner) : _owner(&owner) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    SceneObject& Object() const { return *_owner; }
    // This node as an interface rectangle, or nullptr (a flag, not a cast: layout asks often).
    RectNode* AsRect();
    const RectNode* AsRect() const;

    // Local transform.
    Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 p);
    // The Euler angles as last set (not normalised), in degrees.
    Vector3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 degrees);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    // World transform.
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    // World rotation in degrees, each in [0, 360).
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring skew from rotated parents.
    Vector3 LossyScale() const;
    const Matrix4x4& LocalToWorld() const { return _dirty ? RefreshWorld() : _world; }
    // Changes each time the world transform is composed again (after this node or an ancestor
    // moved), so a pass that keeps results made from it between frames knows when to redo them.
    std::uint64_t WorldVersion() const {
        if (_dirty) RefreshWorld();
        return _worldVersion;
    }
    // Asks the processor to start loading the world transform, for walks over many nodes.
    void Prefetch() const {
        __builtin_prefetch(&_dirty);
        __builtin_prefetch(&_world.m[15]);
    }
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return WorldToLocal().MultiplyPoint(world);
    }

    // Hierarchy. SetParent keeps the world position when worldPositionStays (the default), else
    // the local values. Parenting to a descendant or to itself is refused (returns false).
    Node* Parent() const { return _parent; }
    bool SetParent(Node* parent, bool worldPositionStays = true);
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* GetChild(int i) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct or indirect child by name path ("a/b"), or nullptr.
    Node* Find(const std::string& path) const;
    bool IsChildOf(const Node* ancestor) const;
    Node* Root();

    std::weak_ptr<const void> LifeToken() const;

protected:
    Node(SceneObject& owner, bool rect) : _owner(&owner), _isRect(rect) {}
    void MarkDirty();
    virtual void OnParentChanged() {}
    Vector3 _localPosition;

private:
    friend class SceneObject;
    friend class World;
    // Composes the world transform again and clears the dirty flag.
    const Matrix4x4& RefreshWorld() const;
    SceneObject* _owner;
    bool _isRect = false;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    Vector3 _localEuler;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    mutable bool _dirty = true;
    mutable std::uint64_t _worldVersion = 0;
    mutable Matrix4x4 _world;
};

}  // namespace Platform
