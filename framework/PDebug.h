// Log lines over the platform log, with optional colour mark-up, "{0}"-style formatting, a type
// prefix, asserts that log and go on, and debug lines drawn in the world.
//
//   PDebug::Log("Loaded {0} items in {1} s", count, seconds);
//   PDebug::Log<GameManager>("state {0}", state);   // "[Game.GameManager]:state ..."
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/TypeName.h"

namespace PFramework {

class PDebug {
public:
    using Color = Platform::Color;

    // "<color=#RRGGBB>text</color>" when a colour is given, else the text itself.
    static std::string Colored(const std::string& text, std::optional<Color> color);
    // Replaces each "{N}" by the N-th argument; an index without an argument stays as written.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

    static void Log(const std::string& message, std::optional<Color> color) {
        Write(Colored(message, color));
    }
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Write(Format(format, {Text(args)...}));
    }
    template <class... Args>
    static void Log(std::string_view format, Color color, const Args&... args) {
        Write(Colored(Format(format, {Text(args)...}), color));
    }
    // Prefixed with "[<T's full type name>]:".
    template <class T, class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Write("[" + Platform::FullTypeNameOf<T>() + "]:" + Format(format, {Text(args)...}));
    }
    template <class... Args>
    static void LogWarning(std::string_view format, const Args&... args) {
        WriteWarning(Format(format, {Text(args)...}));
    }
    template <class... Args>
    static void LogError(std::string_view format, const Args&... args) {
        WriteError(Format(format, {Text(args)...}));
    }
    // Logs the formatted error when the condition holds / fails, and carries on.
    template <class... Args>
    static void AssertIfTrue(bool condition, std::string_view format, const Args&... args) {
        if (condition) LogError(format, args...);
    }
    template <class... Args>
    static void AssertIfFalse(bool condition, std::string_view format, const Args&... args) {
        if (!condition) LogError(format, args...);
    }

    // A world line from `from` to `to` (or along `direction`), shown for `duration` seconds
    // (one frame when 0).
    static void DrawLine(Platform::Vector3 from, Platform::Vector3 to, Color color = Color::White(),
                         float duration = 0);
    static void DrawRay(Platform::Vector3 from, Platform::Vector3 direction,
                        Color color = Color::White(), float duration = 0);

private:
    static void Write(const std::string& line);
    static void WriteWarning(const std::string& line);
    static void WriteError(const std::string& line);
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            if constexpr (std::is_enum_v<T>)
                out << static_cast<std::underlying_type_t<T>>(value);
            else
                out << value;
            return out.str();
        }
    }
};

}  // namespace PFramework
