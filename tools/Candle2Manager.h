// The age panel of the Candle state: the birthday person's age as two digit pictures with step
// buttons. It starts from the birth year the player gave (preference "USER_AGE"), or 18 without
// one, and every step shows the new age on the cake's number candles (AgeManager).
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/Sprite.h"
#include "tools/TutorialHint.h"

namespace Platform {
class Image;
}

namespace Game {

class AgeManager;

class Candle2Manager : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.Candle2Manager";
    static constexpr const char* kUserAgeKey = "USER_AGE";
    static constexpr int kStartAge = 18;
    static constexpr int kMaxAge = 99;

    // Scene data: the digit pictures by digit (10), the tens and ones images, the cake's number
    // candles; the tutorial hands of the age tab, the topping tab and the age buttons (none
    // when the scene has no tutorial).
    std::vector<Platform::SpritePtr> spriteList;
    Platform::Ref<Platform::Image> left;
    Platform::Ref<Platform::Image> right;
    Platform::Ref<Game::AgeManager> ageManager;
    Platform::Ref<TutorialHint> ageTabTutorial;
    Platform::Ref<TutorialHint> toppingTabTutorial;
    Platform::Ref<TutorialHint> tutorialAgeItem;

    // Code state.
    int age = kStartAge;

    // A step button's press (`value` is its step); 0 redraws without the bookkeeping of a step.
    void AdjustAge(int value);

protected:
    void Start() override;

private:
    void ShowDigit(Platform::Image* image, int digit);
};

}  // namespace Game
