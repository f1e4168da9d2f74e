#include "engine/core/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The open file, for the crash handlers; -1 when there is none.
std::atomic<int> openDescriptor{-1};

void writeAll(int fd, const char* text, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, text, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        size -= static_cast<size_t>(n);
    }
}

}  // namespace

fs::path LogFile::previousOf(const fs::path& file) {
    fs::path old = file;
    old += ".old";
    return old;
}

LogFile::LogFile(const fs::path& file) {
    if (!Paths::ensureDirectory(file.parent_path())) {
        Log::warning("The log folder " + file.parent_path().string() +
                     " cannot be made; no log file is written");
        return;
    }
    // The previous run's log is kept; when it cannot be set aside this run's is added to it.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(file, ec))) fs::rename(file, previousOf(file), ec);
    descriptor_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        Log::warning("The log file " + file.string() + " cannot be written (" +
                     std::strerror(errno) + "); no log file is written");
        return;
    }
    int fd = descriptor_;
    sink_ = Log::addSink([fd](LogLevel level, const std::string& text) {
        std::string line = std::string("[") + logLevelName(level) + "] " + text + "\n";
        writeAll(fd, line.data(), line.size());
    });
    openDescriptor.store(fd);
}

LogFile::~LogFile() {
    if (descriptor_ < 0) return;
    Log::removeSink(sink_);
    openDescriptor.store(-1);
    ::close(descriptor_);
}

namespace {

// Called from a signal handler: only async-signal-safe calls.
void writeCrashLine(const char* what) {
    int fd = openDescriptor.load();
    if (fd < 0) return;
    const char prefix[] = "[error] The game stopped: ";
    writeAll(fd, prefix, sizeof prefix - 1);
    writeAll(fd, what, std::strlen(what));
    writeAll(fd, "\n", 1);
}

struct FatalSignal {
    int number;
    const char* line;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "fatal signal SIGSEGV (invalid memory access)"},
    {SIGABRT, "fatal signal SIGABRT (aborted)"},
    {SIGFPE, "fatal signal SIGFPE (arithmetic error)"},
    {SIGBUS, "fatal signal SIGBUS (bus error)"},
    {SIGILL, "fatal signal SIGILL (illegal instruction)"},
};

// std::terminate has written its line; the abort that follows adds none.
std::atomic<bool> terminating{false};

// A stack of its own, so that a stack overflow is recorded too.
alignas(16) char signalStack[64 * 1024];

void onFatalSignal(int number) {
    if (!terminating.load())
        for (const FatalSignal& fatal : kFatalSignals)
            if (fatal.number == number) writeCrashLine(fatal.line);
    // The default action is back (SA_RESETHAND): the process ends as it would have.
    ::raise(number);
}

void onTerminate() {
    terminating.store(true);
    std::string line = "std::terminate";
    if (std::exception_ptr pending = std::current_exception()) {
        try {
            std::rethrow_exception(pending);
        } catch (const std::exception& e) {
            line += std::string(" after an uncaught exception: ") + e.what();
        } catch (...) {
            line += " after an uncaught exception";
        }
    }
    writeCrashLine(line.c_str());
    std::abort();
}

}  // namespace

void recordCrashesInLogFile() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof signalStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : kFatalSignals)
        ::sigaction(fatal.number, &action, nullptr);
    std::set_terminate(onTerminate);
}

}  // namespace engine
