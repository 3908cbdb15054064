// Templates: named builder functions that make a ready object tree (the game's prefabs).
// Instantiate builds the whole tree before any of its components wakes, as a scene load does.
#pragma once

#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/engine/SceneObject.h"

namespace Platform {

using TemplateBuilder = std::function<SceneObject&(Node* parent)>;

class Templates {
public:
    static void Register(const std::string& name, TemplateBuilder builder);
    static bool Has(const std::string& name);
    static void Clear();
    // Builds the template under `parent`; nullptr (and a log line) when the name is unknown.
    static SceneObject* Instantiate(const std::string& name, Node* parent = nullptr);
    static SceneObject* Instantiate(const std::string& name, Vector3 position, Vector3 eulerAngles,
                                    Node* parent = nullptr);
};

}  // namespace Platform
