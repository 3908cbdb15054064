// First-frame picture decoding on worker threads, and the record of what the first frame used.
#include "platform/sdl/PictureWarmup.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/sdl/PictureDecoder.h"

namespace Platform::Sdl {

namespace {

constexpr size_t kMaxPictures = 256;
constexpr int kMaxThreads = 4;

// A path the list may name: asset-relative, no way out of the asset folder.
bool IsSafeAssetPath(const std::string& path) {
    if (path.empty() || path.size() > 512 || path[0] == '/' ||
        path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// Read through the guarded reader and decoded from memory, as the renderer does; a picture
// that cannot be read is left to the renderer, which reports it.
SDL_Surface* Decode(const std::string& assetPath) {
    FileRead read = FileReader::Read(Files::AssetPath(assetPath), EFileKind::Picture);
    if (!read) return nullptr;
    std::string why;
    return PictureDecoder::Decode(read.bytes, why);
}

struct Warmup {
    std::mutex mutex;
    std::condition_variable done;
    std::string listFile;
    std::vector<std::string> listed;  // as read, in order
    bool listedIsKept = false;        // read from listFile (not the shipped list)
    struct Entry {
        bool finished = false;
        SDL_Surface* surface = nullptr;
    };
    std::map<std::string, Entry> entries;
    size_t next = 0;  // the next listed path a worker takes
    std::vector<std::thread> workers;
    std::vector<std::string> recorded;  // taken or asked for, in order
    bool active = false;
};

Warmup& State() {
    static Warmup w;
    return w;
}

void WorkerLoop(Warmup& w) {
    for (;;) {
        std::string path;
        {
            std::lock_guard lock(w.mutex);
            if (w.next >= w.listed.size()) return;
            path = w.listed[w.next++];
        }
        SDL_Surface* surface = Decode(path);
        {
            std::lock_guard lock(w.mutex);
            Warmup::Entry& e = w.entries[path];
            e.surface = surface;
            e.finished = true;
        }
        w.done.notify_all();
    }
}

// The paths a list names; `missing` tells a list that is not there from one that is empty or
// refused.
std::vector<std::string> ReadList(const std::string& file, bool& missing) {
    std::vector<std::string> paths;
    FileRead read = FileReader::Read(file, EFileKind::Asset);
    missing = !read && read.refusal == EFileRefusal::Missing;
    if (!read) {
        if (!missing)
            Log::Warning("picture warmup: cannot read " + file + " (" + read.reason + ")");
        return paths;
    }
    std::stringstream lines(read.bytes);
    std::string line;
    while (std::getline(lines, line) && paths.size() < kMaxPictures) {
        if (!IsSafeAssetPath(line)) {
            Log::Warning("picture warmup: ignoring the list " + file +
                         " (a line is no picture path)");
            return {};
        }
        if (std::find(paths.begin(), paths.end(), line) == paths.end()) paths.push_back(line);
    }
    return paths;
}

}  // namespace

void PictureWarmup::Begin(const std::string& listFile, const std::string& shippedList) {
    Warmup& w = State();
    std::lock_guard lock(w.mutex);
    if (w.active) return;
    w.active = true;
    w.listFile = listFile;
    bool missing = false;
    w.listed = ReadList(listFile, missing);
    w.listedIsKept = !missing;
    if (missing && !shippedList.empty()) w.listed = ReadList(shippedList, missing);
    w.entries.clear();
    for (const std::string& path : w.listed) w.entries[path];
    w.next = 0;
    w.recorded.clear();
    Files::AssetDir();  // worked out once, here, not by racing workers
    const int threads = std::min<int>(kMaxThreads, static_cast<int>(w.listed.size()));
    for (int i = 0; i < threads; ++i) w.workers.emplace_back([&w] { WorkerLoop(w); });
}

SDL_Surface* PictureWarmup::Take(const std::string& assetPath) {
    Warmup& w = State();
    std::unique_lock lock(w.mutex);
    if (!w.active) return nullptr;
    if (w.recorded.size() < kMaxPictures && IsSafeAssetPath(assetPath) &&
        std::find(w.recorded.begin(), w.recorded.end(), assetPath) == w.recorded.end())
        w.recorded.push_back(assetPath);
    auto it = w.entries.find(assetPath);
    if (it == w.entries.end()) return nullptr;
    w.done.wait(lock, [&] { return it->second.finished; });
    SDL_Surface* surface = it->second.surface;
    it->second.surface = nullptr;
    return surface;
}

void PictureWarmup::EndRecording() {
    Warmup& w = State();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(w.mutex);
        if (!w.active) return;
        w.active = false;
        w.next = w.listed.size();  // workers stop after the picture they are on
        workers.swap(w.workers);
    }
    for (std::thread& t : workers) t.join();
    std::lock_guard lock(w.mutex);
    for (auto& [path, e] : w.entries)
        if (e.surface) SDL_FreeSurface(e.surface);
    w.entries.clear();
    if ((w.recorded != w.listed || !w.listedIsKept) && !w.listFile.empty()) {
        std::string text;
        for (const std::string& path : w.recorded) text += path + "\n";
        Files::WriteAtomic(w.listFile, text.data(), text.size());  // a failure is logged there
    }
    w.listed.clear();
    w.recorded.clear();
}

}  // namespace Platform::Sdl
