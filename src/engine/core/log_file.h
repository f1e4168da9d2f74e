#pragma once

#include <filesystem>

namespace engine {

// Copies every log line into a file, so a game started without a terminal keeps its log. The
// file of the previous run is kept beside it as "<name>.old". Fatal signals and std::terminate
// leave a last line in it before the process ends the way it would have.
class LogFile {
  public:
    // Opens `file` (making its folder); on failure warns and the log goes on without a file.
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    static std::filesystem::path previousOf(const std::filesystem::path& file);

  private:
    int descriptor_ = -1;
    int sink_ = 0;
};

// Installs the handlers that write the crash line into the open log file (once per process).
void recordCrashesInLogFile();

}  // namespace engine
