// Destroys its object, or only deactivates it, _delay seconds after each time it is enabled.
#pragma once

#include "framework/CachedComponent.h"
#include "platform/engine/tween/TweenRef.h"

namespace PFramework {

class AutoDestructObject : public CachedComponent {
public:
    float _delay = 0;
    bool _deactiveOnly = false;

    // Sets the delay and starts the countdown afresh.
    void Construct(float delay);
    // Starts the pending countdown again from zero.
    void ResetDestruct();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartCountdown();
    void Finish();

    Platform::TweenRef<> _tween;
};

}  // namespace PFramework
