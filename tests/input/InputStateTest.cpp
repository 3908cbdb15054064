// The per-frame input state: quick taps keep both frames, fingers go through their phases, the
// mouse counts as a finger, and one-frame facts last exactly one frame.
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/input/InputSystem.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {

// Feeds raw events into InputSystem by hand, steps the engine one frame at a time and compares
// what Input reports for that frame. Events queue up between steps; a step takes in as many as one
// frame can show without contradiction and leaves the rest, in order, for the next. So the place
// of each Step call among the events is part of what is tested. The pointer and the finger list
// are two views of the same events, and the mouse appears in both.
class InputState : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(0, "Stage", [] {});
        game.LoadScene(0);
    }
    // Looks a finger up by id, so a test need not rely on the order of the list. Null means the
    // finger is not part of this frame, which is why callers assert on the result before reading
    // through it.
    const Touch* TouchOf(int64_t id) {
        for (const Touch& t : Input::Touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }
    Testing::TestGame game;
};

TEST_F(InputState, PressAndReleaseWithinOneFrameShowTheirOwnFrames) {
    InputSystem::PointerDown({10, 20});
    InputSystem::PointerMove({12, 22});
    // The press already belongs to the coming frame, so this release is put off to the one after.
    // The first step therefore stops at the last move, (12, 22), and (14, 24) shows up together
    // with PointerUp.
    InputSystem::PointerUp({14, 24});
    game.Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(12, 22));
    game.Step();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(14, 24));
    game.Step();
    EXPECT_FALSE(Input::PointerDown() || Input::PointerHeld() || Input::PointerUp());
}

// A release followed at once by a hover move and a wheel turn (a quick hand on a desktop): the
// release frame reports where the pointer went up, and the move and the wheel arrive together in
// the next frame, so the wheel acts where the pointer now is.
TEST_F(InputState, MovesAfterAReleaseWaitForTheNextFrameWithWhatFollows) {
    InputSystem::PointerDown({10, 10});
    game.Step();
    InputSystem::PointerUp({20, 20});
    InputSystem::PointerMove({200, 300});
    InputSystem::Wheel(0, 1, false);
    game.Step();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(20, 20));
    EXPECT_EQ(Input::WheelDelta(), Vector2(0, 0));
    // Nothing new was fed in; this step just takes what the release held back.
    game.Step();
    EXPECT_EQ(Input::PointerPosition(), Vector2(200, 300));
    EXPECT_EQ(Input::WheelDelta(), Vector2(0, 1));
}

TEST_F(InputState, MouseIsOneFingerWhileHeld) {
    InputSystem::PointerMove({5, 5});  // hover: a pointer position, no finger
    game.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 5));
    InputSystem::PointerDown({10, 10});
    game.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, Input::kMouseFingerId);
    EXPECT_EQ(Input::Touches()[0].phase, ETouchPhase::Began);
    InputSystem::PointerMove({30, 10});
    game.Step();
    EXPECT_EQ(Input::Touches()[0].phase, ETouchPhase::Moved);
    // The delta is measured from the position of the frame before: 30 - 10 = 20.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(20, 0));
    // With no event in between, a held finger stays in the list and turns Stationary instead of
    // dropping out.
    game.Step();
    EXPECT_EQ(Input::Touches()[0].phase, ETouchPhase::Stationary);
    InputSystem::PointerUp({30, 10});
    game.Step();
    // A lifted finger is still listed for this one frame, so index 0 is valid here and the list is
    // empty a step later.
    EXPECT_EQ(Input::Touches()[0].phase, ETouchPhase::Ended);
    game.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputState, FirstFingerDrivesThePointerAndOthersDoNot) {
    InputSystem::TouchBegin(1, {100, 100});
    InputSystem::TouchBegin(2, {300, 300});
    game.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 100));
    InputSystem::TouchMove(2, {320, 300});
    InputSystem::TouchEnd(2, {320, 300});
    // The second finger began in an earlier frame, so its move and its end fit into one. The Ended
    // entry still carries the move's delta, 320 - 300 = 20, and the pointer stays with finger 1
    // throughout.
    game.Step();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 100));
    ASSERT_NE(TouchOf(2), nullptr);
    EXPECT_EQ(TouchOf(2)->phase, ETouchPhase::Ended);
    EXPECT_EQ(TouchOf(2)->deltaPosition, Vector2(20, 0));
    // The lift is 10 units away from the last known position, and the pointer takes the lift's
    // position.
    InputSystem::TouchEnd(1, {110, 100});
    game.Step();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(110, 100));
}

