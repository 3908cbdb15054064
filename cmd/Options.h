// The command line of the game: parsed into Options, or a usage message and exit code 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CakeDay {

struct Options {
    std::string dataDir;
    bool headless = false;
    std::string scene;  // name or build index; empty: the normal start
    std::optional<double> seconds;
    std::string logLevel = "info";
    int windowWidth = 540, windowHeight = 960;
    std::string screenshot;
    int cakeId = 1;
    bool cakeGiven = false;  // --cake was on the command line (checked against the catalogue)
    std::string remoteConfig;
    bool skipTutorial = false;
    // The device reports no internet connection (else: the machine's interfaces in a window,
    // online headless).
    bool offline = false;
    std::string popup;  // development: a popup template opened 1 s after start
    // Dots per inch of the screen; 0: what the display reports.
    float dpi = 0;
    // A recorded WAV file heard instead of the microphone; empty: the device's (in a window).
    std::string micFile;
    // Play the scripted decoration session and print the finished picture's path.
    bool autoplay = false;
    // Print "startup: <mark>" lines (first drawn frame, loading bar shown) to stdout, drawing
    // every frame even headless; for the start-up benchmark.
    bool startupMarks = false;
    // The local test ad networks: the share of ad loads that fill (0: no ads at all), and the
    // seconds after which a full-screen test ad closes itself (0: only its close button; an
    // unattended run without a window closes them after 2 s unless told otherwise).
    double adFill = 1;
    std::optional<double> adCloseSeconds;
};

// The ranges flags accept: every number must be finite and within them.
constexpr double kMaxSeconds = 24 * 60 * 60;  // --seconds: up to a day
constexpr int kMaxSceneIndex = 1000;          // --scene: a build index (registered ones only)
constexpr int kMaxCakeId = 1000000;           // --cake
constexpr int kMinWindowSide = 64, kMaxWindowSide = 16384;  // --window, per side in points

// Parses argv; on a bad flag or value returns nullopt and fills `error` (the caller prints it
// with the usage and exits 2).
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

// Checks --cake against the cake catalogue: false with `error` filled (the caller prints it with
// the usage and exits 2) when the catalogue loads and has no cake with that id. A catalogue that
// does not load is logged by its loader; the decoration scene then falls back on its own.
bool CheckCakeInCatalogue(int cakeId, std::string& error);

}  // namespace CakeDay
