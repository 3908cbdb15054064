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

    // A library's table of functions, made once for the process (thread-safe: later callers
    // wait for the first) and never closed: `fill(library, table)` finds each function. The
    // table, or null with the first reason in `why` when the library or a function is missing.
    template <typename Table, typename Fill>
    static const Table* OpenOnce(const char* soname, const char* name, Fill fill,
                                 std::string& why) {
        struct Opened {
            Table table{};
            bool ok = false;
            std::string why;
        };
        static const Opened opened = [&] {
            Opened o;
            RuntimeLibrary library(soname, name);
            fill(library, o.table);
            o.ok = library.Ok();
            o.why = library.Why();
            return o;
        }();
        why = opened.why;
        return opened.ok ? &opened.table : nullptr;
    }

private:
    void* Symbol(const char* symbol);

    void* _handle = nullptr;
    std::string _name;
    std::string _why;
    bool _allFound = true;
};

}  // namespace Platform::Sdl
