// Runs the built cakeday executable headless in a fresh data folder and collects its exit code
// and output; the folder can be looked at before it is removed.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace Testing {

struct CakedayOutcome {
    int exitCode = -1;
    std::string out, err;
};

inline std::string SlurpFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs cakeday --headless with `args` in a fresh data folder; `inspect` sees the folder after
// the run, before it is removed.
inline CakedayOutcome RunCakeday(
    std::vector<std::string> args,
    const std::function<void(const std::filesystem::path&)>& inspect = {}) {
    namespace fs = std::filesystem;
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
    CakedayOutcome run;
    pid_t pid;
    if (posix_spawn(&pid, CAKEDAY_EXECUTABLE, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = SlurpFile(outPath);
    run.err = SlurpFile(errPath);
    if (inspect) inspect(dir);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return run;
}

}  // namespace Testing
