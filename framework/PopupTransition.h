// The parts of a popup's show animation. Each is a component on the popup's object; when the
// popup is made, it asks each one, in component order, for a tween, and plays them all together
// from the start. Durations are fractions of the popup's open duration.
#pragma once

#include "framework/CallbackList.h"
#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/Tween.h"

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace PFramework {

class PopupBehaviour;

class PopupTransition : public Platform::Component {
public:
    // The tween this part adds to the show animation, or nullptr for none.
    virtual Platform::Tween* ConstructTransition(PopupBehaviour& popup) = 0;
};

// A dim layer ("BG") just behind the popup that fades in with it; a tap on it closes the popup
// when both _closeOnClick and the popup's _allowClose allow it, and only while it is shown.
class PopupTransitionBackground : public PopupTransition {
public:
    bool _closeOnClick = true;
    Platform::Color _color{0, 0, 0, 0.6f};
    float _fadeDurationRatio = 0.5f;

    Platform::Tween* ConstructTransition(PopupBehaviour& popup) override;

    Platform::SceneObject* ObjBG() const { return _objBG.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnPopupShow();
    void OnPopupClose();
    void OnBackgroundClick();

    Platform::Ref<PopupBehaviour> _popup;
    Platform::Ref<Platform::SceneObject> _objBG;
    Platform::Ref<Platform::Button> _button;
};

// Fades the fade group on its own object from 0 to 1.
class PopupTransitionFade : public PopupTransition {
public:
    float _fadeDurationRatio = 1;

    Platform::Tween* ConstructTransition(PopupBehaviour& popup) override;
};

// Moves a rectangle's anchored position from _startPos to _endPos.
class PopupTransitionMove : public PopupTransition {
public:
    Platform::RectNode* _target = nullptr;  // none: its own rectangle
    Platform::Vector2 _startPos;
    Platform::Vector2 _endPos;
    Platform::EEase _ease = Platform::EEase::OutBack;
    float _durationRatio = 1;

    Platform::Tween* ConstructTransition(PopupBehaviour& popup) override;
};

// Scales a node (by default the popup's) from _startScale to _endScale.
class PopupTransitionScale : public PopupTransition {
public:
    Platform::Node* _target = nullptr;  // none: the popup's node
    float _startScale = 0;
    float _endScale = 1;
    Platform::EEase _ease = Platform::EEase::OutBack;
    float _scaleDurationRatio = 1;

    Platform::Tween* ConstructTransition(PopupBehaviour& popup) override;
};

}  // namespace PFramework
