// Keeps the log lines a test provokes so it can check that a failure was reported. One
// recorder at a time: it takes the log's single sink while recording and gives it back when
// destroyed.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace Testing {

class LogRecorder {
public:
    LogRecorder() = default;
    ~LogRecorder() {
        if (_recording) Platform::Log::SetSink(nullptr);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // From now on every log line, of every level, is kept (and no longer written out).
    void Record() {
        _recording = true;
        Platform::Log::SetSink(
            [this](Platform::ELogLevel, const std::string& line) { _lines.push_back(line); });
    }
    const std::vector<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }
    // True when some kept line contains `part`.
    bool Contains(const std::string& part) const { return Count(part) > 0; }
    // How many kept lines contain `part`.
    int Count(const std::string& part) const {
        return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const auto& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    // True when some kept line is exactly `line`.
    bool Has(const std::string& line) const {
        return std::find(_lines.begin(), _lines.end(), line) != _lines.end();
    }

private:
    std::vector<std::string> _lines;
    bool _recording = false;
};

}  // namespace Testing
