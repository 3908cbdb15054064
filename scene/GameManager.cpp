// The decoration scene's controller. The first tool state is announced (not stored) one frame after
// start, so every listener has registered by then; the stored state keeps its scene value until
// the first tab tap. Leaving logs how long the player stayed.
#include "scene/GameManager.h"

#include <algorithm>
#include <string>

#include "analytics/FirebaseRemoteData.h"
#include "analytics/HandleFireBase.h"
#include "data/CakeDataSO.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "data/GameConfigSO.h"
#include "data/GameStatic.h"
#include "data/TemplateFactorySO.h"
#include "framework/Messenger.h"
#include "framework/PopupHelper.h"
#include "framework/SceneTransitionHelper.h"
#include "platform/Capture.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/SceneCapture.h"
#include "scene/AgeManager.h"
#include "scene/CakeIG.h"
#include "scene/CameraManager.h"
#include "scene/CanvasSplash.h"
#include "scene/CapturedCakes.h"
#include "scene/InternetReference.h"
#include "scene/LightUpManager.h"
#include "scene/PAudioManager.h"
#include "scene/SharePopupReference.h"

namespace Game {

namespace {
constexpr float kInternetCheckDelay = 1.0f;
constexpr float kInternetCheckRate = 5.0f;
constexpr const char* kInternetCheckTimer = "ControlInternet";
constexpr float kHideLoadingDelay = 0.5f;
constexpr float kCaptureOrthographicSize = 5;
}  // namespace

void GameManager::Start() {
    startTime = Platform::Clock::Now();
    // One frame's duration: the first frame's listeners have all registered when it fires.
    Invoke([this] { Construct(); }, Platform::Time::DeltaTime(), "Construct");
    Invoke([this] { HideLoading(); }, kHideLoadingDelay, "HideLoading");
    // Held by a handle, not `this`: the notification is process-wide and an engine torn down
    // without its hooks never disconnects it.
    Platform::Ref<GameManager> self(this);
    _exportConnection =
        Platform::Capture::ExportSuccess().Connect([self](int job, const std::string& path) {
            if (self) self->OnResolutionExportSuccessDelegate(job, path);
        });
    HandleFireBase::LogEventWithParameter(Consts::start_level, {});
    if (FirebaseRemoteData::ON_OFF_INTERNET_CHECKING()) InvokeInternet();
}

void GameManager::OnDestroy() {
    // Timers die with the component. A picture still being written is listed by CapturedCakes.
    if (_exportConnection) Platform::Capture::ExportSuccess().Disconnect(_exportConnection);
    _exportConnection = 0;
    Singleton<GameManager>::OnDestroy();
}

void GameManager::Construct() {
    // The chosen cake is looked up for the finish view; a missing one changes nothing here.
    if (cakeData && !cakeData->Find(GameStatic::ChoiseCakeID()))
        Platform::Log::Warning("GameManager: cake " + std::to_string(GameStatic::ChoiseCakeID()) +
                               " is not in the catalogue");
    Messenger::Broadcast(GameEvent::ChangeGameState, EIngameState::Candle);
}

void GameManager::HideLoading() {
    if (PFramework::SceneTransition* cover = PFramework::SceneTransitionHelper::Instance())
        cover->GoOut(nullptr);
    // Refreshing the collapsible native ad is the native-ad manager's part, when it arrives.
}

void GameManager::SetCurrentGameState(EIngameState value) {
    currentGameState = value;
    // On LightUp the collapsible native ad is shown by the native-ad manager when it arrives.
}

void GameManager::AddListToppingOnScene(Platform::Node* node) {
    if (node) listToppingOnScene.push_back(node);
}

void GameManager::RemoveListToppingOnScene(Platform::Node* node) {
    auto it = std::find(listToppingOnScene.begin(), listToppingOnScene.end(), node);
    if (it != listToppingOnScene.end()) listToppingOnScene.erase(it);
}

void GameManager::BeginPlacing(const ItemPlacement& how) {
    if (!how.sound.empty()) PAudioManager::playSound(how.sound);
}

void GameManager::ReportNoItem(const ItemPlacement& how) {
    Platform::Log::Error("GameManager: the pool gave no item for template '" + how.templateName +
                         "'; nothing placed");
}

void GameManager::FinishPlacing(CakeItem& item, const ItemPlacement& how,
                                const std::function<void(int)>& construct) {
    if (!how.name.empty()) item.GetObject().SetName(how.name);
    // The tools hear of the item before it is constructed, as they track it, not its look.
    Messenger::Broadcast<Platform::SceneObject*>(GameEvent::SpawnCakeItem, &item.GetObject());
    construct(itemSortOrder);
    ++itemSortOrder;
    if (how.scale) item.SetScale(*how.scale);
    Platform::Node& node = item.GetNode();
    Platform::Vector3 p = node.Position();
    p.y -= yDifference;
    node.SetPosition(p);
    yDifference += kYDifferenceStep;
    AddListToppingOnScene(&node);
    if (!how.sparkleTemplate.empty()) PoolManager::Spawn(how.sparkleTemplate, node.Position());
}

void GameManager::SetGDone(bool value, bool force) {
    if (!force && !DataMain::IsDoneTutorial(ETutorialPosition::BGTab)) return;
    if (gDone) gDone->SetActive(value);
}

void GameManager::FinishCake() {
    PAudioManager::playSound(PAudioManager::itsmybirthday);
}

void GameManager::OpenPopupHome() {
    bool doneShown = gDone && gDone->ActiveSelf();
    if (currentGameState != EIngameState::Finish && doneShown) {
        std::string popup = TemplateFactorySO::PopupHome().Name();
        if (PFramework::PopupHelper::Create(popup)) return;
        // Without the popup the player can still leave.
        Platform::Log::Warning("GameManager: no home popup ('" + popup + "'); going home");
    }
    GoHome();
}

void GameManager::GoHome() {
    // A second press while the cover closes changes nothing: one load, one event.
    if (PFramework::SceneTransition::SceneChangeUnderWay()) return;
    // Hiding the MREC and refreshing the native ad are the ad managers' part, when they arrive.
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(Platform::Clock::Now() - startTime)
            .count();
    int age = ageManager ? ageManager->CurrentAge() : AgeManager::kStartAge;
    HandleFireBase::LogEventWithParameter(
        Consts::complete_level, {FirebaseParam(HandleFireBase::PARAM_SECONDS,
                                               std::to_string(static_cast<long long>(seconds))),
                                 FirebaseParam(HandleFireBase::PARAM_AGE, std::to_string(age))});
    PAudioManager::playSound(PAudioManager::buttonclick);
    PFramework::SceneTransitionHelper::GoInAndLoad(PFramework::ESceneName::Home);
}

void GameManager::SetLightUpManager(Game::LightUpManager* value) {
    lightUpManager = value;
}

void GameManager::SetObjectActive(const Platform::Ref<Platform::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

Platform::Vector3 GameManager::FinishCameraPosition(float lift) const {
    Platform::Vector3 at = GameConfigSO::Instance()
                               ? GameConfigSO::Instance()->FinishCameraPosition()
                               : CameraManager::kHomePosition;
    at.y += lift;
    return at;
}

void GameManager::TakeScreen() {
    PAudioManager::playSound(PAudioManager::camera);
    if (cameraManager) cameraManager->DoMove(FinishCameraPosition(0));
    auto before = [this] {
        SetObjectActive(canvasUI, false);
        SetObjectActive(canvasPopup, false);
        SetObjectActive(hbbd, false);
    };
    auto working = [this] {
        if (cameraManager) cameraManager->SetOrthographicSize(kCaptureOrthographicSize);
        SetObjectActive(hbbd, false);
        if (cakeIG) cakeIG->SetActiveBorderCapture(true);
        if (sceneCapture) {
            std::string path = CapturedCakes::Capture(*sceneCapture);
            if (!path.empty()) _requestedPictures.insert(path);
        } else {
            Platform::Log::Error("GameManager: the scene has no capture component");
        }
        if (currentGameState != EIngameState::Finish && cameraManager)
            cameraManager->DoMove(CameraManager::kHomePosition);
    };
    auto after = [this] {
        if (cameraManager) {
            cameraManager->DoMove(FinishCameraPosition(cameraManager->FinishLift()));
            cameraManager->ResetOrthographicSize();
        }
        SetObjectActive(hbbd, true);
        SetObjectActive(canvasUI, true);
        SetObjectActive(canvasPopup, true);
        if (cakeIG) cakeIG->SetActiveBorderCapture(false);
    };
    if (canvasSplash) {
        canvasSplash->ShowSplash(before, working, after);
    } else {
        before();
        working();
        after();
    }
}

void GameManager::OnResolutionExportSuccessDelegate(int, const std::string& path) {
    if (!_requestedPictures.count(path)) return;
    DataMain::AddToScreenshotList(path);
    lastCakePath = path;
}

void GameManager::TakeScreenAndShare() {
    if (lastCakePath.empty()) {
        Platform::Log::Info("GameManager: no picture has been taken yet; nothing to share");
        return;
    }
    if (const SharePopupReference::Opener& open = SharePopupReference::Get())
        open(lastCakePath);
    else
        Platform::Log::Info("GameManager: no share popup in this build");
}

void GameManager::InvokeInternet() {
    CancelInvoke(kInternetCheckTimer);
    InvokeRepeating([this] { ControlInternet(); }, kInternetCheckDelay, kInternetCheckRate,
                    kInternetCheckTimer);
}

void GameManager::ControlInternet() {
    IInternetPopup* internet = InternetReference::Get();
    if (!internet || internet->HaveInternet()) return;
    // Offline: no more checks while the popup is up; closing it starts them again.
    CancelInvoke(kInternetCheckTimer);
    Platform::Ref<GameManager> self(this);
    internet->Open([self] {
        if (self) self->InvokeInternet();
    });
}

}  // namespace Game
