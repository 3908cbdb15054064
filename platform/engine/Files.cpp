// Data and asset folders, atomic writes.
#include "platform/engine/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"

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
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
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

std::optional<std::vector<unsigned char>> Files::ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool Files::WriteAtomic(const std::string& path, const void* data, size_t size) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Log::Error("cannot write " + path + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it the file's content.
    if (::fdatasync(fd) != 0 || ::close(fd) != 0) {
        Log::Error("cannot write " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

}  // namespace Platform
