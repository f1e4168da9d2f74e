#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/file_io.h"

namespace engine {

// Files written on one worker thread, in the order they were given, so that a frame does not
// wait on the disk. Reading or writing one of those files with readFile or writeFileAtomic on
// another thread waits for its write first. What a write reports comes back to the main
// thread: `done` runs at the start of a frame, or in finishAll(), after the lines the worker
// logged for it.
namespace background_files {

struct FileToWrite {
    std::filesystem::path path;
    std::string bytes;
};
using Writer = std::function<WriteResult(const std::filesystem::path&, std::string_view)>;
using Done = std::function<void(const WriteResult&)>;
// Makes the files' bytes on the worker, from what it holds alone (no state shared with the main
// thread); none when there is nothing to write, which fails the write.
using Make = std::function<std::optional<std::vector<FileToWrite>>()>;

// Writes the files in order with `writer` (writeFileAtomic when empty), stopping at the first
// that fails; `done` gets that failure, or the last success.
void writeLater(std::vector<FileToWrite> files, Done done, Writer writer = {});
// The same for files whose bytes `make` gives on the worker; `paths` names every file it may
// give, so that reading one of them waits.
void writeLater(std::vector<std::filesystem::path> paths, Make make, Done done, Writer writer = {});
// Waits until no write still to be done names `path`; at once on the worker itself.
void waitFor(const std::filesystem::path& path);
// Runs the `done` of every write that has ended, in the order they were given.
void deliverFinished();
// Waits for every write and delivers them, again while delivering gives more.
void finishAll();
// Nothing queued, being written or waiting to be delivered.
bool idle();

}  // namespace background_files
}  // namespace engine
