// The share popup's picture and actions.
#include "home/PopupShare.h"

#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/TemplateFactorySO.h"
#include "framework/PopupHelper.h"
#include "home/HomeScene.h"
#include "home/PopupCollection.h"
#include "platform/ImageLoader.h"
#include "platform/Share.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "scene/GameManager.h"
#include "scene/PAudioManager.h"
#include "tutorial/UINotificationText.h"

namespace Game {

// Fills the share popup with one picture and runs its buttons. Construct has to run first: it
// keeps the picture's data and the parent's closing callback, then asks PopupCollection for the
// sprite, which arrives in a callback. The id in `request` ties that pending load to OnDestroy,
// which cancels it. Whether closeParentPopup is set decides which of `lib` and `close` shows, the
// scene name Share logs, and whether Home closes a parent too.
void PopupShare::Construct(std::shared_ptr<const CollectionSCData> data, const std::string& text,
                           std::function<void()> closeParent) {
    collectionSCData = std::move(data);
    if (txtCounter) txtCounter->SetString(text);
    closeParentPopup = std::move(closeParent);
    if (lib) lib->SetActive(closeParentPopup != nullptr);
    if (close) close->SetActive(closeParentPopup == nullptr);
    if (imgMain) imgMain->SetEnabled(false);
    if (!collectionSCData) {
        // Without data there is no load to wait for, so the picture counts as loaded at once and
        // the image stays disabled.
        pictureLoaded = true;
        return;
    }
    // The large picture from the file itself, not the cell's small one.
    Platform::Ref<PopupShare> self(this);
    request = PopupCollection::LoadSprite(collectionSCData->Path(), 0, 0,
                                          [self](Platform::SpritePtr sprite) {
                                              // The popup may be gone when the load ends, so the
                                              // callback goes through the Ref and stops on null.
                                              PopupShare* me = self.Get();
                                              if (!me) return;
                                              me->request = 0;
                                              // Set even when the sprite is null, so code polling
                                              // PictureLoaded does not wait forever on a missing
                                              // file.
                                              me->pictureLoaded = true;
                                              if (me->imgMain && sprite) {
                                                  me->imgMain->SetSprite(std::move(sprite));
                                                  me->imgMain->SetEnabled(true);
                                              }
                                          });
}

void PopupShare::Share() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    std::string path = collectionSCData ? PopupCollection::FullPath(collectionSCData->Path()) : "";
    // The game does not wait for the share sheet; a short message tells whether it was reached.
    Platform::Share::ShareFile(path, kSubject, kText, [](bool handed) {
        UINotificationText::Push(handed ? "Shared" : "Could not share");
    });
    // Logged on each press whatever `handed` says, so the event counts attempts, not completed
    // shares.
    HandleFireBase::LogEventWithParameter(
        Consts::share,
        {FirebaseParam(HandleFireBase::PARAM_SCENE, closeParentPopup ? "home" : "ingame")});
}

void PopupShare::Close() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    if (popupBehaviour) popupBehaviour->ForceClose();
}

void PopupShare::Home() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    Platform::Scene active = Platform::Engine::Current().Scenes().GetActiveScene();
    // In the home scene, going home means closing this popup and then its parent; elsewhere
    // GameManager changes the scene.
    if (active.buildIndex == kHomeSceneIndex) {
        if (popupBehaviour) popupBehaviour->ForceClose();
        if (closeParentPopup) closeParentPopup();
    } else if (GameManager* gm = GameManager::Instance()) {
        gm->GoHome();
    }
}

void PopupShare::OpenForPicture(const std::string& path) {
    auto* popup =
        PFramework::PopupHelper::Create<PopupShare>(TemplateFactorySO::PopupShare().Name());
    // The empty callback leaves closeParentPopup unset, which selects the plain close button and
    // the "ingame" scene name.
    if (popup) popup->Construct(std::make_shared<CollectionSCData>(0, nullptr, path), "Share", {});
}

void PopupShare::OnDestroy() {
    if (request) Platform::ImageLoader::Cancel(request);
    PopupBase::OnDestroy();
}

}  // namespace Game
