/*
 * Checks loading the HTTP client library at run time: a missing name leaves the function pointers
 * null, and the system's library can create, set up and free a handle.
 */
#include "engine/net/curl_library.h"

#include <gtest/gtest.h>

using engine::CurlLibrary;

TEST(CurlLibrary, AMissingLibraryLeavesNothingBound) {
    CurlLibrary library;
    EXPECT_FALSE(CurlLibrary::open("libvantaro-no-such-http-client.so.1", library));
    EXPECT_EQ(library.easyInit, nullptr);
    EXPECT_EQ(library.multiCleanup, nullptr);
}

TEST(CurlLibrary, TheSystemLibraryBindsEveryFunctionAndMakesHandles) {
    const CurlLibrary* curl = CurlLibrary::get();
    ASSERT_NE(curl, nullptr);
    CURL* easy = curl->easyInit();
    ASSERT_NE(easy, nullptr);
    // Only stores the address; no transfer is started.
    EXPECT_EQ(curl->easySetopt(easy, CURLOPT_URL, "http://127.0.0.1:1/"), CURLE_OK);
    curl->easyCleanup(easy);
    EXPECT_STREQ(curl->easyStrerror(CURLE_OK), "No error");
}
