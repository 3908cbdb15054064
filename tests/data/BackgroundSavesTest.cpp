// Saved blocks written on the background writer: the writes land in order with the newest
// bytes of each file, a load or delete right after a save sees it done, a scene change of a
// started game writes every live block, and a failing write is logged once as a failing save
// on the spot is.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "data/DataMain.h"
#include "framework/DataHelper.h"
#include "framework/PDataSettings.h"
#include "platform/engine/BackgroundWrites.h"
#include "platform/engine/Files.h"
#include "tests/data/BlockTestSupport.h"
#include "tests/support/LogRecorder.h"

using namespace PFramework;
using namespace DataTests;
using Platform::BackgroundWrites;

namespace {

std::string Text(const std::string& name) {
    std::vector<unsigned char> bytes = DataTests::ReadFile(name);
    return std::string(bytes.begin(), bytes.end());
}

// Holds the worker inside a write's completion until released, so later writes stay queued.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, open = false;
    void Enter() {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    void AwaitEntered() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return entered; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

class BackgroundSaves : public ::testing::Test {
protected:
    void SetUp() override { DataHelper::SetSaveInBackground(true); }
    void TearDown() override {
        BackgroundWrites::Finish();
        DataHelper::SetSaveInBackground(false);
    }
    StartedGame g;
};

TEST_F(BackgroundSaves, WritesLandInOrderAndAQueuedWriteOfTheSameFileTakesTheNewestBytes) {
    Gate gate;
    std::vector<std::string> done;
    std::mutex doneLock;
    auto note = [&](const std::string& what) {
        return [&, what](bool written, const std::string&) {
            std::lock_guard lock(doneLock);
            done.push_back(what + (written ? "" : " failed"));
        };
    };
    BackgroundWrites::Write(Platform::Files::DataPath("held"), "first",
                            [&](bool, const std::string&) { gate.Enter(); });
    gate.AwaitEntered();  // the worker is busy: what follows waits in the queue
    BackgroundWrites::Write(Platform::Files::DataPath("a"), "a1", note("a1"));
    BackgroundWrites::Write(Platform::Files::DataPath("b"), "b1", note("b1"));
    BackgroundWrites::Write(Platform::Files::DataPath("a"), "a2", note("a2"));
    EXPECT_EQ(BackgroundWrites::Pending(), 3);  // the held one, a (newest bytes) and b
    EXPECT_FALSE(FileExists("a"));
    gate.Open();
    BackgroundWrites::Finish();
    EXPECT_EQ(BackgroundWrites::Pending(), 0);
    EXPECT_EQ(Text("held"), "first");
    EXPECT_EQ(Text("a"), "a2");
    EXPECT_EQ(Text("b"), "b1");
    // The replaced write reports nothing; the newer one took its place in the queue.
    EXPECT_EQ(done, (std::vector<std::string>{"a2", "b1"}));
}

TEST_F(BackgroundSaves, ALoadOrDeleteRightAfterASaveSeesItDone) {
    g.Start();
    Game::DataMain::SetBGID(7);
    Game::DataMain::Instance().Save();
    auto loaded = DataHelper::Load<Game::DataMain>("Game.DataMain");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->bgID, 7);

    // A save queued just before a delete does not bring the file back.
    Game::DataMain::Instance().Save();
    DataHelper::Delete("Game.DataMain");
    BackgroundWrites::Finish();
    EXPECT_FALSE(FileExists("Game.DataMain"));
}

TEST_F(BackgroundSaves, ASceneChangeWritesEveryLiveBlockWithoutWaitingForTheDisk) {
    g.Start();
    BackgroundWrites::Finish();
    PDataSettings::SetMusicEnabled(false);
    Game::DataMain::SetBGID(4);
    RemoveFile("PFramework.PDataSettings");
    RemoveFile("Game.DataMain");
    g.game.LoadScene(1);
    BackgroundWrites::Finish();
    auto settings = DataHelper::Load<PDataSettings>("PFramework.PDataSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->_musicEnabled.Data());
    EXPECT_EQ(DataHelper::Load<Game::DataMain>("Game.DataMain")->bgID, 4);
}

TEST_F(BackgroundSaves, AFailingWriteIsLoggedOnceUntilASaveOfItSucceeds) {
    Testing::LogRecorder logs;
    logs.Record();
    g.Start();
    Game::DataMain::SetBGID(1);  // the block is live before its file's place is taken
    BackgroundWrites::Finish();
    // A folder where the block's file goes: no write can replace it.
    const std::string path = Platform::Files::DataPath("Game.DataMain");
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/inside");
    for (int i = 0; i < 3; ++i) Game::DataMain::Instance().Save();
    BackgroundWrites::Finish();
    EXPECT_EQ(logs.Count("saves of it are failing"), 1);

    std::filesystem::remove_all(path);
    Game::DataMain::Instance().Save();
    BackgroundWrites::Finish();
    EXPECT_TRUE(FileExists("Game.DataMain"));
    // Failing again after a success is news again.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/inside");
    Game::DataMain::Instance().Save();
    BackgroundWrites::Finish();
    EXPECT_EQ(logs.Count("saves of it are failing"), 2);
}

}  // namespace
