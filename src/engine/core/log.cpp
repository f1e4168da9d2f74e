/*
 * Passes each message either to the calling thread's holding list or, stripped of markup, to the
 * console and the registered sinks. The four level methods share write() as their one path. Sinks
 * and the console switch sit in one process-wide state used without a lock, so a thread that must
 * not touch them sets a holding list first. LogCapture is itself a sink that stores what it
 * receives for lookup.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextHandle = 1;
    bool console = true;
};

// Built on first use, so code that logs during static initialisation already finds it ready.
LogState& state() {
    static LogState s;
    return s;
}

// The list belongs to the caller and must outlive its use here, until another list or null is set
// on the same thread.
thread_local std::vector<LogLine>* t_held = nullptr;

bool debugOnConsole() {
    // Read once per process; a later change of the environment has no effect. A variable set to an
    // empty text counts as unset.
    static const bool shown = [] {
        const char* value = std::getenv("VANTARO_DEBUG_LOG");
        return value && *value;
    }();
    return shown;
}

// A rich-text tag's inside, as the text labels read it: b, i, s, u, color=..., size=... and
// their closing tags.
bool isMarkupTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    // The bare names color and size are here for the closing tags, whose slash is already gone.
    if (tag == "b" || tag == "i" || tag == "s" || tag == "u" || tag == "color" || tag == "size")
        return true;
    // Something must follow the equals sign: "color=red" is a tag, "color=" stays in the text.
    for (std::string_view named : {"color=", "size="})
        if (tag.size() > named.size() && tag.starts_with(named)) return true;
    return false;
}

}  // namespace

// Only the bracket of a rejected tag is copied before the scan goes on, so a tag right behind it
// is still found: "<<b>HP</b> < 5" becomes "<HP < 5".
std::string stripMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            size_t end = text.find('>', at + 1);
            if (end != std::string_view::npos && isMarkupTag(text.substr(at + 1, end - at - 1))) {
                at = end + 1;
                continue;
            }
        }
        out += text[at++];
    }
    return out;
}

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::debug(std::string_view message) {
    write(LogLevel::Debug, message);
}
void Log::info(std::string_view message) {
    write(LogLevel::Info, message);
}
void Log::warning(std::string_view message) {
    write(LogLevel::Warning, message);
}
void Log::error(std::string_view message) {
    write(LogLevel::Error, message);
}

void Log::write(LogLevel level, std::string_view message) {
    // This comes before any use of the shared state. The line is held with its markup, which is
    // stripped when it is written later.
    if (t_held) {
        t_held->push_back({level, std::string(message)});
        return;
    }
    auto& s = state();
    if (!s.console && s.sinks.empty()) return;
    std::string text = stripMarkup(message);
    if (s.console && (level != LogLevel::Debug || debugOnConsole())) {
        std::FILE* out = level == LogLevel::Info || level == LogLevel::Debug ? stdout : stderr;
        std::fprintf(out, "[%s] %s\n", logLevelName(level), text.c_str());
    }
    // Copy so that a sink may add or remove sinks while it runs.
    auto sinks = s.sinks;
    // Because the loop runs over the copy, a sink removed by an earlier one still gets this line,
    // and one added now starts with the next.
    for (auto& [handle, sink] : sinks)
        sink(level, text);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    // Handles are not reused after a removal, so a stale one cannot detach a later sink.
    int handle = s.nextHandle++;
    s.sinks[handle] = std::move(sink);
    return handle;
}

void Log::removeSink(int handle) {
    state().sinks.erase(handle);
}

void Log::removeAllSinks() {
    state().sinks.clear();
}
void Log::setConsoleEnabled(bool enabled) {
    state().console = enabled;
}
bool Log::consoleEnabled() {
    return state().console;
}
void Log::holdOnThisThread(std::vector<LogLine>* held) {
    t_held = held;
}

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, so the object must not be copied and has to detach
    // itself when destroyed.
    handle_ = Log::addSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::removeSink(handle_);
}

bool LogCapture::contains(std::string_view text) const {
    // Lines are stored without markup, so the text must match exactly what remains after
    // stripping.
    for (auto& l : lines_)
        if (l.text == text) return true;
    return false;
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    for (auto& l : lines_)
        if (l.level == level && l.text == text) return true;
    return false;
}

bool LogCapture::containsPart(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::count(LogLevel level) const {
    size_t n = 0;
    for (auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace engine
