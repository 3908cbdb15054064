// The template registry.
#include "platform/engine/Templates.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {
// Builders sit by name in one map created on first use, so registering during static
// initialisation works in any order. Instantiate runs a copy of the builder inside a world batch
// and returns the root it made.
std::map<std::string, TemplateBuilder>& Registry() {
    static std::map<std::string, TemplateBuilder> registry;
    return registry;
}
}  // namespace

void Templates::Register(const std::string& name, TemplateBuilder builder) {
    // A repeated name replaces the earlier builder.
    Registry()[name] = std::move(builder);
}

bool Templates::Has(const std::string& name) {
    return Registry().count(name) > 0;
}
void Templates::Clear() {
    Registry().clear();
}

SceneObject* Templates::Instantiate(const std::string& name, Node* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("no template is named " + name);
        return nullptr;
    }
    auto builder = it->second;  // the registry may change while building
    World& world = Engine::Current().GetWorld();
    world.BeginBatch();
    SceneObject& root = builder(parent);
    world.EndBatch();
    return &root;
}

SceneObject* Templates::Instantiate(const std::string& name, Vector3 position, Vector3 eulerAngles,
                                    Node* parent) {
    SceneObject* o = Instantiate(name, parent);
    if (o) {
        // The batch has ended by now, so code that ran in EndBatch saw the builder's own
        // placement.
        o->GetNode().SetPosition(position);
        o->GetNode().SetEulerAngles(eulerAngles);
    }
    return o;
}

}  // namespace Platform
