#include "data/store/enc_dec.h"

#include <openssl/evp.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <memory>

#include "engine/core/crypto_library.h"
#include "engine/render/utf8.h"

#if !defined(VANTARO_SAVE_KEY_HEX) || !defined(VANTARO_SAVE_IV_HEX)
#error "The save cipher needs VANTARO_SAVE_KEY_HEX and VANTARO_SAVE_IV_HEX"
#endif

namespace DB {
namespace {

constexpr char32_t kReplacement = engine::render::kReplacementCharacter;

constexpr int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <std::size_t N>
constexpr std::array<std::uint8_t, N> parseHex(const char (&hex)[2 * N + 1]) {
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        int hi = hexValue(hex[2 * i]);
        int lo = hexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) throw "the save cipher setting holds a non-hex digit";
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return out;
}

static_assert(sizeof(VANTARO_SAVE_KEY_HEX) == 2 * EncDec::kKeySize + 1,
              "VANTARO_SAVE_KEY_HEX must hold 64 hex digits");
static_assert(sizeof(VANTARO_SAVE_IV_HEX) == 2 * EncDec::kIvSize + 1,
              "VANTARO_SAVE_IV_HEX must hold 32 hex digits");
constexpr auto kKey = parseHex<EncDec::kKeySize>(VANTARO_SAVE_KEY_HEX);
constexpr auto kIv = parseHex<EncDec::kIvSize>(VANTARO_SAVE_IV_HEX);

constexpr char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> makeBase64Table() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t)
        v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<std::uint8_t>(kBase64Alphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kBase64Table = makeBase64Table();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The cipher library, opened on first use; a missing one fails the cipher as bad input does.
const engine::CryptoLibrary& crypto() {
    const engine::CryptoLibrary* library = engine::CryptoLibrary::get();
    if (!library) throw CipherError("The cipher library cannot be opened.");
    return *library;
}

const EVP_CIPHER* cipherForKey(std::size_t keySize) {
    switch (keySize) {
        case 16:
            return crypto().aes128Cbc();
        case 24:
            return crypto().aes192Cbc();
        case 32:
            return crypto().aes256Cbc();
        default:
            throw CipherError("Specified key is not a valid size for this algorithm.");
    }
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { engine::CryptoLibrary::get()->cipherCtxFree(c); }
};

Bytes runCipher(bool encrypt, std::span<const std::uint8_t> in, std::span<const std::uint8_t> key,
                std::span<const std::uint8_t> iv) {
    const EVP_CIPHER* cipher = cipherForKey(key.size());
    if (iv.size() != 16)
        throw CipherError(
            "Specified initialization vector (IV) does not match "
            "the block size for this algorithm.");
    if (in.size() > static_cast<std::size_t>(INT32_MAX) - 32)
        throw CipherError("The input data is too large.");
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(crypto().cipherCtxNew());
    if (!ctx) throw CipherError("The cipher could not be created.");
    if (crypto().cipherInit(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) !=
        1)
        throw CipherError("The cipher could not be initialised.");
    Bytes out(in.size() + 16);
    int written = 0;
    if (crypto().cipherUpdate(ctx.get(), out.data(), &written, in.data(),
                              static_cast<int>(in.size())) != 1)
        throw CipherError("The input data could not be processed.");
    int tail = 0;
    if (crypto().cipherFinal(ctx.get(), out.data() + written, &tail) != 1)
        throw CipherError("Padding is invalid and cannot be removed.");
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

std::span<const std::uint8_t> asBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A buffer that is written before it is read: made at its final size, never zero-filled.
using Scratch = std::unique_ptr<std::uint8_t[]>;
Scratch makeScratch(std::size_t size) {
    return std::make_unique_for_overwrite<std::uint8_t[]>(size);
}

// A buffer kept for the calling thread and reused by every save: it grows to the largest size
// asked of it, so repeated saves of a world neither allocate nor fault in fresh pages.
std::uint8_t* threadScratch(int slot, std::size_t size) {
    struct Slot {
        Scratch data;
        std::size_t size = 0;
    };
    thread_local Slot slots[2];
    Slot& kept = slots[slot];
    if (kept.size < size) {
        kept.data.reset();
        kept.data = makeScratch(size);
        kept.size = size;
    }
    return kept.data.get();
}
enum ScratchSlot { kClearSlot = 0, kTextSlot = 1 };

// Length of the run of ASCII bytes at the start of [p, end), eight at a time.
std::size_t asciiRun(const std::uint8_t* p, const std::uint8_t* end) {
    const std::uint8_t* at = p;
    while (end - at >= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        if (word & 0x8080808080808080ull) break;
        at += 8;
    }
    while (at < end && *at < 0x80)
        ++at;
    return static_cast<std::size_t>(at - p);
}

// Four bytes spread to the low bytes of four 16-bit lanes (little-endian UTF-16 of ASCII).
constexpr std::uint64_t widenAscii(std::uint32_t four) {
    std::uint64_t x = four;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    return (x | (x << 8)) & 0x00FF00FF00FF00FFull;
}
static_assert(widenAscii(0x44434241u) == 0x0044004300420041ull);
static_assert(std::endian::native == std::endian::little,
              "the widening reads words as little-endian");

// UTF-16LE bytes of `utf8` written to `out` (room for 2 bytes per input byte); returns the size.
std::size_t writeUtf16LE(std::string_view utf8, std::uint8_t* out) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    std::uint8_t* p = out;
    auto unitOut = [&p](char32_t unit) {
        p[0] = static_cast<std::uint8_t>(unit & 0xFF);
        p[1] = static_cast<std::uint8_t>((unit >> 8) & 0xFF);
        p += 2;
    };
    char32_t cp;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t run = asciiRun(bytes + i, bytes + utf8.size());
        const std::size_t end = i + run;
        // Eight ASCII bytes at a time, each widened to a unit with a zero high byte.
        for (; end - i >= 8; i += 8, p += 16) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            std::uint64_t units[2] = {widenAscii(static_cast<std::uint32_t>(word)),
                                      widenAscii(static_cast<std::uint32_t>(word >> 32))};
            std::memcpy(p, units, 16);
        }
        for (; i < end; ++i, p += 2) {
            p[0] = bytes[i];
            p[1] = 0;
        }
        if (i == utf8.size()) break;
        cp = engine::render::decodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unitOut(0xD800 + (cp >> 10));
            unitOut(0xDC00 + (cp & 0x3FF));
        } else {
            unitOut(cp);
        }
    }
    return static_cast<std::size_t>(p - out);
}

