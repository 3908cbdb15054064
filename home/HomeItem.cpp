// A cake of the home grid.
#include "home/HomeItem.h"

#include "platform/engine/RectNode.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/ui/Button.h"

namespace Game {

// Carries a press from the button to the handler the grid has set: Awake connects the button to
// Click, which reads the id and handler at the moment of the press, so both may be set or replaced
// after Awake.
void HomeItem::Awake() {
    Platform::Ref<HomeItem> self(this);
    if (button)
        button->onClick.Connect([self] {
            if (self) self->Click();
        });
}

void HomeItem::Click() {
    if (onclick) onclick(id);
}

void HomeItem::SetImage(Platform::SpritePtr picture, Platform::Vector2 size) {
    if (!imgIcon) return;
    imgIcon->SetSprite(std::move(picture));
    if (auto* rect = imgIcon->GetObject().GetRectNode()) rect->SetSizeDelta(size);
}

void HomeItem::OnDestroy() {
    if (container) Platform::DOTween::Kill(container);
}

}  // namespace Game
