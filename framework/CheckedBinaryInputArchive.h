// Reads files written by cereal's portable binary archive, refusing input that could harm the
// process: a list length larger than the bytes left can hold at the element's smallest encoded
// size (checked before anything is allocated, so a crafted length cannot make the game allocate
// far more than the file's size) and a bool byte other than 0 or 1. Every other value goes
// through cereal's own portable binary reader, so the byte layout is exactly cereal's. Failures
// throw cereal::Exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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

// The fewest bytes one value of T takes in the portable binary layout. A class whose layout is not
// known here counts as one byte, which every class in a saved block takes at least.
template <class T, class = void>
struct MinEncodedSize {
    static constexpr size_t value = 1;
};
template <class T>
struct MinEncodedSize<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static constexpr size_t value = sizeof(T);
};
template <class T>
struct MinEncodedSize<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr size_t value = sizeof(std::underlying_type_t<T>);
};
// Strings and lists start with their length.
template <class C, class Tr, class A>
struct MinEncodedSize<std::basic_string<C, Tr, A>> {
    static constexpr size_t value = sizeof(cereal::size_type);
};
template <class T, class A>
struct MinEncodedSize<std::vector<T, A>> {
    static constexpr size_t value = sizeof(cereal::size_type);
};
template <class K, class V, class C, class A>
struct MinEncodedSize<std::map<K, V, C, A>> {
    static constexpr size_t value = sizeof(cereal::size_type);
};
template <class A, class B>
struct MinEncodedSize<std::pair<A, B>> {
    static constexpr size_t value = MinEncodedSize<A>::value + MinEncodedSize<B>::value;
};

// Reads a list's length and refuses one the bytes left cannot hold.
inline cereal::size_type ReadCount(CheckedBinaryInputArchive& ar, size_t minElementSize) {
    cereal::size_type size = 0;
    ar(cereal::make_size_tag(size));
    if (minElementSize > 0 && static_cast<std::uint64_t>(size) > ar.Remaining() / minElementSize)
        throw cereal::Exception("element count runs past the end");
    return size;
}

template <class T, class A>
inline void CEREAL_LOAD_FUNCTION_NAME(CheckedBinaryInputArchive& ar, std::vector<T, A>& vector) {
    constexpr size_t minSize = MinEncodedSize<T>::value;
    const auto size = static_cast<size_t>(ReadCount(ar, minSize));
    vector.clear();
    if constexpr (std::is_arithmetic_v<T>) {
        vector.resize(size);
        ar(cereal::binary_data(vector.data(), size * sizeof(T)));
    } else {
        // Reserving is bounded by the bytes left only when an element in memory is not much
        // larger than its smallest encoding; otherwise the list grows as elements decode.
        if (sizeof(T) <= 8 * minSize) vector.reserve(size);
        for (size_t i = 0; i < size; ++i) {
            vector.emplace_back();
            ar(vector.back());
        }
    }
}

template <class A>
inline void CEREAL_LOAD_FUNCTION_NAME(CheckedBinaryInputArchive& ar, std::vector<bool, A>& vector) {
    const auto size = static_cast<size_t>(ReadCount(ar, 1));
    vector.clear();
    vector.reserve(size);
    for (size_t i = 0; i < size; ++i) {
        bool value = false;
        ar(value);
        vector.push_back(value);
    }
}

template <class K, class V, class C, class A>
inline void CEREAL_LOAD_FUNCTION_NAME(CheckedBinaryInputArchive& ar, std::map<K, V, C, A>& map) {
    const auto size =
        static_cast<size_t>(ReadCount(ar, MinEncodedSize<K>::value + MinEncodedSize<V>::value));
    map.clear();
    auto hint = map.begin();
    for (size_t i = 0; i < size; ++i) {
        K key{};
        V value{};
        ar(key, value);
        hint = map.emplace_hint(hint, std::move(key), std::move(value));
    }
}

}  // namespace PFramework

CEREAL_REGISTER_ARCHIVE(PFramework::CheckedBinaryInputArchive)

namespace cereal::traits::detail {
template <>
struct get_output_from_input<PFramework::CheckedBinaryInputArchive> {
    using type = cereal::PortableBinaryOutputArchive;
};
}  // namespace cereal::traits::detail
