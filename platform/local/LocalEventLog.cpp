// Appending rather than rewriting: an event log only grows, and rewriting it whole for every
// event would cost more with each one. An append can only tear the line being written, so a
// crash loses at most that last event: readers skip a line that does not parse, and the next
// append starts on a fresh line so the torn one never swallows its successor.
#include "platform/local/LocalEventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/StopSignal.h"

namespace Platform {

namespace {
bool& LastAppendFailed() {
    static bool failed = false;
    return failed;
}

bool WriteLine(const std::string& path, const std::string& line, std::string& error) {
    int fd = Files::OpenForAppend(path, error);
    if (fd < 0) return false;
    std::string text;
    struct stat st {};
    char last = '\n';
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (reader >= 0) {
            if (::pread(reader, &last, 1, st.st_size - 1) != 1) last = '\n';
            ::close(reader);
        }
    }
    if (last != '\n') text = "\n";
    text += line;
    text += '\n';
    bool ok = true;
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::strerror(errno);
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}
}  // namespace

bool LocalEventLog::Append(const std::string& relativePath, const nlohmann::json& entry) {
    const std::string path = Files::DataPath(relativePath);
    // Text from outside (names, ad networks' strings) may not be valid UTF-8; replace rather
    // than refuse it.
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    if (!WriteLine(path, line, error)) {
        if (!LastAppendFailed())
            Log::Warning("Could not append to " + path + ": " + error + "; events are being lost");
        LastAppendFailed() = true;
        return false;
    }
    LastAppendFailed() = false;
    return true;
}

std::vector<nlohmann::json> LocalEventLog::Read(const std::string& relativePath) {
    std::vector<nlohmann::json> entries;
    const std::string path = Files::DataPath(relativePath);
    auto text = FileReader::ReadOrWarn(path, EFileKind::EventLog, "no events read");
    if (!text) return entries;
    size_t start = 0, lineNumber = 0;
    while (start < text->size() && !StopSignal::Requested()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        ++lineNumber;
        std::string line = text->substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        std::string error;
        auto entry = JsonText::Parse(line, error);
        if (entry.is_discarded()) {
            Log::Warning(path + ": skipped damaged line " + std::to_string(lineNumber));
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace Platform
