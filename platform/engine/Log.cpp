// Log output to stderr, the log file and an optional sink.
#include "platform/engine/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <mutex>

#include "platform/engine/Files.h"

namespace Platform {

namespace {
// Sends each log line to an optional sink, to stderr and to an optional file. One shared LogState
// holds the settings and the open descriptor, and Write keeps its lock for the whole line so that
// threads do not interleave. The file helpers expect the caller to hold that lock. It is recursive
// because a failed OpenFile logs a warning, which enters Write again on the same thread.
struct LogState {
    std::recursive_mutex lock;  // worker threads (picture encoding, file writes) log too
    ELogLevel level = ELogLevel::Info;
    std::string path;
    // -1 means no file is open, and Write then skips the file.
    int fd = -1;
    size_t size = 0;  // bytes in the current file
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
// The log keeps the current file and one previous copy ("log.txt.1"), so it never grows past
// about twice the rollover size.
constexpr size_t kRollOverBytes = 1024 * 1024;

void OpenFile(LogState& s) {
    std::string error;
    s.fd = Files::OpenForAppend(s.path, error);
    s.size = 0;
    struct stat st {};
    // Appending continues an existing file, so its present size must count towards the rollover.
    if (s.fd >= 0 && ::fstat(s.fd, &st) == 0) s.size = static_cast<size_t>(st.st_size);
    // The descriptor is -1 here, so this warning cannot come back to the file.
    if (s.fd < 0) Log::Warning("cannot write the log file " + s.path + ": " + error);
}

void CloseFile(LogState& s) {
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
}

void RollOver(LogState& s) {
    // Closed before the rename, since an open descriptor would keep pointing at the renamed file.
    // The rename replaces an earlier ".1" copy.
    CloseFile(s);
    std::string previous = s.path + ".1";
    if (::rename(s.path.c_str(), previous.c_str()) != 0) {
        // No room for the copy: start the file again rather than let it grow.
        ::truncate(s.path.c_str(), 0);
    }
    OpenFile(s);
}

void AppendToFile(LogState& s, const std::string& text) {
    // With 1048500 bytes in the file, a 100-byte line would pass 1048576 and rolls over first. An
    // empty file never rolls over, so a line longer than the limit is still written whole.
    if (s.size > 0 && s.size + text.size() > kRollOverBytes) RollOver(s);
    // The rollover may have failed to reopen the file.
    if (s.fd < 0) return;
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(s.fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full disk loses log lines, nothing else
        done += static_cast<size_t>(n);
        s.size += static_cast<size_t>(n);
    }
}
}  // namespace

size_t Log::RollOverBytes() {
    return kRollOverBytes;
}

void Log::Write(ELogLevel level, const std::string& line) {
    auto& s = State();
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    // Comes before the level test, so the sink also receives lines too low for stderr and the
    // file. It runs with the lock held.
    if (s.sink) s.sink(level, line);
    if (level < s.level) return;
    std::cerr << Prefix(level) << line << '\n';
    if (s.fd >= 0) AppendToFile(s, Prefix(level) + line + '\n');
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
    // The match is exact and case-sensitive; `out` is left untouched when no name fits.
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
    CloseFile(s);
    s.path = path;
    // An empty path turns file logging off, as the old file is already closed.
    if (path.empty()) return;
    OpenFile(s);
}

void Log::SetSink(std::function<void(ELogLevel, const std::string&)> sink) {
    std::lock_guard<std::recursive_mutex> guard(State().lock);
    State().sink = std::move(sink);
}

}  // namespace Platform
