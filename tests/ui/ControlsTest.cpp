// Slider and text field: values follow the pointer and the keyboard, and each change is
// notified once.
#include <gtest/gtest.h>
#include <functional>

#include "platform/Fonts.h"
#include "platform/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/sdl/SdlFonts.h"
#include "tests/ui/UiFixture.h"

using namespace Platform;

namespace {

class Controls : public Testing::UiFixture {};

TEST_F(Controls, SliderFollowsPressAndDragAndNotifiesChanges) {
    auto& track = MakeImage("track", CanvasNode(), {0, 0}, {800, 100});  // x -400 .. 400
    auto& slider = track.AddComponent<Slider>();
    slider.SetRange(10, 20);
    std::vector<float> changes;
    slider.onValueChanged.Connect([&](float v) { changes.push_back(v); });

    // The track is 800 wide, so x = -200 lies (-200 + 400) / 800 = 0.25 along it, and 10 + 0.25 *
    // 10 = 12.5.
    input.Press(Px({-200, 0}));  // a quarter along
    EXPECT_NEAR(slider.Value(), 12.5f, 1e-3f);
    input.MoveTo(Px({200, 40}));  // three quarters, a little off the line is fine
    EXPECT_NEAR(slider.Value(), 17.5f, 1e-3f);
    input.MoveTo(Px({900, 0}));  // beyond the end: clamped
    EXPECT_FLOAT_EQ(slider.Value(), 20);
    input.MoveTo(Px({950, 0}));  // no change, no notice
    input.Release();
    // Four positions but three notices: 900 and 950 both clamp to 20, and the second of them
    // changes nothing.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[0], 12.5f, 1e-3f);
    EXPECT_FLOAT_EQ(changes[2], 20);

    slider.SetWholeNumbers(true);
    input.Tap(Px({-130, 0}));  // 13.375 rounds to 13
    EXPECT_FLOAT_EQ(slider.Value(), 13);
    slider.SetValueWithoutNotify(15);
    EXPECT_FLOAT_EQ(slider.Value(), 15);
    EXPECT_EQ(changes.size(), 4u);  // the tap notified; rounding 20 and the quiet set did not
    slider.SetInteractable(false);
    // The left end would set 10 if the slider still took input.
    input.Tap(Px({-400, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 15);
}

TEST_F(Controls, SliderShowsTheValueWithFillAndHandle) {
    auto& track = MakeImage("track", CanvasNode(), {0, 0}, {800, 100});
    auto& fill = MakeImage("fill", track.GetNode(), {0, 0}, {0, 0});
    auto& handle = MakeImage("handle", track.GetNode(), {0, 0}, {40, 40});
    auto& slider = track.AddComponent<Slider>();
    slider.SetFillRect(fill.GetRectNode());
    slider.SetHandleRect(handle.GetRectNode());
    // No range is set here, and the value maps straight to an anchor: 0.25 of the track's width.
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill.GetRectNode()->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle.GetRectNode()->AnchorMin().x, 0.25f);
    // Turning the direction must refresh both parts without a new value. The position is mirrored
    // to 1 - 0.25 = 0.75, and the fill now grows from the right, so its minimum anchor is the one
    // that moves.
    slider.SetDirection(ESliderDirection::RightToLeft);
    EXPECT_FLOAT_EQ(fill.GetRectNode()->AnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(handle.GetRectNode()->AnchorMin().x, 0.75f);
}

// A field with a label as its child. Value changes, ended edits and keyboard requests are recorded
// in lists, so tests can check their order and number as well as the final state.
class Fields : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& object = MakeImage("field", CanvasNode(), {0, 300}, {600, 120});
        field = &object.AddComponent<InputField>();
        auto& label = SceneObject::CreateUI("label", &object.GetNode());
        text = &label.AddComponent<Text>();
        field->SetTextComponent(text);
        field->onValueChanged.Connect([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.Connect([this](const std::string& s) { ends.push_back(s); });
        // Stands in for the on-screen keyboard: records true when text input is switched on and
        // false when it is switched off.
        InputSystem::SetTextInputBackend([this](bool on) { keyboard.push_back(on); });
    }
    // The backend lambda captures this fixture, so it must not stay installed once the fixture is
    // gone.
    void TearDown() override { InputSystem::SetTextInputBackend(nullptr); }
    // Sends the text and runs one frame, so the field has handled it before the caller checks.
    // `Key` does the same for editing keys.
    void Type(const std::string& s) {
        InputSystem::TextInput(s);
        game.Step();
    }
    void Key(ETextEventKind k) {
        InputSystem::TextKey(k);
        game.Step();
    }
    InputField* field = nullptr;
    Text* text = nullptr;
    std::vector<std::string> changes, ends;
    std::vector<bool> keyboard;
};

TEST_F(Fields, FocusTypingBackspaceAndEnter) {
    Type("lost");  // not focused: nothing
    EXPECT_EQ(field->GetText(), "");
    input.Tap(Px({0, 300}));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(keyboard, (std::vector<bool>{true}));
    Type("Ann");
    Type("é");
    EXPECT_EQ(field->GetText(), "Anné");
    Key(ETextEventKind::Backspace);  // removes the whole two-byte character
    EXPECT_EQ(field->GetText(), "Ann");
    EXPECT_EQ(text->String(), "Ann");
    // Submit gives up the focus, switches the keyboard off and reports the final text once.
    Key(ETextEventKind::Submit);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
    // One entry per edit, the backspace included; the text typed before the focus left no trace.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anné", "Ann"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
    Type("x");
    EXPECT_EQ(field->GetText(), "Ann");
}

TEST_F(Fields, CharacterLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(4);
    input.Tap(Px({0, 300}));
    Type("ab");
    Type("çdef");  // only two fit
    // Four characters but five bytes, since "ç" takes two; a limit counted in bytes would have
    // stopped before the "d".
    EXPECT_EQ(field->GetText(), "abçd");
    Type("g");
    EXPECT_EQ(field->GetText(), "abçd");
    // Text refused by a full field is not a change, so the count stays at the two accepted inputs.
    EXPECT_EQ(changes.size(), 2u);
    Type("\n\t");  // control characters are not text
    EXPECT_EQ(changes.size(), 2u);
    // Lowering the limit shortens the text already held, without waiting for the next input.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(InputField::CharacterCount("abçd"), 4);
    EXPECT_EQ(InputField::Truncate("çç", 1), "ç");
}

// Each case focuses the field holding "ab" (limit 3), runs its steps and checks what the field
// shows, holds and reported.
TEST_F(Fields, CompositionIsShownButNotCommitted) {
    // `shown` is what the label displays, composition included; `value` is what GetText returns;
    // `changes` is the number of notices caused by the steps.
    struct Case {
        const char* name;
        std::function<void()> steps;
        std::string shown, value;
        size_t changes;
    };
    const std::vector<Case> cases = {
        {"composing is shown, not committed", [this] { game.Compose("かな"); }, "abかな", "ab", 0},
        {"a long composition is not cut to the limit", [this] { game.Compose("かなかな"); },
         "abかなかな", "ab", 0},
        {"commit updates the value and ends the composition",
         [this] {
             game.Compose("かな");
             // The committed character replaces the composition. It is the third of three allowed,
             // so the two composed characters must not have used up the limit.
             Type("仮");
         },
         "ab仮", "ab仮", 1},
        {"an empty composition clears it",
         [this] {
             game.Compose("かな");
             game.Compose("");
         },
         "ab", "ab", 0},
        {"invalid UTF-8 is ignored",
         [this] {
             game.Compose("か");
             // 0xE3 opens a three-byte character, so these two bytes are an incomplete one. The
             // earlier composition stays on show.
             game.Compose("\xE3\x81");
         },
         "abか", "ab", 0},
        {"losing focus clears it",
         [this] {
             game.Compose("かな");
             field->DeactivateInputField();
         },
         "ab", "ab", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the previous case's edit first, so that its focus and composition do not reach into
        // this one.
        field->DeactivateInputField();
        field->SetCharacterLimit(3);
        field->SetText("ab");
        // Cleared after SetText, so that the count covers just the case's own steps.
        changes.clear();
        input.Tap(Px({0, 300}));
        ASSERT_TRUE(field->IsFocused());
        c.steps();
        EXPECT_EQ(text->String(), c.shown);
        EXPECT_EQ(field->GetText(), c.value);
        EXPECT_EQ(changes.size(), c.changes);
    }
    // The composition does not come back when the field is focused again.
    input.Tap(Px({0, 300}));
    EXPECT_EQ(field->Composition(), "");
}

TEST_F(Fields, PressElsewhereEndsTheEdit) {
    auto& other = MakeImage("button", CanvasNode(), {0, -300}, {200, 120});
    int clicks = 0;
    other.AddComponent<Button>().onClick.Connect([&] { ++clicks; });
    input.Tap(Px({0, 300}));
    Type("hi");
    // One tap does both jobs: it ends the edit and still clicks the button, so losing the focus
    // does not swallow the press.
    input.Tap(Px({0, -300}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"hi"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::TextInputActive());
    input.Tap(Px({0, 300}));  // and it can be focused again
    EXPECT_TRUE(field->IsFocused());
    input.Tap(Px({400, 800}));  // empty space also takes the focus away
    EXPECT_FALSE(field->IsFocused());
    // The second edit changed nothing but is reported as ended all the same.
    EXPECT_EQ(ends.size(), 2u);
}

// The caret shows only while the field has the focus, blinks on unscaled time, sits just after
// the laid-out text (and the composition) in the text's colour, and is never part of the value.
TEST_F(Fields, CaretFollowsFocusAndTheEndOfTheText) {
    // The caret is compared with the measured extent of the text, so a real font is needed.
    Fonts::Install(std::make_unique<Sdl::SdlFonts>());
    // Fonts and the time scale are global. A destructor restores them even when a failed ASSERT
    // leaves the test early, so later tests do not inherit stopped time.
    struct Uninstall {
        ~Uninstall() {
            Fonts::Install(nullptr);
            Time::SetTimeScale(1);
        }
    } uninstall;
    text->SetFont("fonts/Quicksand-Bold.ttf");
    // Left-aligned text keeps its start in place, so typing moves the end, and the caret with it,
    // steadily to the right.
    text->SetAlignment(ETextAnchor::MiddleLeft);
    text->SetColor(Color{0.8f, 0.1f, 0.2f, 1});
    text->GetObject().GetRectNode()->SetSize({560, 100});
    Image* caret = field->Caret();
    ASSERT_NE(caret, nullptr);
    auto shown = [&] { return caret->GetObject().ActiveInHierarchy(); };
    auto caretX = [&] { return caret->GetNode().LocalPosition().x; };
    EXPECT_FALSE(shown());

    input.Tap(Px({0, 300}));
    ASSERT_TRUE(shown());
    EXPECT_EQ(caret->GetColor(), text->GetColor());
    // Where the caret stands with no text; checked again at the very end after the field has been
    // emptied.
    float emptyX = caretX();
    float last = emptyX;
    for (const char* typed : {"W", "ide", " world"}) {
        Type(typed);
        ASSERT_TRUE(shown()) << "typing keeps the caret on";
        // The caret may sit up to one unit inside the right edge of the text and up to half the
        // font size beyond it, which leaves room for the spacing after the last letter.
        float inkEnd = text->Bounds().XMax();
        EXPECT_GE(caretX(), inkEnd - 1) << typed;
        EXPECT_LE(caretX(), inkEnd + text->FontSize() / 2) << typed;
        EXPECT_GT(caretX(), last) << typed;
        last = caretX();
    }
    game.Compose("ka");
    EXPECT_GT(caretX(), last) << "after the composition";
    game.Compose("");
    // Clearing the composition puts the caret back after the committed text.
    EXPECT_FLOAT_EQ(caretX(), last);
    EXPECT_EQ(field->GetText(), "Wide world");
    EXPECT_EQ(text->String(), "Wide world");

    // Blinks about twice a second, also while the game's time is stopped.
    Time::SetTimeScale(0);
    int flips = 0;
    bool was = shown();
    // Two blinks a second are four changes between shown and hidden. Three to five are accepted,
    // because the count depends on where in a blink the loop begins.
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        // The comma joins both actions under the `if`: a change is counted and becomes the new
        // state to compare with.
        if (shown() != was) ++flips, was = shown();
    }
    EXPECT_GE(flips, 3);
    EXPECT_LE(flips, 5);

    Key(ETextEventKind::Submit);
    EXPECT_FALSE(shown());
    // By the count above a change comes about every 15 frames, so 40 frames would show a caret
    // that still blinked.
    game.Step(40);
    EXPECT_FALSE(shown()) << "no blinking without the focus";
    // Emptied while unfocused; on the next focus the caret must be at its first position, not
    // after the old text.
    field->SetText("");
    input.Tap(Px({0, 300}));
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(caretX(), emptyX);
}

}  // namespace
