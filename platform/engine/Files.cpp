// Data and asset folders, atomic writes.
#include "platform/engine/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/engine/StopSignal.h"

#ifndef CAKEDAY_DEFAULT_ASSET_DIR
#define CAKEDAY_DEFAULT_ASSET_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace Platform {

namespace {
struct Folders {
    std::string dataDir;
    bool dataReady = false;
    std::string assetDir;
};
Folders& State() {
    static Folders f;
    return f;
}
// A write killed before its rename leaves "<name>.tmp<pid>" behind; the old file is intact, so
// the temporary is only litter. Those of processes that are still running are left alone.
void RemoveAbandonedTemporaries(const std::string& dir) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         !ec && it != fs::recursive_directory_iterator() && !StopSignal::Requested();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        size_t at = name.rfind(".tmp");
        if (at == std::string::npos || at + 4 == name.size()) continue;
        std::string digits = name.substr(at + 4);
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid == ::getpid() || (::kill(pid, 0) == 0 || errno == EPERM)) continue;
        std::error_code removeError;
        fs::remove(it->path(), removeError);
    }
}

}  // namespace

void Files::SetDataDir(std::string dir) {
    State().dataDir = std::move(dir);
    State().dataReady = false;
}

const std::string& Files::DataDir() {
    auto& s = State();
    if (s.dataDir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            s.dataDir = std::string(xdg) + "/cakeday";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            s.dataDir = std::string(home) + "/.local/share/cakeday";
        } else {
            s.dataDir = "cakeday-data";
        }
    }
    if (!s.dataReady) {
        std::error_code ec;
        fs::create_directories(s.dataDir, ec);
        if (ec) Log::Error("cannot create the data folder " + s.dataDir + ": " + ec.message());
        s.dataReady = true;
        RemoveAbandonedTemporaries(s.dataDir);
    }
    return s.dataDir;
}

void Files::SetAssetDir(std::string dir) {
    State().assetDir = std::move(dir);
}

const std::string& Files::AssetDir() {
    auto& s = State();
    if (s.assetDir.empty()) {
        const char* env = std::getenv("CAKEDAY_ASSET_DIR");
        s.assetDir = env && *env ? env : CAKEDAY_DEFAULT_ASSET_DIR;
    }
    return s.assetDir;
}

std::string Files::DataPath(const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;
    return DataDir() + "/" + relative;
}

std::string Files::AssetPath(const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;
    return AssetDir() + "/" + relative;
}

namespace {
// The folder of `path`, resolved, checked to lie inside the folder guarding it (if any); creates
// it when missing. Empty, with the reason in `error`, when it cannot be used.
std::string CheckedParent(const std::string& path, std::string& error) {
    fs::path target(path);
    fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(parent, ec);
    char* real = ::realpath(parent.c_str(), nullptr);
    if (!real) {
        error = std::string("its folder cannot be used: ") + std::strerror(errno);
        return {};
    }
    std::string resolved(real);
    std::free(real);
    if (auto folder = Files::ContainingFolder(path);
        folder && !Files::IsInside(resolved, *folder)) {
        error = "its folder links outside " + *folder + " (to " + resolved + ")";
        return {};
    }
    return resolved;
}

}  // namespace

bool Files::WriteAtomic(const std::string& path, const void* data, size_t size,
                        std::string* errorOut) {
    auto fail = [&](const std::string& line) {
        if (errorOut)
            *errorOut = line;
        else
            Log::Error(line);
        return false;
    };
    std::string error;
    std::string parent = CheckedParent(path, error);
    if (parent.empty()) {
        fail("cannot write " + path + ": " + error);
        return false;
    }
    // The rename replaces whatever entry is at the target, a link included, and the temporary
    // is made fresh (never opened through a link someone left under its name).
    const std::string target = parent + "/" + fs::path(path).filename().string();
    const std::string temp = target + ".tmp" + std::to_string(::getpid());
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
        fd = ::open(temp.c_str(), flags, 0644);
    if (fd < 0) {
        fail("cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fail("cannot write " + path + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it the file's content.
    if (::fdatasync(fd) != 0 || ::close(fd) != 0) {
        fail("cannot write " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        fail("cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

int Files::OpenForAppend(const std::string& path, std::string& error) {
    std::string parent = CheckedParent(path, error);
    if (parent.empty()) return -1;
    const std::string target = parent + "/" + fs::path(path).filename().string();
    const bool guarded = ContainingFolder(path).has_value();
    // O_NONBLOCK: opening a FIFO must not wait for a reader (it fails or is refused below).
    const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(target.c_str(), flags | (guarded ? O_NOFOLLOW : 0), 0644);
    if (fd < 0 && errno == ELOOP && guarded) {
        // A link in the data folder is replaced by a file of our own, as a save replaces it.
        Log::Warning(path + " was a link; it is replaced by a new file");
        if (::unlink(target.c_str()) == 0) fd = ::open(target.c_str(), flags | O_NOFOLLOW, 0644);
    }
    if (fd < 0) {
        error = errno == EISDIR  ? "it is a folder"
                : errno == ENXIO ? "it is a FIFO"
                                 : std::string(std::strerror(errno));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = NotAFileReason(st.st_mode);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    return fd;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

std::optional<std::string> Files::ContainingFolder(const std::string& path) {
    auto& s = State();
    std::error_code ec;
    fs::path file = fs::absolute(path, ec).lexically_normal();
    if (ec) return std::nullopt;
    // The data folder is only looked at once it is chosen, so reading an asset never creates it.
    for (const std::string& dir : {s.dataDir, AssetDir()}) {
        if (dir.empty()) continue;
        fs::path folder = fs::absolute(dir, ec).lexically_normal();
        if (ec) continue;
        auto rel = file.lexically_relative(folder);
        if (rel.empty() || *rel.begin() == "..") continue;
        char* real = ::realpath(folder.c_str(), nullptr);
        if (!real) return std::nullopt;
        std::string resolved(real);
        std::free(real);
        return resolved;
    }
    return std::nullopt;
}

bool Files::IsInside(const std::string& resolved, const std::string& folder) {
    if (resolved.size() < folder.size() || resolved.compare(0, folder.size(), folder) != 0)
        return false;
    return resolved.size() == folder.size() || folder == "/" || resolved[folder.size()] == '/';
}

std::string Files::NotAFileReason(unsigned mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

}  // namespace Platform
