// The no-internet popup as the decoration scene and the home screen use it (it closes itself
// within about a second of the connection coming back, its settings button, the back key), and
// the consent step that starts the ad manager whatever the consent service says.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "analytics/FirebaseRemoteData.h"
#include "app/AppPopupTemplates.h"
#include "app/GDPRScript.h"
#include "app/PopupInternet.h"
#include "data/GameStatic.h"
#include "framework/PopupBehaviour.h"
#include "framework/PopupHelper.h"
#include "framework/SceneTransitionHelper.h"
#include "home/GamePopupTemplates.h"
#include "home/HomeManager.h"
#include "home/HomeScene.h"
#include "home/PopupSetting.h"
#include "platform/engine/Files.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/local/LocalConsent.h"
#include "platform/local/LocalReachability.h"
#include "scene/IngameScene.h"
#include "tests/support/FakeAds.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"
#include "tools/IngameToolsUI.h"

namespace Testing {
namespace {

using PFramework::PopupBehaviour;
using Platform::LocalConsent;

// Shared set-up for the popup and consent tests. SetUp registers the scenes and popup templates
// but loads nothing, so a test can set the connection and the remote switch before the scene
// starts.
class Connectivity : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(540, 960);
        PopupBehaviour::ResetStack();
        // Set again for every test, because the switch is static state and one of the tests turns
        // it off.
        Game::FirebaseRemoteData::SetON_OFF_INTERNET_CHECKING(true);
        Game::RegisterIngameScene(Game::BuildIngameToolsUI);
        Game::RegisterGamePopupTemplates();
        Game::RegisterAppPopupTemplates();
        // Needed before the first LoadScene: the home screen test takes the cover from
        // SceneTransitionHelper::Instance().
        PFramework::SceneTransitionHelper::InstallStartupHook();
        Game::GameStatic::SetChoiseCakeID(1);
    }
    void LoadIngame() { game.LoadScene(Game::kIngameSceneIndex); }
    // Searches the world anew on each call and gives null when no popup exists, so the tests read
    // null as closed and hold no pointer to a popup that has gone.
    Game::PopupInternet* Popup() {
        return game.Engine().GetWorld().FindObjectOfType<Game::PopupInternet>();
    }
    // Raises the click event directly, without a pointer position or a hit test. The named button
    // must exist, since the result of Find is used unchecked.
    void Press(const std::string& button) {
        game.Find(button)->GetComponent<Platform::Button>()->onClick.Raise();
    }

    TestGame game;
    // Declared after game, so it is bound once the TestGame has been constructed.
    Platform::LocalReachability& net = TestGame::Reachability();
};

TEST_F(Connectivity, TheDecorationSceneOpensThePopupOfflineAndChecksAgainOnceItCloses) {
    // Offline before the load, so the very first check already fails. The runs of 0.9 s and then
    // 0.3 s put that check between 0.9 and 1.2 s.
    net.SetOnline(false);
    LoadIngame();
    game.RunFor(0.9);
    EXPECT_EQ(Popup(), nullptr);
    game.RunFor(0.3);  // the first check, 1 s in
    ASSERT_NE(Popup(), nullptr);
    // Eleven seconds would leave room for many more one-second checks; a count of 1 shows that
    // they do not stack popups.
    game.RunFor(11);  // no second popup while this one is up, and no time-out
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1);

    net.SetOnline(true);
    game.RunFor(1.3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);

    // Closing restarted the repeating check: the next one, 1 s later, finds the device offline.
    net.SetOnline(false);
    // The popup closed at some point within the 1.3 s run above, so part of the new one-second
    // wait may already be over and 1.1 s covers the rest.
    game.RunFor(1.1);
    EXPECT_NE(Popup(), nullptr);
}

