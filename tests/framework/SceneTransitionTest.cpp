// The scene cover: made once before the first scene and kept across loads, GoIn then the load
// then GoOut, interrupted animations, a covered screen when the scene index is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ESceneName.h"
#include "framework/SceneTransition.h"
#include "framework/SceneTransitionConfig.h"
#include "framework/SceneTransitionHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Screen.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

using PFramework::ESceneName;
using PFramework::SceneTransition;
using PFramework::SceneTransitionHelper;

// Takes the scene cover through growing over the screen, loading behind it and shrinking again,
// with calls also arriving at awkward moments. The fixture installs the startup hook before the
// first load, because that is when the cover is made, and the tests then share this one instance
// across loads. Height reads the mask, which goes from 0 when open to 2300 when covered, and so
// serves as the measure of progress. CoverWaiter watches the covered state from a routine at the
// end of each frame, which matters when the cover is told to open in the very callback that
// reports it closed.
class SceneTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(540, 960);
        // Only Idle and Ingame exist in this build; Home (3) is missing.
        Platform::SceneManager::Register(0, "Idle",
                                         [] { Platform::SceneObject::Create("IdleThing"); });
        Platform::SceneManager::Register(4, "Ingame",
                                         [] { Platform::SceneObject::Create("IngameThing"); });
        SceneTransitionHelper::InstallStartupHook();
        game.LoadScene(0);
        game.Step();
        cover = SceneTransitionHelper::Instance();
        ASSERT_NE(cover, nullptr);
    }
    float Height() const { return cover->mask->SizeDelta().y; }

    TestGame game;
    SceneTransition* cover = nullptr;
};

TEST_F(SceneTransitionTest, TheCoverIsMadeOnceBeforeTheFirstSceneHiddenAndSurvivesLoads) {
    EXPECT_FALSE(cover->canvas->Enabled());
    EXPECT_FLOAT_EQ(Height(), 0);
    // The width is already full while the cover is hidden, so covering is a matter of height.
    EXPECT_FLOAT_EQ(cover->mask->SizeDelta().x, 2300);
    EXPECT_FALSE(cover->IsOverrideScreen());
    SceneTransitionHelper::Load(ESceneName::Ingame);
    game.Step();
    EXPECT_NE(game.Find("IngameThing"), nullptr);
    EXPECT_EQ(game.Find("IdleThing"), nullptr);
    EXPECT_EQ(SceneTransitionHelper::Instance(), cover);
    SceneTransitionHelper::Reload();
    game.Step();
    EXPECT_EQ(SceneTransitionHelper::Instance(), cover);
    EXPECT_NE(game.Find("IngameThing"), nullptr);
    // The true includes inactive objects, so a second cover that is switched off would be counted
    // too.
    EXPECT_EQ(game.Engine().GetWorld().FindObjectsOfType<SceneTransition>(true).size(), 1u);
}

TEST_F(SceneTransitionTest, GoInCoversInHalfASecondThenCallsBackAndGoOutUncovers) {
    int called = 0;
    cover->GoIn([&] { ++called; });
    EXPECT_TRUE(cover->canvas->Enabled());
    EXPECT_TRUE(cover->IsGoingIn());
    // Half the time is not half the height: in-sine gives 1 - cos(45 degrees) = 0.29, about 674 of
    // 2300.
    game.RunFor(0.25);
    EXPECT_GT(Height(), 0);
    EXPECT_LT(Height(), 2300 * 0.5f);  // in-sine starts slowly
    EXPECT_FALSE(cover->IsOverrideScreen());
    EXPECT_EQ(called, 0);
    game.RunFor(0.25);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(cover->IsOverrideScreen());
    EXPECT_FLOAT_EQ(Height(), 2300);

    int out = 0;
    cover->GoOut([&] {
        ++out;
        EXPECT_TRUE(cover->canvas->Enabled());  // disabled just after the callback
    });
    // Called from outside the callback, GoOut ends the covered state at once, before the mask has
    // moved.
    EXPECT_FALSE(cover->IsOverrideScreen());
    EXPECT_FALSE(cover->IsGoingIn());
    game.RunFor(0.5);
    EXPECT_EQ(out, 1);
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_FALSE(cover->canvas->Enabled());
}

TEST_F(SceneTransitionTest, GoOutDuringGoInDropsItsCallbackAndShrinksFromWhereItWas) {
    int called = 0;
    cover->GoIn([&] { ++called; });
    game.RunFor(0.3);
    float partial = Height();
    ASSERT_GT(partial, 0);
    cover->GoOut(nullptr);
    game.Step();
    // The shrinking has to start from the partial height; starting from the full 2300 would make
    // the cover jump over the screen first.
    EXPECT_LE(Height(), partial);
    game.RunFor(1);
    // A callback from an interrupted GoIn must stay silent, or a load placed in it would start
    // behind an open screen.
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(cover->IsOverrideScreen());
    EXPECT_FLOAT_EQ(Height(), 0);
}

