// Scripted picks and permission answers.
#include "platform/local/LocalImagePicker.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace Platform {

// The returned permission says nothing about the pick, whose result is posted separately. The
// answer is fixed here, so a later `SetAnswer` affects later picks only.
EPermission LocalImagePicker::PickImage(const std::string& title, const std::string& mimeType,
                                        ImagePicked done) {
    _picks.push_back({title, mimeType});
    std::optional<std::string> answer =
        _permission == EPermission::Granted ? _answer : std::optional<std::string>();
    Log::Info("image picker: " + (answer ? "picked " + *answer : std::string("cancelled")));
    MainThread::Post([done, answer] {
        if (done) done(answer);
    });
    return _permission;
}

EPermission LocalImagePicker::CheckPermission(EPermissionType, EMediaType) {
    return _permission;
}

void LocalImagePicker::RequestPermission(EPermissionType, EMediaType, PermissionAnswered done) {
    ++_requests;
    // Changed before the answer is posted, so a `CheckPermission` straight after this call already
    // reports the new state.
    _permission = _requestAnswer;
    EPermission answer = _requestAnswer;
    MainThread::Post([done, answer] {
        if (done) done(answer);
    });
}

}  // namespace Platform
