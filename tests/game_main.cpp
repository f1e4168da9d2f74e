#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/store/save_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

// Every run of the game tests gets its own data root, so no test touches the user's folders.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto root =
        std::filesystem::temp_directory_path() / ("vantaro-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    engine::Paths::setRoot(root);
    engine::Log::setConsoleEnabled(std::getenv("VANTARO_TEST_LOG") != nullptr);
    // As the executable does at start-up: the table hub loads games through the manager.
    DB::SaveDataManager::installLoadHook();
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return rc;
}
