// Timing of single tweens in simulated time: completion frames, loops and their overshoot,
// delays, zero durations, per-tween and global time scale, update kinds.
#include <cmath>
#include <vector>

#include "tests/tween/TweenTestSupport.h"

namespace Platform::TweenTests {
namespace {

// A tween of `duration` seconds stepped by `dt` must finish in frame `completionFrame`, counted
// from 1. That is the smallest n for which n * dt reaches the duration: 0.4 s at 0.13 s per frame
// gives 4, since three frames reach just 0.39 s.
struct CompletionCase {
    float duration;
    float dt;
    int completionFrame;
};

class CompletionFrame : public TweenTest, public ::testing::WithParamInterface<CompletionCase> {};

// The tween lands exactly on its end value, and OnComplete fires, in the frame whose time first
// reaches the duration: never one frame late because of float dust.
TEST_P(CompletionFrame, LandsOnEndValueInTheFrameThatReachesTheDuration) {
    const CompletionCase c = GetParam();
    float x = 0;
    int completedAt = 0, completions = 0;
    DOTween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, c.duration)
        ->SetEase(EEase::Linear)
        ->OnComplete([&] {
            // The frame number exposes a completion that comes early or late, the count one that
            // fires twice.
            completedAt = frame;
            ++completions;
        });
    // Runs up to the frame before the expected one and checks that the value is still short of the
    // end. For a case with frame 1 the body never runs, so the very first step has to complete the
    // tween.
    while (frame < c.completionFrame - 1) {
        Step(c.dt);
        ASSERT_LT(x, 10.0f) << "frame " << frame;
    }
    // The deciding frame. The comparison below is exact, so a step of 2.5 s on a 0.4 s tween has
    // to stop at the end value and not run past it.
    Step(c.dt);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(completedAt, c.completionFrame);
    // Further frames after the end must not fire OnComplete again, and the finished tween must
    // have left the active count.
    Steps(3, c.dt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0) << "auto-kill after completion";
}

// The rows mix steps that divide the duration, where the summed floats may fall a hair short of it
// (four times 0.1 for 0.4), steps that do not divide it (0.3 into 2.0), and a single step as long
// as the tween or longer.
INSTANTIATE_TEST_SUITE_P(
    Steps, CompletionFrame,
    ::testing::Values(CompletionCase{0.4f, kFrame, 24}, CompletionCase{0.4f, 1.0f / 30, 12},
                      CompletionCase{0.4f, 0.1f, 4}, CompletionCase{0.4f, 0.13f, 4},
                      CompletionCase{0.4f, 0.4f, 1}, CompletionCase{0.4f, 2.5f, 1},
                      CompletionCase{1.0f, kFrame, 60}, CompletionCase{0.25f, 0.07f, 4},
                      CompletionCase{2.0f, 0.3f, 7}));

TEST_F(TweenTest, MidwayValueFollowsTheEase) {
    float x = 0;
    DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);  // default OutQuad
    Steps(30, kFrame);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75; a linear ease would give 0.5.
    EXPECT_NEAR(x, 0.75f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdateEvenWithNoTime) {
    float x = 3;
    bool completed = false;
    DOTween::To([&] { return x; }, [&](float v) { x = v; }, 8.0f, 0.0f)->OnComplete([&] {
        completed = true;
    });
    EXPECT_EQ(x, 3.0f) << "nothing happens before the first update";
    // A step of no time is still an update. With a duration of 0 the end is already reached, so
    // the value and the callback both arrive in it.
    Step(0.0f);
    EXPECT_EQ(x, 8.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, DelayConsumesFrameTimeFirstAndTheRestGoesIntoTheTween) {
    float x = 0;
    Tweener* t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)
                     ->SetEase(EEase::Linear)
                     ->SetDelay(0.25f);
    // 0.2 s of the 0.25 s delay is used up, so the tween has neither read its start value nor
    // written anything.
    Steps(2, 0.1f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(t->IsInitialized());
    EXPECT_NEAR(t->ElapsedDelay(), 0.2f, 1e-6f);
    Step(0.1f);  // 0.05 s left over after the delay
    // 0.3 s in all less the 0.25 s delay leaves 0.05 s, a tenth of the 0.5 s duration. If the
    // delay swallowed the whole frame, x would still be 0.
    EXPECT_NEAR(x, 0.1f, 1e-5f);
    EXPECT_NEAR(t->Elapsed(), 0.05f, 1e-6f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsNotWhenTheTweenIsMade) {
    float x = 0;
    int starts = 0;
    DOTween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
        ->SetEase(EEase::Linear)
        ->SetDelay(0.5f)
        ->OnStart([&] { ++starts; });
    Steps(9, 0.05f);  // 0.45 s: still waiting
    x = 4;            // something else moved the value meanwhile
    EXPECT_EQ(starts, 0);
    Step(0.55f);  // 0.05 s of delay, then 0.5 s of tween
    EXPECT_EQ(starts, 1);
    // The start is read as 4, so half of the way is 4 + 0.5 * 6 = 7. A start taken when the tween
    // was made would be 0 and give 5.
    EXPECT_NEAR(x, 7.0f, 1e-5f) << "halfway from 4 to 10";
}

TEST_F(TweenTest, YoyoLoopReturnsExactlyToTheStart) {
    float x = 2;
    int steps = 0;
    bool completed = false;
    DOTween::To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 0.5f)
        ->SetEase(EEase::InOutSine)
        ->SetLoops(2, ELoopType::Yoyo)
        ->OnStepComplete([&] { ++steps; })
        ->OnComplete([&] { completed = true; });
    // 30 frames are 0.5 s, exactly the end of the first loop: the value rests on the far end and
    // one loop is reported.
    Steps(30, kFrame);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(steps, 1);
    Steps(29, kFrame);
    EXPECT_GT(x, 2.0f);
    EXPECT_FALSE(completed);
    // Frame 60 ends the second loop. OnStepComplete fires for the last loop too, next to
    // OnComplete, which is why the count is 2.
    Step(kFrame);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, LoopOvershootIsCarriedIntoTheNextLoop) {
    struct Case {
        ELoopType type;
        std::vector<float> expected;  // after each 0.3 s frame, duration 0.5, 3 loops, linear
    };
    // At the second frame 0.6 s have passed, 0.1 s into loop two, a fifth of it. Restart shows
    // 0.2, Yoyo runs back to 1 - 0.2 = 0.8, and Incremental builds on the first loop with 1 + 0.2
    // = 1.2. The fifth frame reaches the full 1.5 s.
    const Case cases[] = {
        {ELoopType::Restart, {0.6f, 0.2f, 0.8f, 0.4f, 1.0f}},
        {ELoopType::Yoyo, {0.6f, 0.8f, 0.2f, 0.4f, 1.0f}},
        {ELoopType::Incremental, {0.6f, 1.2f, 1.8f, 2.4f, 3.0f}},
    };
    for (const Case& c : cases) {
        // The tween of the previous case is not auto-killed, and its lambdas refer to that
        // iteration's `x`, which is gone. It has to be removed before the next Step.
        DOTween::Clear();
        float x = 0;
        // Auto-kill is off because `t` is still queried after the tween has completed.
        Tweener* t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)
                         ->SetEase(EEase::Linear)
                         ->SetLoops(3, c.type)
                         ->SetAutoKill(false);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Step(0.3f);
            EXPECT_NEAR(x, c.expected[i], 1e-5f)
                << "loop type " << static_cast<int>(c.type) << ", frame " << i + 1;
        }
        EXPECT_TRUE(t->IsComplete());
        EXPECT_EQ(t->CompletedLoops(), 3);
        // With `false` the duration is that of one loop; without it, all three count: 3 * 0.5 =
        // 1.5.
        EXPECT_FLOAT_EQ(t->Duration(false), 0.5f);
        EXPECT_FLOAT_EQ(t->Duration(), 1.5f);
    }
}

