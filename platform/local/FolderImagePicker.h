// The photo picker of a desktop, where the gallery is a folder (the one the gallery saves into):
// a pick lists the folder's pictures, newest first, and lets the player choose one on the
// picker's own screen over the game. Only regular PNG and JPEG files are listed, never links;
// a folder that is missing or empty shows the screen with nothing to choose but cancel. A
// desktop asks no permission: it is always granted.
#pragma once

#include <string>
#include <vector>

#include "platform/ImagePicker.h"
#include "platform/local/ImagePickerOverlay.h"

namespace Platform {

class FolderImagePicker : public IImagePicker {
public:
    static constexpr size_t kMaxListed = 60;     // the newest pictures shown
    static constexpr size_t kMaxScanned = 4000;  // folder entries looked at, at most

    // `look` dresses the picker's screen in the host's pictures (plain without).
    explicit FolderImagePicker(std::string folder, ImagePickerLook look = {});

    // The folder's pictures (absolute paths), newest first, at most kMaxListed.
    std::vector<std::string> ListPictures() const;
    const std::string& Folder() const { return _folder; }

    EPermission PickImage(const std::string& title, const std::string& mimeType,
                          ImagePicked done) override;
    EPermission CheckPermission(EPermissionType, EMediaType) override {
        return EPermission::Granted;
    }
    void RequestPermission(EPermissionType type, EMediaType media,
                           PermissionAnswered done) override;

private:
    std::string _folder;
    ImagePickerLook _look;
};

}  // namespace Platform
