// The installed font provider (the SDL backend's, or a test's).
#include "platform/Fonts.h"

namespace Platform {

namespace {
IFontProvider* g_provider = nullptr;
}

void Fonts::SetProvider(IFontProvider* provider) {
    g_provider = provider;
}

IFontProvider* Fonts::Provider() {
    return g_provider;
}

}  // namespace Platform
