// A gallery that is a folder: saving copies the picture into it under its own name, adding
// " (2)", " (3)"... rather than replacing a picture already there, and the copy appears whole or
// not at all (written beside, synced, then linked in under a name no one has). The desktop uses
// the user's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures) under "Cake Day"; headless runs
// and tests use a folder of their own. Every save is recorded for tests and tools to read.
#pragma once

#include <string>
#include <vector>

#include "platform/Gallery.h"

namespace Platform {

class FolderGallery : public IGallery {
public:
    explicit FolderGallery(std::string folder);
    // "$XDG_PICTURES_DIR/Cake Day", else "~/Pictures/Cake Day" (empty when neither is known).
    static std::string UserPicturesFolder();

    void SaveImage(const std::string& path, GallerySaved done) override;

    struct Save {
        std::string source;
        bool success = false;
        std::string savedPath;
    };
    const std::vector<Save>& Saves() const { return _saves; }
    const std::string& Folder() const { return _folder; }

    // The copy itself, at once: the saved path, or empty (and a log line) on failure.
    std::string CopyIn(const std::string& path);

private:
    std::string _folder;
    std::vector<Save> _saves;
};

}  // namespace Platform
