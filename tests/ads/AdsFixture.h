// A game with the real ad managers on the local test networks: an empty first scene, the ad
// object made before it, and readers for the events the managers sent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/AdsManagers.h"
#include "ads/MAX_Manager.h"
#include "analytics/FirebaseRemoteData.h"
#include "analytics/HandleAppsflyer.h"
#include "analytics/HandleFireBase.h"
#include "platform/Attribution.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalDirectAds.h"
#include "platform/local/LocalMediationAds.h"
#include "tests/support/TestGame.h"

namespace Testing {

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Game::FirebaseRemoteData::ResetToBuiltIns();
        Platform::SceneManager::Register(0, "Empty",
                                         [] { Platform::SceneObject::Create("Empty"); });
        Game::AdsManagers::InstallStartupHook();
        Platform::Attribution::Backend().StartAdRevenue();
    }

    // Starts the engine (the manager counts the launch on its first frame).
    void Launch() {
        game.LoadScene(0);
        game.Step();
    }
    // Launches and starts the networks, and steps until both are up and the first loads ran.
    void LaunchAndInit(double settle = 3) {
        Launch();
        Ads().Init();
        game.RunFor(settle);
    }

    static Game::MAX_Manager& Ads() {
        auto* ads = dynamic_cast<Game::MAX_Manager*>(Game::AdsManager::Instance());
        EXPECT_NE(ads, nullptr);
        return *ads;
    }
    static Platform::LocalMediationAds& Max() { return TestGame::MediationAds(); }
    static Platform::LocalDirectAds& Direct() { return TestGame::DirectAds(); }

    // The analytics events of that name, in order.
    static std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        for (auto& e : Platform::LocalAnalytics::ReadEvents())
            if (e.value("event", "") == name) found.push_back(e);
        return found;
    }
    // A parameter's value of an event, as written ("" when absent).
    static nlohmann::json ParamOf(const nlohmann::json& event, const std::string& key) {
        for (auto& p : event["params"])
            if (p.value("key", "") == key) return p["value"];
        return {};
    }
    static int AttributionCount(const std::string& name) {
        int n = 0;
        for (auto& e : Platform::LocalAttribution::ReadEntries()) n += e.value("event", "") == name;
        return n;
    }
    static std::vector<nlohmann::json> RevenueRecords() {
        std::vector<nlohmann::json> found;
        for (auto& e : Platform::LocalAttribution::ReadEntries())
            if (e.contains("adRevenue")) found.push_back(e["adRevenue"]);
        return found;
    }
    // Real times of the loads of a format.
    static std::vector<double> LoadTimes(const Platform::LocalAdNetwork& network,
                                         Platform::EAdFormat format) {
        std::vector<double> times;
        for (auto& load : network.Loads())
            if (load.format == format) times.push_back(load.realTime);
        return times;
    }

    TestGame game;
};

}  // namespace Testing