// UTF-8 of `utf16le` written to `out` (room for 3 bytes per unit and 3 more); returns the size.
std::size_t writeUtf8(std::string_view utf16le, std::uint8_t* out) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf16le.data());
    const std::size_t units = utf16le.size() / 2;
    std::uint8_t* p = out;
    auto unit = [bytes](std::size_t k) -> char32_t {
        return bytes[2 * k] | (static_cast<char32_t>(bytes[2 * k + 1]) << 8);
    };
    auto put = [&p](char32_t cp) {
        if (cp < 0x80) {
            *p++ = static_cast<std::uint8_t>(cp);
        } else if (cp < 0x800) {
            *p++ = static_cast<std::uint8_t>(0xC0 | (cp >> 6));
            *p++ = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *p++ = static_cast<std::uint8_t>(0xE0 | (cp >> 12));
            *p++ = static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F));
            *p++ = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
        } else {
            *p++ = static_cast<std::uint8_t>(0xF0 | (cp >> 18));
            *p++ = static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F));
            *p++ = static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F));
            *p++ = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
        }
    };
    for (std::size_t k = 0; k < units; ++k) {
        if (bytes[2 * k + 1] == 0 && bytes[2 * k] < 0x80) {
            *p++ = bytes[2 * k];
            continue;
        }
        char32_t u = unit(k);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (k + 1 < units) {
                char32_t low = unit(k + 1);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    put(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    ++k;
                    continue;
                }
            }
            put(kReplacement);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            put(kReplacement);
        } else {
            put(u);
        }
    }
    if (utf16le.size() % 2 != 0) put(kReplacement);
    return static_cast<std::size_t>(p - out);
}

// Every pair of Base64 letters, indexed by the twelve bits they stand for.
constexpr std::array<char, 8192> makeBase64Pairs() {
    std::array<char, 8192> t{};
    for (int i = 0; i < 4096; ++i) {
        t[static_cast<std::size_t>(2 * i)] = kBase64Alphabet[i >> 6];
        t[static_cast<std::size_t>(2 * i + 1)] = kBase64Alphabet[i & 63];
    }
    return t;
}
constexpr auto kBase64Pairs = makeBase64Pairs();

