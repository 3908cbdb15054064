// Cold start of the built game, as a player starts it: the executable is launched seven times
// (a fresh data folder each time, so every launch is a first launch) and the time from the launch
// to its "startup:" lines is read off the pipe: the first frame drawn and presented, and the first
// frame that shows the loading bar (one second of launch picture later, by design). Headless on
// the offscreen driver, and in a window as well when there is a display ($DISPLAY).
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

namespace {

constexpr int kRuns = 7;

struct Marks {
    double firstFrame = -1, loadingBar = -1;
};

// One launch: the milliseconds from starting the process to each mark.
Marks Launch(bool windowed) {
    std::string dir = (std::filesystem::temp_directory_path() / "cakeday-bench-startup").string();
    std::filesystem::remove_all(dir);
    std::string command = std::string(CAKEDAY_EXECUTABLE) + (windowed ? "" : " --headless") +
                          " --startup-marks --log-level error --seconds 1.3 --data-dir " + dir +
                          " 2>/dev/null";
    Marks marks;
    auto start = std::chrono::steady_clock::now();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return marks;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        double at = Bench::MsSince(start);
        std::string text(line);
        if (text.rfind("startup: first-frame", 0) == 0) marks.firstFrame = at;
        if (text.rfind("startup: loading-bar", 0) == 0) marks.loadingBar = at;
    }
    ::pclose(pipe);
    std::filesystem::remove_all(dir);
    return marks;
}

void Measure(bool windowed, const char* where) {
    std::vector<double> first, bar;
    Launch(windowed);  // warms the file cache, as a player's second start would
    for (int i = 0; i < kRuns; ++i) {
        Marks m = Launch(windowed);
        if (m.firstFrame >= 0) first.push_back(m.firstFrame);
        if (m.loadingBar >= 0) bar.push_back(m.loadingBar);
    }
    if (first.empty()) {
        std::printf("%s: the game drew no frame\n", where);
        return;
    }
    std::printf("%s: first frame %.1f ms, loading bar %.1f ms (medians of %d launches)\n", where,
                Bench::Median(first), Bench::Median(bar), kRuns);
    Bench::PrintGoal(std::string("cold start to the first drawn frame, ") + where,
                     Bench::Median(first), "ms", "<=", 120);
    std::printf(
        "report: cold start to the loading bar, %s = %.1f ms (1 s of launch picture by "
        "design)\n",
        where, Bench::Median(bar));
}

}  // namespace

int main() {
    Measure(false, "headless");
    const char* display = std::getenv("DISPLAY");
    if (display && *display) Measure(true, "window");
    Bench::PrintPeakMemoryGoal();
    return 0;
}
