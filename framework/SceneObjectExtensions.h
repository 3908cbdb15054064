// Shorthands on screen objects: removing a component, changing children, and making copies of
// a template (a registered builder, named) at a chosen place. Every Create returns null, with the
// template library's log line, when the name is unknown.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/engine/SceneObject.h"

namespace PFramework::SceneObjectExtensions {

using Platform::Node;
using Platform::SceneObject;
using Platform::Vector3;

template <class T>
void RemoveComponent(SceneObject& object) {
    if (T* c = object.GetComponent<T>()) SceneObject::Destroy(c);
}
void DestroyChildren(SceneObject& object);
void DestroyChildrenImmediate(SceneObject& object);
void SetActiveChildren(SceneObject& object, bool active);
// The layer of the object and of all its descendants.
void SetLayerRecursively(SceneObject& object, int layer);

// At the template's own placement, with no parent.
SceneObject* Create(const std::string& templateName);
// Under `parent`, keeping the template's local placement.
SceneObject* Create(const std::string& templateName, Node* parent);
// Under `parent`, keeping the template's world placement when worldPositionStays, else its local
// placement.
SceneObject* Create(const std::string& templateName, Node* parent, bool worldPositionStays);
// At `position`, with no rotation and no parent.
SceneObject* Create(const std::string& templateName, Vector3 position);
// At the target's position plus the template's, turned by the target's Euler angles plus the
// template's; at the template's own placement when there is no target.
SceneObject* CreateRelative(const std::string& templateName, const Node* target);
// At `position` plus the template's position, with the template's rotation.
SceneObject* CreateRelative(const std::string& templateName, Vector3 position);
// Under `parent`, with the template's world position as its local position and the template's
// local scale.
SceneObject* CreateRelativeLocal(const std::string& templateName, Node* parent);
// Under `parent`, keeping local placement, then stretched over the parent's rectangle (anchors
// (0, 0) to (1, 1), no offsets, scale 1, local position 0).
SceneObject* CreateFitUI(const std::string& templateName, Node* parent);

}  // namespace PFramework::SceneObjectExtensions
