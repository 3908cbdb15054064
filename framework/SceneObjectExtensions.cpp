// Screen-object extensions. A template's "own placement" is the one its builder gives the root
// when it is built without a parent.
#include "framework/SceneObjectExtensions.h"

#include "framework/NodeExtensions.h"
#include "platform/engine/Templates.h"

namespace PFramework::SceneObjectExtensions {

using Platform::Quaternion;
using Platform::Templates;

// Creates objects from templates with different rules for their first placement, and passes work
// on an object's children to NodeExtensions. The creating functions return null when the template
// gives no object. Several of them build the object without a parent first, because only then does
// its root still have its own placement, which they keep, replace or use as an offset.
void DestroyChildren(SceneObject& object) {
    NodeExtensions::DestroyChildren(object.GetNode());
}

void DestroyChildrenImmediate(SceneObject& object) {
    NodeExtensions::DestroyChildrenImmediate(object.GetNode());
}

void SetActiveChildren(SceneObject& object, bool active) {
    NodeExtensions::SetActiveChildren(object.GetNode(), active);
}

void SetLayerRecursively(SceneObject& object, int layer) {
    NodeExtensions::RecursiveAction(object.GetNode(),
                                    [layer](Node& n) { n.Object().SetLayer(layer); });
}

SceneObject* Create(const std::string& templateName) {
    return Templates::Instantiate(templateName);
}

SceneObject* Create(const std::string& templateName, Node* parent) {
    return Templates::Instantiate(templateName, parent);
}

SceneObject* Create(const std::string& templateName, Node* parent, bool worldPositionStays) {
    if (!worldPositionStays) return Templates::Instantiate(templateName, parent);
    SceneObject* made = Templates::Instantiate(templateName);
    // Parented only after it is built, with its world placement kept; without a parent it stays
    // where the template put it.
    if (made && parent) made->GetNode().SetParent(parent, true);
    return made;
}

SceneObject* Create(const std::string& templateName, Vector3 position) {
    SceneObject* made = Templates::Instantiate(templateName);
    if (!made) return nullptr;
    made->GetNode().SetPosition(position);
    // Replaces the template's own rotation as well, so only the given position counts.
    made->GetNode().SetRotation(Quaternion::Identity());
    return made;
}

SceneObject* CreateRelative(const std::string& templateName, const Node* target) {
    SceneObject* made = Templates::Instantiate(templateName);
    // Without a target the object keeps its own placement.
    if (!made || !target) return made;
    Node& n = made->GetNode();
    // The template's position serves as an offset: a target at (10, 0, 0) and an own position of
    // (1, 2, 0) give (11, 2, 0). The object is not made a child of the target.
    n.SetPosition(target->Position() + n.Position());
    // The angles are added axis by axis, not combined as rotations.
    n.SetEulerAngles(target->EulerAngles() + n.EulerAngles());
    return made;
}

SceneObject* CreateRelative(const std::string& templateName, Vector3 position) {
    SceneObject* made = Templates::Instantiate(templateName);
    if (made) made->GetNode().SetPosition(position + made->GetNode().Position());
    return made;
}

SceneObject* CreateRelativeLocal(const std::string& templateName, Node* parent) {
    SceneObject* made = Templates::Instantiate(templateName);
    if (!made) return nullptr;
    Node& n = made->GetNode();
    // Both values are read before SetParent, while the object has no parent, then written back as
    // local ones. An own position of (1, 2, 0) thus becomes an offset of (1, 2, 0) inside the
    // parent.
    Vector3 world = n.Position();
    Vector3 scale = n.LocalScale();
    n.SetParent(parent, false);
    n.SetLocalPosition(world);
    n.SetLocalScale(scale);
    return made;
}

SceneObject* CreateFitUI(const std::string& templateName, Node* parent) {
    SceneObject* made = Templates::Instantiate(templateName, parent);
    if (!made) return nullptr;
    if (Platform::RectNode* r = made->GetRectNode()) {
        // Anchors on the parent's opposite corners with no extra size make the rectangle as large
        // as its parent and let it follow when the parent is resized.
        r->SetAnchors({0, 0}, {1, 1});
        r->SetSizeDelta({0, 0});
        r->SetAnchoredPosition({0, 0});
    }
    made->GetNode().SetLocalScale({1, 1, 1});
    made->GetNode().SetLocalPosition({0, 0, 0});
    return made;
}

}  // namespace PFramework::SceneObjectExtensions
