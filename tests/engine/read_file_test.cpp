/*
 * Checks that a whole file comes back byte for byte, whatever its size, and that a path which is
 * not a readable file gives no value and an error text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/file_io.h"

namespace {

namespace fs = std::filesystem;

class ReadFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vantaro-read-file-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path write(const std::string& name, const std::string& bytes) {
        fs::path file = folder_ / name;
        // A name used again truncates the former file, so the size cases can share one; the
        // temporary stream closes before the path is handed out.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    fs::path folder_;
};

TEST_F(ReadFileTest, ReadsWholeFilesOfEverySize) {
    // Empty, one byte, a NUL inside, and sizes on and past the reader's chunk.
    const std::string cases[] = {"",
                                 "x",
                                 std::string("a\0b", 3),
                                 std::string(1 << 16, 'k'),
                                 std::string((1 << 16) + 1, 'q'),
                                 std::string(300000, 'z')};
    // The lengths are 0, 1, 3, 65536, 65537 and 300000; the 3 is given by hand because a plain
    // literal would stop at the NUL.
    for (const std::string& bytes : cases) {
        auto read = engine::readFile(write("case", bytes));
        ASSERT_TRUE(read.has_value()) << bytes.size();
        EXPECT_EQ(*read, bytes) << bytes.size();
    }
}

TEST_F(ReadFileTest, ReadsFilesThatStateNoSize) {
    // Kernel files report a size of 0 and still have content.
    auto read = engine::readFile("/proc/self/status");
    ASSERT_TRUE(read.has_value());
    EXPECT_NE(read->find("Name:"), std::string::npos);
}

TEST_F(ReadFileTest, SaysWhyWhatIsNotARegularFileCannotBeRead) {
    std::string error;
    EXPECT_FALSE(engine::readFile(folder_, &error).has_value());
    EXPECT_FALSE(error.empty());
    // Cleared so that the message about the folder cannot pass for one about the missing file.
    error.clear();
    EXPECT_FALSE(engine::readFile(folder_ / "missing", &error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
