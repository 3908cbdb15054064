// Showing and rocking the finish greeting.
#include "tools/text/HappyBirthdayText.h"

#include "framework/Messenger.h"
#include "platform/engine/Node.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace Game {

void HappyBirthdayText::AddListener() {
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &HappyBirthdayText::OnChangeGameState));
}

void HappyBirthdayText::RemoveListener() {
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &HappyBirthdayText::OnChangeGameState));
}

// The rocking loops without end, so it has to be killed; dropping the reference also makes
// Rocking() false.
void HappyBirthdayText::Stop() {
    if (Platform::Sequence* running = sequence.Get()) running->Kill();
    sequence = {};
}

void HappyBirthdayText::OnDestroy() {
    MessengerBehaviour::OnDestroy();
    Stop();
}

// Stopping first means a repeated Finish replaces the rocking instead of running two on the same
// nodes.
void HappyBirthdayText::OnChangeGameState(EIngameState state) {
    Stop();
    bool finish = state == EIngameState::Finish;
    if (container) container->SetActive(finish);
    if (!finish) return;
    Platform::Sequence* rocking = Platform::DOTween::Sequence();
    for (const TextModifi& part : childs) {
        Platform::Node* node = part.Container();
        if (!node) continue;
        // Every part starts from its own From angle, wherever the last rocking left it.
        node->SetLocalEulerAngles({0, 0, part.From()});
        // Joined tweens start together and share effectTime, which keeps the parts in step.
        rocking->Join(Platform::DOLocalRotate(*node, {0, 0, part.To()}, effectTime));
    }
    // Yoyo plays every second loop backwards: From to To, then back, without a jump.
    rocking->SetLoops(-1, Platform::ELoopType::Yoyo);
    sequence = rocking;
}

}  // namespace Game