// Base64 of whole groups of three bytes; `out` has room for 4 letters per group.
void encodeGroups(const std::uint8_t* in, std::size_t groups, char* out) {
    for (std::size_t g = 0; g < groups; ++g, in += 3, out += 4) {
        std::uint32_t v = (in[0] << 16) | (in[1] << 8) | in[2];
        std::memcpy(out, &kBase64Pairs[(v >> 12) * 2], 2);
        std::memcpy(out + 2, &kBase64Pairs[(v & 0xFFF) * 2], 2);
    }
}

// The last one or two bytes as four letters with "=" padding.
void encodeTail(const std::uint8_t* in, std::size_t rest, char* out) {
    std::uint32_t v = (in[0] << 16) | (rest == 2 ? in[1] << 8 : 0);
    out[0] = kBase64Alphabet[(v >> 18) & 63];
    out[1] = kBase64Alphabet[(v >> 12) & 63];
    out[2] = rest == 2 ? kBase64Alphabet[(v >> 6) & 63] : '=';
    out[3] = '=';
}

// Decodes whole groups of four letters (no padding) into three bytes each; false on any
// character outside the alphabet.
bool decodeGroups(const char* in, std::size_t groups, std::uint8_t* out) {
    for (std::size_t g = 0; g < groups; ++g, in += 4, out += 3) {
        std::int32_t a = kBase64Table[static_cast<std::uint8_t>(in[0])];
        std::int32_t b = kBase64Table[static_cast<std::uint8_t>(in[1])];
        std::int32_t c = kBase64Table[static_cast<std::uint8_t>(in[2])];
        std::int32_t d = kBase64Table[static_cast<std::uint8_t>(in[3])];
        if ((a | b | c | d) < 0) return false;
        std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) |
                          (static_cast<std::uint32_t>(b) << 12) |
                          (static_cast<std::uint32_t>(c) << 6) | static_cast<std::uint32_t>(d);
        out[0] = static_cast<std::uint8_t>(v >> 16);
        out[1] = static_cast<std::uint8_t>(v >> 8);
        out[2] = static_cast<std::uint8_t>(v);
    }
    return true;
}

// A running AES-CBC cipher under a key of 16, 24 or 32 bytes and a 16-byte vector.
class CipherStream {
  public:
    CipherStream(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
        : ctx_(crypto().cipherCtxNew()) {
        const EVP_CIPHER* cipher = cipherForKey(key.size());
        if (!ctx_) throw CipherError("The cipher could not be created.");
        if (crypto().cipherInit(ctx_.get(), cipher, nullptr, key.data(), iv.data(),
                                encrypt ? 1 : 0) != 1)
            throw CipherError("The cipher could not be initialised.");
    }
    // Writes at most size + 16 bytes to `out`; returns how many.
    std::size_t update(const std::uint8_t* in, std::size_t size, std::uint8_t* out) {
        int written = 0;
        if (crypto().cipherUpdate(ctx_.get(), out, &written, in, static_cast<int>(size)) != 1)
            throw CipherError("The input data could not be processed.");
        return static_cast<std::size_t>(written);
    }
    // Writes at most 16 bytes to `out`; returns how many.
    std::size_t finish(std::uint8_t* out) {
        int tail = 0;
        if (crypto().cipherFinal(ctx_.get(), out, &tail) != 1)
            throw CipherError("Padding is invalid and cannot be removed.");
        return static_cast<std::size_t>(tail);
    }

  private:
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx_;
};

// Bytes handed to the cipher at a time: a multiple of the AES block and of a Base64 group.
constexpr std::size_t kCipherChunk = 48 * 1024;

// Base64 letters of the cipher text of `clearSize` bytes (PKCS#7 adds 1 to 16 bytes).
std::size_t cipherLetterCount(std::size_t clearSize) {
    return ((clearSize / 16 + 1) * 16 + 2) / 3 * 4;
}

// Largest text taken a block at a time; its UTF-16 must stay within the cipher's int sizes.
constexpr std::size_t kLargestBlockwiseText = (static_cast<std::size_t>(INT32_MAX) - 32) / 2;

// Enciphers `clearSize` bytes of UTF-16 and writes the Base64 of the cipher text straight to
// `letters` (cipherLetterCount(clearSize) of them), a block at a time.
void encryptUtf16(const std::uint8_t* utf16, std::size_t clearSize, char* letters) {
    CipherStream cipher(true, kKey, kIv);
    std::uint8_t block[kCipherChunk + 32];
    std::size_t at = 0;
    for (; clearSize - at > kCipherChunk; at += kCipherChunk) {
        std::size_t n = cipher.update(utf16 + at, kCipherChunk, block);
        encodeGroups(block, n / 3, letters);
        letters += n / 3 * 4;
    }
    std::size_t n = cipher.update(utf16 + at, clearSize - at, block);
    n += cipher.finish(block + n);
    encodeGroups(block, n / 3, letters);
    if (n % 3) encodeTail(block + n / 3 * 3, n % 3, letters + n / 3 * 4);
}

// Size in bytes of the UTF-16LE that writeUtf16LE makes of `utf8`.
std::size_t utf16Size(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t run = asciiRun(bytes + i, bytes + utf8.size());
        units += run;
        i += run;
        if (i == utf8.size()) break;
        units += engine::render::decodeUtf8(utf8, i) >= 0x10000 ? 2 : 1;
    }
    return units * 2;
}

