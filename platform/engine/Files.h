// The app's folders and whole-file access. The data folder is the app's private persistent
// folder (--data-dir, else $XDG_DATA_HOME/cakeday, else ~/.local/share/cakeday); the asset folder
// holds the built art, sounds, fonts and JSON. Every write goes to a temporary name that is then
// renamed over the old file, so a crash never leaves half a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

class Files {
public:
    static void SetDataDir(std::string dir);
    // The data folder, created on first use.
    static const std::string& DataDir();
    static void SetAssetDir(std::string dir);
    // $CAKEDAY_ASSET_DIR, else the one set, else the build's asset folder.
    static const std::string& AssetDir();

    // A path under the data folder; an absolute `relative` is returned unchanged.
    static std::string DataPath(const std::string& relative);
    static std::string AssetPath(const std::string& relative);

    // Whole-file reads; nullopt when the file is missing or unreadable.
    static std::optional<std::vector<unsigned char>> ReadBytes(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Writes via a temporary file and rename; creates missing parent folders. False (and a log
    // line) on failure, leaving any old file as it was.
    static bool WriteAtomic(const std::string& path, const void* data, size_t size);
    static bool WriteAtomic(const std::string& path, const std::string& text) {
        return WriteAtomic(path, text.data(), text.size());
    }
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
};

}  // namespace Platform
