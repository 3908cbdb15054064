// The home screen's reveal, music and popup buttons.
#include "home/HomeManager.h"

#include "analytics/FirebaseRemoteData.h"
#include "data/TemplateFactorySO.h"
#include "framework/PopupHelper.h"
#include "framework/SceneTransitionHelper.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "scene/InternetReference.h"
#include "scene/PAudioManager.h"

namespace Game {

// Keeps the home screen hidden until it can be shown whole. Start's delayed call begins
// WaitForCover, which looks at the cover once a frame and then either reveals the screen or leaves
// that to the internet popup's callback. Both ways end in HideLoading, which opens the cover and
// starts the title's endless pulse; OnDestroy stops that pulse.
void HomeManager::Start() {
    Invoke([this] { CheckInternet(); }, kCheckDelay);
}

void HomeManager::CheckInternet() {
    StartRoutine(WaitForCover());
}

Platform::Routine HomeManager::WaitForCover() {
    for (;;) {
        PFramework::SceneTransition* cover = PFramework::SceneTransitionHelper::Instance();
        if (cover && cover->IsOverrideScreen()) break;
        co_await Platform::EndOfFrame();
    }
    IInternetPopup* internet = InternetReference::Get();
    // One of three reasons is enough to skip the popup: there is none, the connection is up, or
    // the remote switch is off.
    if (!internet || internet->HaveInternet() || !FirebaseRemoteData::ON_OFF_INTERNET_CHECKING()) {
        HideLoading();
    } else {
        Platform::Ref<HomeManager> self(this);
        internet->Open([self] {
            if (self) self->HideLoading();
        });
    }
    // Reached without waiting for the popup's callback, so the music can start while the screen is
    // still covered.
    PAudioManager::PlayMusic("bg");
}

void HomeManager::HideLoading() {
    revealed = true;
    if (PFramework::SceneTransition* cover = PFramework::SceneTransitionHelper::Instance())
        cover->GoOut(nullptr);
    // Each loop takes 1 s, so the title grows to 1.2 and returns in 2 s.
    if (textChooseCake)
        Platform::DOScale(*textChooseCake, kTitleScale, kTitlePulse)
            ->SetEase(Platform::EEase::OutBack)
            ->SetLoops(-1, Platform::ELoopType::Yoyo);
    // Its own drawing order no longer overrides the screen's: it draws with its parent canvas.
    if (Platform::Canvas* own = textChooseCakeCanvas.Get()) {
        // The search starts at the parent, so that it finds the enclosing canvas and not the
        // title's own.
        Platform::Node* parent = own->GetNode().Parent();
        auto* outer = parent ? parent->Object().GetComponentInParent<Platform::Canvas>() : nullptr;
        if (outer) own->SetSortingOrder(outer->SortingOrder());
    }
}

void HomeManager::OpenSetting() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    PFramework::PopupHelper::Create(TemplateFactorySO::PopupSetting().Name());
}

void HomeManager::OpenGallary() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    PFramework::PopupHelper::Create(TemplateFactorySO::PopupCollection().Name());
}

void HomeManager::OnDestroy() {
    if (textChooseCake) Platform::DOTween::Kill(textChooseCake);
}

}  // namespace Game
