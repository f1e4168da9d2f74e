#pragma once

#include <openssl/evp.h>

namespace engine {

// The system's cipher and digest functions (libcrypto), opened with the first save written or
// read or digest made: a start that touches no save does not load the library.
struct CryptoLibrary {
    decltype(&::EVP_CIPHER_CTX_new) cipherCtxNew = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) cipherCtxFree = nullptr;
    decltype(&::EVP_CipherInit_ex) cipherInit = nullptr;
    decltype(&::EVP_CipherUpdate) cipherUpdate = nullptr;
    decltype(&::EVP_CipherFinal_ex) cipherFinal = nullptr;
    decltype(&::EVP_aes_128_cbc) aes128Cbc = nullptr;
    decltype(&::EVP_aes_192_cbc) aes192Cbc = nullptr;
    decltype(&::EVP_aes_256_cbc) aes256Cbc = nullptr;
    decltype(&::EVP_Digest) digest = nullptr;
    decltype(&::EVP_md5) md5 = nullptr;
    decltype(&::EVP_sha256) sha256 = nullptr;

    // The system's libcrypto, opened once; null when it or one of its functions is missing
    // (said once in the log).
    static const CryptoLibrary* get();
    // Opens the library of that file name; false when it or one of the functions is missing.
    static bool open(const char* fileName, CryptoLibrary& out);
};

}  // namespace engine
