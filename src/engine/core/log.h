#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// A log line as a reader sees it: rich-text tags (colour, bold, italic, size, strike,
// underline) left out; anything else that looks like a tag stays.
std::string stripMarkup(std::string_view text);

// The engine's log: four levels, console output and attachable sinks. Every line is written
// without its rich-text tags. Debug lines (developers' notes) reach the sinks, and the console
// only when the environment sets VANTARO_DEBUG_LOG.
class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void debug(std::string_view message);
    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void write(LogLevel level, std::string_view message);

    static int addSink(Sink sink);
    static void removeSink(int handle);
    // Detaches every sink (a capture still alive stops recording).
    static void removeAllSinks();
    static void setConsoleEnabled(bool enabled);
    static bool consoleEnabled();
    // While `held` is set, lines written on this thread are kept there instead, for the thread
    // the sinks live on to write later (a worker thread's lines); none: written at once.
    static void holdOnThisThread(std::vector<LogLine>* held);
};

// Records every line logged while it lives (tests read the system's messages from it).
class LogCapture {
  public:
    using Line = LogLine;

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    bool containsPart(std::string_view fragment) const;
    size_t count(LogLevel level) const;
    void clear() { lines_.clear(); }

  private:
    int handle_;
    std::vector<Line> lines_;
};

}  // namespace engine
