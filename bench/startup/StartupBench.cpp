// Cold start of the built game, as a player starts it: the executable is launched directly (no
// shell) seven times per kind of launch, and the time from the launch to each of its "startup:"
// lines is read off the pipe as they arrive. Two kinds of launch: a first launch (a fresh data
// folder each time, so only what comes with the game is there) and a returning launch (a data
// folder an earlier launch left, with its list of the first frame's pictures). Headless on the
// offscreen driver, and in a window: on $DISPLAY when there is one, else on an Xvfb server this
// program starts (and says so when it can do neither). The goal is the window's first launch;
// the rest are reported beside it, with the start-up steps the game marks.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 7;
// The game's marks in the order it prints them (cmd/StartupMarks).
const char* const kSteps[] = {"main",        "video",        "window",
                              "renderer",    "display-open", "backends",
                              "scene-built", "first-frame",  "loading-bar"};

using Marks = std::map<std::string, double>;  // step -> ms since the launch

// One launch with `env` added to this program's environment: the milliseconds from starting
// the process to each mark.
Marks Launch(bool windowed, const std::string& dataDir, const std::vector<std::string>& env) {
    std::vector<std::string> args = {CAKEDAY_EXECUTABLE, "--startup-marks",
                                     "--log-level",      "error",
                                     "--seconds",        "1.3",
                                     "--data-dir",       dataDir};
    if (!windowed) args.push_back("--headless");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = env;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        bool replaced = false;
        for (const std::string& mine : env)
            if (entry.substr(0, entry.find('=') + 1) == mine.substr(0, mine.find('=') + 1))
                replaced = true;
        if (!replaced) envStrings.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    Marks marks;
    int out[2];
    if (::pipe(out) != 0) return marks;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    auto start = std::chrono::steady_clock::now();
    int spawned =
        posix_spawn(&pid, CAKEDAY_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return marks;
    }
    FILE* pipe = ::fdopen(out[0], "r");
    char line[256];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        double at = Bench::MsSince(start);
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        const std::string prefix = "startup: ";
        if (text.rfind(prefix, 0) == 0) marks.emplace(text.substr(prefix.size()), at);
    }
    if (pipe) std::fclose(pipe);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return marks;
}

std::string FreshDir(const char* name) {
    std::string dir = (fs::temp_directory_path() / name).string();
    fs::remove_all(dir);
    return dir;
}

// Medians of each step over kRuns launches; a first launch gets a fresh data folder each time,
// a returning one shares a folder an unmeasured launch has already run in.
Marks Measure(bool windowed, bool returning, const std::vector<std::string>& env) {
    std::string dir = FreshDir("cakeday-bench-startup");
    Launch(windowed, dir, env);  // warms the file cache, and leaves the returning launch's folder
    std::map<std::string, std::vector<double>> runs;
    for (int i = 0; i < kRuns; ++i) {
        if (!returning) dir = FreshDir("cakeday-bench-startup");
        for (auto& [step, at] : Launch(windowed, dir, env)) runs[step].push_back(at);
    }
    fs::remove_all(dir);
    Marks medians;
    for (auto& [step, values] : runs) medians[step] = Bench::Median(values);
    return medians;
}

void Report(const std::string& where, const Marks& m, bool goal) {
    auto at = [&](const char* step) {
        auto it = m.find(step);
        return it == m.end() ? -1.0 : it->second;
    };
    if (at("first-frame") < 0) {
        std::printf("%s: the game drew no frame\n", where.c_str());
        return;
    }
    std::string steps;
    for (const char* s : kSteps)
        if (at(s) >= 0)
            steps += std::string(steps.empty() ? "" : ", ") + s + " " +
                     std::to_string(static_cast<int>(at(s) + 0.5));
    std::printf("%s: steps in ms since the launch (medians of %d): %s\n", where.c_str(), kRuns,
                steps.c_str());
    if (goal)
        Bench::PrintGoal("cold start to the first presented frame, " + where, at("first-frame"),
                         "ms", "<=", 120);
    else
        std::printf("report: cold start to the first presented frame, %s = %.1f ms\n",
                    where.c_str(), at("first-frame"));
    std::printf(
        "report: cold start to the loading bar, %s = %.1f ms (1 s of launch picture by design)\n",
        where.c_str(), at("loading-bar"));
}

// An Xvfb server of our own for the window runs, when there is no display.
class OwnXvfb {
public:
    static std::unique_ptr<OwnXvfb> Start() {
        for (int n = 200 + ::getpid() % 300, tries = 0; tries < 20; ++n, ++tries) {
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            std::string name = std::to_string(n);
            name.insert(name.begin(), ':');
            std::vector<std::string> args = {"Xvfb",         name,        "-screen", "0",
                                             "1400x2000x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            pid_t pid = 0;
            int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (spawned != 0) return nullptr;  // no Xvfb on this machine
            for (int i = 0; i < 100 && !fs::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (fs::exists(socket)) return std::unique_ptr<OwnXvfb>(new OwnXvfb(pid, name));
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        return nullptr;
    }
    OwnXvfb(const OwnXvfb&) = delete;
    OwnXvfb& operator=(const OwnXvfb&) = delete;
    ~OwnXvfb() {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    const std::string& Name() const { return name; }

private:
    OwnXvfb(pid_t p, std::string n) : pid(p), name(std::move(n)) {}
    pid_t pid = 0;
    std::string name;
};

double LoadAverage() {
    double load[1] = {0};
    return ::getloadavg(load, 1) == 1 ? load[0] : -1;
}

}  // namespace

int main() {
    std::printf("machine load (1-minute average) at the start: %.1f\n", LoadAverage());
    Report("headless, first launch", Measure(false, false, {}), false);
    Report("headless, returning launch", Measure(false, true, {}), false);

    const char* display = std::getenv("DISPLAY");
    std::unique_ptr<OwnXvfb> xvfb;
    std::string where;
    if (display && *display) {
        where = display;
    } else if ((xvfb = OwnXvfb::Start())) {
        where = xvfb->Name() + " (an Xvfb server started for this run)";
    }
    if (where.empty()) {
        std::printf(
            "window: not measured (no $DISPLAY, and no Xvfb server could be started); the goal "
            "is measured in a window\n");
    } else {
        std::vector<std::string> env = {
            "DISPLAY=" + (display && *display ? std::string(display) : xvfb->Name())};
        std::printf("window runs on display %s\n", where.c_str());
        Report("window, first launch", Measure(true, false, env), true);
        Report("window, returning launch", Measure(true, true, env), false);
    }
    std::printf("machine load (1-minute average) at the end: %.1f\n", LoadAverage());
    Bench::PrintPeakMemoryGoal();
    return 0;
}
