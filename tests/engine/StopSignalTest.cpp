// SIGTERM and SIGINT end the game promptly: the engine sees the request within the frame it
// arrives in, a slow frame's catching-up stops at once, and a run that does not end in time (or
// a second signal) exits the process.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StopSignal.h"
#include "platform/engine/Time.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {

// Counts fixed steps and sends itself SIGTERM on the third.
class SignalsOnThirdStep : public Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override {
        if (++steps == 3) ::raise(SIGTERM);
    }
};

TEST(StopSignal, EndsTheLoopWithinTheFrameEvenWhileItCatchesUp) {
    Testing::TestGame game;
    SceneManager::Register(0, "Empty", [] {});
    game.LoadScene(0);
    StopSignal::Reset();
    StopSignal::Install(30);
    auto& counter = SceneObject::Create("counter").AddComponent<SignalsOnThirdStep>();
    game.Step();  // starts it
    counter.steps = 0;
    // A slow frame: a whole second of fixed steps to catch up on.
    game.Engine().Tick(1.0f);
    ::alarm(0);
    EXPECT_EQ(counter.steps, 3);
    EXPECT_TRUE(game.Engine().QuitRequested());
    StopSignal::Reset();
    EXPECT_FALSE(game.Engine().QuitRequested());
}

TEST(StopSignalDeathTest, AStuckRunOrASecondSignalExitsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Stuck after the signal: the grace time runs out.
    EXPECT_EXIT(
        {
            StopSignal::Install(1);
            ::raise(SIGTERM);
            for (;;) ::pause();
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "did not end in time");
    // A second signal does not wait for the grace time.
    EXPECT_EXIT(
        {
            StopSignal::Install(60);
            ::raise(SIGINT);
            ::raise(SIGINT);
            for (;;) ::pause();
        },
        ::testing::ExitedWithCode(128 + SIGINT), "second stop signal");
}

}  // namespace
