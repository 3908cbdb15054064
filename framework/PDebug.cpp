// PDebug over the platform log and its debug lines.
#include "framework/PDebug.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/engine/screen/DebugLines.h"

namespace PFramework {

// Builds log text and passes it to the platform log, and hands world lines to the debug drawer.
// The header's templates turn their arguments into strings, Format places them, Colored may wrap
// the result, and a Write function sends the line at its level. No state is kept between calls.
std::string PDebug::Colored(const std::string& text, std::optional<Color> color) {
    if (!color) return text;
    auto channel = [](float v) {
        // Clamping first keeps the result within 0 to 255, so two hex digits suffice: 0.5 gives
        // 127.5, rounds to 128 and prints as 80.
        return static_cast<unsigned>(std::lround(Platform::Mathf::Clamp01(v) * 255.0f));
    };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(color->r), channel(color->g),
                  channel(color->b));
    return "<color=#" + std::string(hex) + ">" + text + "</color>";
}

std::string PDebug::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i);
            // An unclosed brace or an empty "{}" is not a placeholder and is copied as it stands.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                // The six-digit limit keeps std::stoul within range, so a long run of digits stays
                // text instead of throwing.
                bool numeric = digits.size() <= 6 &&
                               digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (numeric) {
                    size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += args[index];
                        // Continues after the closing brace, so braces inside an argument are not
                        // expanded again.
                        i = close;
                        continue;
                    }
                }
            }
        }
        // A rejected brace is copied alone and scanning resumes right behind it, so "{{0}" with
        // the argument "a" gives "{a".
        out += format[i];
    }
    return out;
}

void PDebug::Write(const std::string& line) {
    Platform::Log::Info(line);
}

void PDebug::WriteWarning(const std::string& line) {
    Platform::Log::Warning(line);
}

void PDebug::WriteError(const std::string& line) {
    Platform::Log::Error(line);
}

void PDebug::DrawLine(Platform::Vector3 from, Platform::Vector3 to, Color color, float duration) {
    Platform::DebugLines::Add(from, to, color, duration);
}

void PDebug::DrawRay(Platform::Vector3 from, Platform::Vector3 direction, Color color,
                     float duration) {
    // The direction is not normalised; its length is the length of the line.
    Platform::DebugLines::Add(from, from + direction, color, duration);
}

}  // namespace PFramework
