// The full name of a type at run time ("PFramework.AudioManager"): the type's own
// `static constexpr const char* FullTypeName` when it declares one, else its C++ name with "::"
// written as ".".
#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

std::string DemangledDotted(const std::type_info& type);

template <class T>
std::string FullTypeNameOf() {
    if constexpr (requires { T::FullTypeName; }) {
        return T::FullTypeName;
    } else {
        return DemangledDotted(typeid(T));
    }
}

}  // namespace Platform
