// Atomic whole-file writes in the data folder.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/engine/Files.h"
#include "tests/support/TestGame.h"

using namespace Platform;

TEST(Files, WritesReplaceWholeFilesAndCreateFolders) {
    Testing::TestGame game;
    std::string path = Files::DataPath("sub/dir/file.txt");
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("first")));
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("second")));
    EXPECT_EQ(Files::ReadText(path).value_or(""), "second");
    // No temporary files are left beside it.
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(Files::ReadText(Files::DataPath("missing")).has_value());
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
    EXPECT_EQ(Files::ReadText(path).value_or(""), "kept");
    // A folder in the way of the parent path fails cleanly too.
    ASSERT_TRUE(Files::WriteAtomic(Files::DataPath("blocker"), std::string("x")));
    EXPECT_FALSE(Files::WriteAtomic(Files::DataPath("blocker/inner.txt"), std::string("y")));
}
