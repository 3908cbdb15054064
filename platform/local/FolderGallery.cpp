// Copying into the gallery folder without overwriting and without half-written files.
#include "platform/local/FolderGallery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/PictureFile.h"

namespace Platform {

namespace {

// Copies a picture file into one folder under a name not yet taken there. CopyIn probes the
// source, reads it whole into memory, writes and syncs a hidden temporary file, then hard-links
// that file to its final name and drops the temporary one. SafeStem supplies the base of the name
// and WriteAll the write loop. SaveImage wraps CopyIn, recording the result and posting the answer
// to the main thread.
std::string SafeStem(const std::string& path) {
    // Only the last extension goes: "my photo.v2.png" has the stem "my photo.v2", which becomes
    // "my_photo_v2".
    std::string stem = std::filesystem::path(path).stem().string();
    std::string out;
    for (char c : stem)
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    if (out.empty()) out = "cake";
    return out.substr(0, 64);
}

// write() may take only part of the data, so the loop moves on by what was taken until nothing is
// left. An interrupted call is retried, and a zero result counts as failure so the loop cannot
// spin.
bool WriteAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FolderGallery::FolderGallery(std::string folder) : _folder(std::move(folder)) {}

// Only absolute paths count: an unset, empty or relative value falls through to the next choice,
// and an empty result makes CopyIn refuse to save.
std::string FolderGallery::UserPicturesFolder() {
    const char* xdg = std::getenv("XDG_PICTURES_DIR");
    if (xdg && *xdg == '/') return std::string(xdg) + "/Cake Day";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/Pictures/Cake Day";
    return {};
}

std::string FolderGallery::CopyIn(const std::string& path) {
    PictureFile::EKind kind = PictureFile::Probe(path);
    if (kind == PictureFile::EKind::None) {
        Log::Warning("gallery: '" + path + "' is not a picture file; nothing saved");
        return {};
    }
    if (_folder.empty()) {
        Log::Warning("gallery: no pictures folder is known; nothing saved");
        return {};
    }
    std::error_code ec;
    // The error code is not looked at here; the directory check below decides, so a folder that
    // already exists passes and a plain file in its place does not.
    std::filesystem::create_directories(_folder, ec);
    if (!std::filesystem::is_directory(_folder, ec)) {
        Log::Warning("gallery: cannot make the folder '" + _folder + "'; nothing saved");
        return {};
    }
    FileRead read = FileReader::Read(path, EFileKind::Picture);
    if (!read || read.bytes.empty()) {
        Log::Warning("gallery: cannot read '" + path + "' (" +
                     (read.reason.empty() ? "it is empty" : read.reason) + "); nothing saved");
        return {};
    }
    const std::string* bytes = &read.bytes;
    // The process id separates running processes and the counter separates saves within one.
    // O_EXCL then refuses a temporary name that already exists instead of writing into it.
    static int counter = 0;
    std::string temp =
        _folder + "/.saving-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("gallery: cannot write in '" + _folder + "': " + std::strerror(errno));
        return {};
    }
    bool written =
        WriteAll(fd, reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()) &&
        ::fdatasync(fd) == 0;
    // Kept before close() and unlink(), either of which may change errno.
    int writeError = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        Log::Warning("gallery: writing the copy failed: " + std::string(std::strerror(writeError)));
        return {};
    }
    std::string stem = SafeStem(path);
    // The extension follows the probed kind, not the source's own extension.
    const char* ext = kind == PictureFile::EKind::Png ? ".png" : ".jpg";
    std::string saved;
    // The first try has no number: "photo.png", then "photo (2).png", "photo (3).png". Only a
    // taken name moves on to the next; another error ends the loop.
    for (int n = 1; n <= 10000 && saved.empty(); ++n) {
        std::string name =
            _folder + "/" + stem + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ext;
        // link() refuses an existing name, so a picture already there is never replaced.
        if (::link(temp.c_str(), name.c_str()) == 0) {
            saved = name;
        } else if (errno != EEXIST) {
            Log::Warning("gallery: cannot name the copy: " + std::string(std::strerror(errno)));
            break;
        }
    }
    ::unlink(temp.c_str());
    if (saved.empty()) return {};
    Log::Info("gallery: saved " + saved);
    return saved;
}

void FolderGallery::SaveImage(const std::string& path, GallerySaved done) {
    std::string saved = CopyIn(path);
    // Recorded before the answer is posted, so a callback that reads Saves() finds its own save
    // there.
    _saves.push_back({path, !saved.empty(), saved});
    MainThread::Post([done, saved] {
        if (done) done(!saved.empty(), saved);
    });
}

}  // namespace Platform
