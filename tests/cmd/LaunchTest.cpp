// A plain launch as cmd makes it (its backends, scenes and start-up hooks, no --scene): the
// service managers exist before the first scene and across scene loads, the remote-config file
// changes the values the game reads, and attribution starts and decides the install's origin.
#include <gtest/gtest.h>

#include <string>

#include "analytics/FirebaseRemoteData.h"
#include "analytics/HandleAppsflyer.h"
#include "analytics/HandleFireBase.h"
#include "analytics/ServiceManagers.h"
#include "cmd/Backends.h"
#include "cmd/GameScenes.h"
#include "platform/Preferences.h"
#include "platform/engine/Files.h"
#include "platform/local/LocalAttribution.h"
#include "tests/support/TestGame.h"

namespace {

using Game::FirebaseRemoteData;
using Game::HandleAppsflyer;
using Game::HandleFireBase;

class PlainLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        FirebaseRemoteData::ResetToBuiltIns();
        HandleAppsflyer::ResetLaunchState();
    }
    // Launches the way main does, with the given remote-config file ("" for none).
    void Launch(const std::string& remoteConfig) {
        CakeDay::Options options;
        options.remoteConfig = remoteConfig;
        CakeDay::InstallHeadlessBackends(options, false);
        CakeDay::RegisterGameScenes();
        CakeDay::InstallStartupHooks();
        game.LoadScene(CakeDay::DefaultStartScene());
    }

    Testing::TestGame game;
};

TEST_F(PlainLaunch, TheRemoteConfigFileChangesTheValuesTheGameReads) {
    int builtIn = FirebaseRemoteData::INTER_AD_CAPPING_TIME();
    int served = builtIn + 17;
    std::string path = Platform::Files::DataPath("remote.json");
    ASSERT_TRUE(Platform::Files::WriteAtomic(
        path, "{\"inter_ad_capping_time\": " + std::to_string(served) + "}"));
    Launch(path);
    // The managers are there before the first frame of the first scene.
    ASSERT_NE(game.Find(Game::ServiceManagers::ObjectName), nullptr);
    EXPECT_EQ(FirebaseRemoteData::INTER_AD_CAPPING_TIME(), builtIn);
    game.RunFor(HandleFireBase::kInitializeDelay + 0.5);
    ASSERT_NE(HandleFireBase::Instance(), nullptr);
    EXPECT_TRUE(HandleFireBase::Instance()->InitDone());
    EXPECT_EQ(FirebaseRemoteData::INTER_AD_CAPPING_TIME(), served);
}

TEST_F(PlainLaunch, AttributionStartsDecidesTheOriginAndTheManagersSurviveSceneLoads) {
    Launch("");
    game.RunFor(0.5);
    auto* attribution =
        dynamic_cast<Platform::LocalAttribution*>(&Platform::Attribution::Backend());
    ASSERT_NE(attribution, nullptr);
    EXPECT_TRUE(attribution->Started());
    // The stand-in's conversion data says organic: decided and stored once.
    ASSERT_TRUE(Platform::Preferences::HasKey(HandleAppsflyer::IS_NON_ORGANIC));
    EXPECT_EQ(Platform::Preferences::GetInt(HandleAppsflyer::IS_NON_ORGANIC), 0);
    EXPECT_FALSE(HandleAppsflyer::IsNonOrganicUser());

    HandleFireBase* fireBase = HandleFireBase::Instance();
    HandleAppsflyer* appsflyer = HandleAppsflyer::Instance();
    game.LoadScene("Ingame");
    game.Step(2);
    EXPECT_EQ(HandleFireBase::Instance(), fireBase);
    EXPECT_EQ(HandleAppsflyer::Instance(), appsflyer);
    EXPECT_NE(game.Find(Game::ServiceManagers::ObjectName), nullptr);
}

}  // namespace
