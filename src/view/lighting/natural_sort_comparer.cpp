#include "view/lighting/natural_sort_comparer.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace view {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without spaces, cut before and after every run of digits; a text that starts or
// ends with digits has an empty first or last part.
std::vector<std::string> split(const std::string& text) {
    std::string compact;
    for (char c : text)
        if (c != ' ') compact += c;
    std::vector<std::string> parts;
    std::string current;
    size_t i = 0;
    while (i < compact.size()) {
        if (!isDigit(compact[i])) {
            current += compact[i++];
            continue;
        }
        parts.push_back(current);
        current.clear();
        size_t end = i;
        while (end < compact.size() && isDigit(compact[end]))
            ++end;
        parts.push_back(compact.substr(i, end - i));
        i = end;
    }
    parts.push_back(current);
    return parts;
}

std::optional<int> readInt(const std::string& part) {
    if (part.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

const std::vector<std::string>& NaturalSortComparer::partsOf(const std::string& text) {
    auto found = table_.find(text);
    if (found == table_.end()) found = table_.emplace(text, split(text)).first;
    return found->second;
}

int NaturalSortComparer::Compare(const std::string& x, const std::string& y) {
    if (x == y) return 0;
    // Copies: looking up the second text may grow the cache.
    const std::vector<std::string> left = partsOf(x);
    const std::vector<std::string>& right = partsOf(y);
    const int direction = isAscending ? 1 : -1;
    for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
        if (left[i] == right[i]) continue;
        const auto a = readInt(left[i]);
        const auto b = readInt(right[i]);
        const int order = (a && b) ? sign((*a > *b) - (*a < *b)) : sign(left[i].compare(right[i]));
        return order * direction;
    }
    // The text with more parts comes first.
    if (left.size() == right.size()) return 0;
    return (left.size() < right.size() ? 1 : -1) * direction;
}

}  // namespace view
