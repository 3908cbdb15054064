// The birth-year screen: it waits for the hand-over, shows its buttons after 5 s (MREC ready) or
// 10 s, counts down and closes itself at 20 s unless the picker moved, stores the year only when
// chosen, and closes through the image interstitial and the first app-open ad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Age.h"
#include "app/BootScenes.h"
#include "app/GDPRScript.h"
#include "app/LoadingStateManager.h"
#include "framework/ESceneName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Text.h"
#include "platform/local/LocalAnalytics.h"
#include "tests/support/FakeAds.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

using Game::Age;

class AgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Age::SetIsShowing(false);
        Game::RegisterBootScenes();
        // The age screen over a stand-in of the home screen, with the boot's status line.
        Platform::SceneManager::Register(3, "Home", [] {
            auto& status = Platform::SceneObject::Create("Status");
            auto& manager = status.AddComponent<Game::LoadingStateManager>();
            manager.txtInfor = &status.AddComponent<Platform::Text>();
        });
        game.LoadScene(3);
        game.Engine().Scenes().LoadSceneNow(2, Platform::LoadSceneMode::Additive);
        game.Step();
        age = game.Find("CanvasAge")->GetComponent<Age>();
    }
    std::string Center() { return age->txtCenter->String(); }
    std::string Status() {
        auto* s = Game::LoadingStateManager::Find();
        return s ? s->txtInfor->String() : "<none>";
    }
    bool ButtonsShown() { return age->gOK->ActiveSelf() && age->gDontShare->ActiveSelf(); }
    bool AgeLoaded() { return game.Engine().Scenes().IsLoaded(2); }
    int AgeEvents() {
        int n = 0;
        for (auto& e : Platform::LocalAnalytics::ReadEvents()) n += e.at("event") == "age";
        return n;
    }
    // Hands over and returns the time it did.
    double HandOver() {
        Age::SetIsShowing(true);
        game.Step();
        return Platform::Time::UnscaledTime();
    }

    TestGame game;
    Age* age = nullptr;
};

TEST_F(AgeTest, FirstFrameShowsTheUnchosenPickerAndMarksTheScreenShown) {
    EXPECT_EQ(age->txtLeft->String(), "2006");
    EXPECT_EQ(Center(), "----");
    EXPECT_EQ(age->txtRight->String(), "2008");
    EXPECT_EQ(Platform::Preferences::GetInt("VESK_AGE"), 1);
    EXPECT_FALSE(ButtonsShown());
    // Without the hand-over nothing starts.
    game.RunFor(30);
    EXPECT_FALSE(age->ShowButton());
    EXPECT_FALSE(ButtonsShown());
    EXPECT_TRUE(AgeLoaded());
}

TEST_F(AgeTest, WithoutAnMrecTheButtonsComeAfterTenSecondsAndTheScreenClosesAtTwenty) {
    FakeAds ads;
    ads.aoaShowSuccess = true;
    double t0 = HandOver();
    EXPECT_EQ(Status(), "Thanks for choosing our game!");
    game.RunFor(2.0 - (Platform::Time::UnscaledTime() - t0) + 0.01);
    EXPECT_EQ(Status(), "Choosing your birth year!");
    game.RunFor(7.9);
    EXPECT_FALSE(ButtonsShown());
    game.RunFor(0.15);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(ads.Count("ShowMREC"), 10);  // once a second, at 0 .. 9 s
    // The countdown: 5, 4, 3, 2, 1 at seconds 15 to 19.
    std::vector<std::string> lines;
    while (Platform::Time::UnscaledTime() - t0 < 19.99) {
        game.Step();
        if (lines.empty() || lines.back() != Status()) lines.push_back(Status());
    }
    std::vector<std::string> countdown(lines.end() - 5, lines.end());
    EXPECT_EQ(countdown, (std::vector<std::string>{
                             "Auto close and show later in 5s", "Auto close and show later in 4s",
                             "Auto close and show later in 3s", "Auto close and show later in 2s",
                             "Auto close and show later in 1s"}));
    EXPECT_TRUE(AgeLoaded());
    game.RunFor(0.2);
    EXPECT_FALSE(AgeLoaded());                  // closed at 20 s although the buttons were shown
    EXPECT_EQ(ads.Count("ShowImageInter"), 0);  // the time-out skips the interstitial
    EXPECT_EQ(ads.Count("ShowFirstAOA"), 1);
    EXPECT_EQ(ads.Count("HideMREC"), 1);
    EXPECT_EQ(Game::LoadingStateManager::Find(), nullptr);  // removed with the screen
    EXPECT_EQ(ads.Count("ShowNative"), 1);
}

