// Short floating messages ("Deleted", "Downloaded"): one message instance, made from its template
// the first time and shown above everything under the popup root; a new message replaces one
// still on screen and restarts its animation (scale in, fade in and rise, pause, fade out, then
// hidden), on real time. A message lasts 1.8 s with the defaults. While a full-screen ad is over
// the game (one asked for by the same tap, say) the message waits, hidden, and plays from its
// start once the ad has gone, so the player sees it.
#pragma once

#include <string>

#include "framework/CachedComponent.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenRef.h"

namespace Platform {
class Text;
class SceneObject;
}  // namespace Platform

namespace Game {

class UINotificationText : public PFramework::CachedComponent {
public:
    Platform::Ref<Platform::Text> _txtMain;
    float _fadeInDuration = 0.35f;
    float _scaleDuration = 0.25f;
    Platform::EEase _scaleEase = Platform::EEase::Linear;
    Platform::Vector2 _anchorY{0.7f, 0.75f};
    float _moveDuration = 0.4f;
    Platform::EEase _moveEase = Platform::EEase::Linear;
    float _fadeOutDelay = 0.5f;
    float _fadeOutDuration = 0.9f;

    // Shows a message (the template is TemplateFactorySO's UINotificationText).
    static void Push(const std::string& msg);
    void Show(const std::string& msg);
    // The message instance, or null before the first message (tests).
    static UINotificationText* Current();
    // Waiting, hidden, for a full-screen ad to go.
    bool Waiting() const { return _waiting; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void BuildSequence();
    void Wait();
    static bool Covered();
    bool _waiting = false;
    Platform::TweenRef<Platform::Sequence> sequence;
    static inline Platform::Ref<UINotificationText> pool[1];
    static inline int _poolIndex = 0;
};

}  // namespace Game
