// Guarded whole-file reads.
#include "platform/engine/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {
// Turns a path and a file kind into either the file's bytes or a refusal with its reason. Read,
// and ReadHead with a non-zero count, go through ReadNoThrow, which turns exceptions into
// refusals, to ReadGuarded. There the order matters: the link check comes first, then the open,
// then type and size are taken from the open descriptor, and last comes a bounded read loop. The
// kind selects the size limit, the link rule and the wording of the messages. Nothing is kept
// between calls here, but the link check depends on the folders held by Files.
constexpr size_t KiB = 1024, MiB = 1024 * KiB;

FileRead Refuse(EFileRefusal refusal, std::string reason) {
    FileRead read;
    read.refusal = refusal;
    read.reason = std::move(reason);
    return read;
}

// ENOTDIR counts as missing because a parent in the path is not a folder, so no such file can
// exist. ELOOP is what an O_NOFOLLOW open reports when the last part of the path is a link.
FileRead FromErrno(int error) {
    if (error == ENOENT || error == ENOTDIR) return Refuse(EFileRefusal::Missing, "it is missing");
    if (error == ELOOP) return Refuse(EFileRefusal::LinkOutside, "it is a link");
    return Refuse(EFileRefusal::Unreadable, std::strerror(error));
}

// Uses a larger unit only when it divides evenly, so the number shown is exact: 262144 gives "256
// KiB", while 1536 stays "1536 bytes".
std::string Bytes(size_t n) {
    if (n >= MiB && n % MiB == 0) return std::to_string(n / MiB) + " MiB";
    if (n >= KiB && n % KiB == 0) return std::to_string(n / KiB) + " KiB";
    return std::to_string(n) + " bytes";
}

