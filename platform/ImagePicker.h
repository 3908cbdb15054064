// The device's photo picker: lets the player choose one picture from the gallery and hands back
// its path, plus the gallery's read permission. Asking for a permission the pick needs is part of
// the pick. `done` hears the chosen file's absolute path, or none when the player cancelled or
// the gallery could not be read, on the main thread and never inside the call. The picture
// itself is loaded with ImageLoader. With no backend installed a silent stand-in logs once,
// reports the permission as denied and every pick as cancelled.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

enum class EPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };
enum class EPermissionType { Read = 0, Write = 1 };
enum class EMediaType { Image = 1, Video = 2, Audio = 4 };

// The permission's name, as logged ("Granted").
inline const char* ToString(EPermission permission) {
    switch (permission) {
        case EPermission::Denied:
            return "Denied";
        case EPermission::Granted:
            return "Granted";
        case EPermission::ShouldAsk:
            return "ShouldAsk";
    }
    return "Denied";
}

using ImagePicked = std::function<void(const std::optional<std::string>& path)>;
using PermissionAnswered = std::function<void(EPermission)>;

class IImagePicker {
public:
    virtual ~IImagePicker() = default;
    // Opens the picker for one picture of `mimeType` ("image/*") under `title` (may be empty).
    // Returns the permission state the picker started with.
    virtual EPermission PickImage(const std::string& title, const std::string& mimeType,
                                  ImagePicked done) = 0;
    virtual EPermission CheckPermission(EPermissionType type, EMediaType media) = 0;
    virtual void RequestPermission(EPermissionType type, EMediaType media,
                                   PermissionAnswered done) = 0;
};

// Without a backend there is no gallery to pick from.
class NullImagePicker : public IImagePicker {
public:
    EPermission PickImage(const std::string&, const std::string&, ImagePicked done) override {
        _notice.Say();
        if (done) MainThread::Post([done] { done(std::nullopt); });
        return EPermission::Denied;
    }
    EPermission CheckPermission(EPermissionType, EMediaType) override {
        _notice.Say();
        return EPermission::Denied;
    }
    void RequestPermission(EPermissionType, EMediaType, PermissionAnswered done) override {
        _notice.Say();
        if (done) MainThread::Post([done] { done(EPermission::Denied); });
    }

private:
    NullNotice _notice{"no image picker is installed; nothing can be picked"};
};

class ImagePicker : public ServiceSlot<IImagePicker, NullImagePicker> {
public:
    static EPermission PickImage(const std::string& title, const std::string& mimeType,
                                 ImagePicked done) {
        return Backend().PickImage(title, mimeType, std::move(done));
    }
    static EPermission CheckPermission(EPermissionType type, EMediaType media) {
        return Backend().CheckPermission(type, media);
    }
    static void RequestPermission(EPermissionType type, EMediaType media,
                                  PermissionAnswered done = {}) {
        Backend().RequestPermission(type, media, std::move(done));
    }
};

}  // namespace Platform
