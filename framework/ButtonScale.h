// The press-scale effect for any control: pressing grows the target to the pressed scale and
// releasing (or sliding off) brings it back, at _scaleSpeed scale units per second on real time.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/tween/TweenRef.h"
#include "platform/engine/tween/Tweener.h"
#include "platform/engine/ui/EventHandlers.h"

namespace PFramework {

class ButtonScale : public Platform::Component,
                    public Platform::IPointerDownHandler,
                    public Platform::IPointerUpHandler,
                    public Platform::IPointerEnterHandler,
                    public Platform::IPointerExitHandler {
public:
    Platform::Node* _tfTarget = nullptr;  // none: its own node
    // Normal scale, pressed scale.
    Platform::Vector2 _scaleValue{1, 1.1f};
    float _scaleSpeed = 1;
    bool _playSound = true;  // not used by the behaviour

    bool IsDown() const { return _isDown; }

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerUp(Platform::PointerEventData& data) override;
    void OnPointerEnter(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ScaleTo(float scale);

    bool _isDown = false;
    Platform::TweenRef<Platform::Tweener> _tween;
};

}  // namespace PFramework
