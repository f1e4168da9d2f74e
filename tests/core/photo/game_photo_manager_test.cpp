/*
 * Exercises the static photo cache and the files behind it. Textures are stored under a path, the
 * least recently used one leaves when a hundred is exceeded, and a photo missing from the cache is
 * read from its file. The fixture points the engine's root at a temporary directory, so the file
 * tests write nowhere else.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/photo/game_photo_manager.h"
#include "engine/core/background_files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/runtime.h"

using core::GamePhotoManager;

namespace {

namespace fs = std::filesystem;

class GamePhotoManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        previousRoot_ = engine::Paths::root();
        // Process id and test name keep test processes running side by side out of each other's
        // directory.
        root_ = fs::temp_directory_path() /
                ("vantaro-photos-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        engine::Paths::setRoot(root_);
    }
    void TearDown() override {
        // The root goes back first, so the engine no longer points into the directory that is
        // removed next.
        engine::Paths::setRoot(previousRoot_.value_or(fs::path()));
        fs::remove_all(root_);
    }
    static std::string path(int i) { return "/photos/" + std::to_string(i) + ".jpg"; }
    static std::shared_ptr<engine::Texture> texture() {
        return std::make_shared<engine::Texture>(2, 2);
    }

    fs::path root_;
    std::optional<fs::path> previousRoot_;
};

TEST_F(GamePhotoManagerTest, TheCacheKeepsTheHundredMostRecentlyUsed) {
    for (bool readOldest : {false, true}) {
        SCOPED_TRACE(readOldest);
        GamePhotoManager::reset();
        for (int i = 0; i < 100; ++i)
            GamePhotoManager::SetPhotoCache(path(i), texture());
        if (readOldest) {
            // A read counts as use: it makes path 0 the newest, so adding path 100 evicts path 1.
            // Without the read, path 0 is the one to go.
            EXPECT_TRUE(GamePhotoManager::GetPhotoCache(path(0)));
        }
        GamePhotoManager::SetPhotoCache(path(100), texture());
        EXPECT_EQ(GamePhotoManager::size(), 100u);
        EXPECT_EQ(GamePhotoManager::GetPhotoCache(path(0)) != nullptr, readOldest);
        EXPECT_EQ(GamePhotoManager::GetPhotoCache(path(1)) != nullptr, !readOldest);
        EXPECT_TRUE(GamePhotoManager::GetPhotoCache(path(100)));
    }
}

TEST_F(GamePhotoManagerTest, StoringAPathAgainKeepsItRecent) {
    GamePhotoManager::SetPhotoCache(path(0), texture());
    for (int i = 1; i < 100; ++i)
        GamePhotoManager::SetPhotoCache(path(i), texture());
    auto newer = texture();
    GamePhotoManager::SetPhotoCache(path(0), newer);
    // Storing a path again moves its place in the queue and adds no second one; a duplicate would
    // make this 101.
    EXPECT_EQ(GamePhotoManager::cacheQueue().size(), 100u);
    GamePhotoManager::SetPhotoCache(path(100), texture());
    EXPECT_EQ(GamePhotoManager::GetPhotoCache(path(0)), newer);
    EXPECT_FALSE(GamePhotoManager::GetPhotoCache(path(1)));
    EXPECT_EQ(GamePhotoManager::size(), 100u);
}

TEST_F(GamePhotoManagerTest, AMissingFileGivesNoneAndCachesNothing) {
    EXPECT_EQ(GamePhotoManager::GetPhoto((root_ / "nothing.png").string()), nullptr);
    EXPECT_EQ(GamePhotoManager::size(), 0u);
}

TEST_F(GamePhotoManagerTest, AStoredPhotoIsReadBackFromItsFile) {
    std::string file = GamePhotoManager::GetFilePath(GamePhotoManager::Type::Social, "abc");
    // The file name is the MD5 digest of the id, here "abc", in hexadecimal.
    EXPECT_EQ(file, engine::Paths::persistentData().string() +
                        "/temp_hash/Social/900150983cd24fb0d6963f7d28e17f72.jpg");
    // Asking for the path already creates the directory, before any photo is written.
    EXPECT_TRUE(fs::is_directory(engine::Paths::persistentData() / "temp_hash" / "Social"));

    GamePhotoManager::SetPhoto(file, texture(), true);
    // Waits for the pending write; without it the file might not exist yet.
    engine::background_files::finishAll();  // photos are written by the file worker
    ASSERT_TRUE(fs::exists(file));
    // Empties the cache so that the photo can only come from disk; reading it puts it back, hence
    // the size of 1.
    GamePhotoManager::reset();
    auto read = GamePhotoManager::GetPhoto(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), 2);
    EXPECT_EQ(GamePhotoManager::size(), 1u);

    GamePhotoManager::ClearSavegameDirectory();
    EXPECT_FALSE(fs::exists(engine::Paths::persistentData() / "temp_hash"));
}

}  // namespace
