/*
 * Checks that opening a library that does not exist returns false and leaves the checked function
 * pointers null, while the shared system library is found with its functions bound.
 */
#include <gtest/gtest.h>

#include "engine/core/crypto_library.h"

TEST(CryptoLibrary, AMissingLibraryLeavesNothingBoundAndTheSystemOneBindsAll) {
    engine::CryptoLibrary missing;
    EXPECT_FALSE(engine::CryptoLibrary::open("libvantaro-no-such-crypto.so.3", missing));
    EXPECT_EQ(missing.cipherUpdate, nullptr);
    EXPECT_EQ(missing.digest, nullptr);
    const engine::CryptoLibrary* crypto = engine::CryptoLibrary::get();
    ASSERT_NE(crypto, nullptr);
    EXPECT_NE(crypto->cipherUpdate, nullptr);
    EXPECT_NE(crypto->aes256Cbc, nullptr);
    EXPECT_NE(crypto->md5, nullptr);
}
