// Appending rather than rewriting: an event log only grows, and rewriting it whole for every
// event would cost more with each one. An append can only tear the line being written, so a
// crash loses at most that last event: readers skip a line that does not parse, and the next
// append starts on a fresh line so the torn one never swallows its successor.
#include "platform/local/LocalEventLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {
bool& LastAppendFailed() {
    static bool failed = false;
    return failed;
}

bool WriteLine(const std::string& path, const std::string& line, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* file = std::fopen(path.c_str(), "a+b");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    std::string text;
    if (std::fseek(file, -1, SEEK_END) == 0 && std::fgetc(file) != '\n') text = "\n";
    text += line;
    text += '\n';
    std::fseek(file, 0, SEEK_END);  // a read must be followed by a seek before writing
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
    if (!ok) error = std::strerror(errno);
    if (std::fclose(file) != 0 && ok) {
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
    auto text = Files::ReadText(path);
    if (!text) return entries;
    size_t start = 0, lineNumber = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        ++lineNumber;
        std::string line = text->substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        auto entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded()) {
            Log::Warning(path + ": skipped damaged line " + std::to_string(lineNumber));
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace Platform
