// One analytics event parameter, always carried as text: integers and fractions as their decimal
// digits, booleans as "true"/"false", enum values by their names. An enum type takes part by
// declaring `const char* EnumName(E)` beside it (found by argument-dependent lookup), so a
// parameter never silently carries an enum's number.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Game {

namespace FirebaseParamDetail {
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
};

// The shortest decimal text that reads back as the same value, without an exponent.
inline std::string DecimalText(double value) {
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return std::to_string(value);
    return std::string(buffer, result.ptr);
}
}  // namespace FirebaseParamDetail

class FirebaseParam {
public:
    FirebaseParam() = default;
    FirebaseParam(std::string key, std::string value)
        : key(std::move(key)), value(std::move(value)) {}
    FirebaseParam(std::string key, const char* value)
        : key(std::move(key)), value(value ? value : "") {}
    FirebaseParam(std::string key, std::string_view value) : key(std::move(key)), value(value) {}
    FirebaseParam(std::string key, bool value)
        : key(std::move(key)), value(value ? "true" : "false") {}
    template <std::integral T>
    FirebaseParam(std::string key, T value) : key(std::move(key)), value(std::to_string(value)) {}
    template <std::floating_point T>
    FirebaseParam(std::string key, T value)
        : key(std::move(key)),
          value(FirebaseParamDetail::DecimalText(static_cast<double>(value))) {}
    template <FirebaseParamDetail::NamedEnum E>
    FirebaseParam(std::string key, E value)
        : key(std::move(key)), value(std::string(std::string_view(EnumName(value)))) {}
    // An enum without names would otherwise slip through as a number or a boolean.
    template <class E>
    requires(std::is_enum_v<E> && !FirebaseParamDetail::NamedEnum<E>)
        FirebaseParam(std::string key, E value)
    = delete;

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }
    void SetKey(std::string newKey) { key = std::move(newKey); }
    void SetValue(std::string newValue) { value = std::move(newValue); }

private:
    std::string key;
    std::string value;
};

}  // namespace Game