TEST_F(AgeTest, AConsentFormStillOpenHoldsTheTimersUntilItIsAnswered) {
    FakeAds ads;
    ads.aoaShowSuccess = true;
    auto& consent = Platform::SceneObject::Create("GDPRScript").AddComponent<Game::GDPRScript>();
    HandOver();
    game.RunFor(30);
    EXPECT_TRUE(AgeLoaded()) << "not closed by itself under the form";
    EXPECT_FALSE(ButtonsShown());
    EXPECT_EQ(ads.Count("ShowMREC"), 0);
    // Answered: the screen runs as from a hand-over now.
    consent.ShowGDPRPopupDone = true;
    game.Step();
    game.RunFor(10.1);
    EXPECT_TRUE(ButtonsShown());
    game.RunFor(10);
    EXPECT_FALSE(AgeLoaded());
}

TEST_F(AgeTest, AReadyMrecBringsTheButtonsAfterFiveSeconds) {
    FakeAds ads;
    ads.mrecReady = true;
    HandOver();
    game.RunFor(4.9);
    EXPECT_FALSE(ButtonsShown());
    game.RunFor(0.15);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(ads.Count("ShowMREC"), 5);
}

TEST_F(AgeTest, OkWithoutMovingThePickerStoresNothing) {
    HandOver();
    age->Ok();
    game.Step(3);
    EXPECT_FALSE(Platform::Preferences::HasKey("USER_AGE"));
    EXPECT_EQ(AgeEvents(), 0);
    EXPECT_FALSE(AgeLoaded());  // no ad manager: the close goes on at once
}

TEST_F(AgeTest, SteppingThePickerStopsTheAutoCloseAndOkStoresTheYear) {
    FakeAds ads;
    HandOver();
    game.RunFor(3);
    age->AdjustAge(-1);
    age->AdjustAge(-1);
    age->AdjustAge(1);
    EXPECT_EQ(Center(), "2006");
    EXPECT_EQ(age->txtLeft->String(), "2005");
    EXPECT_FALSE(age->AutoCloseRunning());
    game.RunFor(40);
    EXPECT_TRUE(AgeLoaded());  // waits for a button now
    ads.closeInterAtOnce = false;
    age->Ok();
    EXPECT_EQ(Platform::Preferences::GetInt("USER_AGE"), 2006);
    EXPECT_EQ(AgeEvents(), 1);
    auto events = Platform::LocalAnalytics::ReadEvents();
    EXPECT_EQ(events.back().at("params")[0].at("value"), "2006");
    game.RunFor(1);
    EXPECT_TRUE(AgeLoaded());  // the interstitial is still open
    ads.CloseInter();
    game.RunFor(1);
    EXPECT_TRUE(AgeLoaded());  // and the first app-open chance not yet dealt with
    ads.aoaShowSuccess = true;
    game.Step(3);
    EXPECT_FALSE(AgeLoaded());
    EXPECT_EQ(ads.mrecPosition, Game::EMRecPosition::BottomCenter);
}

// Stepping the picker during the countdown stops it and takes the countdown off the status line.
TEST_F(AgeTest, SteppingThePickerDuringTheCountdownRestoresTheStatusLine) {
    FakeAds ads;
    HandOver();
    game.RunFor(17.5);
    EXPECT_EQ(Status(), "Auto close and show later in 3s");
    age->AdjustAge(1);
    EXPECT_EQ(Status(), "Choosing your birth year!");
    game.RunFor(5);
    EXPECT_EQ(Status(), "Choosing your birth year!");
    EXPECT_TRUE(AgeLoaded());
}

TEST_F(AgeTest, DontShareClosesThroughTheInterstitialAndStoresNothing) {
    FakeAds ads;
    ads.aoaShowSuccess = true;
    HandOver();
    age->AdjustAge(3);
    age->DontShare();
    age->DontShare();  // a second tap while closing does nothing more
    game.Step(3);
    EXPECT_FALSE(AgeLoaded());
    EXPECT_EQ(ads.Count("ShowImageInter"), 2);
    EXPECT_EQ(ads.Count("ShowFirstAOA"), 1);
    EXPECT_FALSE(Platform::Preferences::HasKey("USER_AGE"));
}

}  // namespace
}  // namespace Testing
