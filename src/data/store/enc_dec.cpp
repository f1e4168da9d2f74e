#include "data/store/enc_dec.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>

#if !defined(VANTARO_SAVE_KEY_HEX) || !defined(VANTARO_SAVE_IV_HEX)
#error "The save cipher needs VANTARO_SAVE_KEY_HEX and VANTARO_SAVE_IV_HEX"
#endif

namespace DB {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point at the start of `s`; returns the bytes used, 0 for a bad sequence.
std::size_t decodeUtf8One(std::string_view s, std::size_t at, char32_t& cp) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    std::uint8_t b0 = byte(at);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (at + len > s.size()) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        std::uint8_t b = byte(at + i);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendUnit(std::string& out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
}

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

const EVP_CIPHER* cipherForKey(std::size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw CipherError("Specified key is not a valid size for this algorithm.");
    }
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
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
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CipherError("The cipher could not be created.");
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CipherError("The cipher could not be initialised.");
    Bytes out(in.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) !=
        1)
        throw CipherError("The input data could not be processed.");
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        throw CipherError("Padding is invalid and cannot be removed.");
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

std::span<const std::uint8_t> asBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    char32_t cp;
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<std::uint8_t>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = decodeUtf8One(bytes, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string decodeUtf8(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 16);
    char32_t cp;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t n = decodeUtf8One(bytes, i, cp);
        if (n == 0) {
            appendUtf8(out, kReplacement);
            ++i;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string utf8ToUtf16LE(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    char32_t cp;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t run = i;
        while (run < utf8.size() && static_cast<std::uint8_t>(utf8[run]) < 0x80)
            ++run;
        if (run > i) {  // a run of ASCII
            std::size_t at = out.size();
            out.resize(at + 2 * (run - i));
            char* p = out.data() + at;
            for (; i < run; ++i, p += 2) {
                p[0] = utf8[i];
                p[1] = '\0';
            }
            continue;
        }
        std::size_t n = decodeUtf8One(utf8, i, cp);
        if (n == 0) {
            cp = kReplacement;
            n = 1;
        }
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            appendUnit(out, 0xD800 + (cp >> 10));
            appendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            appendUnit(out, cp);
        }
    }
    return out;
}

std::string utf16LEToUtf8(std::string_view utf16le) {
    std::string out;
    out.reserve(utf16le.size() / 2 + 16);
    std::size_t units = utf16le.size() / 2;
    auto unit = [&](std::size_t k) -> char32_t {
        return static_cast<std::uint8_t>(utf16le[2 * k]) |
               (static_cast<char32_t>(static_cast<std::uint8_t>(utf16le[2 * k + 1])) << 8);
    };
    for (std::size_t k = 0; k < units; ++k) {
        char32_t u = unit(k);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u >= 0xD800 && u <= 0xDBFF) {
            if (k + 1 < units) {
                char32_t low = unit(k + 1);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    ++k;
                    continue;
                }
            }
            appendUtf8(out, kReplacement);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    if (utf16le.size() % 2 != 0) appendUtf8(out, kReplacement);
    return out;
}

std::string base64Encode(std::span<const std::uint8_t> data) {
    std::string out((data.size() / 3) * 4, '\0');
    char* p = out.data();
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3, p += 4) {
        std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        p[0] = kBase64Alphabet[(v >> 18) & 63];
        p[1] = kBase64Alphabet[(v >> 12) & 63];
        p[2] = kBase64Alphabet[(v >> 6) & 63];
        p[3] = kBase64Alphabet[v & 63];
    }
    std::size_t rest = data.size() - i;
    if (rest == 1) {
        std::uint32_t v = data[i] << 16;
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += '=';
    }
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
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::uint32_t v = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            int d;
            if (c == '=' && last && j >= 4 - pad) {
                d = 0;
            } else {
                d = kBase64Table[static_cast<std::uint8_t>(c)];
                if (d < 0) throw CipherError("The input is not a valid Base-64 string.");
            }
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (!last || pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (!last || pad < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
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
    std::string utf16 = utf8ToUtf16LE(text);
    return base64Encode(Encrypt(asBytes(utf16), kKey, kIv));
}

std::string EncDec::Decrypt(std::string_view text) {
    Bytes clear;
    if (IsBase64String(text)) {
        Bytes data = base64Decode(text);
        clear = Decrypt(data, kKey, kIv);
    } else {
        clear = Decrypt(asBytes(text), kKey, kIv);
    }
    return utf16LEToUtf8(
        std::string_view(reinterpret_cast<const char*>(clear.data()), clear.size()));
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

std::string EncDec::md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw CipherError("The digest could not be computed.");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace DB
