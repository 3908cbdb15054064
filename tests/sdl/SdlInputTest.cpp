// The SDL translation: window points become bottom-left pixels, fingers become touches, touch-
// synthesised mouse events are dropped, and keys become the back key and editing keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/screen/Screen.h"
#include "platform/sdl/SdlInput.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {

class SdlInputEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected positions below are worked out from this size, 540 wide and 960 high.
        Screen::SetSize(540, 960);
        SceneManager::Register(0, "Stage", [] {});
        game.LoadScene(0);
    }
    // With which at 0 the event counts as a real mouse; SDL_TOUCH_MOUSEID marks one that SDL made
    // up from a touch.
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }
    Testing::TestGame game;
};

TEST_F(SdlInputEvents, MouseYIsFlippedToTheBottomLeftOrigin) {
    SdlInput::HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 10, 0));
    game.Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_NEAR(Input::PointerPosition().x, 10.5f, 1e-4f);  // pixel centres
    // Row 0 is the top one: 960 - 0 - 0.5 = 959.5. Row 959 below gives 960 - 959 - 0.5 = 0.5.
    EXPECT_NEAR(Input::PointerPosition().y, 959.5f, 1e-4f);
    SdlInput::HandleEvent(Button(SDL_MOUSEBUTTONUP, 10, 959));
    game.Step();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_NEAR(Input::PointerPosition().y, 0.5f, 1e-4f);
}

TEST_F(SdlInputEvents, FingersAreTouchesAndTheirMouseEchoIsDropped) {
    SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.25f, 0.75f));
    // The echo lies on the same spot as the finger, in window points. Going through the mouse path
    // it would gain the half-pixel offset and give (135.5, 239.5), which the exact comparison
    // below would catch.
    SdlInput::HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_TOUCH_MOUSEID));
    game.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 5);
    // 0.25 × 540 = 135 and (1 - 0.75) × 960 = 240; fingers get no half-pixel offset.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(135, 240));
    EXPECT_EQ(Input::PointerPosition(), Vector2(135, 240));
    SdlInput::HandleEvent(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));
    // Motion and lift arrive before the same step, so one step must report both the Ended phase
    // and the movement.
    SdlInput::HandleEvent(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    SdlInput::HandleEvent(Button(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID));
    game.Step();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::Touches()[0].phase, ETouchPhase::Ended);
    // From (135, 240) to (270, 480), the centre of the screen.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(135, 240));
}

TEST_F(SdlInputEvents, KeysWheelAndText) {
    Input::SetTextInputActive(true);
    SdlInput::HandleEvent(Key(SDLK_ESCAPE));
    SdlInput::HandleEvent(Key(SDLK_BACKSPACE));
    SdlInput::HandleEvent(Key(SDLK_RETURN));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ok", sizeof(text.text.text));
    SdlInput::HandleEvent(text);
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    SDL_strlcpy(edit.edit.text, "かな", sizeof(edit.edit.text));
    // Start and length count characters, not bytes: the text is two characters but six bytes in
    // UTF-8.
    edit.edit.start = 1;
    edit.edit.length = 2;
    SdlInput::HandleEvent(edit);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SdlInput::HandleEvent(wheel);
    game.Step();
    EXPECT_TRUE(Input::BackKeyPressed());
    // A flipped wheel reports the opposite sign, so 1 is turned back into -1.
    EXPECT_EQ(Input::WheelDelta(), Vector2(0, -1));
    // Text events keep their order of arrival. Escape and the unfinished composition add none,
    // which leaves three.
    ASSERT_EQ(Input::TextEvents().size(), 3u);
    EXPECT_EQ(Input::TextEvents()[0].kind, ETextEventKind::Backspace);
    EXPECT_EQ(Input::TextEvents()[1].kind, ETextEventKind::Submit);
    EXPECT_EQ(Input::TextEvents()[2].text, "ok");
    EXPECT_EQ(Input::Composition().text, "かな");
    EXPECT_EQ(Input::Composition().cursor, 1);
    EXPECT_EQ(Input::Composition().length, 2);
    Input::SetTextInputActive(false);
    // Turning text input off drops the composition at once, without another step.
    EXPECT_EQ(Input::Composition().text, "");
}

TEST_F(SdlInputEvents, FocusLossLetsGoOfEverythingHeld) {
    SdlInput::HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 100, 100));
    game.Step();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SdlInput::HandleEvent(focus);
    game.Step();
    // No button-up event was sent; the focus loss alone produces the release.
    EXPECT_TRUE(Input::PointerUp());
    game.Step();
    EXPECT_FALSE(Input::PointerHeld());
}

}  // namespace
