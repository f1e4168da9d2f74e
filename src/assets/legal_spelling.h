#pragma once

// Shared by the catalog generator and the game: how a catalog name is spelt in code.

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace assets {

inline bool isKeyword(std::string_view word) {
    static constexpr std::array<std::string_view, 92> keywords{
        "alignas",       "alignof",     "and",
        "and_eq",        "asm",         "auto",
        "bitand",        "bitor",       "bool",
        "break",         "case",        "catch",
        "char",          "char8_t",     "char16_t",
        "char32_t",      "class",       "compl",
        "concept",       "const",       "consteval",
        "constexpr",     "constinit",   "const_cast",
        "continue",      "co_await",    "co_return",
        "co_yield",      "decltype",    "default",
        "delete",        "do",          "double",
        "dynamic_cast",  "else",        "enum",
        "explicit",      "export",      "extern",
        "false",         "float",       "for",
        "friend",        "goto",        "if",
        "inline",        "int",         "long",
        "mutable",       "namespace",   "new",
        "noexcept",      "not",         "not_eq",
        "nullptr",       "operator",    "or",
        "or_eq",         "private",     "protected",
        "public",        "register",    "reinterpret_cast",
        "requires",      "return",      "short",
        "signed",        "sizeof",      "static",
        "static_assert", "static_cast", "struct",
        "switch",        "template",    "this",
        "thread_local",  "throw",       "true",
        "try",           "typedef",     "typeid",
        "typename",      "union",       "unsigned",
        "using",         "virtual",     "void",
        "volatile",      "wchar_t",     "while",
        "xor",           "xor_eq"};
    for (std::string_view keyword : keywords)
        if (keyword == word) return true;
    return false;
}

// Names the generated catalog itself uses inside its classes; a folder or accessor of that
// name would hide them.
inline bool isCatalogWord(std::string_view word) {
    static constexpr std::array<std::string_view, 4> words{"K", "HandleList", "TemplateHandle",
                                                           "ResourceHandle"};
    for (std::string_view reserved : words)
        if (reserved == word) return true;
    return false;
}

inline bool isIdentifier(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Names the language reserves (a double underscore anywhere, or an underscore and a capital at
// the start) lose the extra underscores; keywords and the catalog's own words get a trailing
// one. Other names are kept.
inline std::string legalSpelling(std::string_view name) {
    std::string out;
    for (char c : name)
        if (!(c == '_' && !out.empty() && out.back() == '_')) out += c;
    if (name.substr(0, 2) == "__" && out.size() > 1) out.erase(0, 1);
    if (out.size() > 1 && out[0] == '_' && std::isupper(static_cast<unsigned char>(out[1])))
        out.erase(0, 1);
    if (isKeyword(out) || isCatalogWord(out)) out += '_';
    return out;
}

}  // namespace assets
