// The reused encoding buffer of block saves.
#include "framework/BlockBuffer.h"

#include "framework/DataHelper.h"

namespace PFramework {

namespace {
// A buffer is kept up to this size; a rare larger save gives its memory back afterwards.
constexpr size_t kKeptBytes = size_t{8} << 20;
}  // namespace

BlockBuffer& BlockBuffer::Begin() {
    thread_local BlockBuffer buffer;
    buffer.bytes.assign(DataHelper::kHeaderSize, '\0');
    return buffer;
}

void BlockBuffer::End() {
    if (bytes.capacity() > kKeptBytes) std::string().swap(bytes);
}

std::streamsize BlockBuffer::xsputn(const char* s, std::streamsize n) {
    bytes.append(s, static_cast<size_t>(n));
    return n;
}

BlockBuffer::int_type BlockBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    bytes.push_back(traits_type::to_char_type(c));
    return c;
}

}  // namespace PFramework