bool isContinuationByte(char c) {
    return (static_cast<std::uint8_t>(c) & 0xC0) == 0x80;
}

// End of the piece of `utf8` from `from` of at most `most` (> 3) bytes, moved back to where a
// character starts: converted piece by piece, the text reads as it does converted whole. (No
// character covers a byte with three continuation bytes before it, so when none of the three
// starts one, the byte itself is where decoding starts anew.)
std::size_t pieceEnd(std::string_view utf8, std::size_t from, std::size_t most) {
    const std::size_t end = std::min(utf8.size(), from + most);
    if (end == utf8.size()) return end;
    for (std::size_t at = end; at + 3 >= end && at > from; --at)
        if (!isContinuationByte(utf8[at])) return at;
    return end;
}

// Base64 letters as LZF literal runs: 32 letters (24 cipher bytes) a run, each after its
// control byte.
constexpr std::size_t kLettersPerRun = 32;
constexpr std::size_t kBytesPerRun = 24;
std::size_t literalRunsSize(std::size_t letters) {
    return letters + (letters + kLettersPerRun - 1) / kLettersPerRun;
}

// Writes the Base64 of `size` cipher bytes to `out` as literal runs; every run but the last is
// full, so `size` is a multiple of 24 unless it is the stream's end. Returns the end written.
char* writeLiteralRuns(const std::uint8_t* in, std::size_t size, char* out) {
    for (; size >= kBytesPerRun; size -= kBytesPerRun, in += kBytesPerRun) {
        *out++ = static_cast<char>(kLettersPerRun - 1);
        encodeGroups(in, kBytesPerRun / 3, out);
        out += kLettersPerRun;
    }
    if (size == 0) return out;
    const std::size_t letters = (size + 2) / 3 * 4;
    *out++ = static_cast<char>(letters - 1);
    encodeGroups(in, size / 3, out);
    if (size % 3) encodeTail(in + size / 3 * 3, size % 3, out + size / 3 * 4);
    return out + letters;
}

// The whole-buffer forms, kept for input the block-wise forms below do not take.
std::string encryptWhole(std::string_view text);
std::string decryptWhole(std::string_view text);

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    char32_t cp;
    for (std::size_t i = 0; i < bytes.size();) {
        i += asciiRun(data + i, data + bytes.size());
        if (i == bytes.size()) break;
        if (!engine::render::readUtf8(bytes, i, cp)) return false;
    }
    return true;
}

std::string decodeUtf8(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    return engine::render::mendUtf8(bytes);
}

std::string utf8ToUtf16LE(std::string_view utf8) {
    Scratch buffer = makeScratch(utf8.size() * 2);
    std::size_t size = writeUtf16LE(utf8, buffer.get());
    return std::string(reinterpret_cast<const char*>(buffer.get()), size);
}

std::string utf16LEToUtf8(std::string_view utf16le) {
    Scratch buffer = makeScratch(utf16le.size() / 2 * 3 + 3);
    std::size_t size = writeUtf8(utf16le, buffer.get());
    return std::string(reinterpret_cast<const char*>(buffer.get()), size);
}

