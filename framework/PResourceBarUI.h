// A counter of one stored resource that eases to every new value: it counts through the
// integers over 0.75 s on real time, firing its animator's "Plus" or "Minus" trigger as it starts
// and "Idle" when it arrives.
#pragma once

#include <cstdint>

#include "framework/CachedComponent.h"
#include "framework/PResourceType.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/tween/TweenRef.h"
#include "platform/engine/tween/Tweener.h"

namespace PFramework {

class PResourceBarUI : public CachedComponent {
public:
    static constexpr float EaseValueDuration = 0.75f;
    static inline const std::int32_t AnimID_Plus = Platform::Animator::StringToHash("Plus");
    static inline const std::int32_t AnimID_Minus = Platform::Animator::StringToHash("Minus");
    static inline const std::int32_t AnimID_Idle = Platform::Animator::StringToHash("Idle");

    Platform::Text* _txtValue = nullptr;
    PResourceType _type = PResourceType::Coin;
    // When set, the owner calls Construct itself.
    bool _manualConstruct = false;

    // Shows `value` and follows the resource from now on.
    void Construct(int value);
    // Eases from the value it is heading to, to that plus addValue.
    void AddValue(int addValue);
    // The value the bar is heading to; the one it shows now.
    int Value() const { return _value; }
    int Shown() const { return _shown; }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void TextUpdate(int value);

private:
    void OnResourceChanged(int newValue);
    void EaseTo(int start, int end);
    void Follow(bool follow);

    Platform::Ref<Platform::Animator> _animator;
    int _value = 0;
    int _shown = 0;
    bool _following = false;
    Platform::TweenRef<Platform::Tweener> _tween;
};

}  // namespace PFramework
