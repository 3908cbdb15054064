// The JSON-lines files of the local analytics and attribution stand-ins: one JSON object per line,
// appended as events happen, and read back (by tests and tools) skipping damaged lines.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

class LocalEventLog {
public:
    // Appends `entry` as one line to the file at `relativePath` under the data folder, creating
    // the folder and file as needed, and flushes it. False (with a log line on the first failure
    // of a run of failures) when the line could not be written; the event is then lost, which a
    // fire-and-forget event stream accepts.
    static bool Append(const std::string& relativePath, const nlohmann::json& entry);

    // Every line of the file that parses as JSON, in order; a damaged line (such as a last line
    // torn by a crash) is skipped with a warning. Empty when the file is missing.
    static std::vector<nlohmann::json> Read(const std::string& relativePath);
};

}  // namespace Platform
