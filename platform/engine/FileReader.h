// The one way the game reads a file. Every file on disk is outside input: a saved block, the
// preferences or an event log may have been replaced by a folder, a FIFO, a link to /dev/zero or
// to a file elsewhere, or a file of any size. The reader opens without blocking, never follows a
// link from the data or asset folder to outside it, accepts regular files only, reads at most the
// size limit of the file's kind, never throws, and says why it refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Platform {

// What a file holds; each kind has its own size limit (FileReader::SizeLimit).
enum class EFileKind {
    SavedBlock,    // a persisted data block:          8 MiB
    Preferences,   // prefs.json:                      1 MiB
    EventLog,      // analytics and attribution lines: 64 MiB
    RemoteConfig,  // the remote configuration values: 1 MiB
    Settings,      // settings.json:                   256 KiB
    Catalogue,     // catalogue and singleton assets:  4 MiB
    Asset,         // other JSON assets:               4 MiB
    Picture,       // PNG and JPEG pictures, art too:  64 MiB
    Composition,   // a saved cake composition:        4 MiB
    Schedule,      // a notification schedule:         1 MiB
    Recording,     // a WAV file fed to the microphone: 64 MiB
    Sound,         // a sound asset (WAV):             16 MiB
    ServiceState,  // a local stand-in's remembered state: 64 KiB
};

enum class EFileRefusal {
    None,         // read
    Missing,      // no such file (or a link to nothing)
    NotAFile,     // a folder, FIFO, device or socket
    LinkOutside,  // a link from the data or asset folder to outside it (any link, for pictures)
    TooLarge,     // over the kind's size limit
    Unreadable,   // permissions, I/O errors, out of memory
};

struct FileRead {
    EFileRefusal refusal = EFileRefusal::None;
    std::string bytes;   // the whole file when read
    std::string reason;  // why it was refused ("it is a FIFO"), empty when read
    explicit operator bool() const { return refusal == EFileRefusal::None; }
};

class FileReader {
public:
    // Reads the whole file at `path` (refused when over the kind's limit). A path inside the data
    // folder or the asset folder must resolve inside that folder; links within it are followed.
    static FileRead Read(const std::string& path, EFileKind kind);
    // The first `count` bytes at most (a picture's header); the same checks, no size refusal.
    static FileRead ReadHead(const std::string& path, EFileKind kind, size_t count);

    // Read, logging one warning for a refusal other than Missing:
    // "cannot read the saved block <path>: it is a FIFO; <consequence>".
    static std::optional<std::string> ReadOrWarn(const std::string& path, EFileKind kind,
                                                 const std::string& consequence);

    static size_t SizeLimit(EFileKind kind);
    // Whether a link is followed (inside the data or asset folder); pictures are never read
    // through a link at all.
    static bool FollowsLinks(EFileKind kind);
    // "saved block", "preferences file", ...
    static const char* KindName(EFileKind kind);
    // The warning ReadOrWarn logs.
    static std::string Describe(const FileRead& read, const std::string& path, EFileKind kind,
                                const std::string& consequence);
};

}  // namespace Platform