TEST_F(SceneTransitionTest, GoInWhileCoveredStillTakesTheEffectTime) {
    cover->GoIn(nullptr);
    game.RunFor(0.5);
    ASSERT_TRUE(cover->IsOverrideScreen());
    double start = Platform::Time::UnscaledTime();
    // Stays -1 if the callback does not come, which fails the comparison below.
    double at = -1;
    cover->GoIn([&] { at = Platform::Time::UnscaledTime(); });
    game.RunFor(0.6);
    // Answering at once because the screen is already covered would give 0 here; the whole effect
    // time has to pass, within a frame and a half.
    EXPECT_NEAR(at - start, PFramework::SceneTransitionConfig::EffectTime(), 1.5 / 60);
}

TEST_F(SceneTransitionTest, CoverThenLoadThenUncoverInOrder) {
    std::vector<std::string> order;
    cover->GoIn([&] {
        order.push_back("covered");
        SceneTransitionHelper::Load(ESceneName::Ingame);
    });
    game.RunFor(0.5);
    // This frame carries out the load that the callback asked for.
    game.Step();
    // Noted only if the new scene's object exists, so a load that did not happen leaves a gap in
    // the list.
    if (game.Find("IngameThing")) order.push_back("loaded");
    cover->GoOut([&] { order.push_back("uncovered"); });
    game.RunFor(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"covered", "loaded", "uncovered"}));
}

TEST_F(SceneTransitionTest, AMissingSceneIndexIsLoggedAndTheScreenStaysCovered) {
    LogRecorder log;
    log.Record();
    SceneTransitionHelper::GoInAndLoad(ESceneName::Home);
    game.RunFor(0.5);
    // Extra frames after the failed load, in which a cover that opened by mistake would show.
    game.Step(3);
    EXPECT_TRUE(log.Contains("no scene has build index 3"));
    EXPECT_TRUE(cover->IsOverrideScreen());
    EXPECT_TRUE(cover->canvas->Enabled());
    EXPECT_FLOAT_EQ(Height(), 2300);
    EXPECT_NE(game.Find("IdleThing"), nullptr);  // nothing was unloaded
}

TEST_F(SceneTransitionTest, ASecondSceneChangeWhileCoveringIsIgnored) {
    int loads = 0;
    int connection = game.Engine().Scenes().sceneLoaded.Connect(
        [&](Platform::Scene, Platform::LoadSceneMode) { ++loads; });
    SceneTransitionHelper::GoInAndLoad(ESceneName::Ingame);
    // 0.2 s is inside the 0.5 s cover, so the second request comes while the first is still under
    // way.
    game.RunFor(0.2);
    SceneTransitionHelper::GoInAndLoad(ESceneName::Ingame);
    // Long enough for a cover begun at 0.2 s to finish as well, so that a second load would be
    // counted.
    game.RunFor(0.5);
    game.Step();
    EXPECT_EQ(loads, 1);
    // The handler refers to a local variable and has to be removed before the test returns.
    game.Engine().Scenes().sceneLoaded.Disconnect(connection);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Waits, checking at the end of every frame, for the screen to be covered (as the home screen
// does before revealing itself).
class CoverWaiter : public Platform::Component {
public:
    // Stays false if the screen opens again before a frame's end, the one point at which the
    // routine looks.
    bool seen = false;

protected:
    void Start() override { StartRoutine(Wait()); }

private:
    Platform::Routine Wait() {
        while (!SceneTransitionHelper::Instance()->IsOverrideScreen())
            co_await Platform::EndOfFrame();
        seen = true;
    }
};

TEST_F(SceneTransitionTest, AGoOutInTheCoveredCallbackHoldsTheCoveredStateToTheFrameEnd) {
    auto& waiter = Platform::SceneObject::Create("Waiter").AddComponent<CoverWaiter>();
    // Lets Start run, so that the routine is already waiting when the cover begins.
    game.Step();
    int covered = 0;
    cover->GoIn([&] {
        ++covered;
        // Unlike a GoOut from outside, this one is held until the frame ends. If it opened at
        // once, the waiter would miss the covered state and go on waiting.
        cover->GoOut(nullptr);
        // Still covered for the rest of this frame.
        EXPECT_TRUE(cover->IsOverrideScreen());
    });
    // The loop after this adds frames if the summed frame times fall just short of 0.5 s, and
    // stops with the frame that ran the callback.
    game.RunFor(0.5);
    while (covered == 0) game.Step();
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(waiter.seen);
    EXPECT_FALSE(cover->IsOverrideScreen());  // opened at that frame's end
    float full = Height();
    game.RunFor(0.25);
    EXPECT_LT(Height(), full);
    game.RunFor(0.3);
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_FALSE(cover->canvas->Enabled());
}

TEST_F(SceneTransitionTest, AGoInAfterAHeldGoOutKeepsTheScreenCovered) {
    bool reentered = false;
    cover->GoIn([&] {
        cover->GoOut(nullptr);
        // The later call wins: it cancels the GoOut that is being held, so the screen does not
        // open in between.
        cover->GoIn([&] { reentered = true; });
    });
    // Two effects of 0.5 s fit into 1.2 s, the second at full length although the screen is
    // covered. The time left over would reveal a held GoOut that still ran.
    game.RunFor(1.2);
    EXPECT_TRUE(reentered);
    EXPECT_TRUE(cover->IsOverrideScreen());
    EXPECT_FLOAT_EQ(Height(), 2300);
}

}  // namespace
}  // namespace Testing
