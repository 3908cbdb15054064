// Log output to stderr, the log file and an optional sink.
#include "platform/engine/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace Platform {

namespace {
struct LogState {
    std::recursive_mutex lock;  // worker threads (picture encoding, file writes) log too
    ELogLevel level = ELogLevel::Info;
    std::ofstream file;
    std::function<void(ELogLevel, const std::string&)> sink;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(ELogLevel level) {
    switch (level) {
        case ELogLevel::Debug:
            return "[debug] ";
        case ELogLevel::Info:
            return "";
        case ELogLevel::Warning:
            return "[warning] ";
        case ELogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}
}  // namespace

void Log::Write(ELogLevel level, const std::string& line) {
    auto& s = State();
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    if (s.sink) s.sink(level, line);
    if (level < s.level) return;
    std::cerr << Prefix(level) << line << '\n';
    if (s.file.is_open()) {
        s.file << Prefix(level) << line << '\n';
        s.file.flush();
    }
}

void Log::SetLevel(ELogLevel level) {
    std::lock_guard<std::recursive_mutex> guard(State().lock);
    State().level = level;
}
ELogLevel Log::Level() {
    return State().level;
}

bool Log::ParseLevel(const std::string& text, ELogLevel& out) {
    static const std::pair<const char*, ELogLevel> names[] = {{"debug", ELogLevel::Debug},
                                                              {"info", ELogLevel::Info},
                                                              {"warning", ELogLevel::Warning},
                                                              {"error", ELogLevel::Error},
                                                              {"none", ELogLevel::None}};
    for (auto& [name, level] : names)
        if (text == name) {
            out = level;
            return true;
        }
    return false;
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    s.file.open(path, std::ios::app);
    if (!s.file) std::cerr << "[warning] cannot write the log file " << path << '\n';
}

void Log::SetSink(std::function<void(ELogLevel, const std::string&)> sink) {
    std::lock_guard<std::recursive_mutex> guard(State().lock);
    State().sink = std::move(sink);
}

}  // namespace Platform
