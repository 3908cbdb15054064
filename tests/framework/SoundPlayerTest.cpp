// The generic pool and the framework's sound player on the silent audio tracker the harness
// installs (clips end on simulated time): reuse before growth, players muted by the switches and
// following them, fades.
#include <gtest/gtest.h>

#include <string>

#include "framework/AudioManager.h"
#include "framework/BasePool.h"
#include "framework/PDataSettings.h"
#include "platform/Audio.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "tests/support/TestGame.h"

using namespace Platform;
using namespace PFramework;

namespace {

class Bubble : public Component {};

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
    }
    // A one-shot sound of the game and a longer looping track (both generated at build time).
    static AudioConfig Click() { return {"buttonclick", AudioType::Sound}; }
    static AudioConfig Tune(AudioType type = AudioType::Music) { return {"hbbd", type}; }
    Testing::TestGame game;
};

}  // namespace

TEST_F(SoundPlayerTest, ThePoolReusesFreeItemsAndGrowsOnlyWhenNoneIsFree) {
    SceneObject& root = SceneObject::Create("Pool");
    BasePool<Bubble> pool({}, &root.GetNode(), 2);
    ASSERT_EQ(pool.Count(), 2);
    for (auto& item : pool.Items()) EXPECT_FALSE(item->GetObject().ActiveSelf());

    Bubble* a = pool.GetItem();
    Bubble* b = pool.GetItem();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.Count(), 2);  // both made in advance
    EXPECT_TRUE(a->GetObject().ActiveSelf());
    EXPECT_EQ(&a->GetNode().Parent()->Object(), &root);
    Bubble* c = pool.GetItem();  // none free: a third
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.Items().back().Get(), c);

    a->GetObject().SetActive(false);
    EXPECT_EQ(pool.GetItem(), a);  // the free one again, moved to the end
    EXPECT_EQ(pool.Items().back().Get(), a);
    EXPECT_EQ(pool.Count(), 3);

    // An item whose object is gone is dropped from the list; the entry that moves into its place
    // waits for the next call. The list is now [b (in use), c (gone), a (free)].
    SceneObject::Destroy(&c->GetObject());
    a->GetObject().SetActive(false);
    game.Step();
    Bubble* d = pool.GetItem();
    EXPECT_NE(d, a);
    EXPECT_EQ(pool.Count(), 3);  // b, a, d
    EXPECT_EQ(pool.GetItem(), a);
}

TEST_F(SoundPlayerTest, ThePoolMakesItemsFromATemplate) {
    Templates::Register("Bubble", [](Node* parent) -> SceneObject& {
        SceneObject& o = SceneObject::Create("Bubble", parent);
        o.AddComponent<Bubble>();
        o.GetNode().SetLocalScale({2, 2, 2});
        return o;
    });
    BasePool<Bubble> pool("Bubble", nullptr, 1);
    Bubble* first = pool.GetItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(first->GetObject().Name(), "Bubble");
}

TEST_F(SoundPlayerTest, SixOverlappingSoundsMakeASixthPlayerWhichThePoolKeeps) {
    for (int i = 0; i < 6; ++i) ASSERT_NE(AudioManager::Play(Click()), nullptr);
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Pool()->Count(), 6);
    EXPECT_EQ(Audio::PlayingCount("buttonclick"), 6);
    game.RunFor(3.0);  // every click has ended
    EXPECT_EQ(Audio::PlayingCount("buttonclick"), 0);
    AudioManager::Play(Click());
    EXPECT_EQ(manager->Pool()->Count(), 6);
    // The manager lives on across scene loads.
    game.LoadScene(0);
    EXPECT_EQ(AudioManager::Instance(), manager);
}

TEST_F(SoundPlayerTest, PlayersAreMutedByTheirSwitchAndFollowItsChanges) {
    PDataSettings::SetSoundEnabled(true);
    PDataSettings::SetMusicEnabled(true);
    AudioScript* effect = AudioManager::Play(Tune(AudioType::Sound), true);
    AudioScript* music = AudioManager::Play(Tune(AudioType::Music), true);
    ASSERT_TRUE(effect && music);
    EXPECT_FALSE(effect->AudioSource().Mute());

    PDataSettings::SetSoundEnabled(false);
    EXPECT_TRUE(effect->AudioSource().Mute());
    EXPECT_FALSE(music->AudioSource().Mute());  // music follows its own switch
    game.Step(10);
    EXPECT_TRUE(effect->IsPlaying());  // silenced, still playing
    PDataSettings::SetSoundEnabled(true);
    EXPECT_FALSE(effect->AudioSource().Mute());
    EXPECT_TRUE(effect->IsPlaying());

    PDataSettings::SetMusicEnabled(false);
    EXPECT_TRUE(music->AudioSource().Mute());
    // A new play with the switch already off starts muted.
    AudioScript* later = AudioManager::Play(Tune(AudioType::Music));
    EXPECT_TRUE(later->AudioSource().Mute());
    PDataSettings::SetMusicEnabled(true);
}

TEST_F(SoundPlayerTest, FadesRunOnUnscaledTimeAndAPlayCancelsAFadeOut) {
    AudioScript* player = AudioManager::Play(Tune(), true);
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->AudioSource().Volume(), 1);
    player->FadeIn(1.0f);
    EXPECT_FLOAT_EQ(player->AudioSource().Volume(), 0);  // from 0, though it was audible
    Time::SetTimeScale(0);                               // paused game: fades still run
    game.RunFor(0.5);
    EXPECT_NEAR(player->AudioSource().Volume(), 0.5f, 0.05f);
    game.RunFor(0.6);
    EXPECT_FLOAT_EQ(player->AudioSource().Volume(), 1);

    player->FadeOut(1.0f);
    game.RunFor(0.5);
    EXPECT_NEAR(player->AudioSource().Volume(), 0.5f, 0.05f);
    player->Play(Tune(), true);  // cancels the fade-out
    EXPECT_FLOAT_EQ(player->AudioSource().Volume(), 1);
    game.RunFor(1.0);
    EXPECT_FLOAT_EQ(player->AudioSource().Volume(), 1);
    EXPECT_TRUE(player->IsPlaying());

    player->FadeOut(0.5f);
    game.RunFor(0.6);
    EXPECT_FALSE(player->IsPlaying());  // stopped at the end of the fade
    Time::SetTimeScale(1);
}

TEST_F(SoundPlayerTest, ALoopingClipHoldsItsPlayerUntilStopped) {
    AudioScript* loop = AudioManager::Play(Click(), true);
    game.RunFor(3.0);
    EXPECT_TRUE(loop->IsPlaying());
    for (int i = 0; i < 5; ++i) EXPECT_NE(AudioManager::Play(Click()), loop);
    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(AudioManager::Play(Click()), loop);  // the longest-idle free player comes first
}
