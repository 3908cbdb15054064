// The window's lifecycle events as the game sees them: minimising, hiding and the platform's
// background notification pause the app; losing the focus to another window does not (it only
// reports the focus), so switching windows neither saves every file nor counts as a return.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdl/Display.h"
#include "tests/support/TestGame.h"

namespace {

using namespace Platform;

class WindowPauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        SceneManager::Register(71, "WindowPauseTest", [] {});
        game.LoadScene(71);
        // A window rather than a headless run (the offscreen driver still draws nowhere), so the
        // window's own events are heeded.
        Sdl::DisplayOptions options;
        options.renderEveryFrame = false;
        options.vsync = false;
        display = Sdl::Display::Open(options);
        ASSERT_TRUE(display) << "the display did not open";
        display->PumpEvents();
        ASSERT_FALSE(game.Engine().ApplicationPaused());
    }

    // Sends one SDL event (a window event when `type` is SDL_WINDOWEVENT) and pumps it.
    void Send(Uint32 type, SDL_WindowEventID windowEvent = SDL_WINDOWEVENT_NONE) {
        SDL_Event e{};
        e.type = type;
        e.window.event = static_cast<Uint8>(windowEvent);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        display->PumpEvents();
    }
    void Window(SDL_WindowEventID event) { Send(SDL_WINDOWEVENT, event); }
    bool Paused() { return game.Engine().ApplicationPaused(); }

    Testing::TestGame game;
    std::unique_ptr<Sdl::Display> display;
};

TEST_F(WindowPauseTest, FocusLossIsNotABackgroundButMinimiseHideAndBackgroundAre) {
    int focusReports = 0;
    game.Engine().applicationFocus.Connect([&focusReports](bool) { ++focusReports; });

    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(focusReports, 1);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(Paused());

    struct Event {
        Uint32 type;
        SDL_WindowEventID window;
    };
    struct Case {
        const char* what;
        Event leave, back;
    };
    const Case cases[] = {
        {"minimised",
         {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED},
         {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED}},
        {"hidden",
         {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN},
         {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN}},
        {"background",
         {SDL_APP_WILLENTERBACKGROUND, SDL_WINDOWEVENT_NONE},
         {SDL_APP_DIDENTERFOREGROUND, SDL_WINDOWEVENT_NONE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Send(c.leave.type, c.leave.window);
        EXPECT_TRUE(Paused());
        // Focus coming and going while away changes nothing.
        Window(SDL_WINDOWEVENT_FOCUS_LOST);
        EXPECT_TRUE(Paused());
        Send(c.back.type, c.back.window);
        EXPECT_FALSE(Paused());
    }
}

}  // namespace
