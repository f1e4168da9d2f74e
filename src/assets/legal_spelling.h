#pragma once

// Shared by the catalog generator and the game: how a catalog name is spelt in code.

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace assets {

inline bool isKeyword(std::string_view word) {
    static constexpr std::array<std::string_view, 69> keywords{
        "alignas",   "alignof",  "and",      "asm",      "auto",     "bool",     "break",
        "case",      "catch",    "char",     "class",    "concept",  "const",    "constexpr",
        "continue",  "default",  "delete",   "do",       "double",   "else",     "enum",
        "explicit",  "export",   "extern",   "false",    "float",    "for",      "friend",
        "goto",      "if",       "inline",   "int",      "long",     "mutable",  "namespace",
        "new",       "noexcept", "not",      "nullptr",  "operator", "or",       "private",
        "protected", "public",   "register", "requires", "return",   "short",    "signed",
        "sizeof",    "static",   "struct",   "switch",   "template", "this",     "throw",
        "true",      "try",      "typedef",  "typename", "union",    "unsigned", "using",
        "virtual",   "void",     "volatile", "while",    "xor",      "char8_t"};
    for (std::string_view keyword : keywords)
        if (keyword == word) return true;
    return false;
}

inline bool isIdentifier(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Names the language reserves (a double underscore anywhere, or an underscore and a capital at
// the start) lose the extra underscores; keywords get a trailing one. Other names are kept.
inline std::string legalSpelling(std::string_view name) {
    std::string out;
    for (char c : name)
        if (!(c == '_' && !out.empty() && out.back() == '_')) out += c;
    if (name.substr(0, 2) == "__" && out.size() > 1) out.erase(0, 1);
    if (out.size() > 1 && out[0] == '_' && std::isupper(static_cast<unsigned char>(out[1])))
        out.erase(0, 1);
    if (isKeyword(out)) out += '_';
    return out;
}

}  // namespace assets
