// Command-line parsing.
#include "cmd/Options.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "data/CakeDataSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace CakeDay {

namespace {
// A plain decimal number (no sign, no spaces, no "inf" or "nan"), finite, within [low, high].
bool ParseNumber(const std::string& text, double low, double high, double& out) {
    // The set lets signs through for exponents only: the first character must be a digit, so "-1"
    // and ".5" fail here while "1e-3" passes. Leaving out "x" also keeps out hexadecimal, which
    // strtod would accept.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos ||
        !std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so a stale ERANGE would reject a
    // good number.
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // Text such as "1-2" gets past the character filter; strtod stops at the "-", and the end
    // check rejects it. ERANGE catches "1e999". On failure `out` keeps its old value.
    if (errno == ERANGE || !end || *end != '\0' || !std::isfinite(v) || v < low || v > high)
        return false;
    out = v;
    return true;
}
// Digits only, within [low, high].
bool ParseInt(const std::string& text, long low, long high, int& out) {
    // Nine digits are at most 999999999, which fits a 32-bit long and int, so neither strtol nor
    // the cast below can overflow. Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    long v = std::strtol(text.c_str(), nullptr, 10);
    if (v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

// The ranges and defaults in this text are typed by hand; change them together with the constants
// and initial values in Options.h and the literal limits in ParseOptions.
std::string Usage() {
    return "usage: cakeday [options]\n"
           "  --data-dir DIR        where saves, pictures and logs go (default "
           "$XDG_DATA_HOME/cakeday)\n"
           "  --headless            no window; steps 1/60 s frames as fast as possible\n"
           "  --seconds S           run S seconds of game time (0-86400), then quit\n"
           "  --scene NAME|INDEX    start in that scene (a name or a build index 0-1000)\n"
           "  --cake ID             the cake the Ingame scene opens with: an id of the cake "
           "catalogue "
           "(default 1)\n"
           "  --window WxH          window size in points, 64-16384 a side (default 540x960)\n"
           "  --dpi N               the screen's dots per inch, 20-2000 (default: the display's)\n"
           "  --screenshot FILE     write the last frame as PNG when the run ends\n"
           "  --remote-config FILE  remote configuration values (JSON)\n"
           "  --skip-tutorial       mark every first-run tutorial step done (all tool tabs show)\n"
           "  --offline             the device reports no internet connection\n"
           "  --mic-file WAV        hear this recording instead of the microphone\n"
           "  --ad-fill RATE        share of test ad loads that fill, 0-1 (default 1; 0: no ads)\n"
           "  --ad-close S          full-screen test ads close themselves after S seconds, 0-600\n"
           "                        (default: only by their X; headless or autoplay 2)\n"
           "  --startup-marks       print when the first frame and the loading bar are drawn\n"
           "  --autoplay            play a scripted session and print the finished picture's "
           "path\n"
           "  --popup NAME          development: open that popup (PopupSetting, PopupHome) 1 s in\n"
           "  --log-level LEVEL     debug, info, warning, error or none (default info)\n"
           "  --help                this text\n";
}

bool CheckCakeInCatalogue(int cakeId, std::string& error) {
    auto cakes = Platform::Resources::Load<Game::CakeDataSO>(Game::CakeDataSO::DefaultPath);
    // With no catalogue, or an empty one, there is nothing to check against, so the id passes.
    if (!cakes || cakes->CakeDataList().empty() || cakes->Find(cakeId)) return true;
    std::string ids;
    for (const auto& cake : cakes->CakeDataList())
        ids += (ids.empty() ? "" : ", ") + std::to_string(cake.ID());
    error =
        "--cake " + std::to_string(cakeId) + " is not in the cake catalogue (its ids: " + ids + ")";
    return false;
}

// Reads the flags from left to right and stops at the first bad one; a repeated flag overwrites
// its earlier value. `args` must not include the program name, and the caller handles --help
// beforehand, since here it would be an unknown option.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one that starts with "--". It moves
        // `i` on so the loop skips the value, while `a` still refers to the flag and can name it
        // in error messages.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--skip-tutorial") {
            o.skipTutorial = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--startup-marks") {
            o.startupMarks = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--mic-file") {
            // An empty name counts as no recording, because the backends test micFile.empty().
            if (!value(o.micFile)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) {
                // An empty value would silently mean the player's own data folder.
                error = "--data-dir needs a folder, not an empty value";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            int index = 0;
            // A leading digit makes the value a build index, so "12" passes, while "1001" and
            // "3abc" fail. Other text is taken as a name. `index` serves only this check: main
            // converts the text again and looks up whether the scene is registered.
            if (o.scene.empty() || (std::isdigit(static_cast<unsigned char>(o.scene[0])) &&
                                    !ParseInt(o.scene, 0, kMaxSceneIndex, index))) {
                error = "--scene needs a scene name or a build index from 0 to " +
                        std::to_string(kMaxSceneIndex) + ", not '" + o.scene + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--popup") {
            if (!value(o.popup)) return std::nullopt;
        } else if (a == "--remote-config") {
            if (!value(o.remoteConfig)) return std::nullopt;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, 0, kMaxSeconds, s)) {
                error = "--seconds needs a number of seconds from 0 to " +
                        std::to_string(static_cast<int>(kMaxSeconds)) + " (a day), not '" + v + "'";
                return std::nullopt;
            }
            // Kept optional so that 0, which runs no frames, differs from no flag, where a window
            // runs until quit and a headless run uses its own default.
            o.seconds = s;
        } else if (a == "--cake") {
            if (!value(v)) return std::nullopt;
            // Makes main check the id against the catalogue later; the default id is not checked
            // that way. Here only the number's range is tested.
            o.cakeGiven = true;
            if (!ParseInt(v, 0, kMaxCakeId, o.cakeId)) {
                error = "--cake needs a cake id from 0 to " + std::to_string(kMaxCakeId) +
                        ", not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            // "540x960" splits at the first "x" into 540 and 960. The npos test must come first,
            // as npos + 1 wraps to 0. "540x" leaves an empty height and "540x960x2" leaves
            // "960x2"; ParseInt refuses both.
            if (x == std::string::npos ||
                !ParseInt(v.substr(0, x), kMinWindowSide, kMaxWindowSide, o.windowWidth) ||
                !ParseInt(v.substr(x + 1), kMinWindowSide, kMaxWindowSide, o.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT, each from " + std::to_string(kMinWindowSide) +
                        " to " + std::to_string(kMaxWindowSide) + ", not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--ad-fill") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, 0, 1, o.adFill)) {
                error = "--ad-fill needs a share from 0 to 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--ad-close") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, 0, 600, s)) {
                error = "--ad-close needs seconds from 0 to 600, not '" + v + "'";
                return std::nullopt;
            }
            // An explicit 0 is stored as a value, so it overrides the 2 seconds that unattended
            // runs otherwise get.
            o.adCloseSeconds = s;
        } else if (a == "--dpi") {
            double d = 0;
            if (!value(v)) return std::nullopt;
            // The lower limit keeps 0 free to mean that the display's own value is used.
            if (!ParseNumber(v, 20, 2000, d)) {
                error = "--dpi needs dots per inch between 20 and 2000, not '" + v + "'";
                return std::nullopt;
            }
            o.dpi = static_cast<float>(d);
        } else if (a == "--log-level") {
            if (!value(o.logLevel)) return std::nullopt;
            Platform::ELogLevel level;
            // `level` is only a check; the text is what is kept, and main parses it again to set
            // the log level.
            if (!Platform::Log::ParseLevel(o.logLevel, level)) {
                error = "--log-level must be debug, info, warning, error or none, not '" +
                        o.logLevel + "'";
                return std::nullopt;
            }
        } else {
            // Stray words without dashes end up here too, as there are no positional arguments.
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace CakeDay
