// Unicode white space on UTF-8 text.
#include <gtest/gtest.h>

#include "framework/UnicodeText.h"

namespace {

TEST(UnicodeText, TrimsUnicodeWhiteSpaceAtBothEndsOnly) {
    struct Case {
        const char* given;
        const char* trimmed;
    };
    const Case cases[] = {
        {"  cake\t\r\n", "cake"},
        {"\xC2\xA0"
         "cake"
         "\xC2\xA0",
         "cake"},  // no-break space
        {"\xE3\x80\x80"
         "cake"
         "\xE3\x80\x80",
         "cake"},  // ideographic space
        {"\xE2\x80\xAF\xE2\x80\x8A"
         "cake"
         "\xE2\x80\xA8",
         "cake"},  // narrow, hair, line separator
        {"\xC2\x85"
         "cake"
         "\xE1\x9A\x80",
         "cake"},  // next line, ogham space mark
        {"happy\xC2\xA0"
         "day",
         "happy\xC2\xA0"
         "day"},  // inside: kept
        {"\xE2\x80\x8B"
         "cake",
         "\xE2\x80\x8B"
         "cake"},  // zero-width space is no white space
        {"\xC2\xA0\xE3\x80\x80 ", ""},
        {"", ""},
        {"\xF0\x9F\x8E\x82 ", "\xF0\x9F\x8E\x82"},  // a cake emoji stays whole
        // Damaged UTF-8 is never white space: a stray continuation byte or a cut sequence stays.
        {" \x80 ", "\x80"},
        {"cake \xE3\x80", "cake \xE3\x80"},
        {"\xA0"
         "cake",
         "\xA0"
         "cake"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(PFramework::TrimWhiteSpace(c.given), c.trimmed);
    }
}

TEST(UnicodeText, WhiteSpaceIsUnicodesList) {
    for (char32_t c :
         {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u0085', U'\u00A0', U'\u1680', U'\u2000',
          U'\u2007', U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'})
        EXPECT_TRUE(PFramework::IsWhiteSpace(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'a', U'\u200B', U'\uFEFF', U'\u180E', U'\0', U'\u00AD'})
        EXPECT_FALSE(PFramework::IsWhiteSpace(c)) << static_cast<unsigned>(c);
}

}  // namespace
