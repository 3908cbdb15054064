// The game's popups in the decoration scene: the home button's leave-home popup (sounds, bus
// events, the back key, going home behind the cover once), and the settings popup's switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "framework/PDataSettings.h"
#include "framework/PopupBehaviour.h"
#include "framework/PopupHelper.h"
#include "framework/SceneTransitionHelper.h"
#include "home/GamePopupTemplates.h"
#include "home/PopupSetting.h"
#include "platform/Audio.h"
#include "platform/Vibration.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Screen.h"
#include "scene/GameManager.h"
#include "scene/IngameScene.h"
#include "scene/PAudioManager.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"
#include "tools/IngameToolsUI.h"

namespace Testing {
namespace {

using PFramework::PDataSettings;
using PFramework::PopupBehaviour;
using Platform::Audio;

// Runs a whole game through its popups and checks what a player would notice: objects on screen,
// sounds, stored switches and the cover, together with the bus messages behind them. The base
// fixture loads the decoration scene, and the settings fixture opens its popup on top of that.
// Input arrives as raised button events, taps on pixels or the back key. Animations only advance
// while frames are stepped, so each test must run enough game time before it checks how one ended.
// Popup names from the bus collect in two lists that keep growing until the test ends.
class GamePopups : public ::testing::Test {
protected:
    // The screen, popup stack, settings and playlist are static state shared by tests in one
    // process, so they are reset first. The scene, templates and cover hook must be registered
    // before the scene is loaded.
    void SetUp() override {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(540, 960);
        PopupBehaviour::ResetStack();
        PDataSettings::ResetInstance();
        Game::PAudioManager::currentPlaylist.clear();
        Game::RegisterIngameScene(Game::BuildIngameToolsUI);
        Game::RegisterGamePopupTemplates();
        PFramework::SceneTransitionHelper::InstallStartupHook();
        Game::GameStatic::SetChoiseCakeID(1);
        game.LoadScene(Game::kIngameSceneIndex);
        game.RunFor(1.2);  // the cover has opened again
        gm = Game::GameManager::Instance();
        // A null manager ends the setup here, and gtest then skips the test body, so tests can use
        // gm unchecked.
        ASSERT_NE(gm, nullptr);
        // Listening starts only after the scene has opened, so the lists hold nothing announced
        // while it was loading.
        Messenger::AddListener(
            GameEvent::ShowPopup,
            Callback<std::string>::FromFunction([this](std::string n) { shown.push_back(n); }));
        Messenger::AddListener(
            GameEvent::HidePopup,
            Callback<std::string>::FromFunction([this](std::string n) { hidden.push_back(n); }));
    }
    // The screen pixels of a point of the popup canvas (layout units from its centre).
    Platform::Vector2 Px(Platform::Vector2 layout) {
        auto* canvas = game.Find("CanvasPopup")->GetComponent<Platform::Canvas>();
        return canvas->CanvasToScreen(layout);
    }
    // Raises the click directly, so no pixel position matters, then steps one frame. If the button
    // is missing, the assertion leaves only this helper and the calling test carries on.
    void TapHome() {
        auto* home = game.Find("Home");
        ASSERT_NE(home, nullptr);
        home->GetComponent<Platform::Button>()->onClick.Raise();
        game.Step();
    }
    void BackKey() {
        Platform::InputSystem::BackKey();
        game.Step();
    }
    // Counts plain text matches in the whole log so far, not parsed records, so a name contained
    // in a longer one would be counted as well.
    int Events(const std::string& name) {
        std::string log = game.ReadDataFile("analytics/events.jsonl");
        int n = 0;
        for (size_t at = log.find(name); at != std::string::npos; at = log.find(name, at + 1)) ++n;
        return n;
    }

