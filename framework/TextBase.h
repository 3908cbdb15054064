// A text holder: the text label on its own object, found when the component is created.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/screen/Text.h"

namespace PFramework {

class TextBase : public Platform::Component {
public:
    Platform::Text* Text() const { return _text; }

protected:
    void Awake() override;

private:
    Platform::Text* _text = nullptr;
};

}  // namespace PFramework
