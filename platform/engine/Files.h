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

    // Files are read through FileReader (platform/engine/FileReader.h).

    // Writes via a temporary file and rename; creates missing parent folders. False (and a log
    // line) on failure, leaving any old file as it was. A link at `path` is replaced, never
    // written through; a parent folder that resolves outside the data folder is refused.
    // With `error`, the failure is put there ("cannot write P: ...") instead of being logged.
    static bool WriteAtomic(const std::string& path, const void* data, size_t size,
                            std::string* error = nullptr);
    static bool WriteAtomic(const std::string& path, const std::string& text) {
        return WriteAtomic(path, text.data(), text.size());
    }
    // Opens the file at `path` for appending, creating it (and its folders) when missing: the
    // file descriptor, or -1 with the reason in `error`. A link at `path` inside the data folder
    // is replaced by a fresh file rather than written through; anything but a regular file there,
    // or a folder resolving outside the data folder, is refused. Never blocks.
    static int OpenForAppend(const std::string& path, std::string& error);

    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);

    // The data or asset folder that `path` names a file under (by its spelling), resolved to its
    // real path; nullopt when the path is under neither (a file the player named on the command
    // line) or the folder does not exist.
    static std::optional<std::string> ContainingFolder(const std::string& path);
    // True when the real path `resolved` is the real path `folder` or inside it.
    static bool IsInside(const std::string& resolved, const std::string& folder);
    // Why an entry of that kind (a stat mode) is not a regular file, as refusals word it
    // ("it is a folder").
    static std::string NotAFileReason(unsigned mode);
};

}  // namespace Platform
