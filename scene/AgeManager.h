// The age on the cake: two number candles (tens on the left, ones on the right) standing on the
// cake's first two candle points, each side showing the candle of its digit with its flame on
// that candle's wick. It counts the two flames as the lighter lights them and the player blows
// them out, and moves the scene on: both lit -> LightOff half a second later (real time); both
// blown out -> Finish, and the capture one second later (real time).
#pragma once

#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Node;
}

namespace Game {

class CakeTemplate;
class GButton;
class GLight;

class AgeManager : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.AgeManager";
    static constexpr int kStartAge = 18;
    static constexpr float kLightOffDelay = 0.5f;  // real seconds
    static constexpr float kCaptureDelay = 1.0f;   // real seconds

    // Scene data. `left` and `right` hold the number candles by digit (10 each); the first child
    // of each candle marks its wick.
    Platform::Node* leftP = nullptr;
    Platform::Node* rightP = nullptr;
    std::vector<Platform::Node*> left;
    std::vector<Platform::Node*> right;
    Platform::Ref<GButton> leftFlameButton;
    Platform::Ref<GButton> rightFlameButton;
    Platform::Ref<GLight> leftFlame;
    Platform::Ref<GLight> rightFlame;

    // Code state.
    int currentAge = kStartAge;
    bool abc = false;  // both flames have been lit in this scene
    int countOn = 0;   // flames burning now

    int CurrentAge() const { return currentAge; }
    void SetCurrentAge(int value) { currentAge = value; }

    // Shows `age` on the cake (stored as given; shown limited to 0-99).
    void AdjustAge(int age);
    // The two flames' callbacks: one flame has been lit / blown out.
    void OnLightOn();
    void OnLightOff();
    // The buttons over the flames: blow that flame out.
    void OnClickLeftFlameButton();
    void OnClickRightFlameButton();
    // Blows out every flame that burns (the microphone's breath does this); true when one did.
    bool BlowOutBurning();
    void OnSpawnCake(CakeTemplate* cake);

    void AddListener() override;
    void RemoveListener() override;

protected:
    void Start() override;

private:
    enum class ESide { Left = 0, Right = 1 };
    // A flame reports every turn on or off; only a real change between burning and out counts,
    // so tapping a flame that is already out (or was never lit) changes nothing.
    void FlameTurned(ESide side, bool on);
    Platform::Routine EnterLightOffLater();
    Platform::Routine TakeScreenLater();
    static void ShowDigit(const std::vector<Platform::Node*>& candles, int digit, GLight* flame);

    bool _burning[2] = {false, false};
};

}  // namespace Game
