// Demangling for run-time type names.
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

// Copies the name in one pass, turning each "::" pair into one dot, so "A::B<C::D>" gives
// "A.B<C.D>"; a failed demangle falls back to the raw type.name().
std::string DemangledDotted(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> raw(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        bool scope = name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':';
        dotted.push_back(scope ? '.' : name[i]);
        if (scope) ++i;
    }
    return dotted;
}

}  // namespace Platform
