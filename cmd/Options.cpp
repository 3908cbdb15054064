// Command-line parsing.
#include "cmd/Options.h"

#include <cstdlib>

#include "platform/engine/Log.h"

namespace CakeDay {

namespace {
bool ParseDouble(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && out >= 0;
}
bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || !end || *end != '\0' || v < 0 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

std::string Usage() {
    return "usage: cakeday [options]\n"
           "  --data-dir DIR        where saves, pictures and logs go (default "
           "$XDG_DATA_HOME/cakeday)\n"
           "  --headless            no window; steps 1/60 s frames as fast as possible\n"
           "  --seconds S           run S seconds of game time, then quit\n"
           "  --scene NAME|INDEX    start in that scene (development and tests)\n"
           "  --cake ID             the cake the Ingame scene opens with (default 1)\n"
           "  --window WxH          window size in points (default 540x960)\n"
           "  --dpi N               the screen's dots per inch (default: the display's)\n"
           "  --screenshot FILE     write the last frame as PNG when the run ends\n"
           "  --remote-config FILE  remote configuration values (JSON)\n"
           "  --skip-tutorial       mark every first-run tutorial step done (all tool tabs show)\n"
           "  --mic-file WAV        hear this recording instead of the microphone\n"
           "  --autoplay            play a scripted session and print the finished picture's "
           "path\n"
           "  --popup NAME          development: open that popup (PopupSetting, PopupHome) 1 s in\n"
           "  --log-level LEVEL     debug, info, warning, error or none (default info)\n"
           "  --help                this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--mic-file") {
            if (!value(o.micFile)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--popup") {
            if (!value(o.popup)) return std::nullopt;
        } else if (a == "--remote-config") {
            if (!value(o.remoteConfig)) return std::nullopt;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, s)) {
                error = "--seconds needs a number of seconds, not '" + v + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--cake") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.cakeId)) {
                error = "--cake needs a cake id, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), o.windowWidth) ||
                !ParseInt(v.substr(x + 1), o.windowHeight) || o.windowWidth < 64 ||
                o.windowHeight < 64) {
                error = "--window needs WIDTHxHEIGHT (at least 64x64), not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--dpi") {
            double d = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, d) || !(d >= 20 && d <= 2000)) {
                error = "--dpi needs dots per inch between 20 and 2000, not '" + v + "'";
                return std::nullopt;
            }
            o.dpi = static_cast<float>(d);
        } else if (a == "--log-level") {
            if (!value(o.logLevel)) return std::nullopt;
            Platform::ELogLevel level;
            if (!Platform::Log::ParseLevel(o.logLevel, level)) {
                error = "--log-level must be debug, info, warning, error or none, not '" +
                        o.logLevel + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace CakeDay
