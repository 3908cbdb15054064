// Reads files written by cereal's portable binary archive, refusing input that could harm the
// process: a length larger than the bytes left (which would otherwise allocate without bound
// before failing) and a bool byte other than 0 or 1. Every other value goes through cereal's own
// portable binary reader, so the byte layout is exactly cereal's. Failures throw cereal::Exception.
#pragma once

#include <cstdint>
#include <streambuf>
#include <type_traits>

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>

namespace PFramework {

// A read-only stream buffer over bytes owned by the caller.
class MemoryReadBuffer : public std::streambuf {
public:
    MemoryReadBuffer(const unsigned char* data, size_t size) {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(begin, begin, begin + size);
    }
    size_t Remaining() const { return static_cast<size_t>(egptr() - gptr()); }
};

class CheckedBinaryInputArchive
    : public cereal::InputArchive<CheckedBinaryInputArchive, cereal::AllowEmptyClassElision> {
public:
    CheckedBinaryInputArchive(MemoryReadBuffer& buffer)
        : cereal::InputArchive<CheckedBinaryInputArchive, cereal::AllowEmptyClassElision>(this),
          _buffer(buffer),
          _stream(&buffer),
          _inner(_stream) {}

    cereal::PortableBinaryInputArchive& Inner() { return _inner; }
    size_t Remaining() const { return _buffer.Remaining(); }

private:
    MemoryReadBuffer& _buffer;
    std::istream _stream;
    cereal::PortableBinaryInputArchive _inner;
};

template <class T>
inline std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>
CEREAL_LOAD_FUNCTION_NAME(CheckedBinaryInputArchive& ar, T& t) {
    ar.Inner()(t);
}

// A bool holding any other byte would be undefined behaviour when read.
inline void CEREAL_LOAD_FUNCTION_NAME(CheckedBinaryInputArchive& ar, bool& t) {
    std::uint8_t byte = 0;
    ar.Inner()(byte);
    if (byte > 1) throw cereal::Exception("bool byte out of range");
    t = byte == 1;
}

template <class T>
inline void CEREAL_LOAD_FUNCTION_NAME(CheckedBinaryInputArchive& ar, cereal::BinaryData<T>& bd) {
    if (bd.size > ar.Remaining()) throw cereal::Exception("data runs past the end");
    ar.Inner()(bd);
}

template <class T>
inline void CEREAL_SERIALIZE_FUNCTION_NAME(CheckedBinaryInputArchive& ar,
                                           cereal::NameValuePair<T>& t) {
    ar(t.value);
}

// Every element takes at least one byte, so a count above the bytes left cannot be genuine.
template <class T>
inline void CEREAL_SERIALIZE_FUNCTION_NAME(CheckedBinaryInputArchive& ar, cereal::SizeTag<T>& t) {
    ar(t.size);
    if (static_cast<std::uint64_t>(t.size) > ar.Remaining())
        throw cereal::Exception("element count runs past the end");
}

}  // namespace PFramework

CEREAL_REGISTER_ARCHIVE(PFramework::CheckedBinaryInputArchive)

namespace cereal::traits::detail {
template <>
struct get_output_from_input<PFramework::CheckedBinaryInputArchive> {
    using type = cereal::PortableBinaryOutputArchive;
};
}  // namespace cereal::traits::detail
