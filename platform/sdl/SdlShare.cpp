// Opening a picture with the desktop's viewer.
#include "platform/sdl/SdlShare.h"

#include <SDL.h>

#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/PictureFile.h"

namespace Platform::Sdl {

std::string SdlShare::FileUrl(const std::string& absolutePath) {
    std::string url = "file://";
    // Bytes are taken as unsigned so that one above 127 prints as two hex digits: 0xC3 gives
    // "%C3", where a negative char would widen to FFFFFFC3 and be cut to "%FF".
    for (unsigned char c : absolutePath) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    return url;
}

void SdlShare::ShareFile(const ShareRequest& request, std::function<void(bool)> done) {
    bool ok =
        !request.path.empty() && request.path[0] == '/' && PictureFile::IsPicture(request.path);
    if (!ok) {
        Log::Warning("share: not a picture file, nothing opened: " + request.path);
    } else {
        // Copied before the open is tried, so the path stays on the clipboard even if that fails.
        SDL_SetClipboardText(request.path.c_str());
        if (SDL_OpenURL(FileUrl(request.path).c_str()) != 0) {
            Log::Warning(std::string("share: the desktop could not open the picture: ") +
                         SDL_GetError());
            ok = false;
        } else {
            Log::Info("share: opened " + request.path + " (its path is on the clipboard)");
        }
    }
    // Rejected and failed shares report here too, with false.
    MainThread::Post([done, ok] {
        if (done) done(ok);
    });
}

}  // namespace Platform::Sdl
