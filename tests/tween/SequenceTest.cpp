// Sequences: where appended, joined and inserted children and callbacks land in time, start
// values of chained children, loops of whole sequences, nesting and ownership of children.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/tween/TweenTestSupport.h"

namespace Platform::TweenTests {
namespace {

// Builds sequences from small tweens, advances a simulated clock in fixed steps and compares
// values and event times with a timeline worked out by hand. Child makes the usual building block:
// a linear tween on an entry of values that stamps started and completed with the fixture's time.
// FrameTimeReaching turns an ideal time into the frame that first shows it. The tweens refer to
// entries of values, so those entries must outlive them.
class SequenceTest : public TweenTest {
protected:
    // A linear 0 -> 1 child that records the simulated time of its start and completion.
    Tweener* Child(const std::string& name, float duration) {
        // Creates the entry at 0, the child's start value. The reference survives later insertions
        // because std::map does not move its elements, but clearing the map ends it.
        float& v = values[name];
        return DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration)
            ->SetEase(EEase::Linear)
            ->OnStart([this, name] { started[name] = time; })
            ->OnComplete([this, name] { completed[name] = time; });
    }
    // The simulated time of the first frame that reaches t.
    static double FrameTimeReaching(double t, double dt) { return std::ceil(t / dt - 1e-6) * dt; }

    std::map<std::string, float> values;
    // Times are stamped per name and overwritten on a repeat. A missing key means the event has
    // not happened, so test for that with count, since operator[] would insert a 0.
    std::map<std::string, double> started, completed, called;
};

// a [0, 0.5], b joins a [0, 0.3], d inserted at [0.1, 0.3], an interval [0.5, 0.7], c [0.7, 1.1],
// a callback at 0.9: each lands in the frame that first reaches its time, for several steps.
TEST_F(SequenceTest, AppendJoinInsertAndIntervalLandAtTheirTimes) {
    struct Event {
        std::string name;
        double start, end;
    };
    const std::vector<Event> events = {
        {"a", 0.0, 0.5}, {"b", 0.0, 0.3}, {"d", 0.1, 0.3}, {"c", 0.7, 1.1}};
    // Coarse steps make several events share a frame: at 0.25, d starts in the frame at 0.25 and
    // ends in the one at 0.5, though its ideal times are 0.1 and 0.3.
    for (float dt : {kFrame, 0.03f, 0.07f, 0.25f}) {
        // Drop the tweens before emptying values, whose entries their getters and setters refer
        // to.
        DOTween::Clear();
        values.clear();
        started.clear();
        completed.clear();
        called.clear();
        time = 0;
        // Ends the stepping loop below; its limit of 5 simulated seconds keeps a sequence that
        // never completes from hanging the test.
        bool sequenceDone = false;
        Sequence* s = DOTween::Sequence();
        s->Append(Child("a", 0.5f))
            ->Join(Child("b", 0.3f))
            ->Insert(0.1f, Child("d", 0.2f))
            ->AppendInterval(0.2f)
            ->Append(Child("c", 0.4f))
            ->InsertCallback(0.9f, [&] { called["cb"] = time; })
            ->OnComplete([&] { sequenceDone = true; });
        // Only a, the interval and c add length: 0.5 + 0.2 + 0.4. The joined b and the inserted d
        // end earlier and add none.
        EXPECT_FLOAT_EQ(s->Duration(), 1.1f);
        while (!sequenceDone && time < 5) Step(dt);
        for (const Event& e : events) {
            // A child at time 0 is first seen in the first frame, at dt, whereas FrameTimeReaching
            // would return 0 for it.
            double expectedStart = e.start == 0 ? dt : FrameTimeReaching(e.start, dt);
            EXPECT_NEAR(started[e.name], expectedStart, 1e-4) << e.name << " dt " << dt;
            EXPECT_NEAR(completed[e.name], FrameTimeReaching(e.end, dt), 1e-4)
                << e.name << " dt " << dt;
            EXPECT_EQ(values[e.name], 1.0f) << e.name;
        }
        EXPECT_NEAR(called["cb"], FrameTimeReaching(0.9, dt), 1e-4) << "dt " << dt;
        // The loop stopped in the frame that completed the sequence, so time is its completion
        // time.
        EXPECT_NEAR(time, FrameTimeReaching(1.1, dt), 1e-4);
    }
}

TEST_F(SequenceTest, ChildValuesAtAGivenTime) {
    Sequence* s = DOTween::Sequence();
    s->Append(Child("a", 0.5f))->AppendInterval(0.25f)->Append(Child("c", 0.5f));
    s->Prepend(Child("p", 0.25f));  // pushes everything else back by 0.25 s
    // The timeline is now p [0, 0.25], a [0.25, 0.75], a gap to 1.0, then c [1.0, 1.5].
    EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
    Steps(5, 0.1f);  // 0.5 s
    EXPECT_EQ(values["p"], 1.0f);
    EXPECT_NEAR(values["a"], 0.5f, 1e-5f);
    EXPECT_EQ(values["c"], 0.0f);
    Steps(7, 0.1f);  // 1.2 s
    EXPECT_EQ(values["a"], 1.0f);
    // c is 0.2 s into its 0.5 s.
    EXPECT_NEAR(values["c"], 0.4f, 1e-5f);
}

TEST_F(SequenceTest, ChainedChildOnTheSamePropertyStartsFromWhereThePreviousEnded) {
    float x = 0;
    Sequence* s = DOTween::Sequence();
    s->Append(DOTween::To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 0.5f)
                  ->SetEase(EEase::Linear))
        ->Append(DOTween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
                     ->SetEase(EEase::Linear));
    Steps(3, 0.25f);
    // At 0.75 s the second tween is halfway from 5 to 10. Had it taken its start value when it was
    // created, x would be 5 here.
    EXPECT_NEAR(x, 7.5f, 1e-5f);
    Step(0.25f);
    EXPECT_EQ(x, 10.0f);
}

