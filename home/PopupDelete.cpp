// The delete question's answers.
#include "home/PopupDelete.h"

#include "ads/AdsReferences.h"
#include "data/GameStatic.h"
#include "scene/PAudioManager.h"

namespace Game {

namespace {
// Carries out the three answers to the delete question: each plays the click and closes the popup.
// Delete first runs the callback given through Construct, and both Delete and Keep then request an
// interstitial if ShowRate allows it.
void InterstitialIfRated(const char* placement) {
    if (!GameStatic::ShowRate()) return;
    if (IAdsManager* ads = AdsReferences::Ads()) ads->ShowInterstitial(placement, true, false);
}
}  // namespace

void PopupDelete::Delete() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    // Runs before ForceClose, while this popup and its callback still exist.
    if (onDelete) onDelete();
    if (popupBehaviour) popupBehaviour->ForceClose();
    InterstitialIfRated("delete");
}

void PopupDelete::Keep() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    if (popupBehaviour) popupBehaviour->ForceClose();
    InterstitialIfRated("keep");
}

void PopupDelete::Close() {
    PAudioManager::playSound(PAudioManager::buttonclick);
    if (popupBehaviour) popupBehaviour->ForceClose();
}

}  // namespace Game
