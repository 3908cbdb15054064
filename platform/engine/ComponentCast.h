// dynamic_cast<T*> for components, answered from the component's dynamic type once that type
// has been asked about: GetComponent and the drawing walks ask the same few questions of the
// same few types every frame, and a failing dynamic_cast walks the class tree comparing type
// names. Each thread keeps a small table per T (dynamic type and the Component part's place in
// the object → answer; a newcomer takes its slot over, so the table never grows and a miss
// only asks dynamic_cast again), so no locks are needed. T must be complete where this is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Platform {

// `Base` is Component (deduced; a parameter so that Component may still be incomplete where
// this header is read).
template <class T, class Base>
T* ComponentCast(Base* c) {
    if constexpr (!std::is_base_of_v<Base, T>) {
        return dynamic_cast<T*>(c);  // an interface: a cross-cast, asked as it is
    } else {
        if (!c) return nullptr;
        // The answer for one Component part of one dynamic type (a class may hold more than
        // one, so the part's place in the whole object is part of the question): not a T, a T
        // reached by a plain downcast, or a T only dynamic_cast reaches.
        enum class EAnswer : std::uint8_t { No, Downcast, Dynamic };
        struct Known {
            const std::type_info* type = nullptr;
            std::ptrdiff_t place = 0;
            EAnswer answer = EAnswer::No;
        };
        constexpr unsigned kSlots = 32;
        thread_local Known known[kSlots];
        const std::type_info& type = typeid(*c);
        const std::ptrdiff_t place = reinterpret_cast<const char*>(c) -
                                     static_cast<const char*>(dynamic_cast<const void*>(c));
        Known& slot = known[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % kSlots];
        if (slot.type != &type || slot.place != place) {
            T* cast = dynamic_cast<T*>(c);
            // A plain downcast is right when `c` is the T's own Component part.
            slot.answer = !cast                                 ? EAnswer::No
                          : static_cast<const Base*>(cast) == c ? EAnswer::Downcast
                                                                : EAnswer::Dynamic;
            slot.type = &type;
            slot.place = place;
            return cast;
        }
        if (slot.answer == EAnswer::No) return nullptr;
        if (slot.answer == EAnswer::Downcast) return static_cast<T*>(c);
        return dynamic_cast<T*>(c);
    }
}

}  // namespace Platform
