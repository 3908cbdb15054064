// A screen-object template named in catalogue data. The name is resolved through the platform's
// template registry when it is used, so the scene that owns a template registers it and the
// catalogue only has to name it. An empty name is "no template".
#pragma once

#include <string>

#include "platform/engine/Templates.h"

namespace Game {

class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsNone() const { return _name.empty(); }
    // Whether a template of this name is registered now.
    bool IsAvailable() const { return !_name.empty() && Platform::Templates::Has(_name); }
    // Builds it under `parent`; nullptr (logged by the registry) when it is unknown.
    Platform::SceneObject* Instantiate(Platform::Node* parent = nullptr) const {
        return _name.empty() ? nullptr : Platform::Templates::Instantiate(_name, parent);
    }

private:
    std::string _name;
};

}  // namespace Game