std::string base64Encode(std::span<const std::uint8_t> data) {
    std::size_t groups = data.size() / 3;
    std::size_t rest = data.size() - groups * 3;
    std::string out(groups * 4 + (rest ? 4 : 0), '\0');
    encodeGroups(data.data(), groups, out.data());
    if (rest) encodeTail(data.data() + groups * 3, rest, out.data() + groups * 4);
    return out;
}

Bytes base64Decode(std::string_view text) {
    text = trimBlanks(text);
    if (text.size() % 4 != 0) throw CipherError("The input is not a valid Base-64 string.");
    std::size_t pad = 0;
    if (!text.empty() && text.back() == '=') {
        ++pad;
        if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    }
    if (text.empty()) return {};
    // Every group but the last holds no padding; the last is read letter by letter.
    std::size_t groups = text.size() / 4 - 1;
    Bytes out(groups * 3 + 3 - pad);
    if (!decodeGroups(text.data(), groups, out.data()))
        throw CipherError("The input is not a valid Base-64 string.");
    std::uint32_t v = 0;
    for (std::size_t j = 0; j < 4; ++j) {
        char c = text[groups * 4 + j];
        int d;
        if (c == '=' && j >= 4 - pad) {
            d = 0;
        } else {
            d = kBase64Table[static_cast<std::uint8_t>(c)];
            if (d < 0) throw CipherError("The input is not a valid Base-64 string.");
        }
        v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    std::uint8_t* last = out.data() + groups * 3;
    last[0] = static_cast<std::uint8_t>(v >> 16);
    if (pad < 2) last[1] = static_cast<std::uint8_t>(v >> 8);
    if (pad < 1) last[2] = static_cast<std::uint8_t>(v);
    return out;
}

Bytes EncDec::Encrypt(std::span<const std::uint8_t> clearText, std::span<const std::uint8_t> key,
                      std::span<const std::uint8_t> iv) {
    return runCipher(true, clearText, key, iv);
}

Bytes EncDec::Decrypt(std::span<const std::uint8_t> cipherData, std::span<const std::uint8_t> key,
                      std::span<const std::uint8_t> iv) {
    if (cipherData.empty()) return {};
    if (cipherData.size() % 16 != 0) throw CipherError("The input data is not a complete block.");
    return runCipher(false, cipherData, key, iv);
}

std::string EncDec::Encrypt(std::string_view text) {
    if (text.size() > kLargestBlockwiseText) return encryptWhole(text);
    std::uint8_t* utf16 = threadScratch(kClearSlot, text.size() * 2);
    std::size_t clearSize = writeUtf16LE(text, utf16);
    std::string out(cipherLetterCount(clearSize), '\0');
    encryptUtf16(utf16, clearSize, out.data());
    return out;
}

std::string EncDec::EncryptAsLzfLiterals(std::string_view text) {
    if (text.size() > kLargestBlockwiseText) {
        std::string letters = encryptWhole(text);
        std::string out;
        out.reserve(literalRunsSize(letters.size()));
        for (std::size_t at = 0; at < letters.size(); at += kLettersPerRun) {
            std::size_t n = std::min(kLettersPerRun, letters.size() - at);
            out += static_cast<char>(n - 1);
            out.append(letters, at, n);
        }
        return out;
    }
    std::string out(literalRunsSize(cipherLetterCount(utf16Size(text))), '\0');
    char* end = out.data();
    // UTF-16 is staged a piece at a time and enciphered in place in whole groups of 48 bytes
    // (AES blocks that are also whole runs); the rest waits for the next piece.
    constexpr std::size_t kGroup = 48;
    constexpr std::size_t kStage = 2 * kCipherChunk;
    Scratch stage = makeScratch(kStage);
    CipherStream cipher(true, kKey, kIv);
    std::size_t staged = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t pieceStop = pieceEnd(text, at, (kStage - staged) / 2);
        staged += writeUtf16LE(text.substr(at, pieceStop - at), stage.get() + staged);
        at = pieceStop;
        std::size_t whole = staged / kGroup * kGroup;
        if (whole == 0) continue;
        std::size_t n = cipher.update(stage.get(), whole, stage.get());
        end = writeLiteralRuns(stage.get(), n, end);
        std::memmove(stage.get(), stage.get() + whole, staged - whole);
        staged -= whole;
    }
    std::uint8_t last[kGroup + 32];
    std::size_t n = cipher.update(stage.get(), staged, last);
    n += cipher.finish(last + n);
    end = writeLiteralRuns(last, n, end);
    if (end != out.data() + out.size())
        throw CipherError("The cipher text has an unexpected size.");
    return out;
}