    TestGame game;
    Game::GameManager* gm = nullptr;
    std::vector<std::string> shown, hidden;
};

// Done has to be visible for the popup to appear; with it hidden the same button goes straight to
// the cover.
TEST_F(GamePopups, HomeOpensTheLeaveHomePopupWhileDoneIsVisibleAndEscapeClosesIt) {
    gm->SetGDone(true, true);
    int showSounds = Audio::PlayCount("popup_show");
    TapHome();
    ASSERT_NE(game.Find("PopupHome"), nullptr);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1);
    game.Step();
    EXPECT_EQ(Audio::PlayCount("popup_show"), showSounds + 1);
    EXPECT_EQ(shown, std::vector<std::string>{"PopupHome"});
    game.RunFor(0.4);

    int hideSounds = Audio::PlayCount("popup_hide");
    BackKey();
    EXPECT_EQ(hidden, std::vector<std::string>{"PopupHome"});
    EXPECT_EQ(Audio::PlayCount("popup_hide"), hideSounds + 1);
    // The message and the sound are due on the key's own frame, but the object is only checked
    // after the closing time has run.
    game.RunFor(0.25);
    EXPECT_EQ(game.Find("PopupHome"), nullptr);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
    EXPECT_NE(game.Find("GameManager"), nullptr);  // still decorating
}

TEST_F(GamePopups, StayClosesAtOnceWithAClick) {
    gm->SetGDone(true, true);
    TapHome();
    game.RunFor(0.5);
    int clicks = Audio::PlayCount("buttonclick");
    game.Find("Stay")->GetComponent<Platform::Button>()->onClick.Raise();
    // No frame is stepped between the press and this check, so the click has to be played inside
    // the button's handler.
    EXPECT_EQ(Audio::PlayCount("buttonclick"), clicks + 1);
    game.RunFor(0.25);
    EXPECT_EQ(game.Find("PopupHome"), nullptr);
}

TEST_F(GamePopups, HomeGoesBehindTheCoverOnceAndAMissingHomeSceneLeavesItCovered) {
    LogRecorder log;
    // Recording starts before the taps so that the refused load, which happens once the cover has
    // closed, is in the log.
    log.Record();
    gm->SetGDone(true, true);
    TapHome();
    game.RunFor(0.5);
    // A real tap on the popup's Home button, twice in a row.
    Platform::Vector2 home = Px({200, -200});
    game.Tap(home);
    game.Tap(home);
    auto* cover = PFramework::SceneTransitionHelper::Instance();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->IsGoingIn());
    game.RunFor(0.6);
    EXPECT_TRUE(cover->IsOverrideScreen());
    EXPECT_EQ(Events("complete_level"), 1);
    // This build has no home screen: the load is refused and the cover stays closed.
    EXPECT_TRUE(log.Contains("build index 3"));
    // A further second shows that the cover does not open again by itself after the refusal.
    game.RunFor(1);
    EXPECT_TRUE(cover->IsOverrideScreen());
    EXPECT_NE(game.Find("GameManager"), nullptr);
}

// The first pass leaves Done as the scene set it. The second makes it visible, so only the Finish
// state can explain why no popup appears.
TEST_F(GamePopups, HomeWithDoneHiddenOrTheCakeFinishedGoesStraightToTheCover) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        if (finished) {
            gm->SetGDone(true, true);
            gm->currentGameState = Game::EIngameState::Finish;
        }
        TapHome();
        EXPECT_EQ(game.Find("PopupHome"), nullptr);
        EXPECT_TRUE(PFramework::SceneTransitionHelper::Instance()->IsGoingIn());
        // Sends the cover away again, so the next pass sees a closing started by its own tap.
        PFramework::SceneTransitionHelper::Instance()->GoOut(nullptr);
        game.RunFor(0.6);
    }
}

