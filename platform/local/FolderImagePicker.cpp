// Listing the gallery folder and opening the picker's screen.
#include "platform/local/FolderImagePicker.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/PictureFile.h"
#include "platform/local/ImagePickerOverlay.h"

namespace Platform {

namespace fs = std::filesystem;

// Offers the pictures of one folder for picking. PickImage turns away requests for other media and
// requests made while a picker is open, then lists the folder afresh and hands the list and the
// callback to ImagePickerOverlay, which gives the answer. Requests turned away are answered with
// no picture through a post to the main thread.
FolderImagePicker::FolderImagePicker(std::string folder, ImagePickerLook look)
    : _folder(std::move(folder)), _look(std::move(look)) {}

std::vector<std::string> FolderImagePicker::ListPictures() const {
    struct Entry {
        fs::file_time_type time;
        std::string path;
    };
    std::vector<Entry> found;
    std::error_code ec;
    if (_folder.empty() || !fs::is_directory(_folder, ec)) return {};
    fs::directory_iterator it(_folder, fs::directory_options::skip_permission_denied, ec);
    size_t scanned = 0;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // Every entry counts, hidden files and non-pictures too, which bounds the work in a huge
        // folder. Past the limit, the newest pictures are the newest among the entries looked at,
        // in whatever order the directory gives them.
        if (++scanned > kMaxScanned) {
            Log::Warning("image picker: more than " + std::to_string(kMaxScanned) +
                         " entries in '" + _folder + "'; the rest are not listed");
            break;
        }
        const fs::directory_entry& entry = *it;
        std::string name = entry.path().filename().string();
        // Hidden files include the gallery's own half-written copies.
        if (name.empty() || name[0] == '.') continue;
        std::error_code statError;
        // is_regular_file() follows links, so a link to a picture would pass without the second
        // test.
        if (!entry.is_regular_file(statError) || entry.is_symlink(statError)) continue;
        std::string path = entry.path().string();
        if (!PictureFile::IsPicture(path)) continue;
        // If the time cannot be read, the call gives the earliest possible time, so the picture
        // sorts last instead of being dropped.
        found.push_back({entry.last_write_time(statError), path});
    }
    // Equal times fall back to the path, because std::sort keeps no order of its own among equals.
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        return a.time != b.time ? a.time > b.time : a.path < b.path;
    });
    std::vector<std::string> out;
    // Cut after sorting so that the oldest are the ones left out: of 75 pictures, the newest 60
    // stay.
    for (size_t i = 0; i < found.size() && i < kMaxListed; ++i) out.push_back(found[i].path);
    return out;
}

EPermission FolderImagePicker::PickImage(const std::string&, const std::string& mimeType,
                                         ImagePicked done) {
    if (mimeType.rfind("image/", 0) != 0) {
        Log::Warning("image picker: only pictures can be picked, not '" + mimeType + "'");
        MainThread::Post([done] {
            if (done) done(std::nullopt);
        });
        // The return value speaks only of permission; that nothing was picked is told through the
        // callback.
        return EPermission::Granted;
    }
    if (ImagePickerOverlay::Current()) {
        // One picker at a time: the one already up keeps its request.
        Log::Warning("image picker: already open; the new request is cancelled");
        MainThread::Post([done] {
            if (done) done(std::nullopt);
        });
        return EPermission::Granted;
    }
    std::vector<std::string> pictures = ListPictures();
    // Logged before the list is moved into the overlay, which leaves it unspecified here.
    Log::Info("image picker: " + std::to_string(pictures.size()) + " pictures in '" + _folder +
              "'");
    ImagePickerOverlay::Open(_folder, std::move(pictures), std::move(done), _look);
    return EPermission::Granted;
}

void FolderImagePicker::RequestPermission(EPermissionType, EMediaType, PermissionAnswered done) {
    MainThread::Post([done] {
        if (done) done(EPermission::Granted);
    });
}

}  // namespace Platform
