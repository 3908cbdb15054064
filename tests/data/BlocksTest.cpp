// Persisted data blocks: loading with defaults, saving on the lifecycle
// notifications, clearing, damaged files and files of an older layout.
#include <gtest/gtest.h>

#include <cereal/archives/portable_binary.hpp>
#include <sstream>

#include "data/DataMain.h"
#include "framework/DataHelper.h"
#include "framework/PDataResource.h"
#include "framework/PDataSettings.h"
#include "framework/PResourceExtensions.h"
#include "platform/Vibration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/local/LocalVibration.h"
#include "tests/data/BlockTestSupport.h"
#include "tests/support/LogRecorder.h"

using namespace PFramework;
using namespace DataTests;

namespace Tests {

// A block that counts how often it is written.
class CountingBlock : public PDataBlock<CountingBlock> {
public:
    static constexpr const char* FullTypeName = "Tests.CountingBlock";
    // Static, so the count runs across instances: a dropped block and its replacement add to the
    // same number. The scene change test sets it back to 0 just before the step it measures.
    static inline int saves = 0;
    int value = 0;
    template <class Archive>
    void serialize(Archive& ar, std::uint32_t) {
        // cereal runs this one function for reading and writing. The compile-time check makes only
        // writes count, so loading a block leaves the counter alone.
        if constexpr (Archive::is_saving::value) ++saves;
        ar(value);
    }
};

// The same block file in two layouts: the later one added `added`.
class BlockV0 : public PDataBlock<BlockV0> {
public:
    // The same name as in BlockV1. Blocks are stored under this name, so a file saved from one
    // class is picked up by the other.
    static constexpr const char* FullTypeName = "Tests.Layout";
    int kept = 0;
    // No class version is registered for this type, so cereal writes version 0 into its files.
    template <class Archive>
    void serialize(Archive& ar, std::uint32_t) {
        ar(kept);
    }
};
// The later layout. Its serialize reads both versions, and Init records the state in which a
// freshly loaded block reaches it.
class BlockV1 : public PDataBlock<BlockV1> {
public:
    static constexpr const char* FullTypeName = "Tests.Layout";
    int kept = 0;
    // The default is deliberately not empty: a load that wrongly cleared the field can then be
    // told from one that left it alone.
    std::vector<std::string> added{"default"};
    bool initSawEmpty = false;
    template <class Archive>
    void serialize(Archive& ar, std::uint32_t version) {
        // The binary form has no field names, so order is the layout: kept must stay first, where
        // version 0 wrote it, and newer fields go behind it.
        ar(kept);
        // A version 0 file ends after kept. Reading added from it would run past the end, so the
        // field is skipped and holds its default.
        if (version >= 1) ar(added);
    }

protected:
    void Init() override {
        PDataBlock::Init();
        // Looks at added at the moment Init runs. An older file must leave the default in place by
        // then, so the layout test expects false here.
        initSawEmpty = added.empty();
    }
};

}  // namespace Tests

// Stands at global scope because the macro specialises a cereal template. The 1 is stored in each
// saved file and comes back as the version argument of serialize.
CEREAL_CLASS_VERSION(Tests::BlockV1, 1);

