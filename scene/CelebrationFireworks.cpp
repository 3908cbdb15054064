// The shells are one-shot emitters; a routine plays them in turn.
#include "scene/CelebrationFireworks.h"

#include "framework/Messenger.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace Game {

void CelebrationFireworks::AddListener() {
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &CelebrationFireworks::OnChangeGameState));
}

void CelebrationFireworks::RemoveListener() {
    Messenger::RemoveListener(
        GameEvent::ChangeGameState,
        Callback<EIngameState>(this, &CelebrationFireworks::OnChangeGameState));
}

void CelebrationFireworks::OnChangeGameState(EIngameState state) {
    if (state == EIngameState::Finish) StartRoutine(Burst());
}

// With three shells the bursts come at about 0, 0.18 and 0.36 s. An empty slot still takes its
// interval, so the later shells keep their timing.
Platform::Routine CelebrationFireworks::Burst() {
    for (auto& shell : shells) {
        if (shell) {
            shell->Play();
            // Counts just the shells really played and runs on over repeated finishes, as nothing
            // here resets it.
            ++_bursts;
        }
        co_await Platform::WaitForSeconds(kInterval);
    }
}

}  // namespace Game
