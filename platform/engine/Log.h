// The one logging facade: plain lines to stderr and to log.txt in the data folder. Never pass a
// secret (SDK keys, developer keys) to it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Platform {

enum class ELogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

class Log {
public:
    static void Debug(const std::string& line) { Write(ELogLevel::Debug, line); }
    static void Info(const std::string& line) { Write(ELogLevel::Info, line); }
    static void Warning(const std::string& line) { Write(ELogLevel::Warning, line); }
    static void Error(const std::string& line) { Write(ELogLevel::Error, line); }
    static void Write(ELogLevel level, const std::string& line);

    static void SetLevel(ELogLevel level);
    static ELogLevel Level();
    // Parses "debug", "info", "warning", "error" or "none"; false when unknown.
    static bool ParseLevel(const std::string& text, ELogLevel& out);
    // Also append every line to this file (empty: stop). A file that is not a regular file, or a
    // link out of the data folder, is not written (a warning says so). When the file reaches
    // RollOverBytes it becomes "<path>.1" (replacing the older copy) and a new file starts.
    static void SetFile(const std::string& path);
    static size_t RollOverBytes();
    // Tests can watch every line (at any level); nullptr removes the sink.
    static void SetSink(std::function<void(ELogLevel, const std::string&)> sink);
};

}  // namespace Platform