TEST_F(TweenTest, InfiniteLoopsCountLoopsAndReportTheLoopPercentage) {
    float x = 0;
    Tweener* t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.4f)
                     ->SetLoops(-1, ELoopType::Restart);
    Steps(100, 0.1f);  // 10 s: 25 loops exactly
    EXPECT_EQ(t->CompletedLoops(), 25);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_TRUE(std::isinf(t->Duration()));
    Step(0.1f);
    // 10.1 s is 0.1 s into the next loop, and 0.1 / 0.4 = 0.25. There is no finite total to divide
    // by, so both forms report the share of the current loop.
    EXPECT_NEAR(t->ElapsedPercentage(), 0.25f, 1e-4f);
    EXPECT_NEAR(t->ElapsedPercentage(false), 0.25f, 1e-4f);
    t->Complete();  // no end to jump to
    EXPECT_TRUE(t->IsActive());
}

TEST_F(TweenTest, ElapsedPercentageCoversAllLoops) {
    float x = 0;
    Tweener* t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)->SetLoops(4);
    Steps(6, 0.25f);
    // 1.5 s of 4 s over all loops, but half of the second loop when asked for the current one.
    EXPECT_FLOAT_EQ(t->ElapsedPercentage(), 1.5f / 4);
    EXPECT_FLOAT_EQ(t->ElapsedPercentage(false), 0.5f);
    EXPECT_FLOAT_EQ(t->Elapsed(), 1.5f);
    EXPECT_EQ(t->CompletedLoops(), 1);
}

