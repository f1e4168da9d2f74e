#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/save/save_data_manager.h"
#include "engine/core/file_io.h"

// Run by save_interop.sh, which makes a save file with openssl, base64 and raw LZF outside the
// game; skipped when the variables are not set.
namespace DB {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

TEST(SaveInterop, ReadsExternalFile) {
    const std::string file = env("VANTARO_SAVE_INTEROP_FILE");
    const std::string textFile = env("VANTARO_SAVE_INTEROP_TEXT");
    if (file.empty() || textFile.empty()) GTEST_SKIP() << "run by save_interop.sh";
    auto expected = engine::readFile(textFile);
    ASSERT_TRUE(expected);
    SaveDataManagerStandalone manager;
    EXPECT_EQ(manager.Read(file), *expected);
}

TEST(SaveInterop, WritesFile) {
    const std::string out = env("VANTARO_SAVE_INTEROP_OUT");
    const std::string textFile = env("VANTARO_SAVE_INTEROP_TEXT");
    if (out.empty() || textFile.empty()) GTEST_SKIP() << "run by save_interop.sh";
    auto text = engine::readFile(textFile);
    ASSERT_TRUE(text);
    SaveDataManagerStandalone manager;
    ASSERT_TRUE(manager.Write(out, *text));
}

}  // namespace
}  // namespace DB
