// White space as Unicode counts it, on UTF-8 text: phone keyboards type no-break, narrow and
// ideographic spaces, which an ASCII test leaves in place.
#pragma once

#include <string>

namespace PFramework {

// The code points of Unicode's White_Space property: tab to carriage return, space, next line,
// no-break space, ogham space mark, the en quad to hair spaces, line and paragraph separators,
// the narrow no-break, medium mathematical and ideographic spaces.
bool IsWhiteSpace(char32_t c);

// `utf8` without the white space at either end. Bytes that are not well-formed UTF-8 are never
// white space, so damaged text keeps them.
std::string TrimWhiteSpace(const std::string& utf8);

}  // namespace PFramework
