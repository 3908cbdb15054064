// The log file: written only as a regular file inside the data folder, and rolled over at its
// size limit so it never grows without end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using namespace Platform;
namespace fs = std::filesystem;

TEST(LogFile, RollsOverAtItsLimitKeepingOnePreviousCopy) {
    Testing::TestGame game;
    std::string path = Files::DataPath("log.txt");
    Log::SetFile(path);
    const std::string line(999, 'x');  // 1,000 bytes with the newline
    const size_t lines = 3 * Log::RollOverBytes() / 1000;
    for (size_t i = 0; i < lines; ++i) Log::Info(line);
    Log::Info("last line");
    Log::SetFile("");
    EXPECT_LE(fs::file_size(path), Log::RollOverBytes());
    EXPECT_LE(fs::file_size(path + ".1"), Log::RollOverBytes());
    EXPECT_GT(fs::file_size(path + ".1"), Log::RollOverBytes() - 1000);
    EXPECT_FALSE(fs::exists(path + ".2"));
    std::string current = Testing::ReadWhole(path);
    EXPECT_EQ(current.substr(current.size() - 10), "last line\n");
}

TEST(LogFile, IsNeverAFifoOrALinkOut) {
    Testing::TestGame game;
    Testing::OutsideFolder outside;
    Testing::LogRecorder logs;
    logs.Record();
    std::string path = Files::DataPath("log.txt");
    ::mkfifo(path.c_str(), 0644);
    ::alarm(10);  // opening a FIFO for writing would wait for a reader
    Log::SetFile(path);
    ::alarm(0);
    Log::Info("goes to stderr only");
    EXPECT_EQ(logs.Count("cannot write the log file " + path + ": it is a FIFO"), 1);
    Log::SetFile("");

    fs::remove(path);
    std::string victim = outside.Path() + "/victim.txt";
    Testing::WriteWhole(victim, "untouched");
    fs::create_symlink(victim, path);
    Log::SetFile(path);
    Log::Info("a line");
    Log::SetFile("");
    EXPECT_EQ(Testing::ReadWhole(victim), "untouched");
    EXPECT_EQ(Testing::ReadWhole(path), "a line\n");
}