TEST_F(Connectivity, TheSettingsButtonOpensTheWifiSettingsOfflineAndClosesAtOnceOnline) {
    LoadIngame();
    game.Step();
    net.SetOnline(false);
    int closed = 0;
    // Opened by hand so that the test can pass its own close callback. The offline stretch is 0.5
    // + 0.2 = 0.7 s, short of the scene's own first check at 1 s, so the popup found is this one.
    ASSERT_NE(Game::PopupInternet::Open([&closed] { ++closed; }), nullptr);
    game.RunFor(0.5);
    Press("Settings");
    EXPECT_EQ(net.WifiSettingsRequests(), 1);
    game.RunFor(0.2);
    EXPECT_NE(Popup(), nullptr);  // it stays while the player is in the settings

    net.SetOnline(true);
    Press("Settings");  // before the next check
    // Still 1: with the connection back, the same button closes the popup instead of asking for
    // the settings again.
    EXPECT_EQ(net.WifiSettingsRequests(), 1);
    game.RunFor(0.25);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(closed, 1);
    // Runs past further connection checks, to show that the callback is not raised a second time
    // after the close.
    game.RunFor(2);
    EXPECT_EQ(closed, 1);
}

TEST_F(Connectivity, TheBackKeyClosesItAndStillRunsOnCloseOnce) {
    LoadIngame();
    game.Step();
    net.SetOnline(false);
    int closed = 0;
    Game::PopupInternet::Open([&closed] { ++closed; });
    game.RunFor(0.5);
    // The device is still offline here, so the close comes from the key and not from a connection
    // check.
    Platform::InputSystem::BackKey();
    game.RunFor(0.3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(Connectivity, WithTheRemoteSwitchOffTheSceneNeverChecks) {
    Game::FirebaseRemoteData::SetON_OFF_INTERNET_CHECKING(false);
    net.SetOnline(false);
    LoadIngame();
    // Seven seconds is well past the first check, which would come 1 s in with the switch on.
    game.RunFor(7);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(Connectivity, TheHomeScreenRevealsOnlyOnceThePopupHasClosed) {
    Game::RegisterHomeScene();
    net.SetOnline(false);
    game.LoadScene(3);
    game.Step();
    auto* manager = game.Find("HomeManager")->GetComponent<Game::HomeManager>();
    // No loader runs in this test, so the cover is closed by hand. With the screen covered, the
    // popup is what holds the reveal back.
    PFramework::SceneTransitionHelper::Instance()->GoIn(nullptr);
    game.RunFor(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(manager->Revealed());
    net.SetOnline(true);
    game.RunFor(1.3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(manager->Revealed());
}

// ---- The consent step.

class ConsentStep : public Connectivity {
protected:
    // Loads the scene again and adds a new script on each call, so one test can play several
    // launches in one engine. The test flag is set before the caller runs CallGDPR.
    Game::GDPRScript& Script(bool test = false) {
        LoadIngame();
        game.Step();
        auto& object = Platform::SceneObject::Create("GDPRScript");
        auto& script = object.AddComponent<Game::GDPRScript>();
        script.test = test;
        return script;
    }
    // Names the service present when the fixture is built. After a test installs another one, it
    // must go through TestGame::Consent() instead, as this reference does not follow the change.
    LocalConsent& consent = TestGame::Consent();
    FakeAds ads;
};

TEST_F(ConsentStep, TheAdManagerStartsWhateverTheConsentServiceSays) {
    struct Case {
        const char* name;
        // The three flags are, in order: inside the EEA, the update fails, the form fails to load.
        // Both failure cases are inside the EEA, where a form would otherwise be shown.
        LocalConsent::Options options;
        bool formShown;
    };
    const Case cases[] = {
        {"outside the EEA: no form", {false, false, false}, false},
        {"update fails", {true, true, false}, false},
        {"form fails to load", {true, false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake is shared by all cases, so its record is emptied to let each case expect
        // exactly one Init.
        ads.calls.clear();
        consent.SetOptions(c.options);
        Game::GDPRScript& script = Script();
        script.CallGDPR();
        game.Step(3);
        EXPECT_EQ(consent.FormShown(), c.formShown);
        EXPECT_TRUE(script.ShowGDPRPopupDone);
        EXPECT_EQ(ads.Count("Init"), 1);
    }
}

TEST_F(ConsentStep, InTheEeaTheFormWaitsForTheAnswerWhichIsRememberedAcrossLaunches) {
    consent.SetOptions({true, false, false});
    Game::GDPRScript& script = Script();
    script.CallGDPR();
    game.Step(3);
    ASSERT_TRUE(consent.FormShown());
    game.RunFor(2);
    EXPECT_FALSE(script.ShowGDPRPopupDone);
    EXPECT_EQ(ads.Count("Init"), 0);

    game.Find(LocalConsent::kDeclineButton)->GetComponent<Platform::Button>()->onClick.Raise();
    game.Step(3);
    EXPECT_FALSE(consent.FormShown());
    EXPECT_TRUE(script.ShowGDPRPopupDone);
    EXPECT_EQ(ads.Count("Init"), 1);
    EXPECT_EQ(consent.Answer(), LocalConsent::EAnswer::Denied);

    // The next launch reads the answer and does not ask again.
    Platform::Consent::Install(std::make_unique<LocalConsent>(LocalConsent::Options{true}));
    Script().CallGDPR();
    game.Step(3);
    EXPECT_FALSE(TestGame::Consent().FormShown());
    EXPECT_EQ(TestGame::Consent().Answer(), LocalConsent::EAnswer::Denied);
    // The calls are not cleared between the two launches: one Init from the first and one from the
    // second.
    EXPECT_EQ(ads.Count("Init"), 2);
}

TEST_F(ConsentStep, TheFormStaysAboveAnAdViewShownWhileItWaits) {
    // The birth-year screen's MREC comes up while the form is still waiting for the answer; the
    // form is a system sheet, so the ad is drawn and tapped below it.
    consent.SetOptions({true, false, false});
    Script().CallGDPR();
    game.Step(3);
    ASSERT_TRUE(consent.FormShown());
    Platform::SceneObject* decline = game.Find(LocalConsent::kDeclineButton);
    ASSERT_NE(decline, nullptr);
    auto* canvas = decline->GetComponentInParent<Platform::Canvas>();
    Platform::Vector3 corners[4];
    decline->GetRectNode()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their average is the centre of the button,
    // converted here to screen pixels.
    Platform::Vector2 at = canvas->CanvasToScreen(
        {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Platform::LocalAdScreen::Placement over;
    over.custom = true;
    // Screen y counts up from the bottom, while the box is placed from the top, so y is flipped.
    // Half of 300 by 250 is then taken off to centre the box on the button: a centre at y 400 on
    // the 960 high screen is 560 from the top, and the box runs from 435 to 685.
    over.topLeft = {at.x - 150, Platform::Screen::Height() - at.y - 125};
    auto mrec = Platform::LocalAdScreen::ShowBox("TestMrec", "Test ad", "MREC", over, {300, 250},
                                                 {0.4f, 0.35f, 0.8f, 1});
    ASSERT_TRUE(mrec);
    game.Step();
    Platform::SceneObject* hit = Platform::EventSystem::Topmost(at);
    ASSERT_NE(hit, nullptr);
    // The topmost object may be a child of the button, such as its label, so a descendant counts
    // as a hit too.
    EXPECT_TRUE(hit == decline || hit->GetNode().IsChildOf(&decline->GetNode())) << hit->Name();
    // A real tap at the shared point, not a raised click: it would land on the ad if the ad were
    // on top.
    game.Tap(at);
    game.Step(3);
    EXPECT_EQ(consent.Answer(), LocalConsent::EAnswer::Denied);
    // The box was shown through a static call and does not belong to the fixture, so the test
    // takes it down itself.
    Platform::LocalAdScreen::Remove(mrec);
}

TEST_F(ConsentStep, ADamagedAnswerFileIsLoggedAndTheFormAsksAgain) {
    // Three kinds of damage: JSON cut off in the middle, valid JSON with an unknown answer, and
    // valid JSON that is not an object.
    for (const char* bytes : {"{\"answer\": ", "{\"answer\": \"maybe\"}", "[1, 2]"}) {
        SCOPED_TRACE(bytes);
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the new service is installed.
        std::ofstream(Platform::Files::DataPath(LocalConsent::kStateFile)) << bytes;
        // A new recorder for each round, so a message logged for an earlier file cannot satisfy
        // the check.
        LogRecorder log;
        log.Record();
        Platform::Consent::Install(std::make_unique<LocalConsent>(LocalConsent::Options{true}));
        Script().CallGDPR();
        game.Step(3);
        EXPECT_TRUE(log.Contains("consent is asked again"));
        ASSERT_TRUE(TestGame::Consent().FormShown());
        game.Find(LocalConsent::kAgreeButton)->GetComponent<Platform::Button>()->onClick.Raise();
        game.Step(3);
        EXPECT_EQ(TestGame::Consent().Answer(), LocalConsent::EAnswer::Granted);
    }
}

TEST_F(ConsentStep, TestModeAsksAsInTheEeaWithTheTestDevicesFromTheSettings) {
    // The device itself is outside the EEA, so the form expected below can come only from the
    // debug geography of test mode.
    consent.SetOptions({false, false, false});
    Game::GDPRScript& script = Script(true);
    Platform::ConsentRequestParameters parameters = script.RequestParameters();
    EXPECT_FALSE(parameters.tagForUnderAgeOfConsent);
    ASSERT_TRUE(parameters.debugSettings.has_value());
    EXPECT_EQ(parameters.debugSettings->geography, Platform::EDebugGeography::EEA);
    EXPECT_EQ(parameters.debugSettings->testDeviceHashedIds.size(), 4u);
    script.CallGDPR();
    game.Step(3);
    // Compared with a filled optional, so that an unset value fails as well as false.
    EXPECT_EQ(consent.LastInEea(), std::optional<bool>(true));
    EXPECT_TRUE(consent.FormShown());
}

TEST_F(ConsentStep, TheSettingsPopupOffersThePrivacyOptionsOnlyWhereTheyAreRequired) {
    for (bool inEea : {false, true}) {
        SCOPED_TRACE(inEea ? "EEA" : "elsewhere");
        Platform::Consent::Install(std::make_unique<LocalConsent>(LocalConsent::Options{inEea}));
        // An answer is stored beforehand so that no consent form opens at launch; the form seen
        // later is the one the privacy button opens.
        std::ofstream(Platform::Files::DataPath(LocalConsent::kStateFile))
            << "{\"answer\": \"granted\"}";
        Script().CallGDPR();
        game.Step(3);
        auto* popup = PFramework::PopupHelper::Create<Game::PopupSetting>("PopupSetting");
        ASSERT_NE(popup, nullptr);
        game.RunFor(0.5);
        Platform::Button* privacy = popup->_privacyButton.Get();
        ASSERT_NE(privacy, nullptr);
        EXPECT_EQ(privacy->GetObject().ActiveSelf(), inEea);
        // Without the button the panel gives its room back.
        EXPECT_EQ(popup->GetObject().GetRectNode()->SizeDelta().y, inEea ? 990.0f : 820.0f);
        if (inEea) {
            privacy->onClick.Raise();
            game.Step();
            ASSERT_TRUE(TestGame::Consent().FormShown());
            game.Find(LocalConsent::kDeclineButton)
                ->GetComponent<Platform::Button>()
                ->onClick.Raise();
            game.Step(3);
            EXPECT_EQ(TestGame::Consent().Answer(), LocalConsent::EAnswer::Denied);
            // The button must be usable again once the form has been answered.
            EXPECT_TRUE(privacy->Interactable());
        }
        // Closed and given time to go before the next round loads the scene and opens another
        // popup.
        popup->Close();
        game.RunFor(0.5);
    }
}

}  // namespace
}  // namespace Testing
