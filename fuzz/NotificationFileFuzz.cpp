// Fuzzes the reader of the pending-notification file: any text gives a list (possibly empty)
// without a crash, within the caps, and what the list writes reads back to the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/local/LocalNotifications.h"

using Platform::LocalNotifications;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<LocalNotifications::Pending> list;
    int skipped = 0;
    if (!LocalNotifications::ParsePending(std::string(reinterpret_cast<const char*>(data), size),
                                          list, skipped))
        return 0;
    if (list.size() > LocalNotifications::kMaxPending) std::abort();
    std::string written = LocalNotifications::SerializePending(list);
    std::vector<LocalNotifications::Pending> again;
    if (!LocalNotifications::ParsePending(written, again, skipped) || skipped != 0 ||
        again.size() != list.size())
        std::abort();
    for (size_t i = 0; i < list.size(); ++i)
        if (again[i].title != list[i].title || again[i].text != list[i].text ||
            again[i].fireAt != list[i].fireAt)
            std::abort();
    return 0;
}
