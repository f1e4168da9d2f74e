#pragma once

// Enumerations with a table of their names.
//
// Declare one at namespace scope with
//     VANTARO_ENUM(GameType, int, HISTORY = 0, AMATEUR_OPEN_MODE, ...);
// or inside a class with VANTARO_NESTED_ENUM. Values are integer literals (decimal or hex,
// optionally negative) or follow on from the previous one, as in a plain enum. The table gives
// the names, parsing by name (exact or ignoring case, never throwing) and the sorted values.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace enum_detail {

template <class E>
struct Entry {
    E value;
    std::string_view name;
};

constexpr bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Number of non-empty items of a comma-separated declaration list.
constexpr size_t countItems(std::string_view text) {
    size_t count = 0;
    while (true) {
        size_t comma = text.find(',');
        if (!trim(text.substr(0, comma)).empty()) ++count;
        if (comma == std::string_view::npos) return count;
        text.remove_prefix(comma + 1);
    }
}

// An integer literal as written in a declaration; anything else stops compilation (the parse
// runs at compile time, where the throw is an error).
constexpr long long parseLiteral(std::string_view s) {
    s = trim(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s = trim(s.substr(1));
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    while (!s.empty() && (s.back() == 'u' || s.back() == 'U' || s.back() == 'l' || s.back() == 'L'))
        s.remove_suffix(1);
    if (s.empty()) throw "enum value is not an integer literal";
    long long value = 0;
    for (char c : s) {
        if (c == '\'') continue;
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : 99;
        if (digit >= base) throw "enum value is not an integer literal";
        value = value * base + digit;
    }
    return negative ? -value : value;
}

template <class E, size_t N>
constexpr std::array<Entry<E>, N> parseDeclaration(std::string_view text) {
    std::array<Entry<E>, N> out{};
    size_t at = 0;
    long long next = 0;
    while (at < N) {
        size_t comma = text.find(',');
        std::string_view item = trim(text.substr(0, comma));
        if (!item.empty()) {
            size_t eq = item.find('=');
            std::string_view name = trim(item.substr(0, eq));
            long long value =
                eq == std::string_view::npos ? next : parseLiteral(item.substr(eq + 1));
            out[at++] = Entry<E>{static_cast<E>(value), name};
            next = value + 1;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

constexpr char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// A decimal integer with an optional sign, nothing else.
std::optional<long long> parseInteger(std::string_view s);

template <class E>
struct NameTable;

}  // namespace enum_detail

// True for enumerations declared with VANTARO_ENUM / VANTARO_NESTED_ENUM.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    vantaroEnumEntries(e);
};

// The declared entries of an enumeration, in declaration order (built at compile time).
template <NamedEnum E>
inline constexpr auto kEnumEntries = vantaroEnumEntries(E{});

template <NamedEnum E>
constexpr const auto& enumEntries() {
    return kEnumEntries<E>;
}

template <NamedEnum E>
constexpr size_t enumCount() {
    return enumEntries<E>().size();
}

// The declared name of a value; empty for a value without a name. The first declared name wins
// for a value with aliases.
template <NamedEnum E>
constexpr std::string_view enumNameView(E value) {
    for (const auto& entry : enumEntries<E>())
        if (entry.value == value) return entry.name;
    return {};
}

// The declared name, or the number for a value without a name (as the game writes it).
template <NamedEnum E>
std::string enumName(E value) {
    std::string_view name = enumNameView(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
constexpr bool enumIsDefined(E value) {
    return !enumNameView(value).empty();
}

// The value of a name: surrounding blanks are ignored; the name compares exactly or ignoring
// case; a decimal number is taken when it is a declared value. None for anything else.
template <NamedEnum E>
std::optional<E> parseEnum(std::string_view text, bool ignoreCase = false) {
    std::string_view name = enum_detail::trim(text);
    if (name.empty()) return std::nullopt;
    for (const auto& entry : enumEntries<E>())
        if (entry.name == name) return entry.value;
    if (ignoreCase)
        for (const auto& entry : enumEntries<E>())
            if (enum_detail::equalsIgnoreCase(entry.name, name)) return entry.value;
    if (auto number = enum_detail::parseInteger(name)) {
        auto value = static_cast<E>(*number);
        if (static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)) == *number &&
            enumIsDefined(value))
            return value;
    }
    return std::nullopt;
}

// Cached lists of the values of an enumeration, in ascending order of value.
class EnumUtil {
  public:
    // The same array on every call for one type.
    template <NamedEnum E>
    static std::span<const E> GetValues() {
        static const std::vector<E> values = sortedValues<E>();
        return values;
    }

    // The same list object on every call for one type.
    template <NamedEnum E>
    static const std::vector<E>& GetValueList() {
        static const std::vector<E> list(GetValues<E>().begin(), GetValues<E>().end());
        return list;
    }

  private:
    template <class E>
    static std::vector<E> sortedValues() {
        std::vector<E> values;
        for (const auto& entry : enumEntries<E>())
            values.push_back(entry.value);
        std::stable_sort(values.begin(), values.end(), [](E a, E b) {
            using U = std::underlying_type_t<E>;
            return static_cast<U>(a) < static_cast<U>(b);
        });
        return values;
    }
};

#define VANTARO_ENUM_TABLE_(Name, ...)                                                         \
    constexpr auto vantaroEnumEntries(Name) {                                                  \
        constexpr std::string_view text_ = #__VA_ARGS__;                                       \
        return ::enum_detail::parseDeclaration<Name, ::enum_detail::countItems(text_)>(text_); \
    }

// Declares `enum class Name : Base { ... }` with its name table (namespace scope).
#define VANTARO_ENUM(Name, Base, ...)       \
    enum class Name : Base { __VA_ARGS__ }; \
    VANTARO_ENUM_TABLE_(Name, __VA_ARGS__)  \
    static_assert(true)

// The same inside a class.
#define VANTARO_NESTED_ENUM(Name, Base, ...) \
    enum class Name : Base { __VA_ARGS__ };  \
    friend VANTARO_ENUM_TABLE_(Name, __VA_ARGS__) static_assert(true)