std::string EncDec::Decrypt(std::string_view text) {
    // The common case, a whole Base64 cipher text, is checked and deciphered in one pass a block
    // at a time; anything else (bad letters, odd sizes, empty text) takes the whole-buffer path.
    std::string_view letters = trimBlanks(text);
    std::size_t pad = letters.ends_with("==") ? 2 : letters.ends_with('=') ? 1 : 0;
    if (letters.empty() || letters.size() % 4 != 0 || letters.ends_with("===") ||
        letters.size() / 4 * 3 > static_cast<std::size_t>(INT32_MAX) - 32)
        return decryptWhole(text);
    std::size_t cipherSize = letters.size() / 4 * 3 - pad;
    if (cipherSize % 16 != 0) return decryptWhole(text);

    CipherStream cipher(false, kKey, kIv);
    std::uint8_t* clear = threadScratch(kClearSlot, cipherSize + 32);
    std::uint8_t block[kCipherChunk + 32];
    constexpr std::size_t kLettersPerChunk = kCipherChunk / 3 * 4;
    std::size_t written = 0;
    std::size_t at = 0;
    // Whole groups up to the last one, which carries the padding.
    const std::size_t plain = letters.size() - 4;
    while (at < plain) {
        std::size_t take = std::min(kLettersPerChunk, plain - at);
        if (!decodeGroups(letters.data() + at, take / 4, block)) return decryptWhole(text);
        written += cipher.update(block, take / 4 * 3, clear + written);
        at += take;
    }
    std::uint32_t v = 0;
    for (std::size_t j = 0; j < 4; ++j) {
        char c = letters[at + j];
        int d = j >= 4 - pad ? 0 : kBase64Table[static_cast<std::uint8_t>(c)];
        if (d < 0) return decryptWhole(text);
        v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    std::uint8_t last[3] = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                            static_cast<std::uint8_t>(v)};
    written += cipher.update(last, 3 - pad, clear + written);
    written += cipher.finish(clear + written);
    std::uint8_t* utf8 = threadScratch(kTextSlot, written / 2 * 3 + 3);
    std::size_t size =
        writeUtf8(std::string_view(reinterpret_cast<const char*>(clear), written), utf8);
    return std::string(reinterpret_cast<const char*>(utf8), size);
}

bool EncDec::IsBase64String(std::string_view s) {
    s = trimBlanks(s);
    if (s.size() % 4 != 0) return false;
    std::size_t end = s.size();
    std::size_t pad = 0;
    while (end > 0 && s[end - 1] == '=' && pad < 3) {
        --end;
        ++pad;
    }
    for (std::size_t i = 0; i < end; ++i)
        if (kBase64Table[static_cast<std::uint8_t>(s[i])] < 0) return false;
    return true;
}

namespace {

std::string hexDigest(std::string_view bytes, const EVP_MD* type) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (crypto().digest(bytes.data(), bytes.size(), digest, &size, type, nullptr) != 1)
        throw CipherError("The digest could not be computed.");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace

std::string EncDec::md5Hex(std::string_view bytes) {
    return hexDigest(bytes, crypto().md5());
}

std::string EncDec::sha256Hex(std::string_view bytes) {
    return hexDigest(bytes, crypto().sha256());
}

namespace {

std::string encryptWhole(std::string_view text) {
    std::string utf16 = utf8ToUtf16LE(text);
    return base64Encode(EncDec::Encrypt(asBytes(utf16), kKey, kIv));
}

std::string decryptWhole(std::string_view text) {
    Bytes clear;
    if (EncDec::IsBase64String(text)) {
        Bytes data = base64Decode(text);
        clear = EncDec::Decrypt(data, kKey, kIv);
    } else {
        clear = EncDec::Decrypt(asBytes(text), kKey, kIv);
    }
    return utf16LEToUtf8(
        std::string_view(reinterpret_cast<const char*>(clear.data()), clear.size()));
}

}  // namespace

}  // namespace DB
