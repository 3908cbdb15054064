// Unicode white space on UTF-8 text.
#include "framework/UnicodeText.h"

namespace PFramework {

namespace {

// The code point of the well-formed sequence starting at `at` and its length, or length 0.
struct Decoded {
    char32_t c = 0;
    size_t length = 0;
};

Decoded DecodeAt(const std::string& s, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b = byte(at);
    size_t length = b < 0x80           ? 1
                    : (b >> 5) == 0x6  ? 2
                    : (b >> 4) == 0xE  ? 3
                    : (b >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || at + length > s.size()) return {};
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    return {c, length};
}

// The start of the sequence that ends just before `end` (at most four bytes back).
size_t StartBefore(const std::string& s, size_t end) {
    size_t at = end - 1;
    while (at > 0 && end - at < 4 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string TrimWhiteSpace(const std::string& utf8) {
    size_t begin = 0, end = utf8.size();
    while (begin < end) {
        Decoded d = DecodeAt(utf8, begin);
        if (d.length == 0 || begin + d.length > end || !IsWhiteSpace(d.c)) break;
        begin += d.length;
    }
    while (end > begin) {
        size_t at = StartBefore(utf8, end);
        if (at < begin) break;
        Decoded d = DecodeAt(utf8, at);
        if (d.length == 0 || at + d.length != end || !IsWhiteSpace(d.c)) break;
        end = at;
    }
    return utf8.substr(begin, end - begin);
}

}  // namespace PFramework
