// Single and additive loads, what survives them, background loads and notification order.
#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestGame.h"

using namespace Platform;
using Testing::Journal;
using Testing::Recorder;

namespace {

// Checks scene changes by which objects are left and by the order of journal entries. The fixture
// clears the shared journal and registers three scenes, each building one object whose Recorder
// carries the object's name as its tag; tests load them through the test game or the SceneManager,
// step frames and look objects up by name. Two tests outside the fixture check that a keyed
// start-up or phase hook is taken once, and when its key becomes free again.
class Scenes : public ::testing::Test {
protected:
    // The journal lives as long as the process, so entries of earlier tests are dropped here. No
    // scene is loaded yet, because the start-up hook test has to add its hook before the first
    // load.
    void SetUp() override {
        Journal().clear();
        SceneManager::Register(
            0, "First", [] { SceneObject::Create("first").AddComponent<Recorder>("first"); });
        SceneManager::Register(
            1, "Second", [] { SceneObject::Create("second").AddComponent<Recorder>("second"); });
        SceneManager::Register(
            2, "Extra", [] { SceneObject::Create("extra").AddComponent<Recorder>("extra"); });
    }
    SceneManager& scenes() { return game.Engine().Scenes(); }
    Testing::TestGame game;
};

TEST_F(Scenes, SingleLoadReplacesEverythingButPersistentObjects) {
    game.LoadScene(0);
    auto& keeper = SceneObject::Create("keeper");
    game.Engine().GetWorld().DontDestroyOnLoad(keeper);
    scenes().LoadScene(1);
    EXPECT_NE(game.Find("first"), nullptr);  // loads wait for the end of the frame
    game.Step();
    EXPECT_EQ(game.Find("first"), nullptr);
    EXPECT_NE(game.Find("second"), nullptr);
    EXPECT_NE(game.Find("keeper"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene().name, "Second");
    // The surviving keeper does not keep its old scene in the list: only Second counts as loaded.
    EXPECT_EQ(scenes().LoadedScenes().size(), 1u);
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsObjects) {
    game.LoadScene(0);
    scenes().LoadScene(2, LoadSceneMode::Additive);
    game.Step();
    EXPECT_NE(game.Find("first"), nullptr);
    EXPECT_NE(game.Find("extra"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene().buildIndex, 0);
    // The argument is the build index that Extra was registered under.
    auto op = scenes().UnloadSceneAsync(2);
    game.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(game.Find("extra"), nullptr);
    EXPECT_NE(game.Find("first"), nullptr);
}

TEST_F(Scenes, NotificationsComeAfterWakingAndBeforeTheFirstFrame) {
    game.LoadScene(0);
    game.Step();
    scenes().activeSceneChanged.Connect(
        [](Scene from, Scene to) { Journal().push_back("active " + from.name + ">" + to.name); });
    scenes().sceneLoaded.Connect(
        [](Scene s, LoadSceneMode) { Journal().push_back("loaded " + s.name); });
    // Drops the entries of First's own start, so the comparison below sees only what the change to
    // Second writes.
    Journal().clear();
    scenes().LoadScene(1);
    game.Step();
    // The old scene is torn down before the new one wakes. There is no second.Start yet, because
    // the load happens at the end of the step and Second's first frame is still to come.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first.OnDisable", "first.OnDestroy",
                                                   "second.Awake", "second.OnEnable",
                                                   "active First>Second", "loaded Second"}));
    game.Step();
    EXPECT_EQ(Journal().back(), "second.LateUpdate");
}

TEST_F(Scenes, BackgroundLoadCompletesLaterAndCanWaitForActivation) {
    game.LoadScene(0);
    auto op = scenes().LoadSceneAsync(1, LoadSceneMode::Additive);
    // Set before any step runs, so that the load is held before it can activate.
    op->SetAllowSceneActivation(false);
    int completions = 0;
    op->completed.Connect([&] { ++completions; });
    game.Step(5);
    EXPECT_FALSE(op->IsDone());
    // A held load stays at 0.9, and none of its objects exist until activation is allowed.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(game.Find("second"), nullptr);
    op->SetAllowSceneActivation(true);
    game.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_NE(game.Find("second"), nullptr);
}

TEST_F(Scenes, UnknownScenesAreLoggedAndIgnored) {
    game.LoadScene(0);
    scenes().LoadScene(42);
    scenes().LoadScene("Nowhere");
    game.Step();
    EXPECT_EQ(scenes().GetActiveScene().name, "First");
    // An unknown index still gives an operation, one that is already done, so code that waits for
    // it does not hang.
    EXPECT_TRUE(scenes().LoadSceneAsync(42)->IsDone());
}

TEST_F(Scenes, StartupHooksRunBeforeTheFirstScene) {
    // This hook stays after the test, so later games in the same process write "hook" too; a test
    // that compares the whole journal has to clear it after its first load.
    Engine::AddStartupHook([] { Journal().push_back("hook"); });
    game.LoadScene(0);
    // Stops the test here if entries are lacking, as the next lines index the journal.
    ASSERT_GE(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0], "hook");
    EXPECT_EQ(Journal()[1], "first.Awake");
}

}  // namespace

// A game's own start-up hook is added once per key and goes with the game's process state; a
// plain hook stays for the process.
TEST(StartupHooks, AKeyedHookRunsOnceAndGoesWithTheProcessState) {
    // The hook is keyed by this address; being static, no other object can take the address over
    // while the process runs.
    static const int key = 0;
    static int plain = 0, keyed = 0;  // the plain hook outlives this test
    Engine::AddStartupHook([] { ++plain; });
    EXPECT_TRUE(Engine::AddStartupHookOnce(&key, [] { ++keyed; }));
    // The odd amount would show up in keyed if the refused hook were kept and run.
    EXPECT_FALSE(Engine::AddStartupHookOnce(&key, [] { keyed += 100; }));
    SceneManager::Register(0, "Empty", [] {});
    {
        Testing::TestGame game;
        game.LoadScene(0);
        EXPECT_EQ(plain, 1);
        EXPECT_EQ(keyed, 1);
    }
    Testing::TestGame next;  // the first game's end put the process state back
    next.LoadScene(0);
    // The plain hook runs again for the second game, while the keyed one went with the first, so
    // keyed stays at 1 and the key is accepted anew.
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(keyed, 1);
    EXPECT_TRUE(Engine::AddStartupHookOnce(&key, [] {}));
}

// A process-wide service attaches itself once to whichever engine runs, and afresh to the next.
TEST(PhaseHooks, AKeyedHookIsAddedOncePerEngine) {
    static const int key = 0;
    int calls = 0;
    {
        Testing::TestGame game;
        SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
        EXPECT_TRUE(game.Engine().AddPhaseHookOnce(&key, EFramePhase::EndOfFrame,
                                                   [&](float, float) { ++calls; }));
        // Were this second hook taken, two steps would give 4 calls instead of 2.
        EXPECT_FALSE(game.Engine().AddPhaseHookOnce(&key, EFramePhase::EndOfFrame,
                                                    [&](float, float) { ++calls; }));
        game.Step(2);
        EXPECT_EQ(calls, 2);
    }
    // The key is held per engine, so a new engine takes it again.
    Testing::TestGame next;
    EXPECT_TRUE(next.Engine().AddPhaseHookOnce(&key, EFramePhase::EndOfFrame, [](float, float) {}));
}
