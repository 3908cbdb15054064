// Element access and resizing for lists (std::vector, changed in place) and arrays (a
// std::vector treated as fixed-size: operations that change the size return a new one), and the
// shuffles. First, Last, GetLoop and GetRandom need at least one element.
#pragma once

#include <cassert>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

namespace PFramework {

namespace ListDetail {

template <class T>
concept Clonable = requires(const T& t) {
    { t.Clone() } -> std::convertible_to<T>;
};

// A uniform index in [0, n) from the cryptographic source, without the remainder's bias: a byte
// while n fits in one (the accepted draws are 0 .. n * (255 div n) - 1), four bytes above that.
inline std::size_t CryptoIndex(std::size_t n) {
    if (n <= 255) {
        std::size_t bound = n * (255 / n);
        std::uint8_t b;
        do b = Platform::CryptoRandom::Byte();
        while (b >= bound);
        return b % n;
    }
    std::uint64_t bound = (std::uint64_t{1} << 32) / n * n;
    std::uint32_t draw;
    do Platform::CryptoRandom::Fill(reinterpret_cast<std::uint8_t*>(&draw), sizeof draw);
    while (draw >= bound);
    return draw % n;
}

// Fisher–Yates from the back: each step swaps a uniformly chosen element of the unshuffled
// front into the last unshuffled place.
template <class T>
void Shuffle(T* data, std::size_t n) {
    while (n > 1) {
        std::size_t k = CryptoIndex(n);
        --n;
        using std::swap;
        swap(data[k], data[n]);
    }
}

}  // namespace ListDetail

namespace ListExtensions {

template <class T>
T& First(std::vector<T>& list) {
    assert(!list.empty());
    return list.front();
}
template <class T>
const T& First(const std::vector<T>& list) {
    assert(!list.empty());
    return list.front();
}
template <class T>
T& Last(std::vector<T>& list) {
    assert(!list.empty());
    return list[list.size() - 1];
}
template <class T>
const T& Last(const std::vector<T>& list) {
    assert(!list.empty());
    return list[list.size() - 1];
}
// The element at index, clamped into 0 .. count - 1.
template <class T>
const T& GetClamp(const std::vector<T>& list, long long index) {
    assert(!list.empty());
    long long last = static_cast<long long>(list.size()) - 1;
    return list[static_cast<std::size_t>(index < 0 ? 0 : (index > last ? last : index))];
}
// The element at index remainder count; the index must not be negative.
template <class T>
const T& GetLoop(const std::vector<T>& list, long long index) {
    assert(!list.empty() && index >= 0);
    return list[static_cast<std::size_t>(index % static_cast<long long>(list.size()))];
}
// A uniformly chosen element, drawn from the platform's random source.
template <class T>
const T& GetRandom(const std::vector<T>& list) {
    assert(!list.empty());
    return list[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(list.size())))];
}
template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}
template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}
template <class T>
bool IsOutOfBounds(const std::vector<T>* list, long long index) {
    return !list || index < 0 || index >= static_cast<long long>(list->size());
}
template <class T>
bool IsOutOfBounds(const std::vector<T>& list, long long index) {
    return IsOutOfBounds(&list, index);
}
// Shortens the list to its first `size` elements, or appends default elements up to it.
template <class T>
std::vector<T>& MaintainSize(std::vector<T>& list, std::size_t size) {
    if (list.size() != size) list.resize(size);
    return list;
}
// A new list of the elements' own clones (Clone() where the type has one, else copies), in order.
template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    for (const T& item : list) {
        if constexpr (ListDetail::Clonable<T>)
            out.push_back(item.Clone());
        else
            out.push_back(item);
    }
    return out;
}
// No list gives no list.
template <class T>
std::optional<std::vector<T>> Clone(const std::vector<T>* list) {
    if (!list) return std::nullopt;
    return Clone(*list);
}
// Shuffles in place, driven by the cryptographic random source.
template <class T>
void Shuffle(std::vector<T>& list) {
    ListDetail::Shuffle(list.data(), list.size());
}

}  // namespace ListExtensions

namespace ArrayExtensions {

using ListExtensions::First;
using ListExtensions::GetClamp;
using ListExtensions::GetLoop;
using ListExtensions::GetRandom;
using ListExtensions::Last;
using ListExtensions::Shuffle;

// A new array of `size` elements: the first min(size, length) elements, defaults after them
// (an equal copy when the sizes already match).
template <class T>
std::vector<T> MaintainSize(const std::vector<T>& array, std::size_t size) {
    if (array.size() == size) return array;
    std::vector<T> out(size);
    for (std::size_t i = 0; i < size && i < array.size(); ++i) out[i] = array[i];
    return out;
}
template <class T, std::size_t N>
void Shuffle(T (&array)[N]) {
    ListDetail::Shuffle(array, N);
}

// `count` elements drawn without repetition within each pass over the array: the first pass is
// the array in order, each later pass a fresh shuffle of it. An empty array gives none.
template <class T>
std::vector<T> GetUniue(const std::vector<T>& array, std::size_t count) {
    std::vector<T> out;
    if (array.empty()) return out;
    out.reserve(count);
    std::vector<std::size_t> order(array.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::size_t i = 0;
    for (std::size_t n = 0; n < count; ++n) {
        if (i >= order.size()) {
            ListDetail::Shuffle(order.data(), order.size());
            i = 0;
        }
        out.push_back(array[order[i++]]);
    }
    return out;
}

}  // namespace ArrayExtensions

}  // namespace PFramework
