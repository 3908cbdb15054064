// Routines and timers in simulated and real time, and their owners' control over them.
#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {

// Runs coroutines on a component and checks in which frame they go on. The Host coroutines append
// to log as they pass each stage, some with Time::FrameCount(), so a test starts one with
// StartRoutine, steps the game by whole frames and reads the timing from the log. The fixture
// loads an empty scene first and then creates the host. Timers are checked on the same host with
// plain counters, and SelfStopper covers a routine that switches off its own object.
class Host : public Component {
public:
    std::vector<std::string> log;
    Routine Wait(float seconds) {
        log.push_back("begin");
        co_await WaitForSeconds(seconds);
        log.push_back("scaled " + std::to_string(Time::FrameCount()));
    }
    Routine Real(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("real " + std::to_string(Time::FrameCount()));
    }
    Routine Child() {
        log.push_back("child");
        co_await NextFrame();
        log.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent after child");
    }
    Routine Frames() {
        co_await NextFrame();
        log.push_back("next " + std::to_string(Time::FrameCount()));
        co_await EndOfFrame();
        log.push_back("end " + std::to_string(Time::FrameCount()));
    }
    Routine Until(bool* flag) {
        // The predicate keeps the pointer, so the caller's flag must live as long as the routine
        // waits.
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("until");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
        host = &SceneObject::Create("host").AddComponent<Host>();
    }
    Testing::TestGame game;
    Host* host = nullptr;
};

TEST_F(Routines, ScaledWaitsFollowTimeScaleAndRealtimeWaitsDoNot) {
    // At half speed one scaled second takes two real ones: the realtime wait ends at frame 60, the
    // scaled one at frame 120.
    Time::SetTimeScale(0.5f);
    host->StartRoutine(host->Wait(1.0f));
    host->StartRoutine(host->Real(1.0f));
    // StartRoutine runs the body up to its first co_await at once, so "begin" is there before any
    // step.
    EXPECT_EQ(host->log, std::vector<std::string>{"begin"});
    game.Step(60);
    EXPECT_EQ(host->log.back(), "real 60");
    game.Step(60);
    EXPECT_EQ(host->log.back(), "scaled 120");
}

TEST_F(Routines, AwaitedChildRunsToItsEndBeforeTheParentGoesOn) {
    host->StartRoutine(host->Parent());
    EXPECT_EQ(host->log, std::vector<std::string>{"child"});
    game.Step();
    // The parent goes on in the same step in which the child ends, without waiting another frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"child", "child done", "parent after child"}));
}

TEST_F(Routines, NextFrameAndEndOfFrame) {
    host->StartRoutine(host->Frames());
    game.Step();
    // EndOfFrame resumes later in the frame that NextFrame resumed in, so both stages read frame
    // 1.
    EXPECT_EQ(host->log, (std::vector<std::string>{"next 1", "end 1"}));
}

TEST_F(Routines, PredicateWaits) {
    bool flag = false;
    host->StartRoutine(host->Until(&flag));
    game.Step(3);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    game.Step();
    EXPECT_EQ(host->log, std::vector<std::string>{"until"});
}

TEST_F(Routines, StopOnDeactivationDestructionAndRequest) {
    int id = host->StartRoutine(host->Forever());
    game.Step(2);
    // One tick per step: starting the routine only takes it to its first NextFrame, which logs
    // nothing.
    EXPECT_EQ(host->log.size(), 2u);
    host->StopRoutine(id);
    game.Step(2);
    EXPECT_EQ(host->log.size(), 2u);

    host->StartRoutine(host->Forever());
    host->GetObject().SetActive(false);
    game.Step(2);
    EXPECT_EQ(host->log.size(), 2u);
    host->GetObject().SetActive(true);
    EXPECT_NE(host->StartRoutine(host->Forever()), 0);
    SceneObject::Destroy(&host->GetObject());
    game.Step(3);
    // Neither the stopped routines nor the one still waiting when its object was destroyed may
    // stay in the scheduler.
    EXPECT_EQ(game.Engine().GetScheduler().RoutineCount(), 0u);
}

TEST_F(Routines, TimersFireOnScaledTimeAndCancel) {
    int once = 0, repeats = 0;
    host->Invoke([&] { ++once; }, 0.5f, "once");
    host->InvokeRepeating([&] { ++repeats; }, 0.25f, 0.25f, "repeat");
    EXPECT_TRUE(host->IsInvoking("once"));
    // The repeat fires at 0.25 and 0.5 s, so twice; the single call fires at 0.5 s and its name
    // then no longer counts as invoking.
    game.RunFor(0.5);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 2);
    EXPECT_FALSE(host->IsInvoking("once"));
    host->CancelInvoke("repeat");
    game.RunFor(1.0);
    EXPECT_EQ(repeats, 2);

    // With no delay the timer is due at once, but its object is switched off before a frame runs,
    // so repeats stays at 2.
    host->InvokeRepeating([&] { ++repeats; }, 0, 0.1f);
    host->GetObject().SetActive(false);  // timers stop with their object
    game.RunFor(1.0);
    EXPECT_EQ(repeats, 2);
}

class SelfStopper : public Component {
public:
    int runs = 0;
    // runs shows how far the body gets: 1 at the start, 2 because the code after SetActive(false)
    // still runs up to the next co_await, and never 3, as that wait does not resume.
    Routine Run() {
        ++runs;
        co_await NextFrame();
        GetObject().SetActive(false);  // stops this very routine while it runs
        ++runs;
        co_await NextFrame();
        ++runs;
    }
};

TEST_F(Routines, ARoutineMayStopItselfWhileRunning) {
    auto& s = SceneObject::Create("s").AddComponent<SelfStopper>();
    s.StartRoutine(s.Run());
    game.Step(3);
    EXPECT_EQ(s.runs, 2);
    EXPECT_EQ(game.Engine().GetScheduler().RoutineCount(), 0u);
}

}  // namespace
