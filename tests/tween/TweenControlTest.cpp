// Controlling tweens: play state, jumps, kills (by target, id, from callbacks), auto-kill,
// callbacks and their order, handles that survive pooling, and life links.
#include <memory>
#include <string>
#include <vector>

#include "tests/tween/TweenTestSupport.h"

namespace Platform::TweenTests {
namespace {

// Linear tweens over local floats are run in 0.1 s frames, and the checks then read the floats,
// the callback counts or logs, and the TweenRef handles. Control calls are made between frames or
// from inside callbacks, so both an idle manager and one in the middle of an update are covered.
// The fixture clears the engine before and after a test. The setters hold references to locals of
// the test body, so no frame may be stepped once that body has returned.
class ControlTest : public TweenTest {};

TEST_F(ControlTest, PauseStopsTimeAndPlayResumesWithOnPlay) {
    float x = 0;
    std::vector<std::string> log;
    // OnPlay is expected again when a paused tween resumes, not just on the first frame, which is
    // why the log ends with a second "play".
    Tweener* t = Linear(x, 1, 1)->OnPlay([&] { log.push_back("play"); })->OnPause([&] {
        log.push_back("pause");
    });
    Steps(3, 0.1f);
    t->Pause();
    // These five frames must add nothing: 0.3 s ran before the pause and 0.2 s run after it,
    // giving 0.5.
    Steps(5, 0.1f);
    EXPECT_NEAR(x, 0.3f, 1e-5f);
    EXPECT_FALSE(t->IsPlaying());
    t->TogglePause();
    Steps(2, 0.1f);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    EXPECT_EQ(log, (std::vector<std::string>{"play", "pause", "play"}));
}

TEST_F(ControlTest, CallbacksFireInOrderOnce) {
    float x = 0;
    std::vector<std::string> log;
    Linear(x, 1, 0.2f)
        ->SetLoops(2)
        ->OnStart([&] { log.push_back("start"); })
        ->OnPlay([&] { log.push_back("play"); })
        ->OnUpdate([&] { log.push_back("update"); })
        ->OnStepComplete([&] { log.push_back("step"); })
        ->OnComplete([&] { log.push_back("complete"); })
        ->OnKill([&] { log.push_back("kill"); });
    // Two loops of 0.2 s take four frames. Every frame logs an update, and frames 2 and 4 also end
    // a loop, so "step" follows their update. The last frame then adds "complete" and, through
    // auto-kill, "kill".
    Steps(4, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "play", "update", "update", "step", "update",
                                             "update", "step", "complete", "kill"}));
}

TEST_F(ControlTest, CompleteAndKillWithCompleteJumpToTheEnd) {
    float a = 0, b = 0;
    int aDone = 0, bDone = 0, bKilled = 0;
    Tweener* ta = Linear(a, 4, 1)->OnComplete([&] { ++aDone; });
    TweenRef<Tweener> ra = ta;
    // Auto-kill is off here so that the end of this tween can come only from the explicit Kill
    // below.
    Tweener* tb = Linear(b, 6, 1)->SetAutoKill(false)->OnComplete([&] { ++bDone; })->OnKill([&] {
        ++bKilled;
    });
    Step(0.1f);
    ta->Complete();
    EXPECT_EQ(a, 4.0f);
    EXPECT_EQ(aDone, 1);
    EXPECT_FALSE(ra.IsActive()) << "auto-kill applies to Complete too";
    // Kill(true) completes before killing: the value jumps from 0.6 to 6 and OnComplete fires,
    // then OnKill, once each.
    tb->Kill(true);
    EXPECT_EQ(b, 6.0f);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(bKilled, 1);
}

TEST_F(ControlTest, GotoJumpsAndPlaysOrPauses) {
    float x = 0;
    Tweener* t = Linear(x, 1, 1)->SetLoops(2, ELoopType::Yoyo)->SetAutoKill(false);
    // The position counts across loops: 1.25 s is 0.25 s into the yoyo's way back, so the value is
    // 1 - 0.25 = 0.75. Without a second argument the tween is left paused there.
    t->Goto(1.25f);
    EXPECT_NEAR(x, 0.75f, 1e-5f);
    EXPECT_FALSE(t->IsPlaying());
    Steps(2, 0.1f);
    EXPECT_NEAR(x, 0.75f, 1e-5f);
    // Passing true keeps it playing from the new position, so two frames take 0.5 to 0.7.
    t->Goto(0.5f, true);
    Steps(2, 0.1f);
    EXPECT_NEAR(x, 0.7f, 1e-5f);
}

