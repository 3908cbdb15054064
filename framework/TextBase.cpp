// Finding the text label.
#include "framework/TextBase.h"

#include "platform/engine/SceneObject.h"

namespace PFramework {

void TextBase::Awake() {
    _text = GetObject().GetComponent<Platform::Text>();
}

}  // namespace PFramework
