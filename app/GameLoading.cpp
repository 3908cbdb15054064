// The full loading routine.
#include "app/GameLoading.h"

#include "ads/AdsReferences.h"
#include "app/BootHandOver.h"
#include "app/LoadingStateManager.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/ESceneName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace Game {

namespace {

// Runs the boot as one coroutine that Start launches and Run paces with fixed waits, about 8
// seconds with the default fill durations. Two waits are open-ended: the poll for the ad manager's
// consent answer and the poll for the home scene. The status line and the ad manager are looked up
// at each use, so a missing one skips its own steps and the boot goes on to the hand-over.
void Status(const char* text) {
    if (LoadingStateManager* status = LoadingStateManager::Find()) status->SetText(text);
}

}  // namespace

void Loading::Start() {
    StartRoutine(Run());
}

void Loading::CalculateData() {
    GameStatic::SetShowRate(DataMain::ShowRate());
}

void Loading::TweenWidth(float fraction, float duration) {
    if (!barRect) return;
    // A fraction of 0.4 gives 376 units. The height is the one Run saved in rootSize, so that must
    // be read before the first call.
    Platform::DOSizeDelta(*barRect, Platform::Vector2{kFullWidth * fraction, rootSize.y}, duration);
}

Platform::Routine Loading::Run() {
    // 1.
    Status("Checking ATT");
    passAge = true;
    if (IAdsManager* ads = AdsReferences::Ads()) {
        ads->SetAoaShowSuccess(passAge);
        if (passAge) ads->SetMRECPosition(EMRecPosition::BottomCenter);
    }
    co_await Platform::WaitForSeconds(0.25f);
    // 2.
    if (barRect) {
        rootSize = {kFullWidth, barRect->SizeDelta().y};
        barRect->SetSizeDelta({0, rootSize.y});
    }
    TweenWidth(0.1f, 0.5f);
    co_await Platform::WaitForSeconds(0.5f);
    // 3.
    co_await Platform::WaitForSeconds(0.5f);
    // 4.
    CalculateData();
    Status("Admob initialize ...");
    co_await Platform::WaitForSeconds(0.5f);
    // 5.
    if (IAdsManager* ads = AdsReferences::Ads()) ads->Init();
    TweenWidth(0.4f, firstFill);
    // The wait is as long as the tween, so the bar reaches its mark before the next step begins.
    co_await Platform::WaitForSeconds(firstFill);
    // 6. No time-out: the SDK's own answer decides. A build without ads has nothing to wait for.
    while (IAdsManager* ads = AdsReferences::Ads()) {
        // The manager is looked up anew each frame, so the wait also ends if it goes away.
        if (ads->GdprDone()) break;
        // Gives the frame back between polls; without it the loop would hold the main thread.
        co_await Platform::EndOfFrame();
    }
    Status("Firebase manager getting remote config... ");
    TweenWidth(0.7f, secondFill);
    co_await Platform::WaitForSeconds(secondFill);
    // 7.
    Status("Checking ... Resource data ...");
    // Additive loading keeps this scene, and so this routine, alive until the hand-over. The
    // request goes out before the last fill so that the load runs while the bar moves.
    auto home = Platform::Engine::Current().Scenes().LoadSceneAsync(
        static_cast<int>(PFramework::ESceneName::Home), Platform::LoadSceneMode::Additive);
    TweenWidth(1.0f, lastFill);
    co_await Platform::WaitForSeconds(lastFill);
    // 8.
    co_await Platform::WaitForSeconds(0.5f);
    // 9.
    while (home && !home->IsDone()) co_await Platform::EndOfFrame();
    co_await Platform::WaitForSeconds(0.5f);
    // 10.
    if (IAdsManager* ads = AdsReferences::Ads()) ads->ShowAOA(false, false);
    co_await Platform::WaitForSeconds(0.2f);
    // 11.
    BootHandOver::Run(false);
}

}  // namespace Game
