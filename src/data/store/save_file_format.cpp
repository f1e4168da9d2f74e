#include "data/store/save_file_format.h"

#include <lzf.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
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

namespace {

// The decompressed bytes of a stream, in a buffer kept for the calling thread (or, when very
// large, in one of their own).
struct Unpacked {
    bool ok = false;
    std::string_view data;
    std::string error;
    std::unique_ptr<char[]> large;
};

// Decompressed saves up to this size reuse one buffer per thread; larger ones get their own.
constexpr std::size_t kLargestKeptBuffer = std::size_t{64} << 20;

Unpacked unpack(std::string_view data, std::size_t maxSize) {
    thread_local std::unique_ptr<char[]> kept;
    thread_local std::size_t keptSize = 0;
    Unpacked result;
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
        // Each try starts afresh in a buffer that is only written, never zero-filled or copied.
        char* buffer;
        if (size <= keptSize) {
            buffer = kept.get();
        } else if (size <= kLargestKeptBuffer) {
            kept.reset();
            kept = std::make_unique_for_overwrite<char[]>(size);
            keptSize = size;
            buffer = kept.get();
        } else {
            result.large.reset();
            result.large = std::make_unique_for_overwrite<char[]>(size);
            buffer = result.large.get();
        }
        errno = 0;
        unsigned int n = lzf_decompress(data.data(), static_cast<unsigned int>(data.size()), buffer,
                                        static_cast<unsigned int>(size));
        if (n > 0) {
            result.data = std::string_view(buffer, n);
            result.ok = true;
            return result;
        }
        if (errno != E2BIG) {
            result.error = "invalid LZF data";
            return result;
        }
        if (size >= limit) {
            result.error = "the LZF data expands beyond " + std::to_string(limit) + " bytes";
            return result;
        }
        size = std::min(size * 2, limit);
    }
}

}  // namespace

LzfResult lzfDecompress(std::string_view data, std::size_t maxSize) {
    Unpacked unpacked = unpack(data, maxSize);
    LzfResult result;
    result.ok = unpacked.ok;
    result.data.assign(unpacked.data);
    result.error = std::move(unpacked.error);
    return result;
}

std::string encode(std::string_view text) {
    return EncDec::EncryptAsLzfLiterals(text);
}

std::string decode(std::string_view bytes) {
    std::string owned;
    std::string_view text;
    Unpacked lzf = unpack(bytes, kMaxDecompressedSize);
    if (lzf.ok && isValidUtf8(lzf.data)) {
        text = lzf.data;
    } else if (lzf.ok && !isValidUtf8(bytes)) {
        owned = decodeUtf8(lzf.data);
        text = owned;
    } else {
        // Not compressed (or plain text that happens to read as LZF into garbage).
        engine::Log::warning("Save data is not an LZF stream :: " +
                             (lzf.ok ? std::string("the result is not UTF-8 text") : lzf.error));
        owned = decodeUtf8(bytes);
        text = owned;
    }
    // Plain table text: deciphering it could only turn it into garbage. (A section line holds
    // "#", which Base64 never does.)
    if (holdsSection(text, [](std::string_view) { return true; })) return std::string(text);
    try {
        return EncDec::Decrypt(text);
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("Save data is not enciphered :: ") + e.what());
        return std::string(text);
    }
}

}  // namespace DB::SaveFileFormat
