// Every dialog of the game is a popup: made from a template under the scene's popup root
// (PopupHelper), it plays a show animation built from the PopupTransition components on its
// object, accepts input only once fully shown, and closes by playing the same animation
// backwards faster, then destroys itself. The show animation runs on real time, so a popup
// that pauses the game still animates. A process-wide stack keeps the open popups in order;
// only the topmost answers the back key.
#pragma once

#include <vector>

#include "framework/CachedComponent.h"
#include "framework/CallbackList.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenRef.h"

namespace PFramework {

class PopupBehaviour : public CachedComponent {
public:
    static constexpr const char* FullTypeName = "PFramework.PopupBehaviour";

    // Scene data.
    float _openDuration = 0.4f;
    // The hide runs the show backwards at _openDuration / _closeDuration times its speed.
    float _closeDuration = 0.2f;
    // Whether the back key, Close and a background tap may close it (ForceClose always may).
    bool _allowClose = true;
    // Called when fully shown / when destroyed.
    Platform::Signal<> _eventOnShow;
    Platform::Signal<> _eventOnClosed;

    // Listeners: closing starts (OnClose), fully shown (OnShow), destroyed (OnClosed).
    CallbackList<> OnClosed;
    CallbackList<> OnClose;
    CallbackList<> OnShow;

    float OpenDuration() const { return _openDuration; }
    bool AllowClose() const { return _allowClose; }
    void SetAllowClose(bool value) { _allowClose = value; }
    Platform::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    // Whether this popup is the one that answers the back key (the top of the stack).
    bool InputEnabled() const { return _inputEnabled; }
    // The show sequence (dead once the popup is destroyed).
    Platform::Sequence* TransitionSequence() const { return _transitionSequence.Get(); }

    // The number of open popups; the topmost, or nullptr.
    static int PopupCount();
    static PopupBehaviour* Top();

    // Closes, unless _allowClose is off. Ignored while the popup opens or closes.
    void Close();
    // Closes whatever _allowClose says. Ignored while the popup opens or closes.
    void ForceClose();
    // Switches input for all of the popup's controls on or off.
    void SetEnabled(bool enabled);

    // Test harness: forget every open popup.
    static void ResetStack() { PopupStack().clear(); }

protected:
    // Creation step: joins the stack, switches input off and starts the show animation.
    void Awake() override;
    void Update() override;
    // Destruction step: leaves the stack (the popup below answers the back key again).
    void OnDestroy() override;

    virtual void HandleShow() {}
    // Called before every close request is carried out (Close, ForceClose, back key, background).
    virtual void HandleClose() {}
    virtual void HandleClosed() {}

    // Starts closing: input off, OnClose, then the show animation backwards. Ignored while the
    // show animation plays (opening or already closing).
    void InternalClose();

private:
    friend class PopupTransitionBackground;
    void Shown();
    void Closed();
    static std::vector<Platform::Ref<PopupBehaviour>>& PopupStack();
    static void Prune();

    Platform::TweenRef<Platform::Sequence> _transitionSequence;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    bool _inputEnabled = true;
};

}  // namespace PFramework
