// The birth-year screen, laid over the home screen on a first launch: a three-number picker
// (previous year, chosen year, next year) with an MREC ad beside it. Once the loader has handed
// over (IsShowing), the scene cover has opened and any consent form over it has been answered, its
// two buttons appear after a delay (5 s with an MREC ready, else 10 s) and a countdown closes it
// by itself at 20 s unless the player moves the picker. Closing goes through an image interstitial
// (not on the time-out) and the first app-open ad, then the scene unloads itself. "VESK_AGE" marks
// it shown on its first frame; OK stores the chosen year in "USER_AGE".
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
class SceneObject;
}  // namespace Platform

namespace Game {

class Age : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.Age";
    static constexpr const char* kShownKey = "VESK_AGE";
    static constexpr const char* kUserAgeKey = "USER_AGE";
    static constexpr const char* kUnchosen = "----";

    int currentAge = 2007;
    Platform::Ref<Platform::Text> txtLeft, txtCenter, txtRight;
    Platform::Ref<Platform::SceneObject> gOK, gDontShare;
    int delayShowTime = 5;
    int delayShowTimeNoADS = 10;
    int autoNextTime = 20;

    // Set by the loader when it hands over to this screen; the timers wait for it.
    static bool IsShowing() { return isShowing; }
    static void SetIsShowing(bool value) { isShowing = value; }

    // The picker's step buttons pass their step.
    void AdjustAge(int value);
    void Ok();
    void DontShare();

    bool ShowButton() const { return showButton; }
    bool AutoCloseRunning() const { return coNext != 0; }
    bool Closing() const { return closing; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Platform::Routine ButtonDelay(int seconds);
    Platform::Routine AutoNext(int seconds);
    Platform::Routine CloseRoutine();
    void ShowYears(bool chosen);
    void StopAutoNext();
    // Stops the automatic step and closes the panel after the interstitial (at once without one).
    void Leave();
    // The close (through the first app-open ad); a second request while closing does nothing.
    void ShowAOA();

    static inline bool isShowing = false;
    bool showButton = false;
    int coShowButton = 0;
    int coNext = 0;
    bool countdownShown = false;  // the status line counts the automatic close down
    bool closing = false;
};

}  // namespace Game
