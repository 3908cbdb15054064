// Component singletons and singleton assets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/AudioManager.h"
#include "framework/SceneSingleton.h"
#include "framework/Singleton.h"
#include "framework/SingletonAsset.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace PFramework {
// Checks how component singletons and a JSON-backed singleton asset are created, found again,
// duplicated and reported missing. The fixture registers two scenes that each hold one
// GameManager, starts recording the log and loads scene 0, so a test begins with "gm" present and
// no AdsManager. Tests then add objects or change scene, step the game and look at instances,
// object names and log lines.
class PConfig : public SingletonAsset<PConfig> {
public:
    // Static and not set back to zero here: another test that loads PConfig in the same process
    // would have to count from a starting value.
    static inline int loads = 0;
    int value = 0;
    bool Deserialize(const nlohmann::json& j) override {
        ++loads;
        // at throws when the key is missing, and by then the load has already been counted.
        value = j.at("value").get<int>();
        return true;
    }
};
}  // namespace PFramework

namespace Game {
class GameManager : public PFramework::Singleton<GameManager> {};
class AdsManager : public PFramework::SceneSingleton<AdsManager> {};
}  // namespace Game

namespace {

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(0, "One",
                               [] { SceneObject::Create("gm").AddComponent<Game::GameManager>(); });
        SceneManager::Register(
            1, "Two", [] { SceneObject::Create("gm2").AddComponent<Game::GameManager>(); });
        // Recording starts before the load, so messages logged while scene 0 comes up are kept
        // too.
        logs.Record();
        game.LoadScene(0);
    }
    Testing::TestGame game;
    Testing::LogRecorder logs;
};

TEST_F(Singletons, SafeInstanceMakesANamedObjectThatSurvivesSceneLoads) {
    auto* audio = PFramework::AudioManager::SafeInstance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetObject().Name(), "PFramework.AudioManager (Singleton)");
    EXPECT_EQ(PFramework::AudioManager::Instance(), audio);
    game.Engine().Scenes().LoadScene(1);
    game.Step();
    // The same pointer shows that the object was kept, not made anew.
    EXPECT_EQ(PFramework::AudioManager::Instance(), audio);
}

TEST_F(Singletons, SceneSingletonIsFoundAgainAfterASceneChange) {
    auto* first = Game::GameManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObject().Name(), "gm");
    game.Engine().Scenes().LoadScene(1);
    game.Step();
    auto* second = Game::GameManager::Instance();
    ASSERT_NE(second, nullptr);
    // Compared by name because first may dangle after the scene change.
    EXPECT_EQ(second->GetObject().Name(), "gm2");
}

TEST_F(Singletons, ASecondSingletonStaysAliveUnregistered) {
    auto& extra = SceneObject::Create("extra").AddComponent<Game::GameManager>();
    game.Step();
    EXPECT_NE(Game::GameManager::Instance(), &extra);
    // Unlike a duplicate SceneSingleton, the extra component keeps its object.
    EXPECT_NE(game.Find("extra"), nullptr);
}

TEST_F(Singletons, DuplicateSceneSingletonWarnsAndDestroysItself) {
    auto& first = SceneObject::Create("ads1").AddComponent<Game::AdsManager>();
    SceneObject::Create("ads2").AddComponent<Game::AdsManager>();
    game.Step();
    EXPECT_EQ(game.Find("ads2"), nullptr);
    EXPECT_EQ(Game::AdsManager::Instance(), &first);
    EXPECT_TRUE(logs.Has(
        "[SINGLETON] There is more than one instance of class Game.AdsManager in the scene!"));
}

TEST_F(Singletons, MissingSceneSingletonWarns) {
    // The lookup itself logs the warning, so it has to come before the log check.
    EXPECT_EQ(Game::AdsManager::Instance(), nullptr);
    EXPECT_TRUE(logs.Has("[SINGLETON] The class Game.AdsManager could not be found in the scene!"));
}

TEST_F(Singletons, SingletonAssetLoadsOnceAndRetriesWhenMissing) {
    Files::SetAssetDir(game.DataDir() + "/assets");
    PFramework::PConfig::ResetInstance();
    // A failed lookup is not remembered: once the file exists, the next call loads it.
    EXPECT_EQ(PFramework::PConfig::Instance(), nullptr);
    ASSERT_TRUE(Files::WriteAtomic(game.DataDir() + "/assets/SingletonSO/PFramework.PConfig.json",
                                   std::string(R"({"value": 42})")));
    ASSERT_NE(PFramework::PConfig::Instance(), nullptr);
    EXPECT_EQ(PFramework::PConfig::Instance()->value, 42);
    PFramework::PConfig::Instance();
    // The missing file never reached Deserialize, and the three later calls share one load.
    EXPECT_EQ(PFramework::PConfig::loads, 1);
}

}  // namespace