TEST_F(SequenceTest, ChildDelayBecomesAGapAndPrependIntervalShiftsEverything) {
    Sequence* s = DOTween::Sequence();
    s->Append(Child("a", 0.5f)->SetDelay(0.3f))->PrependInterval(0.2f);
    // 0.2 prepended + 0.3 delay + 0.5 of tween, so a starts at 0.5 s.
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
    Steps(4, 0.1f);
    EXPECT_EQ(started.count("a"), 0u);
    Steps(2, 0.1f);
    EXPECT_NEAR(values["a"], 0.2f, 1e-5f);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenFromTheirStartValues) {
    int callbacks = 0, steps = 0;
    Sequence* s = DOTween::Sequence();
    s->Append(Child("a", 0.5f))
        ->AppendCallback([&] { ++callbacks; })
        ->Append(Child("b", 0.5f))
        ->SetLoops(3, ELoopType::Restart)
        ->OnStepComplete([&] { ++steps; });
    // A TweenRef can still be asked whether the tween is active after auto-kill, when the raw
    // pointer must not be used.
    TweenRef<Sequence> ref = s;
    Steps(5, 0.25f);  // 1.25 s: second loop, a at its middle, b back at its start
    EXPECT_NEAR(values["a"], 0.5f, 1e-5f);
    EXPECT_EQ(values["b"], 0.0f);
    // The callback sits at 0.5 s of each 1 s loop, so its second call is due at 1.5 s.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(steps, 1);
    Steps(7, 0.25f);
    EXPECT_FALSE(ref.IsActive()) << "auto-killed at the end of the last loop";
    EXPECT_EQ(values["a"], 1.0f);
    EXPECT_EQ(values["b"], 1.0f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(steps, 3);
}

TEST_F(SequenceTest, YoyoSequenceComesBackToTheStart) {
    float x = 0, y = 0;
    Sequence* s = DOTween::Sequence();
    s->Append(DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.3f))
        ->Append(DOTween::To([&] { return y; }, [&](float v) { y = v; }, 2.0f, 0.3f))
        ->SetLoops(2, ELoopType::Yoyo);
    TweenRef<Sequence> ref = s;
    Steps(36, kFrame);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    // Going back, the second child unwinds first: after 0.3 s y is at its start and x has not
    // moved yet.
    Steps(18, kFrame);  // back at the turn between the two children
    EXPECT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    Steps(18, kFrame);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(ref.IsActive());
}

