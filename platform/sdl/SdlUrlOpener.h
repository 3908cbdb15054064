// The desktop's link opener: hands the link to the desktop's default handler (SDL_OpenURL), so
// web pages open in the browser. A store page link opens wherever the desktop sends that scheme.
#pragma once

#include "platform/UrlOpener.h"

namespace Platform::Sdl {

class SdlUrlOpener : public IUrlOpener {
public:
    void OpenURL(const std::string& url, std::function<void(bool)> done) override;
};

}  // namespace Platform::Sdl
