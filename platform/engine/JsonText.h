// Parsing JSON that comes from outside (files, remote values, callback strings): refused when it
// is larger than a stated size or nests deeper than 64 arrays and objects, so hostile text can
// neither exhaust memory nor overflow the stack of the code that walks the result.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

struct JsonLimits {
    size_t maxDepth = 64;
    size_t maxBytes = 4 * 1024 * 1024;
};

class JsonText {
public:
    // The parsed value, or a discarded value (is_discarded) with the reason in `error`. Never
    // throws.
    static nlohmann::json Parse(const std::string& text, std::string& error,
                                JsonLimits limits = {});
    // The deepest nesting of arrays and objects in `text`, counted without parsing; stops
    // counting once past `stopAt`.
    static size_t Depth(const std::string& text, size_t stopAt);
};

}  // namespace Platform
