// The scripted session behind --autoplay: from a plain launch through the birth-year screen and
// the home screen (tapping the chosen cake), then on the real decoration scene and the real
// input feed, as a player's finger would, it sets the age on the panel, places two toppings and
// drags them onto the cake, presses Done, drags the lighter over both age flames, blows them out
// (by the recording given with --mic-file, else by tapping them) and waits for the picture. Run
// headless it plays in simulated time; in a window a person can watch it at its real pace.
#pragma once

#include <optional>
#include <string>

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace CakeDay {

class Autoplay : public Platform::Component {
public:
    // The longest a headless session runs (game seconds); every step has its own shorter limit.
    static constexpr double kTimeLimit = 90.0;

    // Starts the session on the persistent scene; it asks the engine to quit when it ends.
    // `blowByMicrophone`: leave the flames to the microphone (a recording plays) and tap only
    // if it has not blown them out in a few seconds. `cakeId`: the cake tapped on the home
    // screen when the session starts from a plain launch.
    static Autoplay& Begin(bool blowByMicrophone, int cakeId);

    // Once ended: the written picture's path (relative to the data folder), or why none was.
    bool Ended() const { return _ended; }
    const std::optional<std::string>& Picture() const { return _picture; }
    const std::string& Failure() const { return _failure; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine Play();
    Platform::Routine Boot();
    // Waits while a full-screen ad covers the screen (30 s at most).
    Platform::Routine WaitForAds();
    Platform::Routine TapAt(Platform::Vector2 screen);
    Platform::Routine DragAlong(Platform::Vector2 from, Platform::Vector2 to, int frames);
    void Press(Platform::Vector2 screen);
    void Release(Platform::Vector2 screen);
    void Fail(const std::string& why);
    void End();

    bool _blowByMicrophone = false;
    int _cakeId = 1;
    bool _ended = false;
    std::optional<std::string> _picture;
    std::string _failure;
    int _exportConnection = 0;
    bool _held = false;  // the script's finger is down, at _heldAt
    Platform::Vector2 _heldAt;
};

}  // namespace CakeDay
