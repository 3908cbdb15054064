// Every SDL event the window's pump reads is handed to each registered handler, in
// registration order, on the main thread. Input (pointer, touch, keys, text) plugs in here.
#pragma once

#include <functional>

#include <SDL.h>

namespace Platform::Sdl {

using SdlEventHandler = std::function<void(const SDL_Event&)>;

// Returns an id for RemoveSdlEventHandler.
int AddSdlEventHandler(SdlEventHandler handler);
void RemoveSdlEventHandler(int id);
void ClearSdlEventHandlers();
// Calls every handler with the event (the pump does this for each event it reads).
void DispatchSdlEvent(const SDL_Event& event);

}  // namespace Platform::Sdl

namespace Platform {
using Sdl::AddSdlEventHandler;
using Sdl::SdlEventHandler;
}  // namespace Platform
