// The implementer's settings of the build (assets/settings.json): the services' keys and
// identifiers, kept out of the code. Values are secrets or account identifiers: read them, hand
// them to the service that needs them, and never log them.
#pragma once

#include <string>

namespace Game {

class AppSettings {
public:
    static constexpr const char* FileName = "settings.json";

    // The text at `section`.`key`, or "" with a warning naming the key (never a value) when the
    // file, the section or the key is missing or not text. The file is read once per process.
    static std::string Text(const std::string& section, const std::string& key);

    // Plain settings (not secrets; their values may be logged). A missing value gives `fallback`
    // quietly; a value of the wrong kind gives `fallback` with a warning naming the key.
    static int Int(const std::string& section, const std::string& key, int fallback);
    static double Number(const std::string& section, const std::string& key, double fallback);
    static bool Flag(const std::string& section, const std::string& key, bool fallback);
    static std::string String(const std::string& section, const std::string& key,
                              const std::string& fallback);

    // Forgets the loaded file, so the next read loads it again (tests, asset-folder changes).
    static void Reset();
};

}  // namespace Game
