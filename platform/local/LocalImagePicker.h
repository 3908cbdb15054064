// The photo picker with a scripted player (tests, tools): every pick is recorded and answered on
// the main thread with the path that was set, or none (the player cancelled); with the read
// permission denied the pick is answered with none, as a device that was refused access does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ImagePicker.h"

namespace Platform {

class LocalImagePicker : public IImagePicker {
public:
    struct Pick {
        std::string title;
        std::string mimeType;
    };

    // The next picks' answer: a path, or none for a cancelled pick (the default).
    void SetAnswer(std::optional<std::string> path) { _answer = std::move(path); }
    // The read permission the picker reports and what a request is answered with.
    void SetPermission(EPermission value) { _permission = value; }
    void SetRequestAnswer(EPermission value) { _requestAnswer = value; }

    const std::vector<Pick>& Picks() const { return _picks; }
    int PermissionRequests() const { return _requests; }

    EPermission PickImage(const std::string& title, const std::string& mimeType,
                          ImagePicked done) override;
    EPermission CheckPermission(EPermissionType type, EMediaType media) override;
    void RequestPermission(EPermissionType type, EMediaType media,
                           PermissionAnswered done) override;

private:
    std::optional<std::string> _answer;
    EPermission _permission = EPermission::Granted;
    EPermission _requestAnswer = EPermission::Granted;
    std::vector<Pick> _picks;
    int _requests = 0;
};

}  // namespace Platform
