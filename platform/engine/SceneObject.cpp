// Scene object creation, activity and component attachment.
#include "platform/engine/SceneObject.h"

#include "platform/engine/Engine.h"

namespace Platform {

// Creation, destruction and lookup go to the current engine's world, while the code here keeps
// what follows from the node tree: cached activity and the scene handle. SetActive flips the
// object's own flag, makes cached activity stale, then walks the subtree to report the change to
// the world. A new parent passes its scene handle down the subtree in a similar walk.
SceneObject::SceneObject(std::string name, bool rect) : _name(std::move(name)) {
    if (rect) {
        _node = std::make_unique<RectNode>(*this);
    } else {
        _node = std::make_unique<Node>(*this);
    }
}

bool SceneObject::IsDestroying(const Component* c) {
    return c->_destroying;
}

SceneObject::~SceneObject() {
    // Components go before the node they may refer to.
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name, Node* parent, bool rect) {
    return Engine::Current().GetWorld().CreateObject(std::move(name), parent, rect);
}

void SceneObject::Destroy(SceneObject* object) {
    Engine::Current().GetWorld().Destroy(object);
}
void SceneObject::Destroy(Component* component) {
    Engine::Current().GetWorld().Destroy(component);
}
SceneObject* SceneObject::Find(const std::string& name) {
    return Engine::Current().GetWorld().Find(name);
}

// An object that is off itself answers without asking its parent. Otherwise the climb ends at the
// first ancestor whose cache is current.
bool SceneObject::RefreshActivity() const {
    const Node* parent = _node->Parent();
    const bool active = _activeSelf && (!parent || parent->Object().ActiveInHierarchy());
    _activeInHierarchy = active;
    _activityEpoch = s_activityEpoch;
    return active;
}

int SceneObject::SceneHandle() const {
    return _scene;
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    // Under an inactive parent the effective state stays off whatever this flag says, so nothing
    // is reported.
    bool parentActive = !_node->Parent() || _node->Parent()->Object().ActiveInHierarchy();
    _activeSelf = active;
    InvalidateActivity();
    if (parentActive && !_destroying) PropagateActivity(!active);
}

void SceneObject::PropagateActivity(bool wasActive) {
    bool nowActive = !wasActive;
    auto& world = Engine::Current().GetWorld();
    world.OnActivityChanged(*this, nowActive);
    // A copy, because handlers run during the walk may add, remove or move children.
    std::vector<Node*> children = _node->Children();
    for (Node* child : children) {
        SceneObject& o = child->Object();
        // A child switched off by its own flag was inactive before and still is, so its whole
        // subtree is skipped.
        if (o._activeSelf) o.PropagateActivity(wasActive);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> c, std::uint8_t hooks) {
    c->_object = this;
    c->_node = _node.get();
    c->_hooks = hooks;
    // Taken before the move, which leaves c empty.
    Component& ref = *c;
    _components.push_back(std::move(c));
    Engine::Current().GetWorld().OnAttached(ref);
}

void SceneObject::OnParentChangedInternal() {
    // An object belongs to the scene of its root.
    Node* parent = _node->Parent();
    if (!parent) return;
    int scene = parent->Object()._scene;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->_scene = scene;
        for (Node* c : o->_node->Children()) stack.push_back(&c->Object());
    }
}

}  // namespace Platform
