// Fuzzes the decoding of saved block files: any bytes must give a block or nothing, never a
// crash, an unbounded allocation or undefined behaviour; a block that decodes must encode and
// decode again to the same content.
#include <cereal/archives/portable_binary.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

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
    return 0;
}
