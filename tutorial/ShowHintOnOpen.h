// Shows a hint each time its panel opens (the component sits on the panel): one frame after the
// panel is enabled, when the panel's list and controls have been laid out.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tools/TutorialHint.h"

namespace Game {

class ShowHintOnOpen : public Platform::Component {
public:
    Platform::Ref<TutorialHint> hint;

protected:
    void OnEnable() override { _pending = true; }
    void Update() override;

private:
    bool _pending = false;
};

}  // namespace Game
