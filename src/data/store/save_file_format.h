#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace DB {

// The save file: game text -> UTF-16LE -> AES-256-CBC (PKCS#7) -> Base64 -> one raw LZF stream.
namespace SaveFileFormat {

// Largest text a save file may decompress to; anything beyond is treated as not LZF.
inline constexpr std::size_t kMaxDecompressedSize = std::size_t{512} << 20;

// The file's bytes for `text`. Throws (CipherError, std::runtime_error) when a stage fails.
std::string encode(std::string_view text);

// One raw LZF stream of `data` (no header). Throws std::runtime_error when it cannot be made.
std::string lzfCompress(std::string_view data);

struct LzfResult {
    bool ok = false;
    std::string data;   // the decompressed bytes when ok
    std::string error;  // why the input is not a valid stream
};
// Decompresses one raw LZF stream. The output buffer starts at twice the input and doubles
// while it is too small, never beyond what LZF can expand the input to or `maxSize`.
LzfResult lzfDecompress(std::string_view data, std::size_t maxSize = kMaxDecompressedSize);

// The game text of a file's bytes, tolerating the lighter forms: LZF of plain text, Base64 cipher
// text without LZF, and plain text. Stages that do not apply are logged as warnings and skipped.
std::string decode(std::string_view bytes);

// True when some line of `text` opens a section ("###" + name) of a table for which
// `isTableName(name)` holds.
template <class Pred>
bool holdsSection(std::string_view text, Pred isTableName) {
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == '\r' || line.front() == '\n'))
            line.remove_prefix(1);
        if (line.starts_with("###") && isTableName(line.substr(3))) return true;
        at = end + 1;
    }
    return false;
}

}  // namespace SaveFileFormat
}  // namespace DB
