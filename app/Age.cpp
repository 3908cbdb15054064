// The birth-year screen's timers, picker and close.
#include "app/Age.h"

#include <string>

#include "ads/AdsReferences.h"
#include "analytics/HandleFireBase.h"
#include "app/GDPRScript.h"
#include "app/LoadingStateManager.h"
#include "data/Consts.h"
#include "framework/ESceneName.h"
#include "framework/SceneTransition.h"
#include "framework/SceneTransitionHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Text.h"

namespace Game {

namespace {

constexpr const char* kChoosingStatus = "Choosing your birth year!";

void Status(const std::string& text) {
    if (LoadingStateManager* status = LoadingStateManager::Find()) status->SetText(text);
}

void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (text) text->SetString(value);
}

// The consent step is still waiting (its form is up over this screen).
bool ConsentPending() {
    const GDPRScript* consent =
        Platform::Engine::Current().GetWorld().FindObjectOfType<GDPRScript>();
    return consent && !consent->ShowGDPRPopupDone;
}

// The scene cover is still over this screen (the boot hands over behind it): the MREC, drawn
// above everything of the game, would show on the cover.
bool CoverShown() {
    const PFramework::SceneTransition* cover = PFramework::SceneTransitionHelper::Instance();
    return cover && cover->IsShown();
}

}  // namespace

void Age::ShowYears(bool chosen) {
    SetText(txtLeft, std::to_string(currentAge - 1));
    SetText(txtCenter, chosen ? std::to_string(currentAge) : kUnchosen);
    SetText(txtRight, std::to_string(currentAge + 1));
}

void Age::Start() {
    ShowYears(false);
    // Marked at once, so an app killed on this screen does not show it again.
    Platform::Preferences::SetInt(kShownKey, 1);
}

void Age::LateUpdate() {
    if (!isShowing || showButton) return;
    // A consent form still open covers this screen: its delays and its time-out start once the
    // player has answered, so the screen is not closed by itself before it was seen.
    if (ConsentPending()) return;
    // Its first MREC request comes with its timers, once the player can see it.
    if (CoverShown()) return;
    showButton = true;
    coNext = StartRoutine(AutoNext(autoNextTime));
    IAdsManager* ads = AdsReferences::Ads();
    bool mrecReady = ads && ads->IsMRECReady();
    coShowButton = StartRoutine(ButtonDelay(mrecReady ? delayShowTime : delayShowTimeNoADS));
}

Platform::Routine Age::ButtonDelay(int seconds) {
    Status("Thanks for choosing our game!");
    for (int k = 0; k < seconds; ++k) {
        if (IAdsManager* ads = AdsReferences::Ads()) ads->ShowMREC();
        co_await Platform::WaitForSeconds(1);
        if (k == 1) Status(kChoosingStatus);
    }
    if (gOK) gOK->SetActive(true);
    if (gDontShare) gDontShare->SetActive(true);
    coShowButton = 0;
}

Platform::Routine Age::AutoNext(int seconds) {
    for (int k = 0; k < seconds; ++k) {
        if (seconds - k <= 5) {
            Status("Auto close and show later in " + std::to_string(seconds - k) + "s");
            countdownShown = true;
        }
        co_await Platform::WaitForSeconds(1);
    }
    coNext = 0;
    ShowAOA();
}

void Age::StopAutoNext() {
    if (coNext) StopRoutine(coNext);
    coNext = 0;
}

void Age::AdjustAge(int value) {
    // The player is active: the screen no longer closes by itself, and the countdown line goes.
    StopAutoNext();
    if (countdownShown) Status(kChoosingStatus);
    countdownShown = false;
    currentAge += value;
    ShowYears(true);
}

void Age::Ok() {
    if (txtCenter && txtCenter->String() != kUnchosen) {
        HandleFireBase::LogEventWithParameter(
            Consts::age, {FirebaseParam(HandleFireBase::PARAM_ID, currentAge)});
        Platform::Preferences::SetInt(kUserAgeKey, currentAge);
    }
    Leave();
}

void Age::DontShare() {
    Leave();
}

void Age::Leave() {
    StopAutoNext();
    Platform::Ref<Age> self(this);
    auto close = [self] {
        if (self) self->ShowAOA();
    };
    if (IAdsManager* ads = AdsReferences::Ads())
        ads->ShowImageInter(close);
    else
        close();
}

void Age::ShowAOA() {
    if (closing) return;
    closing = true;
    StartRoutine(CloseRoutine());
}

Platform::Routine Age::CloseRoutine() {
    if (IAdsManager* ads = AdsReferences::Ads()) {
        ads->ShowFirstAOA();
        while ((ads = AdsReferences::Ads()) && !ads->AoaShowSuccess())
            co_await Platform::EndOfFrame();
        co_await Platform::NextFrame();
        if ((ads = AdsReferences::Ads())) {
            ads->HideMREC();
            ads->UpdateMRecPosition(EMRecPosition::BottomCenter);
        }
    }
    Platform::Engine::Current().Scenes().UnloadSceneAsync(
        static_cast<int>(PFramework::ESceneName::Age));
}

void Age::OnDestroy() {
    if (coShowButton) StopRoutine(coShowButton);
    coShowButton = 0;
    if (LoadingStateManager* status = LoadingStateManager::Find()) status->DestroySelf();
    if (ICollapNativeManager* native = AdsReferences::CollapNative()) native->ShowNative();
}

}  // namespace Game