TEST_F(InputState, FingerThatBeginsAndEndsBetweenFramesIsSeenInBothPhases) {
    InputSystem::TouchBegin(7, {50, 50});
    // Both events are queued before a step, yet Began and Ended each need their own frame, or game
    // code looking for one of them would miss the tap.
    InputSystem::TouchEnd(7, {50, 50});
    game.Step();
    ASSERT_NE(TouchOf(7), nullptr);
    EXPECT_EQ(TouchOf(7)->phase, ETouchPhase::Began);
    game.Step();
    ASSERT_NE(TouchOf(7), nullptr);
    EXPECT_EQ(TouchOf(7)->phase, ETouchPhase::Ended);
    game.Step();
    EXPECT_EQ(TouchOf(7), nullptr);
}

TEST_F(InputState, CanceledFingerEndsWhereItWas) {
    InputSystem::TouchBegin(3, {50, 50});
    game.Step();
    // A cancel brings no usable position. The {0, 0} is ignored, otherwise the finger would seem
    // to jump by (-50, -50) in its last frame.
    InputSystem::TouchEnd(3, {0, 0}, true);
    game.Step();
    ASSERT_NE(TouchOf(3), nullptr);
    EXPECT_EQ(TouchOf(3)->phase, ETouchPhase::Canceled);
    EXPECT_EQ(TouchOf(3)->position, Vector2(50, 50));
    EXPECT_EQ(TouchOf(3)->deltaPosition, Vector2(0, 0));
}

TEST_F(InputState, OneFrameFactsLastOneFrame) {
    InputSystem::Wheel(0, 1, false);
    // Wheel turns within a frame add up, 1 + 2 = 3, and one turn with shift is enough to set the
    // flag for the frame.
    InputSystem::Wheel(0, 2, true);
    InputSystem::BackKey();
    game.Step();
    EXPECT_EQ(Input::WheelDelta(), Vector2(0, 3));
    EXPECT_TRUE(Input::WheelShift());
    EXPECT_TRUE(Input::BackKeyPressed());
    game.Step();
    EXPECT_EQ(Input::WheelDelta(), Vector2(0, 0));
    EXPECT_FALSE(Input::WheelShift());
    EXPECT_FALSE(Input::BackKeyPressed());
}

TEST_F(InputState, TextArrivesOnlyWhileTextInputIsActive) {
    std::vector<bool> backendCalls;
    InputSystem::SetTextInputBackend([&](bool on) { backendCalls.push_back(on); });
    // Text that comes in while input is off is dropped, not kept for later: after switching on,
    // the list holds exactly the three events fed below.
    InputSystem::TextInput("ignored");
    game.Step();
    EXPECT_TRUE(Input::TextEvents().empty());

    Input::SetTextInputActive(true);
    InputSystem::TextInput("hé");
    InputSystem::TextKey(ETextEventKind::Backspace);
    InputSystem::TextKey(ETextEventKind::Submit);
    game.Step();
    ASSERT_EQ(Input::TextEvents().size(), 3u);
    EXPECT_EQ(Input::TextEvents()[0].text, "hé");
    EXPECT_EQ(Input::TextEvents()[1].kind, ETextEventKind::Backspace);
    EXPECT_EQ(Input::TextEvents()[2].kind, ETextEventKind::Submit);
    game.Step();
    EXPECT_TRUE(Input::TextEvents().empty());
    Input::SetTextInputActive(false);
    EXPECT_EQ(backendCalls, (std::vector<bool>{true, false}));
    // The callback refers to the local backendCalls, so it has to be taken out before that vector
    // goes out of scope.
    InputSystem::SetTextInputBackend(nullptr);
}

TEST(InputStateEngines, NewEngineStartsClean) {
    // The scene registration is not tied to an engine; both games below load the same scene 0 from
    // it.
    SceneManager::Register(0, "Stage", [] {});
    {
        // The inner scope ends the first engine with the button still down and no release ever
        // sent, the state that must not reach the second one.
        Testing::TestGame first;
        first.LoadScene(0);
        InputSystem::PointerDown({1, 1});
        first.Step();
        EXPECT_TRUE(Input::PointerHeld());
    }
    Testing::TestGame second;
    second.LoadScene(0);
    second.Step();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::TouchCount(), 0);
    InputSystem::PointerDown({2, 2});
    second.Step();
    EXPECT_TRUE(Input::PointerDown());
}

}  // namespace
