#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "app/game_content.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "support/stand_in.h"

namespace {

// Before each test: every piece of global state as at start-up, the production wiring of every
// port, whatever the last test stood in for, and an empty data root (no save or portrait an
// earlier test wrote).
class FreshGame : public ::testing::EmptyTestEventListener {
  public:
    explicit FreshGame(std::filesystem::path root) : root_(std::move(root)) {}

  private:
    void OnTestStart(const ::testing::TestInfo&) override {
        support::takeOutStandIns();
        engine::resetAll();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root_, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }
    std::filesystem::path root_;
};

}  // namespace

// Every run of the game tests gets its own data root, so no test touches the user's folders.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto root =
        std::filesystem::temp_directory_path() / ("vantaro-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    engine::Paths::setRoot(root);
    engine::Log::setConsoleEnabled(std::getenv("VANTARO_TEST_LOG") != nullptr);
    // The same wiring as the executable's, put back before every test.
    vantaro::installPorts();
    vantaro::registerResets();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGame(root));
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return rc;
}
