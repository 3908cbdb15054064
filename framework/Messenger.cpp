// The bus's table and its clean-up on scene loads.
#include "framework/Messenger.h"

#include <algorithm>

#include "platform/engine/Engine.h"

// Built on the first call, so code running during static initialisation can use the table whatever
// order the source files initialise in.
std::array<Messenger::Slot, kGameEventCount>& Messenger::EventTable() {
    static std::array<Slot, kGameEventCount> table;
    return table;
}

std::vector<GameEvent>& Messenger::PermanentMessages() {
    static std::vector<GameEvent> permanent;
    return permanent;
}

// Marking an event twice stores it twice, which changes nothing: Cleanup only asks whether it is
// present.
void Messenger::MarkAsPermanent(GameEvent e) {
    PermanentMessages().push_back(e);
}

void Messenger::Cleanup() {
    auto& permanent = PermanentMessages();
    // Clearing a slot drops its share of the handler list; a broadcast under way holds its own
    // share and finishes.
    for (int i = 0; i < kGameEventCount; ++i)
        if (std::find(permanent.begin(), permanent.end(), static_cast<GameEvent>(i)) ==
            permanent.end())
            EventTable()[static_cast<size_t>(i)] = Slot{};
}

void Messenger::Reset() {
    for (auto& slot : EventTable()) slot = Slot{};
    PermanentMessages().clear();
}

size_t Messenger::ListenerCount(GameEvent e) {
    return SlotOf(e).count;
}

namespace {
// Before the first scene of every engine, subscribe the clean-up to scene loads.
const bool kSubscribed = [] {
    Platform::Engine::AddStartupHook([] {
        Platform::Engine::Current().Scenes().sceneLoaded.Connect(
            [](Platform::Scene, Platform::LoadSceneMode) { Messenger::Cleanup(); });
    });
    // Initialising this constant is what runs the lambda and so registers the hook.
    return true;
}();
}  // namespace
