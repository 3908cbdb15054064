// The key-value preference store: ints, floats and strings by key, kept in the data folder as
// one JSON file ("prefs.json"). A change is durable once the frame that made it ends (the store
// flushes at the end of every frame in which it changed, and on quit). A damaged file gives the
// defaults and a log line, and is replaced at the next write. A key holds one value of one kind;
// reading it as another kind gives the default.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace Platform {

// The in-memory store and its file format, apart from any file or engine.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    // Replaces the content with the document's; false (content emptied, reason in `error`) when
    // the text is not a preference document. Entries of a wrong shape are skipped and reported.
    bool Parse(const std::string& text, std::string& error);
    std::string Serialize() const;

    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value) { _values[key] = std::move(value); }
    bool Erase(const std::string& key) { return _values.erase(key) > 0; }
    void Clear() { _values.clear(); }
    size_t Size() const { return _values.size(); }

private:
    std::map<std::string, Value> _values;
};

class Preferences {
public:
    static constexpr const char* FileName = "prefs.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    // A value that is not finite cannot be stored; it is refused with a log line.
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file now. False (logged) when the write fails; the values stay pending and the
    // next flush tries again.
    static bool Save();

    // Test harness and data-folder changes: drop the in-memory copy (pending changes are written
    // first) so the next access reads the file of the current data folder.
    static void Reload();

private:
    static PreferenceStore& Store();
    static void MarkDirty();
    static void Flush();
};

}  // namespace Platform
