// The loading routine, step by step with its fixed waits.
#include "app/Loading.h"

#include "ads/AdsReferences.h"
#include "app/Age.h"
#include "app/BootHandOver.h"
#include "app/LoadingStateManager.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/ESceneName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace {

void Status(const char* text) {
    if (Game::LoadingStateManager* status = Game::LoadingStateManager::Find())
        status->SetText(text);
}

}  // namespace

void Loading::Start() {
    StartRoutine(Run());
}

Platform::Routine Loading::Run() {
    using PFramework::ESceneName;
    Game::IAdsManager* ads = Game::AdsReferences::Ads();
    // 1. Has the birth-year screen been shown in an earlier launch?
    passAge = Platform::Preferences::GetInt(Game::Age::kShownKey, 0) != 0;
    if (ads) ads->SetAoaShowSuccess(passAge);
    Platform::Image* fill = fillbar.Get();
    Platform::Node* barParent = fill ? fill->GetNode().Parent() : nullptr;
    if (barParent) {
        barParent->SetLocalScale({0, 0, 0});
        Platform::DOScale(*barParent, 1.0f, 0.2f)->SetEase(Platform::EEase::OutBack);
    }
    co_await Platform::WaitForSeconds(0.25f);
    // 2.
    if (fill) {
        fill->SetFillAmount(0);
        Platform::DOFillAmount(*fill, 0.1f, 0.5f);
    }
    co_await Platform::WaitForSeconds(0.5f);
    // 3.
    co_await Platform::WaitForSeconds(0.5f);
    // 4. The rating flag comes back from the saved data, so a player who reached the rating point
    // in an earlier launch keeps it from the first frame of the home screen.
    Game::GameStatic::SetShowRate(Game::DataMain::ShowRate());
    Status("Init ADS");
    if ((ads = Game::AdsReferences::Ads())) ads->Init();
    Status("Get Data");
    if (fill) Platform::DOFillAmount(*fill, 0.7f, 3.0f);
    co_await Platform::WaitForSeconds(3.0f);
    // 5.
    Status("Load Scene...");
    auto& scenes = Platform::Engine::Current().Scenes();
    if (!passAge)
        scenes.LoadSceneAsync(static_cast<int>(ESceneName::Age), Platform::LoadSceneMode::Additive);
    auto home = scenes.LoadSceneAsync(static_cast<int>(ESceneName::Home),
                                      Platform::LoadSceneMode::Additive);
    if (fill) Platform::DOFillAmount(*fill, 1.0f, 4.0f);
    co_await Platform::WaitForSeconds(4.0f);
    // 6.
    co_await Platform::WaitForSeconds(0.5f);
    // 7. A scene the build lacks never finishes; the screen then stays on the full bar.
    while (home && !home->IsDone()) co_await Platform::EndOfFrame();
    co_await Platform::WaitForSeconds(0.5f);
    // 8. The birth-year screen asks for its MREC itself once the cover that hands over to it has
    // opened: asked for here, the box would stay drawn above the closing cover.
    if (passAge) {
        Status("Showing ADS...");
        if ((ads = Game::AdsReferences::Ads())) ads->ShowAOA(false, false);
    }
    co_await Platform::WaitForSeconds(0.2f);
    // 9. Idle and Loading go behind the cover, so the home screen sees the screen covered.
    Game::BootHandOver::Run(!passAge);
}
