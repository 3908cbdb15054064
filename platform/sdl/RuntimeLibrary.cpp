// Opening a library with dlopen and finding its functions.
#include "platform/sdl/RuntimeLibrary.h"

#include <dlfcn.h>

namespace Platform::Sdl {

RuntimeLibrary::RuntimeLibrary(const char* soname, const char* name) : _name(name) {
    // RTLD_NOW resolves undefined functions here, so a missing one fails the open, not a later
    // call.
    _handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* error = dlerror();
        _why = error ? error : "cannot load " + _name;
    }
}

void* RuntimeLibrary::Symbol(const char* symbol) {
    void* found = _handle ? dlsym(_handle, symbol) : nullptr;
    if (!found) {
        _allFound = false;
        // After a failed open each lookup lands here too, and must not replace the loader's
        // message.
        if (_why.empty()) _why = std::string("no ") + symbol + " in " + _name;
    }
    return found;
}

}  // namespace Platform::Sdl