// Creates the popup from its template, without a settings button, and waits half a second so that
// it is at rest and the fixed tap positions match its controls.
class SettingsPopup : public GamePopups {
protected:
    void SetUp() override {
        GamePopups::SetUp();
        popup = PFramework::PopupHelper::Create<Game::PopupSetting>(Game::kPopupSettingTemplate);
        ASSERT_NE(popup, nullptr);
        game.RunFor(0.5);
    }
    // The rows lie 170 layout units apart. Any name other than Sound or Music taps the lowest one,
    // at -210.
    void Toggle(const std::string& row) {
        game.Tap(Px({270, row == "Sound" ? 130.0f : row == "Music" ? -40.0f : -210.0f}));
    }
    // Reads the marker the player sees, separately from the stored value, so a test can catch the
    // two disagreeing.
    bool MarkerOn(const std::string& row) {
        return game.Find(row + "Toggle")->GetNode().Find("On")->Object().ActiveSelf();
    }
    Game::PopupSetting* popup = nullptr;
};

TEST_F(SettingsPopup, SoundOffStoresFirstSoItsPressIsSilentAndOnClicks) {
    EXPECT_FALSE(popup->GetNode().Find("Privacy")->Object().ActiveSelf());
    EXPECT_TRUE(MarkerOn("Sound"));
    int clicks = Audio::PlayCount("buttonclick");
    Toggle("Sound");
    EXPECT_FALSE(PDataSettings::SoundEnabled());
    EXPECT_FALSE(MarkerOn("Sound"));
    // Both presses are measured from the same count: switching off adds 0 because sound is already
    // disabled when the click is due, and switching on adds 1.
    EXPECT_EQ(Audio::PlayCount("buttonclick"), clicks);
    Toggle("Sound");
    EXPECT_TRUE(PDataSettings::SoundEnabled());
    EXPECT_TRUE(MarkerOn("Sound"));
    EXPECT_EQ(Audio::PlayCount("buttonclick"), clicks + 1);
}

TEST_F(SettingsPopup, MusicStopsAtOnceAndTheBackgroundListRestarts) {
    Game::PAudioManager::PlayMusic("bg");
    ASSERT_TRUE(Audio::IsMusicPlaying());
    // Read after the music has started, so the one extra start expected below can only come from
    // switching music back on. The test never asks for the list again itself.
    int starts = Audio::PlaylistStartCount("bg");
    Toggle("Music");
    EXPECT_FALSE(PDataSettings::MusicEnabled());
    EXPECT_FALSE(Audio::IsMusicPlaying());
    Toggle("Music");
    EXPECT_TRUE(PDataSettings::MusicEnabled());
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_EQ(Audio::CurrentPlaylist(), "bg");
    EXPECT_EQ(Audio::PlaylistStartCount("bg"), starts + 1);
}

TEST_F(SettingsPopup, VibrationSwitchesTheHapticSwitchAtOnce) {
    Toggle("Vibration");
    EXPECT_FALSE(PDataSettings::VibrationEnabled());
    // The stored setting and the platform's own switch are checked separately, since both have to
    // follow the tap.
    EXPECT_FALSE(Platform::Vibration::Enabled());
    EXPECT_FALSE(MarkerOn("Vibration"));
    Toggle("Vibration");
    EXPECT_TRUE(PDataSettings::VibrationEnabled());
    EXPECT_TRUE(Platform::Vibration::Enabled());
}

TEST_F(SettingsPopup, TheCloseButtonAndTheBackKeyBothCloseAndAnnounceIt) {
    game.Tap(Px({360, 320}));
    EXPECT_EQ(hidden, std::vector<std::string>{"PopupSetting"});
    game.RunFor(0.25);
    EXPECT_EQ(game.Find("PopupSetting"), nullptr);
    // The first popup is gone by now, so the pointer must be replaced before anything uses it
    // again.
    popup = PFramework::PopupHelper::Create<Game::PopupSetting>(Game::kPopupSettingTemplate);
    game.RunFor(0.5);
    BackKey();
    // The list still holds the first close, so 2 means that the back key added exactly one
    // message.
    EXPECT_EQ(hidden.size(), 2u);
}

}  // namespace
}  // namespace Testing