namespace {

TEST(Blocks, FirstStartGivesDefaultsAndReadsSettingsAtStartUp) {
    StartedGame g;
    // Building StartedGame only registers the scenes and the start-up hook; no block is made until
    // Start runs.
    EXPECT_FALSE(PDataSettings::HasInstance());
    g.Start();
    // The hub exists and the settings block was read by the vibration set-up.
    ASSERT_NE(g.game.Find("PFramework.PGameMaster"), nullptr);
    EXPECT_TRUE(PDataSettings::HasInstance());
    // Blocks are made on first use. Nothing at start-up asks for DataMain, so it appears only with
    // the getters below.
    EXPECT_FALSE(Game::DataMain::HasInstance());

    EXPECT_TRUE(PDataSettings::SoundEnabled());
    EXPECT_TRUE(PDataSettings::MusicEnabled());
    EXPECT_TRUE(PDataSettings::VibrationEnabled());
    for (auto type : {PResourceType::Coin, PResourceType::Gem, PResourceType::Live})
        EXPECT_EQ(PResourceExtensions::GetValue(type), 0);
    EXPECT_FALSE(Game::DataMain::ShowRate());
    EXPECT_EQ(Game::DataMain::BGID(), 0);
    EXPECT_TRUE(Game::DataMain::ScreenshotList().empty());
}

TEST(Blocks, HubSurvivesSceneLoads) {
    StartedGame g;
    g.Start();
    g.game.LoadScene(1);
    g.game.Step();
    EXPECT_NE(g.game.Find("PFramework.PGameMaster"), nullptr);
}

TEST(Blocks, PauseWritesEveryLiveBlockAndResumeWritesNothing) {
    StartedGame g;
    g.Start();
    Game::DataMain::SetBGID(3);
    PDataSettings::SetMusicEnabled(false);
    // Removed first, so that finding the file afterwards proves the pause wrote it.
    RemoveFile("PFramework.PDataSettings");

    g.game.Engine().SetApplicationPaused(true);
    ASSERT_TRUE(FileExists("PFramework.PDataSettings"));
    ASSERT_TRUE(FileExists("Game.DataMain"));
    EXPECT_FALSE(FileExists("PFramework.PDataResource"));  // never made in this run

    // Both files go again before the resume; if either came back, the resume would have written
    // it.
    RemoveFile("PFramework.PDataSettings");
    RemoveFile("Game.DataMain");
    g.game.Engine().SetApplicationPaused(false);
    EXPECT_FALSE(FileExists("PFramework.PDataSettings"));
    EXPECT_FALSE(FileExists("Game.DataMain"));

    // What was written reads back.
    auto settings = DataHelper::Load<PDataSettings>("PFramework.PDataSettings");
    // Load gives null for a file that is not there, and the resume left none.
    EXPECT_EQ(settings, nullptr);
    // The blocks are still alive with their changed values, so a second pause writes them again.
    g.game.Engine().SetApplicationPaused(true);
    settings = DataHelper::Load<PDataSettings>("PFramework.PDataSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->_musicEnabled.Data());
    EXPECT_EQ(DataHelper::Load<Game::DataMain>("Game.DataMain")->bgID, 3);
}

TEST(Blocks, QuitWritesEveryLiveBlock) {
    StartedGame g;
    g.Start();
    Game::DataMain::SetShowRate(true);
    // No pause comes first, so the file read below can only come from quitting.
    g.game.Engine().Quit();
    auto saved = DataHelper::Load<Game::DataMain>("Game.DataMain");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->showRate);
}

TEST(Blocks, SceneChangeWritesOncePerSubscription) {
    StartedGame g;
    g.Start();
    // Making the instance is what subscribes it, so this has to come before the scene load.
    Tests::CountingBlock::Instance().value = 1;
    Tests::CountingBlock::saves = 0;
    g.game.LoadScene(1);
    EXPECT_EQ(Tests::CountingBlock::saves, 1);

    // After a clear the dropped instance's subscriptions stay, and the fresh block subscribes
    // again: from then on every change writes the live block twice.
    PGameMaster::ClearData();
    Tests::CountingBlock::Instance();
    Tests::CountingBlock::saves = 0;
    g.game.LoadScene(0);
    EXPECT_EQ(Tests::CountingBlock::saves, 2);
}

TEST(Blocks, ClearDataThenPauseLeavesFreshDefaultFiles) {
    StartedGame g;
    g.Start();
    // Each of these values differs from its default, so anything that survived the clear would
    // show in the files read at the end.
    Game::DataMain::SetDoneTutorial(Game::ETutorialPosition::BGTab);
    Game::DataMain::AddToScreenshotList("a.png");
    PDataSettings::SetSoundEnabled(false);
    g.game.Engine().SetApplicationPaused(true);
    g.game.Engine().SetApplicationPaused(false);
    ASSERT_TRUE(FileExists("Game.DataMain"));

    PGameMaster::ClearData();
    EXPECT_FALSE(FileExists("Game.DataMain"));
    EXPECT_FALSE(FileExists("PFramework.PDataSettings"));
    EXPECT_FALSE(Game::DataMain::HasInstance());
    EXPECT_FALSE(PDataSettings::HasInstance());

    // Neither block has an instance at this point, yet the pause must still write both files, now
    // holding defaults.
    g.game.Engine().SetApplicationPaused(true);
    auto main = DataHelper::Load<Game::DataMain>("Game.DataMain");
    auto settings = DataHelper::Load<PDataSettings>("PFramework.PDataSettings");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(main->tutorialData.empty());
    EXPECT_TRUE(main->screenshotList.empty());
    EXPECT_TRUE(settings->_soundEnabled.Data());
}

TEST(Blocks, ClearKeepsFilesOfBlocksNotMadeInThisRun) {
    StartedGame g;
    g.Start();
    // A plain local object saved by hand: the file exists, but the block has no live instance, so
    // ClearData has nothing of this type to drop.
    PDataResource resources;
    resources._resourceGem.SetData(9);
    ASSERT_TRUE(DataHelper::Save(resources, "PFramework.PDataResource"));
    PGameMaster::ClearData();
    EXPECT_TRUE(FileExists("PFramework.PDataResource"));
    // The first use of the resource block in this run, so the 9 comes from the file that was kept.
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Gem), 9);
}

