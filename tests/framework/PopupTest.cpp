// The popup system: show and hide timing (also with the game's time changed), input only once
// shown, the stack and the back key, closing rules, the dim background and the confirm popup.
#include <vector>

#include "framework/PopupConfirm.h"
#include "framework/PopupHelper.h"
#include "tests/framework/PopupFixture.h"
#include "tests/support/LogRecorder.h"

namespace Testing {
namespace {

using PFramework::PopupBehaviour;
using PFramework::PopupHelper;

// Takes popups from creation through showing to closing and destruction a frame at a time, and
// checks the events, the stack and the scene objects at each stage. A Counts object hooks one
// popup's show, close and closed events right after creation; the callbacks capture its address,
// so it must not move while that popup can still raise events. The tests then run the game for a
// set time, or step until a condition holds or a named object is gone, and compare the counters.
// The waits matter: a popup refuses taps and close requests until its show has finished.
struct Counts {
    int shown = 0, closing = 0, closed = 0;
    void Follow(PopupBehaviour& popup) {
        popup.OnShow += Callback<>::FromFunction([this] { ++shown; });
        popup.OnClose += Callback<>::FromFunction([this] { ++closing; });
        popup.OnClosed += Callback<>::FromFunction([this] { ++closed; });
    }
};

// Frames of 1/60 s until the first frame on which `done` holds.
template <class F>
int FramesUntil(TestGame& game, F done, int limit = 300) {
    // The condition is tested before the first step, so one that already holds gives 0. The limit
    // keeps a condition that does not come true from hanging the run; the caller then gets 300 and
    // fails its comparison.
    int frames = 0;
    while (!done() && frames < limit) {
        game.Step();
        ++frames;
    }
    return frames;
}

TEST_F(PopupFixture, ShowsInFourTenthsAndClosesInTwoTenthsWhateverTheGameTimeScale) {
    // Zero is a paused game and 3 a speeded-up one. The same durations must come out for each, so
    // the popup has to run on unscaled time.
    for (float timeScale : {1.0f, 0.25f, 0.0f, 3.0f}) {
        SCOPED_TRACE(timeScale);
        Platform::Time::SetTimeScale(timeScale);
        PopupBehaviour* popup = PopupHelper::Create("TestPopup");
        ASSERT_NE(popup, nullptr);
        Counts counts;
        counts.Follow(*popup);
        EXPECT_FALSE(popup->CanvasGroup()->Interactable());
        EXPECT_EQ(FramesUntil(game, [&] { return counts.shown == 1; }), 24);  // 0.4 s
        EXPECT_TRUE(popup->CanvasGroup()->Interactable());
        EXPECT_FLOAT_EQ(popup->CacheNode().LocalScale().x, 1);

        popup->Close();
        // OnClose is raised inside Close, before another frame runs, and input goes off at the
        // same moment. OnClosed waits for the animation.
        EXPECT_EQ(counts.closing, 1);
        EXPECT_FALSE(popup->CanvasGroup()->Interactable());
        // Back at the start after 0.2 s; destroyed at the end of that frame.
        EXPECT_NEAR(SecondsUntilGone("TestPopup"), 0.2, 1.5 / 60);
        EXPECT_EQ(counts.closed, 1);
        EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
        EXPECT_EQ(game.Find("BG"), nullptr);
    }
}

TEST_F(PopupFixture, RefusesInputUntilFullyShown) {
    PopupBehaviour* popup = PopupHelper::Create("TestPopup");
    ASSERT_NE(popup, nullptr);
    int clicks = 0;
    game.Find("Ok")->GetComponent<Platform::Button>()->onClick.Connect([&] { ++clicks; });
    // 0.2 s is half of the show, so this tap hits a button that does not respond yet. After 0.3 s
    // more, 0.5 s in total, the same tap counts.
    game.RunFor(0.2);
    game.Tap(Px({-150, -150}));
    EXPECT_EQ(clicks, 0);
    game.RunFor(0.3);
    game.Tap(Px({-150, -150}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupFixture, CloseRequestsWhileOpeningOrClosingAreIgnored) {
    PopupBehaviour* popup = PopupHelper::Create("TestPopup");
    Counts counts;
    counts.Follow(*popup);
    game.Step(5);
    // Five frames in, the popup is still opening, and even the forced close is refused.
    popup->ForceClose();
    BackKey();
    EXPECT_EQ(counts.closing, 0);
    game.RunFor(0.4);
    ASSERT_EQ(counts.shown, 1);
    popup->Close();
    // One frame into the 0.2 s close, a further Close and a back key must not raise OnClose again.
    game.Step();
    popup->Close();
    BackKey();
    EXPECT_EQ(counts.closing, 1);
    SecondsUntilGone("TestPopup");
    EXPECT_EQ(counts.closed, 1);
}

TEST_F(PopupFixture, BackKeyClosesOnlyTheTopmostOfThree) {
    std::vector<PopupBehaviour*> popups;
    // Sized up front because Follow captures the address of each element. Growing the vector later
    // could move them and leave the callbacks pointing at freed memory.
    std::vector<Counts> counts(3);
    for (int i = 0; i < 3; ++i) {
        popups.push_back(PopupHelper::Create("TestPopup"));
        ASSERT_NE(popups.back(), nullptr);
        counts[i].Follow(*popups.back());
        // The copies share the template's name, so each gets its own for SecondsUntilGone to look
        // up.
        popups.back()->CacheObject().SetName("Popup" + std::to_string(i));
    }
    EXPECT_EQ(PopupBehaviour::PopupCount(), 3);
    EXPECT_EQ(PopupBehaviour::Top(), popups[2]);
    // Input belongs to the top of the stack. This flag is separate from the canvas group's
    // Interactable: the top popup has it at once, although its show has not run yet.
    EXPECT_FALSE(popups[0]->InputEnabled());
    EXPECT_FALSE(popups[1]->InputEnabled());
    EXPECT_TRUE(popups[2]->InputEnabled());
    // The newest draws on top, each above its own dim layer.
    Platform::Node& root = *popups[0]->CacheNode().Parent();
    EXPECT_EQ(popups[2]->CacheNode().SiblingIndex(), root.ChildCount() - 1);
    EXPECT_EQ(root.GetChild(root.ChildCount() - 2)->Object().Name(), "BG");
    game.RunFor(0.5);

    BackKey();
    EXPECT_EQ(counts[2].closing, 1);
    EXPECT_EQ(counts[1].closing + counts[0].closing, 0);
    SecondsUntilGone("Popup2");
    EXPECT_EQ(PopupBehaviour::PopupCount(), 2);
    // Once the top popup is gone, the one below gets its input back, which the next back key
    // relies on.
    EXPECT_TRUE(popups[1]->InputEnabled());

    BackKey();
    EXPECT_EQ(counts[1].closing, 1);
    EXPECT_EQ(counts[0].closing, 0);
    SecondsUntilGone("Popup1");
    BackKey();
    EXPECT_EQ(counts[0].closing, 1);
    SecondsUntilGone("Popup0");
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
    BackKey();  // nothing left to answer it
}

TEST_F(PopupFixture, AllowCloseOffIgnoresBackKeyCloseAndBackgroundButNotForceClose) {
    PopupBehaviour* popup = PopupHelper::Create("TestPopup");
    popup->SetAllowClose(false);
    Counts counts;
    counts.Follow(*popup);
    // Waits past the 0.4 s show, so that the refusals below come from the flag and not from the
    // opening animation.
    game.RunFor(0.5);
    BackKey();
    popup->Close();
    game.Tap(Px({0, 800}));  // the dim background above the panel
    EXPECT_EQ(counts.closing, 0);
    // ForceClose passes over the allow-close flag, though it is still refused while a popup is
    // opening.
    popup->ForceClose();
    EXPECT_EQ(counts.closing, 1);
    SecondsUntilGone("TestPopup");
    EXPECT_EQ(counts.closed, 1);
}

TEST_F(PopupFixture, BackgroundFadesToSixTenthsInTwoTenthsTapClosesAndFadesOutInATenth) {
    PopupBehaviour* popup = PopupHelper::Create("TestPopup");
    Platform::SceneObject* bg = game.Find("BG");
    ASSERT_NE(bg, nullptr);
    auto* image = bg->GetComponent<Platform::Image>();
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_FLOAT_EQ(bg->GetRectNode()->SizeDelta().x, 1080);
    EXPECT_FLOAT_EQ(bg->GetRectNode()->SizeDelta().y, 1920);
    game.RunFor(0.1);
    // The fade is linear: 0.1 s of its 0.2 s gives half of 0.6.
    EXPECT_NEAR(image->GetColor().a, 0.3f, 0.01f);
    game.RunFor(0.1);
    EXPECT_NEAR(image->GetColor().a, 0.6f, 1e-4f);
    // Brings the time to 0.4 s, the end of the show; a tap before that would be ignored.
    game.RunFor(0.2);

    Counts counts;
    counts.Follow(*popup);
    game.Tap(Px({0, 800}));
    ASSERT_EQ(counts.closing, 1);
    // The close runs twice as fast: the fade (0.2 s of the show) is undone in its last 0.1 s.
    game.RunFor(0.1 - 1.0 / 60);  // the tap's release frame already ran
    // 0.1 s of closing at double speed takes the show back from 0.4 s to 0.2 s, where the fade had
    // just reached 0.6. Another 0.05 s takes it back to 0.1 s, where it was 0.3.
    EXPECT_NEAR(image->GetColor().a, 0.6f, 1e-4f);
    game.RunFor(0.05);
    EXPECT_NEAR(image->GetColor().a, 0.3f, 1e-3f);
    SecondsUntilGone("TestPopup");
    EXPECT_EQ(game.Find("BG"), nullptr);
}

TEST_F(PopupFixture, TheDimLayerCoversASmallWindowToo) {
    // 270x480 pixels: the canvas is still 1080x1920 units, four units to a pixel.
    Platform::Screen::SetSize(270, 480);
    game.Step();
    PopupHelper::Create("TestPopup");
    Platform::SceneObject* bg = game.Find("BG");
    ASSERT_NE(bg, nullptr);
    // The size is in canvas units: 270 x 4 = 1080 and 480 x 4 = 1920. Using the pixel size here
    // would cover a quarter of the width and height.
    EXPECT_FLOAT_EQ(bg->GetRectNode()->SizeDelta().x, 1080);
    EXPECT_FLOAT_EQ(bg->GetRectNode()->SizeDelta().y, 1920);
}

TEST_F(PopupFixture, APopupWithoutTransitionPartsShowsAndClosesAtOnce) {
    PopupBehaviour* popup = PopupHelper::Create("PlainPopup");
    Counts counts;
    counts.Follow(*popup);
    // With nothing to animate, one frame is enough. The event still comes after Create has
    // returned, so a listener added afterwards does not miss it.
    game.Step();
    EXPECT_EQ(counts.shown, 1);
    popup->Close();
    game.Step();
    EXPECT_EQ(counts.closed, 1);
    EXPECT_EQ(game.Find("PlainPopup"), nullptr);
}

TEST_F(PopupFixture, ConfirmReportsFalseOnceOnBackKeyAndTrueOnceOnYes) {
    std::vector<bool> answers;
    // Answers are kept in a list rather than in a single flag, so that a repeated report shows up
    // as an extra element.
    auto record = Callback<bool>::FromFunction([&](bool yes) { answers.push_back(yes); });
    auto* confirm = PopupHelper::CreateConfirm("TestConfirm", "Leave?", "Really?", record);
    ASSERT_NE(confirm, nullptr);
    game.RunFor(0.5);
    BackKey();
    // This one arrives during the close and must not report a second false.
    BackKey();
    SecondsUntilGone("TestConfirm");
    EXPECT_EQ(answers, std::vector<bool>{false});

    answers.clear();
    confirm = PopupHelper::CreateConfirm("TestConfirm", "Leave?", "Really?", record);
    game.RunFor(0.5);
    game.Tap(Px({-150, -150}));
    game.Tap(Px({-150, -150}));
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The tolerance is wider here because the second tap uses up frames of the close before the
    // measuring starts.
    EXPECT_NEAR(SecondsUntilGone("TestConfirm"), 0.2, 0.05);
}

TEST_F(PopupFixture, APopupDestroyedOutOfOrderLeavesTheStackItself) {
    PopupBehaviour* lower = PopupHelper::Create("TestPopup");
    PopupBehaviour* upper = PopupHelper::Create("TestPopup");
    game.RunFor(0.5);
    // Destroys the object without going through Close. The popup has to take itself out from under
    // the top one; simply popping the top would remove the wrong entry.
    Platform::SceneObject::Destroy(&lower->CacheObject());
    game.Step();
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1);
    EXPECT_EQ(PopupBehaviour::Top(), upper);
    EXPECT_TRUE(upper->InputEnabled());
    Counts counts;
    counts.Follow(*upper);
    BackKey();
    EXPECT_EQ(counts.closing, 1);
}

TEST_F(PopupFixture, NoRootOrUnknownTemplateMakesNothingAndSaysSo) {
    LogRecorder log;
    log.Record();
    EXPECT_EQ(PopupHelper::Create("NoSuchPopup"), nullptr);
    Platform::SceneObject::Destroy(game.Find("CanvasPopup"));
    // The root is gone after this frame, so the next Create fails for want of a root and not of a
    // template.
    game.Step();
    EXPECT_EQ(PopupHelper::Create("TestPopup"), nullptr);
    EXPECT_TRUE(log.Contains("no popup root"));
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

TEST_F(PopupFixture, SceneLoadDestroysOpenPopupsAndEmptiesTheStack) {
    PopupHelper::Create("TestPopup");
    PopupHelper::Create("TestPopup");
    game.LoadScene(0);
    game.Step();
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
    // Creating again must work after the load: the stack holds no pointers into the old scene, and
    // there is a popup root once more.
    EXPECT_NE(PopupHelper::Create("TestPopup"), nullptr);
}

}  // namespace
}  // namespace Testing
