// The cakeday executable's answer to its command line: a bad flag or value, or a scene that does
// not exist, ends the run at once with exit code 2 and the usage on stderr; --help prints the
// usage on stdout and exits 0.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs cakeday headless with `args` in a fresh data folder.
Outcome RunCakeday(std::vector<std::string> args) {
    std::string pattern = (fs::temp_directory_path() / "cakeday-cmd-XXXXXX").string();
    fs::path dir = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    std::vector<std::string> all = {CAKEDAY_EXECUTABLE, "--data-dir", dir.string(), "--headless"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string outPath = (dir / "stdout").string(), errPath = (dir / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    Outcome run;
    pid_t pid;
    if (posix_spawn(&pid, CAKEDAY_EXECUTABLE, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return run;
}

TEST(CommandLine, BadFlagsExitWithCodeTwoAndTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-flag"},         {"--seconds"},       {"--seconds", "soon"},
        {"--cake", "two"},          {"--window", "big"}, {"--log-level", "loud"},
        {"--scene", "NoSuchScene"}, {"headless"},        {"--cake", "99"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += "'" + a + "' ";
        SCOPED_TRACE(shown);
        Outcome run = RunCakeday(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("cakeday: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: cakeday"), std::string::npos) << run.err;
    }
}

TEST(CommandLine, HelpPrintsTheUsageAndExitsZero) {
    Outcome run = RunCakeday({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("usage: cakeday"), std::string::npos);
    EXPECT_NE(run.out.find("--remote-config FILE"), std::string::npos);
}

}  // namespace
