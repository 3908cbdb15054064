// Fuzzes the preference file parser: any text gives a store (possibly empty) without a crash,
// and what a store writes parses back to the same store.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::PreferenceStore store;
    std::string error;
    store.Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    std::string written = store.Serialize();
    Platform::PreferenceStore again;
    if (!again.Parse(written, error) || again.Size() != store.Size() ||
        again.Serialize() != written)
        std::abort();
    return 0;
}
