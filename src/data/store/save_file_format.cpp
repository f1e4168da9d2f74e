#include "data/store/save_file_format.h"

#include <lzf.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <stdexcept>

#include "data/store/enc_dec.h"
#include "engine/core/log.h"

namespace DB::SaveFileFormat {
namespace {

// A long back reference (3 bytes) expands to at most 264 bytes: no stream grows more than that.
constexpr std::size_t kMaxLzfRatio = 88;

}  // namespace

std::string lzfCompress(std::string_view data) {
    if (data.empty()) return {};
    if (data.size() > UINT_MAX / 2) throw std::runtime_error("The data is too large to compress.");
    // Incompressible input grows by one control byte per 32 bytes at most.
    std::string out(data.size() + data.size() / 16 + 64, '\0');
    unsigned int n = lzf_compress(data.data(), static_cast<unsigned int>(data.size()), out.data(),
                                  static_cast<unsigned int>(out.size()));
    if (n == 0) throw std::runtime_error("The data could not be compressed.");
    out.resize(n);
    return out;
}

LzfResult lzfDecompress(std::string_view data, std::size_t maxSize) {
    LzfResult result;
    if (data.empty()) {
        result.ok = true;
        return result;
    }
    if (data.size() > UINT_MAX) {
        result.error = "the data is too large";
        return result;
    }
    std::size_t limit = std::min({data.size() * kMaxLzfRatio, maxSize, std::size_t{UINT_MAX}});
    std::size_t size = std::min(data.size() * 2, limit);
    for (;;) {
        result.data.resize(size);
        errno = 0;
        unsigned int n = lzf_decompress(data.data(), static_cast<unsigned int>(data.size()),
                                        result.data.data(), static_cast<unsigned int>(size));
        if (n > 0) {
            result.data.resize(n);
            result.ok = true;
            return result;
        }
        if (errno != E2BIG) {
            result.data.clear();
            result.error = "invalid LZF data";
            return result;
        }
        if (size >= limit) {
            result.data.clear();
            result.error = "the LZF data expands beyond " + std::to_string(limit) + " bytes";
            return result;
        }
        size = std::min(size * 2, limit);
    }
}

std::string encode(std::string_view text) {
    return lzfCompress(EncDec::Encrypt(text));
}

std::string decode(std::string_view bytes) {
    std::string text;
    LzfResult lzf = lzfDecompress(bytes);
    if (lzf.ok && isValidUtf8(lzf.data)) {
        text = std::move(lzf.data);
    } else if (lzf.ok && !isValidUtf8(bytes)) {
        text = decodeUtf8(lzf.data);
    } else {
        // Not compressed (or plain text that happens to read as LZF into garbage).
        engine::Log::warning("Save data is not an LZF stream :: " +
                             (lzf.ok ? std::string("the result is not UTF-8 text") : lzf.error));
        text = decodeUtf8(bytes);
    }
    // Plain table text: deciphering it could only turn it into garbage.
    if (!EncDec::IsBase64String(text) && holdsSection(text, [](std::string_view) { return true; }))
        return text;
    try {
        return EncDec::Decrypt(text);
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("Save data is not enciphered :: ") + e.what());
        return text;
    }
}

}  // namespace DB::SaveFileFormat
