// A shared library opened at run time by its run-time name (its soname) and kept open for the
// process, with its functions found by name. The first failure is kept as the reason: the
// loader's own words when the library does not open, "no Mix_Volume in SDL2_mixer" for a
// missing function.
#pragma once

#include <string>

namespace Platform::Sdl {

class RuntimeLibrary {
public:
    // Opens `soname`; `name` is how reasons call the library ("SDL2_mixer").
    RuntimeLibrary(const char* soname, const char* name);

    // Sets `out` to the function called `symbol` (null when there is none, the reason kept).
    template <typename Fn>
    bool Find(const char* symbol, Fn& out) {
        out = reinterpret_cast<Fn>(Symbol(symbol));
        return out != nullptr;
    }
    // Open, and every function asked for found.
    bool Ok() const { return _handle && _allFound; }
    const std::string& Why() const { return _why; }

private:
    void* Symbol(const char* symbol);

    void* _handle = nullptr;
    std::string _name;
    std::string _why;
    bool _allFound = true;
};

}  // namespace Platform::Sdl
