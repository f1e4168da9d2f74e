/*
 * Runs file jobs one at a time on a single worker thread and hands their results back as closures
 * for the caller of deliverFinished to run. writeLater packs the making and writing of files into
 * a job; the worker runs it unlocked, then stores its callback and held log lines in a finished
 * list. One mutex guards the queue, the running flag and that list, and waiters sleep until a job
 * ends.
 */
#include "engine/core/background_files.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.h"

namespace engine::background_files {
namespace fs = std::filesystem;
namespace {

struct Job {
    std::vector<std::string> paths;
    std::function<void()> work;
    std::function<void()> done;
};

class Queue;
Queue& queue();

// Makes spellings of one file compare equal: from /game, "saves/../a.txt" and "a.txt" both give
// "/game/a.txt". Symbolic links are not resolved, so two names joined by a link stay different.
std::string keyOf(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return (ec ? path : absolute).lexically_normal().string();
}

class Queue {
  public:
    ~Queue() { stop(); }

    // Writes what is still queued, then ends the worker. Later jobs run on the caller's thread.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable() && std::this_thread::get_id() != workerId_) worker_.join();
    }

    void post(Job job) {
        std::unique_lock lock(mutex_);
        if (stopping_) {
            // The program is ending: the write is done now rather than lost.
            lock.unlock();
            if (job.work) job.work();
            return;
        }
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { run(); });
            // Registered after whatever the program set up before its first write, so the
            // queue is written out before their clean-up runs at exit.
            std::atexit([] { queue().stop(); });
        }
        queued_.push_back(std::move(job));
        wake_.notify_all();
    }

    void waitFor(const fs::path& path) {
        std::unique_lock lock(mutex_);
        // Most reads find nothing queued: the path's key is worked out only when it may matter.
        if (onWorker() || (queued_.empty() && !running_)) return;
        const std::string key = keyOf(path);
        changed_.wait(lock, [&] { return !names(key); });
    }

    void waitForAll() {
        std::unique_lock lock(mutex_);
        if (onWorker()) return;
        changed_.wait(lock, [&] { return queued_.empty() && !running_; });
    }

    // The list is taken out whole, so the callbacks run without the lock and can queue further
    // writes.
    std::vector<std::function<void()>> takeFinished() {
        std::lock_guard lock(mutex_);
        if (onWorker()) return {};
        return std::exchange(finished_, {});
    }

    bool idle() {
        std::lock_guard lock(mutex_);
        return queued_.empty() && !running_ && finished_.empty();
    }

    bool calledFromWorker() {
        std::lock_guard lock(mutex_);
        return onWorker();
    }

  private:
    // writeFileAtomic calls waitFor on the very path its job names, so without this test the
    // worker would wait for itself forever. Until run() stores workerId_, it equals no thread's
    // id.
    bool onWorker() const { return worker_.joinable() && std::this_thread::get_id() == workerId_; }

    bool names(const std::string& key) const {
        auto in = [&](const Job& job) {
            return std::find(job.paths.begin(), job.paths.end(), key) != job.paths.end();
        };
        return (running_ && in(current_)) || std::any_of(queued_.begin(), queued_.end(), in);
    }

    void run() {
        std::unique_lock lock(mutex_);
        workerId_ = std::this_thread::get_id();
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
            // Stopping alone does not end the loop: what is queued is still written, and the
            // thread returns only once the queue is empty.
            if (queued_.empty()) return;
            current_ = std::move(queued_.front());
            queued_.pop_front();
            running_ = true;
            // Work runs unlocked so that other threads can queue and wait meanwhile; current_
            // keeps its paths, since names() reads them.
            lock.unlock();
            std::vector<LogLine> lines;
            Log::holdOnThisThread(&lines);
            if (current_.work) current_.work();
            Log::holdOnThisThread(nullptr);
            lock.lock();
            // running_ falls and the callback is stored under one lock, so idle() cannot answer
            // true in between and finishAll() cannot miss a callback.
            running_ = false;
            if (current_.done || !lines.empty())
                finished_.push_back([lines = std::move(lines), done = std::move(current_.done)] {
                    for (const LogLine& line : lines)
                        Log::write(line.level, line.text);
                    if (done) done();
                });
            current_ = {};
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable changed_;
    std::deque<Job> queued_;
    Job current_;
    bool running_ = false;
    bool stopping_ = false;
    std::vector<std::function<void()>> finished_;
    std::thread worker_;
    std::thread::id workerId_;
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void writeLater(std::vector<FileToWrite> files, Done done, Writer writer) {
    std::vector<fs::path> paths;
    for (const FileToWrite& file : files)
        paths.push_back(file.path);
    // The paths were copied first because the bytes move into this closure, which gives them up on
    // its one call.
    writeLater(
        std::move(paths), [files = std::move(files)]() mutable { return std::move(files); },
        std::move(done), std::move(writer));
}

void writeLater(std::vector<fs::path> paths, Make make, Done done, Writer writer) {
    Job job;
    for (const fs::path& path : paths)
        job.paths.push_back(keyOf(path));
    // Filled on the worker and read later by done, so both closures hold it. An empty list of
    // files leaves its defaults: ok false and no message.
    auto result = std::make_shared<WriteResult>();
    job.work = [make = std::move(make), writer = std::move(writer), result] {
        // An exception leaving the worker's thread function would end the program, so it becomes a
        // failed result.
        try {
            std::optional<std::vector<FileToWrite>> files = make();
            if (!files) {
                *result = WriteResult{false, false, "nothing was made to write"};
                return;
            }
            for (const FileToWrite& file : *files) {
                *result =
                    writer ? writer(file.path, file.bytes) : writeFileAtomic(file.path, file.bytes);
                if (!result->ok) return;
            }
        } catch (const std::exception& e) {
            *result = WriteResult{false, false, e.what()};
        }
    };
    if (done) job.done = [done = std::move(done), result] { done(*result); };
    queue().post(std::move(job));
}

void waitFor(const fs::path& path) {
    queue().waitFor(path);
}

void deliverFinished() {
    for (auto& done : queue().takeFinished())
        done();
}

void finishAll() {
    // On the worker, waitForAll and takeFinished return at once while the running job keeps idle()
    // false, so the loop would never end.
    if (queue().calledFromWorker()) return;
    while (!queue().idle()) {
        queue().waitForAll();
        deliverFinished();
    }
}

bool idle() {
    return queue().idle();
}

}  // namespace engine::background_files
