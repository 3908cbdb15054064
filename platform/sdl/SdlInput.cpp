// SDL input translation. Finger events drive real multi-touch (and the primary pointer through
// the first finger); mouse events that SDL synthesises from touches are dropped so a tap is not
// counted twice.
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <unordered_set>

#include "platform/engine/input/InputSystem.h"
#include "platform/engine/screen/Screen.h"
#include "platform/sdl/EventRouter.h"

namespace Platform {

namespace {
bool g_installed = false;
bool g_mouseHeld = false;
Vector2 g_lastMouse;
std::unordered_set<SDL_FingerID> g_fingers;

// A window point (top-left origin, window units) to screen pixels (bottom-left origin). On a
// high-DPI display the window's units are smaller than its pixels.
Vector2 WindowToScreen(Uint32 windowId, int x, int y) {
    float sx = 1, sy = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            sx = static_cast<float>(Screen::Width()) / static_cast<float>(w);
            sy = static_cast<float>(Screen::Height()) / static_cast<float>(h);
        }
    }
    float px = (static_cast<float>(x) + 0.5f) * sx;
    float py = static_cast<float>(Screen::Height()) - (static_cast<float>(y) + 0.5f) * sy;
    return {px, py};
}

// Finger coordinates are fractions of the window, top-left origin.
Vector2 FingerToScreen(float x, float y) {
    return {x * static_cast<float>(Screen::Width()),
            (1.0f - y) * static_cast<float>(Screen::Height())};
}

// Letting go of everything held, so no control stays pressed when the window loses focus.
void ReleaseAll() {
    if (g_mouseHeld) InputSystem::PointerUp(g_lastMouse);
    g_mouseHeld = false;
    for (SDL_FingerID id : g_fingers) InputSystem::TouchEnd(static_cast<int64_t>(id), {}, true);
    g_fingers.clear();
}
}  // namespace

void SdlInput::Install() {
    if (g_installed) return;
    g_installed = true;
    // SDL starts with text input on; the game asks for it only while a field is focused.
    SDL_StopTextInput();
    InputSystem::SetTextInputBackend([](bool active) {
        if (active)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    AddSdlEventHandler([](const SDL_Event& e) { HandleEvent(e); });
}

void SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            g_lastMouse = WindowToScreen(e.button.windowID, e.button.x, e.button.y);
            g_mouseHeld = true;
            InputSystem::PointerDown(g_lastMouse);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            g_lastMouse = WindowToScreen(e.button.windowID, e.button.x, e.button.y);
            g_mouseHeld = false;
            InputSystem::PointerUp(g_lastMouse);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            g_lastMouse = WindowToScreen(e.motion.windowID, e.motion.x, e.motion.y);
            InputSystem::PointerMove(g_lastMouse);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float dx = static_cast<float>(e.wheel.x), dy = static_cast<float>(e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
            InputSystem::Wheel(dx, dy, shift);
            break;
        }
        case SDL_FINGERDOWN:
            g_fingers.insert(e.tfinger.fingerId);
            InputSystem::TouchBegin(static_cast<int64_t>(e.tfinger.fingerId),
                                    FingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            InputSystem::TouchMove(static_cast<int64_t>(e.tfinger.fingerId),
                                   FingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            g_fingers.erase(e.tfinger.fingerId);
            InputSystem::TouchEnd(static_cast<int64_t>(e.tfinger.fingerId),
                                  FingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    if (!e.key.repeat) InputSystem::BackKey();
                    break;
                case SDLK_BACKSPACE:
                    InputSystem::TextKey(ETextEventKind::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (!e.key.repeat) InputSystem::TextKey(ETextEventKind::Submit);
                    break;
                default:
                    break;
            }
            break;
        case SDL_TEXTINPUT:
            InputSystem::TextInput(e.text.text);
            break;
        case SDL_TEXTEDITING:
            InputSystem::Compose(e.edit.text, e.edit.start, e.edit.length);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default:
            break;
    }
}

}  // namespace Platform
