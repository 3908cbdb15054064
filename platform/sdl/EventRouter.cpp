// The list of SDL event handlers. Handlers added while an event is dispatched hear the next one.
#include "platform/sdl/EventRouter.h"

#include "platform/engine/Signal.h"

namespace Platform::Sdl {

namespace {
Signal<const SDL_Event&>& Handlers() {
    static Signal<const SDL_Event&> handlers;
    return handlers;
}
}  // namespace

int AddSdlEventHandler(SdlEventHandler handler) {
    return Handlers().Connect(std::move(handler));
}

void RemoveSdlEventHandler(int id) {
    Handlers().Disconnect(id);
}

void ClearSdlEventHandlers() {
    Handlers().Clear();
}

void DispatchSdlEvent(const SDL_Event& event) {
    Handlers().Raise(event);
}

}  // namespace Platform::Sdl
