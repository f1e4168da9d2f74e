#include "engine/core/crypto_library.h"

#include <openssl/crypto.h>

#include "engine/core/shared_library.h"

namespace engine {

namespace {
constexpr const char* kCryptoFile = "libcrypto.so.3";
}  // namespace

bool CryptoLibrary::open(const char* fileName, CryptoLibrary& out) {
    return openLibrary(fileName, out, [](void* library, CryptoLibrary& found) {
        // The library is set up without its clean-up at exit: the file worker may still be
        // enciphering a save when the program ends, and the process takes its memory anyway.
        decltype(&::OPENSSL_init_crypto) initCrypto = nullptr;
        return bindSymbol(library, "OPENSSL_init_crypto", initCrypto) &&
               initCrypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1 &&
               bindSymbol(library, "EVP_CIPHER_CTX_new", found.cipherCtxNew) &&
               bindSymbol(library, "EVP_CIPHER_CTX_free", found.cipherCtxFree) &&
               bindSymbol(library, "EVP_CipherInit_ex", found.cipherInit) &&
               bindSymbol(library, "EVP_CipherUpdate", found.cipherUpdate) &&
               bindSymbol(library, "EVP_CipherFinal_ex", found.cipherFinal) &&
               bindSymbol(library, "EVP_aes_128_cbc", found.aes128Cbc) &&
               bindSymbol(library, "EVP_aes_192_cbc", found.aes192Cbc) &&
               bindSymbol(library, "EVP_aes_256_cbc", found.aes256Cbc) &&
               bindSymbol(library, "EVP_Digest", found.digest) &&
               bindSymbol(library, "EVP_md5", found.md5) &&
               bindSymbol(library, "EVP_sha256", found.sha256);
    });
}

const CryptoLibrary* CryptoLibrary::get() {
    static CryptoLibrary library;
    static const CryptoLibrary* shared =
        openOrLog(kCryptoFile, library, LogLevel::Error, "Saves cannot be enciphered: ");
    return shared;
}

}  // namespace engine
