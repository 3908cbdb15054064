// The desktop's share sheet: the picture opens in the desktop's default viewer (SDL_OpenURL with
// a file: URL), from where it can be sent on, and its path goes on the clipboard so it can be
// pasted into a mail or a chat. Only picture files are handed over.
#pragma once

#include <string>

#include "platform/Share.h"

namespace Platform::Sdl {

class SdlShare : public IShare {
public:
    void ShareFile(const ShareRequest& request, std::function<void(bool)> done) override;
    // "file://" and the path with every byte outside the unreserved set percent-encoded.
    static std::string FileUrl(const std::string& absolutePath);
};

}  // namespace Platform::Sdl
