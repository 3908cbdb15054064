// Instance ids for engine objects.
#include "platform/engine/Object.h"

namespace Platform {

unsigned long long Object::NextInstanceId() {
    static unsigned long long next = 0;
    return ++next;
}

}  // namespace Platform
