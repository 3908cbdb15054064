// The age panel. The starting age is the years since the stored birth year, kept within 0-99; a
// result of 0 (no year stored, or a year this year or later) starts at 18.
#include "tools/Candle2Manager.h"

#include <algorithm>

#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "data/ETutorialPosition.h"
#include "platform/Preferences.h"
#include "platform/engine/Clock.h"
#include "platform/engine/screen/Image.h"
#include "scene/AgeManager.h"
#include "scene/GameManager.h"
#include "scene/PAudioManager.h"

namespace Game {

void Candle2Manager::Start() {
    // The cake's candles are the scene controller's when the scene data does not name them.
    if (!ageManager)
        if (GameManager* gm = GameManager::Instance()) ageManager = gm->AgeManager();
    int year = Platform::Clock::LocalNow().year;
    int stored = Platform::Preferences::GetInt(kUserAgeKey, year);
    int years = std::clamp(year - stored, 0, kMaxAge);
    if (years != 0) age = years;
    AdjustAge(0);
}

void Candle2Manager::ShowDigit(Platform::Image* image, int digit) {
    if (!image || digit < 0 || digit >= static_cast<int>(spriteList.size())) return;
    image->SetSprite(spriteList[static_cast<size_t>(digit)]);
    image->SetNativeSize();
}

void Candle2Manager::AdjustAge(int value) {
    if (value != 0) {
        if (GameManager* gm = GameManager::Instance()) gm->SetGDone(true, false);
        if (ageTabTutorial) ageTabTutorial->OnAgeStepped();
        if (toppingTabTutorial) toppingTabTutorial->Show();
        if (!DataMain::IsDoneTutorial(ETutorialPosition::AdjustAge)) {
            HandleFireBase::LogEventWithParameter(
                Consts::complete_tutorial, {FirebaseParam(HandleFireBase::PARAM_PLACEMENT,
                                                          ToString(ETutorialPosition::AdjustAge))});
            DataMain::SetDoneTutorial(ETutorialPosition::AdjustAge);
        }
    }
    if (tutorialAgeItem) tutorialAgeItem->Hide();
    age = std::clamp(age + value, 0, kMaxAge);
    ShowDigit(left.Get(), age / 10);
    ShowDigit(right.Get(), age % 10);
    if (ageManager) ageManager->AdjustAge(age);
    PAudioManager::playSound(PAudioManager::objectclick);
}

}  // namespace Game