// A popup shows in 0.4 s; closing plays the same tween backwards at double speed: 0.2 s.
TEST_F(TweenTest, PopupClosesBackwardsInHalfTheTimeAtTimeScaleTwo) {
    float scale = 0;
    int rewinds = 0, completes = 0;
    // Without auto-kill the tween outlives its completion, so the same object can be reversed and
    // then replayed.
    Tweener* show = DOTween::To([&] { return scale; }, [&](float v) { scale = v; }, 1.0f, 0.4f)
                        ->SetEase(EEase::OutBack)
                        ->SetAutoKill(false)
                        ->OnRewind([&] { ++rewinds; })
                        ->OnComplete([&] { ++completes; });
    Steps(24, kFrame);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(completes, 1);
    // Completed but kept: it no longer plays, yet it is still active and can be started again.
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_TRUE(show->IsActive());

    show->SetTimeScale(2);
    show->PlayBackwards();
    EXPECT_TRUE(show->IsBackwards());
    // At time scale 2 a frame counts double, so the 24 frames of the way in become 12 on the way
    // out. After 11 the start is not yet reached.
    Steps(11, kFrame);
    EXPECT_GT(scale, 0.0f);
    EXPECT_EQ(rewinds, 0);
    Step(kFrame);
    EXPECT_EQ(scale, 0.0f);
    // Arriving at the start going backwards fires OnRewind and not OnComplete, so `completes`
    // stays at 1.
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_EQ(completes, 1);

    // And it can show again.
    show->PlayForward();
    // The time scale of 2 is still set, so showing again takes 12 frames as well.
    Steps(12, kFrame);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, IndependentUpdateIgnoresTheGlobalTimeScale) {
    float scaled = 0, unscaled = 0;
    DOTween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
        ->SetEase(EEase::Linear);
    // Differs from the tween above in the `true` passed to SetUpdate, which detaches it from the
    // global time scale.
    DOTween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(EEase::Linear)
        ->SetUpdate(EUpdateType::Normal, true);
    timeScale = 0;  // the game is paused
    Steps(30, kFrame);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    timeScale = 0.5f;
    Steps(30, kFrame);
    // The paused half second added nothing and the second one counts half: 0.5 * 0.5 = 0.25. The
    // independent tween has had its full second by now.
    EXPECT_NEAR(scaled, 0.25f, 1e-5f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, EachUpdateKindAdvancesOnlyItsOwnTweens) {
    float normal = 0, late = 0, fixed = 0;
    // The inner lambdas capture the caller's variable through `v`, so they go on writing to it
    // after `make` has returned.
    auto make = [](float& v, EUpdateType type) {
        DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
            ->SetEase(EEase::Linear)
            ->SetUpdate(type);
    };
    make(normal, EUpdateType::Normal);
    make(late, EUpdateType::Late);
    make(fixed, EUpdateType::Fixed);
    // The kinds are stepped one after another with different totals (0.2, 0.5 and 0.3 s), so a
    // tween driven by the wrong kind would show a wrong value.
    Steps(10, 0.02f, EUpdateType::Fixed);
    EXPECT_EQ(normal, 0.0f);
    EXPECT_EQ(late, 0.0f);
    EXPECT_NEAR(fixed, 0.2f, 1e-5f);
    Steps(5, 0.1f, EUpdateType::Late);
    EXPECT_EQ(normal, 0.0f);
    EXPECT_NEAR(late, 0.5f, 1e-5f);
    Steps(3, 0.1f, EUpdateType::Normal);
    EXPECT_NEAR(normal, 0.3f, 1e-5f);
}

TEST_F(TweenTest, PerTweenTimeScaleSpeedsUpAndSlowsDown) {
    float fast = 0, slow = 0;
    DOTween::To([&] { return fast; }, [&](float v) { fast = v; }, 1.0f, 1.0f)
        ->SetEase(EEase::Linear)
        ->SetTimeScale(2);
    DOTween::To([&] { return slow; }, [&](float v) { slow = v; }, 1.0f, 1.0f)
        ->SetEase(EEase::Linear)
        ->SetTimeScale(0.5f);
    // In half a second the fast tween covers 1 s and is done, while the slow one covers 0.25 s.
    Steps(30, kFrame);
    EXPECT_EQ(fast, 1.0f);
    EXPECT_NEAR(slow, 0.25f, 1e-5f);
}

}  // namespace
}  // namespace Platform::TweenTests
