/*
 * Builds and judges the text that lists the SHA-256 digests a save file may have. format writes
 * the digests and seals them with a digest of their own lines. verify first asks isWhole whether
 * that text is unchanged, and only then looks for the digest of the save's bytes among those
 * digestsIn collects.
 */
#include "data/store/save_check.h"

#include <algorithm>

#include "data/store/enc_dec.h"

namespace DB::SaveCheck {
namespace {

constexpr std::size_t kDigestLength = 64;
constexpr std::string_view kSelfPrefix = "self ";

bool isDigest(std::string_view line) {
    return line.size() == kDigestLength && std::all_of(line.begin(), line.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The lines of a check text, a trailing carriage return dropped from each.
std::vector<std::string_view> linesOf(std::string_view text) {
    // The views point into `text`, which must outlive them. A final newline adds no empty line:
    // "a\nb\n" gives two, so back() is the seal.
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

}  // namespace

std::string pathOf(std::string_view savePath) {
    return std::string(savePath) + std::string(kExtension);
}

std::string digestOf(std::string_view bytes) {
    return EncDec::sha256Hex(bytes);
}

std::string format(const std::vector<std::string>& digests) {
    std::string text;
    for (const std::string& digest : digests)
        text += digest + "\n";
    // The seal covers the newlines too. Without digests only the seal is written, which isWhole
    // rejects.
    return text + std::string(kSelfPrefix) + digestOf(text) + "\n";
}

bool isWhole(std::string_view text) {
    std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty()) return false;
    const std::string_view last = lines.back();
    const bool sealed = last.starts_with(kSelfPrefix);
    const std::size_t digestLines = sealed ? lines.size() - 1 : lines.size();
    if (digestLines == 0) return false;
    for (std::size_t i = 0; i < digestLines; ++i)
        if (!isDigest(lines[i])) return false;
    if (!sealed) return true;
    const std::string_view seal = last.substr(kSelfPrefix.size());
    // A seal that passes isDigest cannot contain the prefix, so rfind lands on the start of the
    // last line.
    return isDigest(seal) && digestOf(text.substr(0, text.rfind(kSelfPrefix))) == seal;
}

std::vector<std::string> digestsIn(std::string_view text) {
    std::vector<std::string> digests;
    // A seal line has 5 + 64 = 69 characters, so isDigest drops it.
    for (std::string_view line : linesOf(text))
        if (isDigest(line)) digests.emplace_back(line);
    return digests;
}

Verdict verify(std::string_view bytes, const std::optional<std::string>& checkText) {
    if (!checkText) return Verdict::Unchecked;
    if (!isWhole(*checkText)) return Verdict::CheckDamaged;
    std::vector<std::string> digests = digestsIn(*checkText);
    std::string digest = digestOf(bytes);
    return std::find(digests.begin(), digests.end(), digest) != digests.end() ? Verdict::Intact
                                                                              : Verdict::Damaged;
}

}  // namespace DB::SaveCheck