// A valid DataMain file with some content, as bytes.
std::vector<unsigned char> ValidMainFile() {
    // Every field gets a value other than its default, so losing any one of them in a round trip
    // is noticed.
    Game::DataMain data;
    data.toppingUnlockList = {{1, true}, {4, false}};
    data.candleUnlockList = {{2, true}};
    data.screenshotList = {"shot_1.png", "shot_2.png"};
    data.bgID = 6;
    data.tutorialData = {{Game::ETutorialPosition::TextTab, true}};
    data.showRate = true;
    // EXPECT, since the ASSERT macros return without a value and cannot be used in a function that
    // returns one. The name "valid" keeps the real block file untouched.
    EXPECT_TRUE(DataHelper::Save(data, "valid"));
    return ReadFile("valid");
}

TEST(Blocks, SavedBlockReadsBackWholeAfterRestart) {
    StartedGame g;
    g.Start();
    // Written after the start but before the first DataMain call, which is when the file is read.
    WriteFile("Game.DataMain", ValidMainFile());
    EXPECT_TRUE(Game::DataMain::GetToppingData(1));
    EXPECT_FALSE(Game::DataMain::GetToppingData(4));
    EXPECT_TRUE(Game::DataMain::GetCandleData(2));
    EXPECT_EQ(Game::DataMain::ScreenshotList(),
              (std::vector<std::string>{"shot_1.png", "shot_2.png"}));
    EXPECT_EQ(Game::DataMain::BGID(), 6);
    EXPECT_TRUE(Game::DataMain::IsDoneTutorial(Game::ETutorialPosition::TextTab));
    EXPECT_TRUE(Game::DataMain::ShowRate());
}

TEST(Blocks, DamagedFilesGiveDefaultsAreKeptAsideAndAreReplacedAtTheNextSave) {
    std::vector<unsigned char> valid;
    {
        // The scope ends this game before the one under test is made; only the bytes are carried
        // over.
        StartedGame probe;
        valid = ValidMainFile();
    }
    // Guards the offsets used below. With at least 21 bytes, dropping the 8 in front leaves 13, so
    // index 12, the last one overwritten for the huge count, exists.
    ASSERT_GT(valid.size(), 20u);
    // The same block as a file from before the checksum: cereal's bytes alone.
    const std::vector<unsigned char> old(valid.begin() + 8, valid.end());

    std::vector<std::pair<std::string, std::vector<unsigned char>>> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}});
    // Every prefix of a valid file, as a write cut short would leave it.
    for (size_t n = 1; n < valid.size(); ++n)
        cases.push_back({"prefix " + std::to_string(n), {valid.begin(), valid.begin() + n}});
    // Every single flipped byte: the checksum (or the header) gives it away.
    for (size_t i = 0; i < valid.size(); ++i)
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            std::vector<unsigned char> bad = valid;
            // The masks turn over the lowest bit, the highest bit and all eight, each in its own
            // copy, so a case differs from the valid file in exactly one byte.
            bad[i] ^= flip;
            cases.push_back({"flip " + std::to_string(flip) + " at " + std::to_string(i), bad});
        }
    // Unchecked older files: a count far larger than the file must not be allocated, and the
    // last byte is the rating flag, which is no bool unless 0 or 1.
    std::vector<unsigned char> huge = old;
    // After one byte for endianness and four for the version, bytes 5 to 12 hold the length of the
    // first list. All 0xff claims 2^64 - 1 entries.
    for (size_t i = 5; i < 13; ++i) huge[i] = 0xff;
    cases.push_back({"huge count", huge});
    std::vector<unsigned char> badBool = old;
    badBool.back() = 7;
    cases.push_back({"bool byte 7", badBool});

    StartedGame g;
    g.Start();
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Without this the instance of the previous case would answer the getters and the new file
        // would never be read.
        Game::DataMain::ResetInstance();
        // Drops the subscriptions of the previous case's block, which would otherwise pile up and
        // each write at the pause.
        PGameMaster::ResetNotifications();
        std::vector<std::string> lines;
        Platform::Log::SetSink(
            [&](Platform::ELogLevel, const std::string& l) { lines.push_back(l); });
        WriteFile("Game.DataMain", bytes);

        // This first getter loads the file and meets the damage. The getters after it use the
        // instance it made, which is why one log line is expected.
        EXPECT_EQ(Game::DataMain::BGID(), 0);
        EXPECT_FALSE(Game::DataMain::ShowRate());
        EXPECT_TRUE(Game::DataMain::ScreenshotList().empty());
        EXPECT_FALSE(Game::DataMain::GetToppingData(1));
        // The bad file is kept aside, once, before the next save replaces it with a good one.
        EXPECT_FALSE(FileExists("Game.DataMain"));
        // The name is the same for each case, so the copy kept aside must be replaced by the
        // current bytes each time.
        EXPECT_EQ(ReadFile("Game.DataMain.damaged"), bytes);
        int logged = 0;
        for (auto& l : lines) logged += l.find("Game.DataMain is damaged") != std::string::npos;
        EXPECT_EQ(logged, 1);
        // The sink holds a reference to lines, which dies at the end of this pass, so it has to be
        // removed before then.
        Platform::Log::SetSink(nullptr);
        Game::DataMain::SetBGID(2);
        g.game.Engine().SetApplicationPaused(true);
        g.game.Engine().SetApplicationPaused(false);
        auto saved = DataHelper::Load<Game::DataMain>("Game.DataMain");
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->bgID, 2);
    }
}

