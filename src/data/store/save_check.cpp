#include "data/store/save_check.h"

#include <algorithm>

#include "data/store/enc_dec.h"

namespace DB::SaveCheck {
namespace {

constexpr std::size_t kDigestLength = 64;

bool isDigest(std::string_view line) {
    return line.size() == kDigestLength && std::all_of(line.begin(), line.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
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
    return text;
}

std::vector<std::string> digestsIn(std::string_view text) {
    std::vector<std::string> digests;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (isDigest(line)) digests.emplace_back(line);
        at = end + 1;
    }
    return digests;
}

Verdict verify(std::string_view bytes, const std::optional<std::string>& checkText) {
    if (!checkText) return Verdict::Unchecked;
    std::vector<std::string> digests = digestsIn(*checkText);
    if (digests.empty()) return Verdict::Unchecked;
    std::string digest = digestOf(bytes);
    return std::find(digests.begin(), digests.end(), digest) != digests.end() ? Verdict::Intact
                                                                              : Verdict::Damaged;
}

}  // namespace DB::SaveCheck
