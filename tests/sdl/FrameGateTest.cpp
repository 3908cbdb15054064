// The frame gate: a background thread passes an open gate at once, waits while it is closed
// (opening it lets the thread go), and a gate that stays closed still leaves the thread its
// share of the time, in slices, so its work is never held for good.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sdl/FrameGate.h"

namespace {

using Platform::Sdl::FrameGate;
using Platform::Sdl::HoldLimit;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Busy work of about `ms` milliseconds, as a row of drawing is.
void Work(double ms) {
    const auto start = Clock::now();
    while (MsSince(start) < ms) {
    }
}

TEST(FrameGate, AnOpenGateOrNoGateNeverHolds) {
    FrameGate gate;
    FrameGate::Passage open(&gate), none(nullptr);
    for (int i = 0; i < 1000; ++i) {
        open.Pass();
        none.Pass();
    }
    EXPECT_EQ(open.HeldMs(), 0);
    EXPECT_EQ(open.Overruns(), 0);
    FrameGate::Closed closed(gate);
    none.Pass();
    EXPECT_EQ(none.HeldMs(), 0);
}

TEST(FrameGate, AClosedGateHoldsTheThreadUntilItOpens) {
    FrameGate gate;
    gate.Close();
    // The grace is far longer than the test: only the opening lets the thread go.
    FrameGate::Passage passage(&gate, {0.25, 60000, 1});
    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate.Open();
    });
    const auto start = Clock::now();
    passage.Pass();
    const double waited = MsSince(start);
    opener.join();
    EXPECT_GE(waited, 45);
    EXPECT_GE(passage.HeldMs(), 45);
    EXPECT_EQ(passage.Overruns(), 0);
}

// Frames that leave no time between them: the gate never opens, and the thread still runs at
// least its share of the time after the grace.
TEST(FrameGate, AGateThatStaysClosedStillLeavesTheThreadItsShare) {
    FrameGate gate;
    FrameGate::Closed closed(gate);
    const HoldLimit limit{0.5, 20, 2};
    FrameGate::Passage passage(&gate, limit);
    const auto start = Clock::now();
    double worked = 0;
    while (worked < 100) {  // rows of 0.1 ms
        passage.Pass();
        Work(0.1);
        worked += 0.1;
    }
    const double elapsed = MsSince(start);
    EXPECT_GT(passage.Overruns(), 0);
    EXPECT_GT(passage.HeldMs(), limit.graceMs * 0.9);
    // Held no longer than its share allows, with room for a busy machine's late wake-ups.
    EXPECT_LT(passage.HeldMs(), (1 - limit.share) * elapsed + limit.graceMs + 100);
    EXPECT_LT(elapsed, 100 / limit.share + limit.graceMs + 300);
}

}  // namespace