TEST(Blocks, AFileFromBeforeTheChecksumStillLoadsAndTheNextSaveAddsOne) {
    std::vector<unsigned char> valid;
    {
        StartedGame probe;
        valid = ValidMainFile();
    }
    StartedGame g;
    g.Start();
    Testing::LogRecorder logs;
    logs.Record();
    // Without its first 8 bytes, the checksum header, the file is what an older game wrote.
    WriteFile("Game.DataMain", std::vector<unsigned char>(valid.begin() + 8, valid.end()));
    EXPECT_EQ(Game::DataMain::BGID(), 6);
    EXPECT_EQ(logs.Count("has no checksum"), 1);
    g.game.Engine().SetApplicationPaused(true);
    // Equal byte for byte: nothing was changed in between, so the save restores the header and
    // encodes the same content identically.
    EXPECT_EQ(ReadFile("Game.DataMain"), valid);
    EXPECT_FALSE(FileExists("Game.DataMain.damaged"));
}

TEST(Blocks, FileOfAnOlderLayoutKeepsLoadedFieldsAndDefaultsTheRest) {
    StartedGame g;
    g.Start();
    Tests::BlockV0 old;
    old.kept = 42;
    ASSERT_TRUE(DataHelper::Save(old, "Tests.Layout"));

    // The first use reads the version 0 file written above: kept comes from it, added does not.
    Tests::BlockV1& now = Tests::BlockV1::Instance();
    EXPECT_EQ(now.kept, 42);
    EXPECT_EQ(now.added, std::vector<std::string>{"default"});
    EXPECT_FALSE(now.initSawEmpty);

    // Saved again, the file has the new layout and keeps both.
    now.added = {"x", "y"};
    g.game.Engine().SetApplicationPaused(true);
    auto back = DataHelper::Load<Tests::BlockV1>("Tests.Layout");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->kept, 42);
    EXPECT_EQ(back->added, (std::vector<std::string>{"x", "y"}));
}

TEST(Blocks, InstanceIsTheSameObjectUntilDeleted) {
    StartedGame g;
    g.Start();
    Game::DataMain* first = &Game::DataMain::Instance();
    EXPECT_EQ(first, &Game::DataMain::Instance());
    // Not the default, so the 0 expected after Delete shows that neither the old object nor its
    // file was used again.
    Game::DataMain::SetBGID(5);
    g.game.Engine().SetApplicationPaused(true);
    ASSERT_TRUE(FileExists("Game.DataMain"));
    Game::DataMain::Delete();
    EXPECT_FALSE(FileExists("Game.DataMain"));
    EXPECT_EQ(Game::DataMain::BGID(), 0);
}

TEST(Vibration, SwitchFollowsTheSavedSettingFromStartUp) {
    StartedGame g;
    Platform::LocalVibration& motor = Testing::TestGame::Vibration();
    PDataSettings off;
    off._vibrationEnabled.SetData(false);
    // Has to be on disk before Start, because the vibration set-up reads the setting during
    // start-up.
    ASSERT_TRUE(DataHelper::Save(off, "PFramework.PDataSettings"));
    g.Start();
    EXPECT_FALSE(Platform::Vibration::Enabled());
    Platform::Vibration::Vibrate();
    EXPECT_EQ(motor.Count(), 0);

    // The setter reaches the switch at once, with no save or restart between.
    PDataSettings::SetVibrationEnabled(true);
    EXPECT_TRUE(Platform::Vibration::Enabled());
    Platform::Vibration::Vibrate(Platform::EHapticStrength::Medium);
    // ASSERT, since the next line reads the first pulse and needs it to exist.
    ASSERT_EQ(motor.Count(), 1);
    EXPECT_EQ(motor.Pulses()[0], Platform::EHapticStrength::Medium);
}

}  // namespace