// `count` 0: the whole file, refused over the kind's limit; else at most `count` bytes.
FileRead ReadGuarded(const std::string& path, EFileKind kind, size_t count) {
    std::string openPath = path;
    bool guarded = false;
    if (!FileReader::FollowsLinks(kind)) {
        struct stat link {};
        // A failing lstat is not reported here; the open below meets the path again and supplies
        // the errno.
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return Refuse(EFileRefusal::LinkOutside, "it is a link");
        guarded = true;  // opened with O_NOFOLLOW below
    } else if (auto folder = Files::ContainingFolder(path)) {
        // realpath needs the target to exist, so a link to nothing ends here with ENOENT and is
        // refused as Missing.
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) return FromErrno(errno);
        std::string resolved(real);
        std::free(real);
        if (!Files::IsInside(resolved, *folder))
            return Refuse(EFileRefusal::LinkOutside,
                          "it links outside " + *folder + " (to " + resolved + ")");
        // Opens the path that was checked rather than the original spelling. It had no links left
        // when resolved, so O_NOFOLLOW refuses a link put in the file's place since then.
        openPath = resolved;
        guarded = true;
    }
    // O_NONBLOCK: a FIFO opens at once (and is refused below) instead of waiting for a writer.
    int fd = ::open(openPath.c_str(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (guarded ? O_NOFOLLOW : 0));
    if (fd < 0) return FromErrno(errno);
    // Closes the descriptor on every way out, including an exception thrown while the buffer
    // grows.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks the descriptor, not the path, so type and size belong to the very file that is read
    // below.
    if (::fstat(fd, &st) != 0) return FromErrno(errno);
    if (!S_ISREG(st.st_mode))
        return Refuse(EFileRefusal::NotAFile, Files::NotAFileReason(st.st_mode));
    const size_t limit = FileReader::SizeLimit(kind);
    const size_t size = static_cast<size_t>(st.st_size);
    // A file of exactly the limit is accepted. Head reads skip this check because `want` caps them
    // at the limit anyway.
    if (count == 0 && size > limit)
        return Refuse(EFileRefusal::TooLarge, "it is " + std::to_string(size) +
                                                  " bytes, over the " + Bytes(limit) +
                                                  " limit for a " + FileReader::KindName(kind));
    // Read one byte past the limit so a file that grew since the stat is still caught.
    const size_t want = count == 0 ? limit + 1 : std::min(count, limit);
    FileRead read;
    // The spare byte lets the read that finds the end of the file run without growing the buffer.
    // A 100-byte file gets 101 bytes: the first read can return 100, the next asks for 1 and gets
    // 0.
    read.bytes.resize(std::min(want, size + 1));
    size_t got = 0;
    while (got < want) {
        // Reached when the file holds more than fstat reported. With 101 bytes full, the buffer
        // grows to 101 * 2 + 4096 = 4298, or to `want` if that is less. Growing before the read
        // also keeps the requested length above zero, so a result of 0 means end of file.
        if (got == read.bytes.size()) read.bytes.resize(std::min(want, got * 2 + 4096));
        ssize_t n = ::read(fd, read.bytes.data() + got, read.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FromErrno(errno);
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    // Only the extra byte in `want` can make this true; a whole read that stops at the limit or
    // below passes.
    if (count == 0 && got > limit)
        return Refuse(EFileRefusal::TooLarge, "it grew past the " + Bytes(limit) + " limit for a " +
                                                  FileReader::KindName(kind));
    // Drops the unused tail, so the size of `bytes` is the number of bytes read.
    read.bytes.resize(got);
    return read;
}

FileRead ReadNoThrow(const std::string& path, EFileKind kind, size_t count) {
    try {
        return ReadGuarded(path, kind, count);
    } catch (const std::exception& e) {
        // Running out of memory while resizing the buffer arrives here as std::bad_alloc.
        return Refuse(EFileRefusal::Unreadable, e.what());
    } catch (...) {
        return Refuse(EFileRefusal::Unreadable, "unknown error");
    }
}
}  // namespace

FileRead FileReader::Read(const std::string& path, EFileKind kind) {
    return ReadNoThrow(path, kind, 0);
}

FileRead FileReader::ReadHead(const std::string& path, EFileKind kind, size_t count) {
    // ReadGuarded takes 0 to mean the whole file, so a request for no bytes is answered here with
    // an empty success, without touching the path.
    return count == 0 ? FileRead{} : ReadNoThrow(path, kind, count);
}

std::optional<std::string> FileReader::ReadOrWarn(const std::string& path, EFileKind kind,
                                                  const std::string& consequence) {
    FileRead read = Read(path, kind);
    // An empty file still returns a value, an empty string; nullopt is kept for refusals.
    if (read) return std::move(read.bytes);
    if (read.refusal != EFileRefusal::Missing)
        Log::Warning(Describe(read, path, kind, consequence));
    return std::nullopt;
}

std::string FileReader::Describe(const FileRead& read, const std::string& path, EFileKind kind,
                                 const std::string& consequence) {
    std::string line = std::string("cannot read the ") + KindName(kind) + " " + path + ": " +
                       (read.reason.empty() ? "unknown reason" : read.reason);
    if (!consequence.empty()) line += "; " + consequence;
    return line;
}

bool FileReader::FollowsLinks(EFileKind kind) {
    // A picture path comes from a saved list and is handed to the desktop or copied out, so it
    // must name the picture itself.
    return kind != EFileKind::Picture;
}

// The limit is inclusive and also bounds the memory a read asks for. The return after the switch
// covers a value that matches no case.
size_t FileReader::SizeLimit(EFileKind kind) {
    switch (kind) {
        case EFileKind::SavedBlock:
            return 8 * MiB;
        case EFileKind::Preferences:
            return 1 * MiB;
        case EFileKind::EventLog:
            return 64 * MiB;
        case EFileKind::RemoteConfig:
            return 1 * MiB;
        case EFileKind::Settings:
            return 256 * KiB;
        case EFileKind::Catalogue:
            return 4 * MiB;
        case EFileKind::Asset:
            return 4 * MiB;
        case EFileKind::Picture:
            return 64 * MiB;
        case EFileKind::Composition:
            return 4 * MiB;
        case EFileKind::Schedule:
            return 1 * MiB;
        case EFileKind::Recording:
            return 64 * MiB;
        case EFileKind::Sound:
            return 16 * MiB;
        case EFileKind::ServiceState:
            return 64 * KiB;
    }
    return 1 * MiB;
}

const char* FileReader::KindName(EFileKind kind) {
    switch (kind) {
        case EFileKind::SavedBlock:
            return "saved block";
        case EFileKind::Preferences:
            return "preferences file";
        case EFileKind::EventLog:
            return "event log";
        case EFileKind::RemoteConfig:
            return "remote configuration file";
        case EFileKind::Settings:
            return "settings file";
        case EFileKind::Catalogue:
            return "catalogue file";
        case EFileKind::Asset:
            return "asset file";
        case EFileKind::Picture:
            return "picture";
        case EFileKind::Composition:
            return "composition file";
        case EFileKind::Schedule:
            return "schedule file";
        case EFileKind::Recording:
            return "recording";
        case EFileKind::Sound:
            return "sound";
        case EFileKind::ServiceState:
            return "service state file";
    }
    return "file";
}

}  // namespace Platform