TEST_F(ControlTest, RewindReturnsToTheStartPausedAndFiresOnRewind) {
    float x = 2;
    int rewinds = 0;
    Tweener* t = Linear(x, 5, 1)->OnRewind([&] { ++rewinds; });
    Steps(5, 0.1f);
    // The value goes back to the 2 read when the tween started, not to 0, and the tween stays
    // paused until Play.
    t->Rewind();
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(t->IsPlaying());
    t->Rewind();
    EXPECT_EQ(rewinds, 1) << "already at the start";
    t->Play();
    // Half of the way from 2 to 5 is 3.5, so the replay covers the same range as the first run.
    Steps(5, 0.1f);
    EXPECT_NEAR(x, 3.5f, 1e-5f);
}

TEST_F(ControlTest, AutoKillOffKeepsACompletedTweenForRestart) {
    float x = 0;
    int completes = 0;
    Tweener* t =
        Linear(x, 1, 0.5f)->SetDelay(0.2f)->SetAutoKill(false)->OnComplete([&] { ++completes; });
    TweenRef<Tweener> ref = t;
    // Seven frames are the 0.2 s delay plus the 0.5 s duration.
    Steps(7, 0.1f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(ref.IsActive());
    EXPECT_TRUE(t->IsComplete());

    t->Restart();  // with the delay: the value waits at the start
    EXPECT_EQ(x, 0.0f);
    Steps(2, 0.1f);
    EXPECT_EQ(x, 0.0f);
    Steps(5, 0.1f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completes, 2);

    t->Restart(false);  // without the delay
    // With the delay skipped, 0.3 s of 0.5 s gives 0.6; had it been waited out, only 0.1 s would
    // count and x would be 0.2.
    Steps(3, 0.1f);
    EXPECT_NEAR(x, 0.6f, 1e-5f);
}

TEST_F(ControlTest, PlayBackwardsFromTheMiddleAndForwardAgain) {
    float x = 0;
    Tweener* t = Linear(x, 1, 1)->SetAutoKill(false);
    Steps(6, 0.1f);
    t->PlayBackwards();
    Steps(2, 0.1f);
    EXPECT_NEAR(x, 0.4f, 1e-5f);
    t->PlayForward();
    Steps(2, 0.1f);
    EXPECT_NEAR(x, 0.6f, 1e-5f);
    t->SmoothRewind();
    // The tween stands at 0.6 s, so ten frames are more than the way back needs at normal speed;
    // it must stop at the start and not run on.
    Steps(10, 0.1f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
}

TEST_F(ControlTest, KillByTargetAndIdLeavesOthersRunning) {
    int nodeA = 0, nodeB = 0;
    float a1 = 0, a2 = 0, b = 0, named = 0;
    int killed = 0;
    Linear(a1, 1, 1)->SetTarget(&nodeA)->OnKill([&] { ++killed; });
    Linear(a2, 1, 1)->SetTarget(&nodeA)->OnKill([&] { ++killed; });
    Linear(b, 1, 1)->SetTarget(&nodeB);
    Linear(named, 1, 1)->SetId("popup");
    Step(0.1f);
    EXPECT_TRUE(DOTween::IsTweening(&nodeA));
    // The result is the number of tweens killed. Without the complete flag they keep the value
    // they had, so a1 is still 0.1 after the next frame.
    EXPECT_EQ(DOTween::Kill(&nodeA), 2);
    EXPECT_EQ(killed, 2);
    EXPECT_FALSE(DOTween::IsTweening(&nodeA));
    EXPECT_TRUE(DOTween::IsTweening(&nodeB));
    EXPECT_EQ(DOTween::Kill("popup", true), 1);
    EXPECT_EQ(named, 1.0f);
    Step(0.1f);
    EXPECT_NEAR(a1, 0.1f, 1e-5f);
    EXPECT_NEAR(b, 0.2f, 1e-5f);
    EXPECT_EQ(DOTween::Pause(&nodeB), 1);
    // The second argument restricts the question to playing tweens: a paused one is found with
    // false and not with true.
    EXPECT_FALSE(DOTween::IsTweening(&nodeB, true));
    EXPECT_TRUE(DOTween::IsTweening(&nodeB, false));
    // Only the paused tween on nodeB is left by now, and being paused does not spare it.
    EXPECT_EQ(DOTween::KillAll(), 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(ControlTest, TweenKilledFromItsOwnCallbackStopsAtOnce) {
    float x = 0, other = 0;
    int updates = 0, completes = 0;
    // Declared first because the callback captures the variable by reference; it is assigned
    // before the first frame can run the callback.
    Tweener* self = nullptr;
    self = Linear(x, 1, 1)
               ->OnUpdate([&] {
                   if (++updates == 3) self->Kill();
               })
               ->OnComplete([&] { ++completes; });
    Linear(other, 1, 1);
    Steps(10, 0.1f);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(x, 0.3f, 1e-5f);
    EXPECT_EQ(other, 1.0f) << "the rest of the update went on";
}

TEST_F(ControlTest, CallbackKillingAnotherTweenMidUpdateIsSafe) {
    float a = 0, b = 0;
    Tweener* tb = nullptr;
    // This tween is made first and so steps first. In frame 2 it completes and kills tb before
    // tb's turn, leaving b at its frame 1 value of 0.1; made in the other order, b would reach
    // 0.2.
    Linear(a, 1, 0.2f)->OnComplete([&] { tb->Kill(); });
    tb = Linear(b, 1, 1);
    TweenRef<Tweener> rb = tb;
    Steps(2, 0.1f);
    EXPECT_FALSE(rb.IsActive());
    EXPECT_NEAR(b, 0.1f, 1e-5f) << "killed before its update in the second frame";
    Steps(2, 0.1f);
    EXPECT_NEAR(b, 0.1f, 1e-5f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(ControlTest, TweenMadeInACallbackStartsOnTheNextUpdate) {
    float a = 0, b = 0;
    // The new tween is counted as active at once but is not stepped in the update that made it, so
    // b stays 0 until the following frame.
    Linear(a, 1, 0.2f)->OnComplete([&] { Linear(b, 1, 1); });
    Steps(2, 0.1f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    Step(0.1f);
    EXPECT_NEAR(b, 0.1f, 1e-5f);
}

TEST_F(ControlTest, KillAllFromACallbackAndClearFromACallbackAreSafe) {
    float a = 0, b = 0;
    // The callback belongs to one of the tweens being killed, and the update that called it is
    // still going through the list.
    Linear(a, 1, 0.1f)->OnComplete([] { DOTween::KillAll(); });
    Linear(b, 1, 1);
    Step(0.1f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    // Clear goes further than KillAll, since it also frees the pooled objects, including the one
    // whose callback is running.
    Linear(a, 1, 0.1f)->OnComplete([] { DOTween::Clear(); });
    Linear(b, 1, 1);
    Step(0.1f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(ControlTest, RefReadsDeadAfterThePooledObjectIsReused) {
    float x = 0;
    Tweener* first = Linear(x, 1, 1);
    TweenRef<Tweener> oldRef = first;
    first->Kill();
    Step(0.1f);  // the killed object returns to the pool
    Tweener* second = Linear(x, 2, 1);
    TweenRef<Tweener> newRef = second;
    // Both raw pointers are equal, so a pointer alone cannot tell the old tween from the new one;
    // the handle can, and a Kill through the old handle must not touch the new tween.
    EXPECT_EQ(first, second) << "the pool hands the same object out again";
    EXPECT_FALSE(oldRef.IsActive());
    EXPECT_EQ(oldRef.Get(), nullptr);
    oldRef.Kill();  // harmless
    EXPECT_TRUE(newRef.IsActive());
    TweenRef<Tween> asBase = newRef;
    EXPECT_TRUE(asBase.IsActive());
    // From here first and second point to freed objects, so only the handles may be used.
    DOTween::Clear();
    EXPECT_FALSE(newRef.IsActive()) << "Clear frees the pool";
    EXPECT_FALSE(asBase.IsActive());
}

TEST_F(ControlTest, ExpiredLinkKillsSilentlyBeforeTheNextUpdate) {
    auto life = std::make_shared<int>(0);
    float x = 0;
    int calls = 0;
    Tweener* t = Linear(x, 1, 1)
                     ->SetLink(std::weak_ptr<const void>(life))
                     ->OnUpdate([&] { ++calls; })
                     ->OnComplete([&] { ++calls; })
                     ->OnKill([&] { ++calls; });
    TweenRef<Tweener> ref = t;
    Step(0.1f);
    EXPECT_EQ(calls, 1);
    life.reset();
    // Twenty frames go well past the 1 s duration, so a missed kill would show as further updates
    // or a completion. The count stays 1 because OnKill is not called either.
    Steps(20, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(x, 0.1f, 1e-5f);
    EXPECT_FALSE(ref.IsActive());
}

TEST_F(ControlTest, LinkExpiredBeforeStartNeverReadsTheValue) {
    auto life = std::make_shared<int>(0);
    int reads = 0;
    // The getter counts its calls, so zero reads proves that the start value is fetched neither on
    // creation nor once the 0.5 s delay has passed.
    DOTween::To([&] { return static_cast<float>(++reads); }, [](float) {}, 1.0f, 1.0f)
        ->SetDelay(0.5f)
        ->SetLink(std::weak_ptr<const void>(life));
    life.reset();
    Steps(10, 0.1f);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(ControlTest, DefaultEaseAndAutoKillAreSettable) {
    DOTween::SetDefaultEase(EEase::Linear);
    DOTween::SetDefaultAutoKill(false);
    float x = 0;
    // Neither the ease nor auto-kill is set on the tween itself, so both come from the defaults,
    // which have to be set before it is made.
    Tweener* t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    Steps(5, 0.1f);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    Steps(5, 0.1f);
    EXPECT_TRUE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
}

}  // namespace
}  // namespace Platform::TweenTests
