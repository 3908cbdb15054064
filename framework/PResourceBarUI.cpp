// The resource counter's easing.
#include "framework/PResourceBarUI.h"

#include <string>

#include "framework/PResourceExtensions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/DOTween.h"

namespace PFramework {

// Shows a stored balance and counts towards each new one. _value is the target and _shown the
// number last displayed; they differ while a tween runs. Construct sets both and subscribes, after
// which a change in the PData goes through OnResourceChanged to EaseTo, whose tween calls
// TextUpdate.
void PResourceBarUI::Awake() {
    _animator = CacheObject().GetComponent<Platform::Animator>();
    if (!_manualConstruct) Construct(PResourceExtensions::GetValue(_type));
}

// The _following flag lets Construct be called repeatedly without adding a second listener.
void PResourceBarUI::Follow(bool follow) {
    PData<int>* data = PResourceExtensions::GetData(_type);
    if (!data || follow == _following) return;
    Callback<int> listener(this, &PResourceBarUI::OnResourceChanged);
    if (follow)
        data->OnDataChanged += listener;
    else
        data->OnDataChanged -= listener;
    _following = follow;
}

void PResourceBarUI::Construct(int value) {
    _value = value;
    TextUpdate(value);
    Follow(true);
}

void PResourceBarUI::OnResourceChanged(int newValue) {
    // Skips a change already animated through AddValue: after AddValue(5) on 10, a stored value of
    // 15 arriving later starts nothing.
    if (newValue == _value) return;
    EaseTo(_value, newValue);
    _value = newValue;
}

void PResourceBarUI::AddValue(int addValue) {
    EaseTo(_value, _value + addValue);
    _value += addValue;
}

void PResourceBarUI::EaseTo(int start, int end) {
    if (_animator) _animator->SetTrigger(start < end ? AnimID_Plus : AnimID_Minus);
    // The old tween must stop before the text is reset, or two would write it. If a count from 10
    // to 20 is interrupted at 14 by 30, the text jumps to 20 and counts on from there.
    _tween.Kill();
    TextUpdate(start);
    Platform::Tweener* tween = Platform::DOTween::To(
        [this] { return _shown; }, [this](int v) { TextUpdate(v); }, end, EaseValueDuration);
    tween->SetUpdate(true)->SetLink(LifeToken())->OnComplete([this] {
        if (_animator) _animator->SetTrigger(AnimID_Idle);
    });
    _tween = tween;
}

void PResourceBarUI::TextUpdate(int value) {
    // Recorded even without a text object, because the tween reads its current value from here.
    _shown = value;
    if (_txtValue) _txtValue->SetString(std::to_string(value));
}

void PResourceBarUI::OnDestroy() {
    // The tween's lambdas and the listener both hold this object, so both are released here.
    _tween.Kill();
    Follow(false);
}

}  // namespace PFramework