TEST_F(SequenceTest, NestedSequenceWithLoopsPlaysInsideTheOuterTimeline) {
    Sequence* inner = DOTween::Sequence();
    inner->Append(Child("i", 0.25f))->SetLoops(2);
    Sequence* outer = DOTween::Sequence();
    outer->Append(Child("a", 0.5f))->Append(inner)->Append(Child("z", 0.5f));
    // The inner sequence counts with both its loops: 0.5 + 2 * 0.25 + 0.5.
    EXPECT_FLOAT_EQ(outer->Duration(), 1.5f);
    Steps(6, 0.125f);  // 0.75 s: the inner sequence is in its second loop, at its start
    EXPECT_EQ(values["a"], 1.0f);
    EXPECT_EQ(values["i"], 0.0f);
    Step(0.125f);
    EXPECT_NEAR(values["i"], 0.5f, 1e-5f);
    Steps(6, 0.125f);
    EXPECT_EQ(values["z"], 1.0f);
    EXPECT_NEAR(completed["i"], 1.0, 1e-6) << "the inner child completes at its last loop end";
}

TEST_F(SequenceTest, NestedTweensCannotBeControlledOnTheirOwn) {
    Tweener* child = Child("a", 1.0f);
    Sequence* s = DOTween::Sequence();
    s->Append(child);
    EXPECT_TRUE(child->IsNested());
    // These three calls must have no effect: the child stays active, and half of its 1 s later it
    // stands at 0.5, neither paused nor completed.
    child->Kill();
    child->Pause();
    child->Complete();
    EXPECT_TRUE(child->IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1) << "only the sequence is a top-level tween";
    Steps(2, 0.25f);
    EXPECT_NEAR(values["a"], 0.5f, 1e-5f);
    TweenRef<Tweener> ref = child;
    s->Kill();
    EXPECT_FALSE(ref.IsActive()) << "killing the sequence kills its children";
}

TEST_F(SequenceTest, AddingIsRefusedOnceStartedOrForATweenAlreadyNested) {
    Tweener* a = Child("a", 0.5f);
    Sequence* s1 = DOTween::Sequence();
    s1->Append(a);
    Sequence* s2 = DOTween::Sequence();
    s2->Append(a);  // already belongs to s1
    // The refused child adds no length, so s2 stays empty.
    EXPECT_FLOAT_EQ(s2->Duration(), 0.0f);
    // The first update starts s1; from then on its timeline is closed to new children.
    Step(0.1f);
    s1->Append(Child("late", 1.0f));
    EXPECT_FLOAT_EQ(s1->Duration(), 0.5f);
    s1->Append(s1);
    EXPECT_FLOAT_EQ(s1->Duration(), 0.5f);
}

TEST_F(SequenceTest, CallbacksOnlyAndEmptySequencesComplete) {
    int calls = 0;
    bool done = false;
    Sequence* s = DOTween::Sequence();
    s->AppendCallback([&] { ++calls; })->OnComplete([&] { done = true; });
    TweenRef<Sequence> ref = s;
    // A sequence of zero length runs its callback and completes within its first update.
    Step(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(ref.IsActive());

    bool emptyDone = false;
    DOTween::Sequence()->OnComplete([&] { emptyDone = true; });
    Step(kFrame);
    EXPECT_TRUE(emptyDone);
}

TEST_F(SequenceTest, DelayedCallFiresOnRealTimeByDefault) {
    int calls = 0, scaledCalls = 0;
    DOVirtual::DelayedCall(0.5f, [&] { ++calls; });
    // The last argument, false, ties this call to scaled time, so it stands still while timeScale
    // is 0.
    DOVirtual::DelayedCall(
        0.5f, [&] { ++scaledCalls; }, false);
    timeScale = 0;
    // The delay is 30 frames long, so 29 frames must not fire it and the next one must.
    Steps(29, kFrame);
    EXPECT_EQ(calls, 0);
    Step(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaledCalls, 0);
    timeScale = 1;
    Steps(30, kFrame);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, BackwardsPlayRestoresChildrenInReverseOrder) {
    float x = 0;
    Sequence* s = DOTween::Sequence();
    s->Append(DOTween::To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 0.5f))
        ->Append(DOTween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f))
        ->SetAutoKill(false);
    // Without auto-kill the finished sequence stays usable, which PlayBackwards and Restart below
    // depend on.
    Steps(4, 0.25f);
    EXPECT_EQ(x, 10.0f);
    bool rewound = false;
    s->OnRewind([&] { rewound = true; });
    s->PlayBackwards();
    Steps(2, 0.25f);
    // Both children write x, so order matters: the second one first returns x to 5, where it
    // began, and then the first takes it to 0.
    EXPECT_EQ(x, 5.0f);
    Steps(2, 0.25f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(rewound);
    s->Restart();
    Steps(4, 0.25f);
    EXPECT_EQ(x, 10.0f);
}

}  // namespace
}  // namespace Platform::TweenTests
