// Bounded JSON parsing.
#include "platform/engine/JsonText.h"

#include <exception>

namespace Platform {

// Refuses oversized or deeply nested JSON text before the parser builds anything from it. Parse
// checks the byte count first, which bounds the scan Depth then makes, and only afterwards calls
// the parser. Depth skips brackets inside strings and ignores unmatched closers, so its count
// cannot drop below zero. For "[[1]]" with `stopAt` 1 it returns 2 at the second bracket.
size_t JsonText::Depth(const std::string& text, size_t stopAt) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // An escaped character cannot end the string, so the quote in \" is passed over.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > stopAt) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

nlohmann::json JsonText::Parse(const std::string& text, std::string& error, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        error = "it is " + std::to_string(text.size()) + " bytes, over the limit of " +
                std::to_string(limits.maxBytes);
        return nlohmann::json::value_t::discarded;
    }
    if (Depth(text, limits.maxDepth) > limits.maxDepth) {
        error = "it nests deeper than " + std::to_string(limits.maxDepth) + " levels";
        return nlohmann::json::value_t::discarded;
    }
    try {
        // With exceptions off, a syntax error comes back as a discarded value.
        nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) error = "not valid JSON";
        return json;
    } catch (const std::exception& e) {  // out of memory
        error = e.what();
        return nlohmann::json::value_t::discarded;
    }
}

}  // namespace Platform
