// What a hostile data folder can hold in place of a file the game reads: the table the readers'
// tests run through. Each entry puts something at a path where a good file (`good`) would be.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Testing {

enum class EHostile { Folder, Fifo, EndlessDevice, LinkOut, Oversized, Truncated, DeepJson };

struct Hostile {
    const char* name;
    EHostile kind;
};

inline const std::vector<Hostile>& HostileFiles() {
    static const std::vector<Hostile> all = {
        {"Folder", EHostile::Folder},
        {"Fifo", EHostile::Fifo},
        {"EndlessDevice", EHostile::EndlessDevice},
        {"LinkOut", EHostile::LinkOut},
        {"Oversized", EHostile::Oversized},
        {"Truncated", EHostile::Truncated},
        {"DeepJson", EHostile::DeepJson},
    };
    return all;
}

// A folder outside every data folder, removed with the object.
class OutsideFolder {
public:
    OutsideFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cakeday-outside-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) _path = made;
    }
    ~OutsideFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

inline void WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// JSON nested 100,000 arrays deep inside an object.
inline std::string DeepJson() {
    return "{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
}

// Puts `kind` at `path`. `good` is content the reader would accept; a link out points at a copy
// of it in `outside`, an oversized file is `good` padded with `pad` to `limit` + 1 bytes, a
// truncated one is its first half.
inline void PlaceHostile(EHostile kind, const std::string& path, const std::string& good,
                         const OutsideFolder& outside, size_t limit, char pad = ' ') {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_directories(fs::path(path).parent_path(), ec);
    switch (kind) {
        case EHostile::Folder:
            fs::create_directories(fs::path(path) / "inner", ec);
            break;
        case EHostile::Fifo:
            ::mkfifo(path.c_str(), 0644);
            break;
        case EHostile::EndlessDevice:
            fs::create_symlink("/dev/zero", path, ec);
            break;
        case EHostile::LinkOut: {
            std::string target = outside.Path() + "/" + fs::path(path).filename().string();
            WriteWhole(target, good);
            fs::create_symlink(target, path, ec);
            break;
        }
        case EHostile::Oversized: {
            std::string big = good;
            big.resize(limit + 1, pad);
            WriteWhole(path, big);
            break;
        }
        case EHostile::Truncated:
            WriteWhole(path, good.substr(0, good.size() / 2));
            break;
        case EHostile::DeepJson:
            WriteWhole(path, DeepJson());
            break;
    }
}

}  // namespace Testing
