// A process killed while it saves never leaves a damaged block: a child saves DataMain in a loop
// and is killed (SIGKILL) at a random moment after it starts; after every kill the file loads and
// holds one whole generation of content, never a mix, and never an older one than already seen.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "data/DataMain.h"
#include "framework/DataHelper.h"
#include "platform/engine/Files.h"
#include "tests/support/TestGame.h"

using namespace Game;

namespace {

constexpr int kEntries = 64;

// Generation g: bgID g, and every entry naming g.
void Fill(DataMain& data, int generation) {
    data.bgID = generation;
    data.screenshotList.clear();
    for (int i = 0; i < kEntries; ++i)
        data.screenshotList.push_back("gen" + std::to_string(generation) + "/" + std::to_string(i));
    data.toppingUnlockList.clear();
    for (int i = 0; i < kEntries; ++i) data.toppingUnlockList[i] = (generation + i) % 2 == 0;
    data.showRate = generation % 2 == 1;
}

// -1 when the content is not one whole generation.
int GenerationOf(const DataMain& data) {
    DataMain expected;
    Fill(expected, data.bgID);
    bool whole = data.screenshotList == expected.screenshotList &&
                 data.toppingUnlockList == expected.toppingUnlockList &&
                 data.showRate == expected.showRate;
    return whole ? data.bgID : -1;
}

// Tells the parent through `ready` once it is about to save, then saves until killed.
[[noreturn]] void SaveForever(int generation, int ready) {
    DataMain data;
    char go = 1;
    if (::write(ready, &go, 1) != 1) ::_exit(1);
    for (;;) {
        Fill(data, ++generation);
        PFramework::DataHelper::Save(data, DataMain::FullTypeName);
    }
}

TEST(Crash, KilledWhileSavingLeavesOldOrNewContent) {
    Testing::TestGame game;  // a temporary data folder, made before the children inherit it
    DataMain start;
    Fill(start, 0);
    ASSERT_TRUE(PFramework::DataHelper::Save(start, DataMain::FullTypeName));

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    int last = 0;
    int advanced = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(last, ready[1]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        auto loaded = PFramework::DataHelper::Load<DataMain>(DataMain::FullTypeName);
        ASSERT_NE(loaded, nullptr) << "after kill " << kill;
        int generation = GenerationOf(*loaded);
        ASSERT_GE(generation, last) << "after kill " << kill << ": mixed or older content";
        advanced += generation > last ? 1 : 0;
        last = generation;
    }
    // Saving went on between kills, and kills did land in the middle of a write: each of those
    // leaves its unfinished temporary file behind.
    EXPECT_GT(advanced, 0);
    int unfinished = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.DataDir()))
        unfinished += entry.path().filename().string().find(".tmp") != std::string::npos;
    EXPECT_GT(unfinished, 0);
}

}  // namespace
