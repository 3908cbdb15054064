// Fuzzes the reading of saved block files: any bytes must give a block or nothing, never a
// crash, an allocation far beyond the input (scripts/fuzz sets -malloc_limit_mb) or undefined
// behaviour; a block that decodes must encode and decode again to the same content. Inputs are
// taken both as whole files (checksum header first) and as bare payloads, since files from
// before the checksum are read unchecked.
#include <cereal/archives/portable_binary.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "data/DataMain.h"
#include "framework/DataHelper.h"
#include "framework/PDataProduct.h"
#include "framework/PDataSettings.h"

namespace {

template <class T>
std::string Encode(const T& data) {
    std::ostringstream out(std::ios::binary);
    {
        cereal::PortableBinaryOutputArchive archive(out);
        archive(data);
    }
    return out.str();
}

// Decodes, and for a success checks that the re-encoded bytes decode to the same bytes again.
template <class T>
void RoundTrip(const uint8_t* data, size_t size) {
    auto block = PFramework::DataHelper::Decode<T>(data, size);
    if (!block) return;
    std::string once = Encode(*block);
    auto again = PFramework::DataHelper::Decode<T>(
        reinterpret_cast<const unsigned char*>(once.data()), once.size());
    if (!again || Encode(*again) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoundTrip<Game::DataMain>(data, size);
    RoundTrip<PFramework::PDataSettings>(data, size);
    RoundTrip<PFramework::PDataProduct>(data, size);
    // As a whole file: the checksum header must reject or pass it before any decoding.
    std::string file(reinterpret_cast<const char*>(data), size);
    std::string_view payload;
    bool checked = false;
    std::string error;
    if (PFramework::DataHelper::Unseal(file, payload, checked, error)) {
        if (checked && PFramework::DataHelper::Seal(std::string(payload)) != file) std::abort();
        RoundTrip<Game::DataMain>(reinterpret_cast<const uint8_t*>(payload.data()), payload.size());
    }
    return 0;
}
