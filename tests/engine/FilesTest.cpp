// Atomic whole-file writes in the data folder, appends, and the guarded file reader.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TestGame.h"

using namespace Platform;

TEST(Files, WritesReplaceWholeFilesAndCreateFolders) {
    Testing::TestGame game;
    std::string path = Files::DataPath("sub/dir/file.txt");
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("first")));
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("second")));
    EXPECT_EQ(FileReader::Read(path, EFileKind::Asset).bytes, "second");
    // No temporary files are left beside it.
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(FileReader::Read(Files::DataPath("missing"), EFileKind::Asset).refusal,
              EFileRefusal::Missing);
}

TEST(Files, AFailedWriteKeepsTheOldContent) {
    Testing::TestGame game;
    std::string path = Files::DataPath("file.txt");
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("kept")));
    // A file-size limit makes the write fail part-way, as a full disk would (even for root).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 3;
    ::setrlimit(RLIMIT_FSIZE, &small);
    bool wrote = Files::WriteAtomic(path, std::string("this content is lost"));
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(FileReader::Read(path, EFileKind::Asset).bytes, "kept");
    // A folder in the way of the parent path fails cleanly too.
    ASSERT_TRUE(Files::WriteAtomic(Files::DataPath("blocker"), std::string("x")));
    EXPECT_FALSE(Files::WriteAtomic(Files::DataPath("blocker/inner.txt"), std::string("y")));
}

// The reader refuses what is not a plain file of a sensible size inside the data folder, at once,
// and says why; content problems (truncated, deep) are the parsers' to find.
TEST(FileReader, RefusesEveryHostileFileAtOnceAndSaysWhy) {
    Testing::TestGame game;
    Testing::OutsideFolder outside;
    const std::string good = "{\"marker\": 42}";
    const size_t limit = FileReader::SizeLimit(EFileKind::Preferences);
    for (const auto& h : Testing::HostileFiles()) {
        SCOPED_TRACE(h.name);
        std::string path = Files::DataPath("sub/file.json");
        Testing::PlaceHostile(h.kind, path, good, outside, limit);
        ::alarm(10);  // a read that blocks fails the test instead of hanging it
        FileRead read = FileReader::Read(path, EFileKind::Preferences);
        ::alarm(0);
        EFileRefusal expected = EFileRefusal::None;
        std::string because;
        switch (h.kind) {
            case Testing::EHostile::Folder:
                expected = EFileRefusal::NotAFile, because = "it is a folder";
                break;
            case Testing::EHostile::Fifo:
                expected = EFileRefusal::NotAFile, because = "it is a FIFO";
                break;
            case Testing::EHostile::EndlessDevice:
                expected = EFileRefusal::LinkOutside, because = "links outside";
                break;
            case Testing::EHostile::LinkOut:
                expected = EFileRefusal::LinkOutside, because = "links outside";
                break;
            case Testing::EHostile::Oversized:
                expected = EFileRefusal::TooLarge, because = "over the 1 MiB limit";
                break;
            default:
                break;
        }
        EXPECT_EQ(read.refusal, expected);
        EXPECT_NE(read.reason.find(because), std::string::npos) << read.reason;
        if (expected != EFileRefusal::None) {
            EXPECT_TRUE(read.bytes.empty());
        }
    }
}

TEST(FileReader, FollowsLinksInsideTheFolderAndReadsNamedFilesAnywhere) {
    Testing::TestGame game;
    Testing::OutsideFolder outside;
    std::string real = Files::DataPath("real.txt");
    ASSERT_TRUE(Files::WriteAtomic(real, std::string("inside")));
    std::filesystem::create_symlink(real, Files::DataPath("alias.txt"));
    EXPECT_EQ(FileReader::Read(Files::DataPath("alias.txt"), EFileKind::Asset).bytes, "inside");
    // A file named outside both folders (a command-line path) is read, still only if regular.
    std::string named = outside.Path() + "/named.json";
    Testing::WriteWhole(named, "named");
    EXPECT_EQ(FileReader::Read(named, EFileKind::RemoteConfig).bytes, "named");
    EXPECT_EQ(FileReader::Read("/dev/zero", EFileKind::RemoteConfig).refusal,
              EFileRefusal::NotAFile);
    // A header read takes only what it asks for, even from a file over the limit.
    Testing::WriteWhole(Files::DataPath("big.png"), std::string(100, 'p'));
    EXPECT_EQ(FileReader::ReadHead(Files::DataPath("big.png"), EFileKind::Picture, 24).bytes,
              std::string(24, 'p'));
}

// Writes go into the data folder only: a link at the target is replaced, never written through.
TEST(Files, WritesAndAppendsNeverGoThroughALinkOutOfTheDataFolder) {
    Testing::TestGame game;
    Testing::OutsideFolder outside;
    std::string victim = outside.Path() + "/victim.txt";
    for (bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "atomic write");
        Testing::WriteWhole(victim, "untouched");
        std::string path = Files::DataPath("linked.txt");
        std::filesystem::remove(path);
        std::filesystem::create_symlink(victim, path);
        if (append) {
            std::string error;
            int fd = Files::OpenForAppend(path, error);
            ASSERT_GE(fd, 0) << error;
            ASSERT_EQ(::write(fd, "new", 3), 3);
            ::close(fd);
        } else {
            ASSERT_TRUE(Files::WriteAtomic(path, std::string("new")));
        }
        EXPECT_EQ(Testing::ReadWhole(victim), "untouched");
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_EQ(Testing::ReadWhole(path), "new");
    }
    // A folder in the data folder that links outside it is not written into at all.
    std::filesystem::create_symlink(outside.Path(), Files::DataPath("away"));
    EXPECT_FALSE(Files::WriteAtomic(Files::DataPath("away/file.txt"), std::string("x")));
    std::string error;
    EXPECT_LT(Files::OpenForAppend(Files::DataPath("away/events.jsonl"), error), 0);
    EXPECT_NE(error.find("links outside"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(outside.Path() + "/file.txt"));
    EXPECT_FALSE(std::filesystem::exists(outside.Path() + "/events.jsonl"));
    // Something that is not a file is refused for appending, without waiting.
    ::mkfifo(Files::DataPath("pipe").c_str(), 0644);
    ::alarm(10);
    EXPECT_LT(Files::OpenForAppend(Files::DataPath("pipe"), error), 0);
    ::alarm(0);
    EXPECT_EQ(error, "it is a FIFO");
    std::filesystem::create_directory(Files::DataPath("folder"));
    EXPECT_LT(Files::OpenForAppend(Files::DataPath("folder"), error), 0);
    EXPECT_EQ(error, "it is a folder");
}
