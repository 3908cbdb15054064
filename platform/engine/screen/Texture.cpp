// The process-wide table of picture-file ids.
#include "platform/engine/screen/Texture.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace Platform {

namespace {
// Interning keeps two structures in step under one mutex: the map finds a path's id, and the
// deque, indexed by that id, gives the path back.
struct FileTable {
    std::mutex mutex;
    std::unordered_map<std::string, std::uint32_t> ids;
    std::deque<std::string> paths{std::string()};  // id 0 is the empty path
};
FileTable& Table() {
    static FileTable table;
    return table;
}
}  // namespace

std::uint32_t TextureFiles::Intern(const std::string& path) {
    if (path.empty()) return 0;
    FileTable& t = Table();
    std::lock_guard lock(t.mutex);
    // The next id is the deque's size, so the first path gets 1, after the empty entry at 0.
    auto [it, added] = t.ids.try_emplace(path, static_cast<std::uint32_t>(t.paths.size()));
    if (added) t.paths.push_back(path);
    return it->second;
}

std::string TextureFiles::Path(std::uint32_t id) {
    FileTable& t = Table();
    std::lock_guard lock(t.mutex);
    return id < t.paths.size() ? t.paths[id] : std::string();
}

}  // namespace Platform
