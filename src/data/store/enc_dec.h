#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace DB {

using Bytes = std::vector<std::uint8_t>;

// Raised by the cipher and the Base64 decoder on bad input.
class CipherError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// UTF-8 <-> UTF-16LE (no byte-order mark). Invalid input never throws: a bad UTF-8 sequence, an
// unpaired surrogate or an odd trailing byte becomes U+FFFD.
std::string utf8ToUtf16LE(std::string_view utf8);
std::string utf16LEToUtf8(std::string_view utf16le);
// True when `bytes` is well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);
// The bytes as UTF-8 text: well-formed input as it is, every bad sequence replaced by U+FFFD.
std::string decodeUtf8(std::string_view bytes);

// Standard Base64 with "=" padding and no line breaks.
std::string base64Encode(std::span<const std::uint8_t> data);
// Strict standard Base64 (blanks around the text allowed); throws CipherError on anything else.
Bytes base64Decode(std::string_view text);

// The save cipher: AES-CBC with PKCS#7 padding under the build's fixed key and vector.
class EncDec {
  public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;

    // AES in CBC mode, PKCS#7 padding; the key length (16, 24 or 32 bytes) picks the AES size.
    static Bytes Encrypt(std::span<const std::uint8_t> clearText, std::span<const std::uint8_t> key,
                         std::span<const std::uint8_t> iv);
    // Empty input comes back as it is; a wrong length or padding throws CipherError.
    static Bytes Decrypt(std::span<const std::uint8_t> cipherData,
                         std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

    // UTF-16LE bytes of `text` enciphered under the fixed key, as Base64.
    static std::string Encrypt(std::string_view text);
    // Encrypt(text) as one raw LZF stream of literal runs (a control byte, then up to 32
    // letters). Base64 cipher text holds no repeats for LZF to shorten, so this is what LZF
    // would make of it, at the cost of a copy. Made a piece at a time: no buffer the size of the
    // text is kept or made besides the result.
    static std::string EncryptAsLzfLiterals(std::string_view text);
    // Base64 text (or else the raw bytes of `text`) deciphered and read as UTF-16LE.
    // Throws CipherError when the text does not decipher.
    static std::string Decrypt(std::string_view text);

    // Trimmed length a multiple of 4 and only Base64 letters followed by at most three "=".
    static bool IsBase64String(std::string_view s);

    // Lowercase hex MD5 digest of the bytes.
    static std::string md5Hex(std::string_view bytes);
    // Lowercase hex SHA-256 digest of the bytes.
    static std::string sha256Hex(std::string_view bytes);
};

}  // namespace DB
