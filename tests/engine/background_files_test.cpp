/*
 * Checks a queue that writes files on a worker thread and reports each result on the main thread.
 * writeLater takes the files, or a function that makes their bytes on the worker, with a callback
 * and optionally a writer of the test's own. Reading or writing a queued path waits for its write,
 * but the callback runs later, from deliverFinished or finishAll. The tests therefore look at what
 * callbacks and writers recorded after one of those calls.
 */
#include "engine/core/background_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
namespace bg = engine::background_files;

class BackgroundFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("vantaro-bg-files-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // Queued writes must end before the folder goes, or the worker could still be writing into
        // it.
        bg::finishAll();
        fs::remove_all(folder_);
    }
    fs::path file(const std::string& name) const { return folder_ / name; }
    fs::path folder_;
};

TEST_F(BackgroundFilesTest, WritesRunInOrderOffThisThreadAndReportBackOnIt) {
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> writers;
    std::vector<std::string> written;
    std::vector<int> reported;
    // Runs on the worker and fills the two lists without a lock. That works because the main
    // thread reads them after finishAll has returned.
    auto writer = [&](const fs::path& path, std::string_view bytes) {
        writers.push_back(std::this_thread::get_id());
        written.push_back(path.filename().string());
        return engine::writeFileAtomic(path, bytes);
    };
    // Each call queues a pair, and a pair is finished before the next begins, hence a0, b0, a1.
    // The callback copies i because it runs after the loop has moved on.
    for (int i = 0; i < 3; ++i)
        bg::writeLater(
            {{file("a" + std::to_string(i)), "a"}, {file("b" + std::to_string(i)), "b"}},
            [&, i](const engine::WriteResult& result) {
                EXPECT_TRUE(result.ok);
                EXPECT_EQ(std::this_thread::get_id(), main);
                reported.push_back(i);
            },
            writer);
    bg::finishAll();
    EXPECT_EQ(written, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2", "b2"}));
    for (std::thread::id id : writers)
        EXPECT_NE(id, main);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(engine::readFile(file("b2")), "b");
    EXPECT_TRUE(bg::idle());
}

TEST_F(BackgroundFilesTest, AFailureStopsItsFilesAndIsReported) {
    std::optional<engine::WriteResult> reported;
    bg::writeLater(
        {{file("first"), "1"}, {file("second"), "2"}},
        [&](const engine::WriteResult& result) { reported = result; },
        [](const fs::path& path, std::string_view) {
            // The first file fails with the disk full, so the report must carry that result and
            // not the success the writer would give for the second.
            return path.filename() == "first" ? engine::WriteResult{false, true, "disk full"}
                                              : engine::WriteResult{true, false, ""};
        });
    bg::finishAll();
    ASSERT_TRUE(reported);
    EXPECT_FALSE(reported->ok);
    EXPECT_TRUE(reported->diskFull);
    EXPECT_FALSE(fs::exists(file("second")));
}

TEST_F(BackgroundFilesTest, ReadingOrWritingAQueuedFileWaitsForItsWrite) {
    ASSERT_TRUE(engine::writeFileAtomic(file("other"), "other").ok);
    std::promise<void> release;
    // Shared so that the writer can hold a copy; a plain future can only be moved.
    std::shared_future<void> released = release.get_future().share();
    bool reported = false;
    bg::writeLater(
        {{file("save"), "from the worker"}}, [&](const engine::WriteResult&) { reported = true; },
        [released](const fs::path& path, std::string_view bytes) {
            released.wait();
            return engine::writeFileAtomic(path, bytes);
        });

    // A file no write names is read at once, while the write is held.
    EXPECT_EQ(engine::readFile(file("other")), "other");
    // Another thread has to release the write, because this one blocks in the read below. The
    // short sleep gives that read time to start waiting.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.set_value();
    });
    EXPECT_EQ(engine::readFile(file("save")), "from the worker");
    releaser.join();
    // Waiting for a file does not run what its write reports; the next frame or finishAll does.
    EXPECT_FALSE(reported);
    bg::deliverFinished();
    EXPECT_TRUE(reported);

    // No callback is needed. The direct write waits for the queued one, so "first" cannot land on
    // top of "second" later.
    bg::writeLater({{file("save"), "first"}}, {});
    ASSERT_TRUE(engine::writeFileAtomic(file("save"), "second").ok);
    EXPECT_EQ(engine::readFile(file("save")), "second");
}

TEST_F(BackgroundFilesTest, FinishAllWaitsForWritesGivenWhileReporting) {
    bool second = false;
    // The report of the first write queues another while finishAll is running, so finishAll has to
    // go on until the queue is empty and the second report has run too.
    bg::writeLater({{file("chain"), "one"}}, [&](const engine::WriteResult&) {
        bg::writeLater({{file("chain"), "two"}},
                       [&](const engine::WriteResult&) { second = true; });
    });
    bg::finishAll();
    EXPECT_TRUE(second);
    EXPECT_EQ(engine::readFile(file("chain")), "two");
    EXPECT_TRUE(bg::idle());
}

TEST_F(BackgroundFilesTest, BytesMadeOnTheWorkerAreWrittenAndWhatItLogsComesBeforeDone) {
    engine::LogCapture log;
    const auto main = std::this_thread::get_id();
    std::vector<std::string> order;
    std::thread::id madeOn;
    // The path is named up front because the bytes do not exist yet; that name is what waitFor can
    // wait on.
    bg::writeLater(
        {file("made")},
        [&] {
            madeOn = std::this_thread::get_id();
            engine::Log::warning("made off the main thread");
            return std::optional<std::vector<bg::FileToWrite>>({{file("made"), "bytes"}});
        },
        [&](const engine::WriteResult& result) {
            EXPECT_TRUE(result.ok);
            order.push_back(log.contains("made off the main thread") ? "logged, then done"
                                                                     : "done before the log");
        });
    // Written, but the line waits for the main thread: the sinks are not reached from the worker.
    bg::waitFor(file("made"));
    EXPECT_TRUE(log.lines().empty());
    // Hands over the held log line first and then runs the callback, which is the order the
    // callback records.
    bg::finishAll();
    EXPECT_NE(madeOn, main);
    EXPECT_EQ(order, (std::vector<std::string>{"logged, then done"}));
    EXPECT_EQ(engine::readFile(file("made")), "bytes");

    // Nothing made: the write fails and nothing is written.
    bool failed = false;
    // An empty optional means that nothing could be made, which is reported as a failed write.
    bg::writeLater(
        {file("none")}, [] { return std::optional<std::vector<bg::FileToWrite>>(); },
        [&](const engine::WriteResult& result) { failed = !result.ok; });
    bg::finishAll();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(fs::exists(file("none")));
}

}  // namespace
