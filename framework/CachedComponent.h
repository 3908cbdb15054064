// A component that remembers its own node and object on first use, with world position and
// rotation read and written through the cached node.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace PFramework {

class CachedComponent : public Platform::Component {
public:
    Platform::Node& CacheNode() {
        if (!_node) _node = &GetNode();
        return *_node;
    }
    Platform::SceneObject& CacheObject() {
        if (!_object) _object = &GetObject();
        return *_object;
    }
    Platform::Vector3 Position() { return CacheNode().Position(); }
    void SetPosition(Platform::Vector3 p) { CacheNode().SetPosition(p); }
    // World rotation in degrees.
    Platform::Vector3 EulerAngles() { return CacheNode().EulerAngles(); }
    void SetEulerAngles(Platform::Vector3 degrees) { CacheNode().SetEulerAngles(degrees); }

protected:
    Platform::SceneObject* _object = nullptr;
    Platform::Node* _node = nullptr;
};

}  // namespace PFramework
