/*
 * Sends clipboard reads and writes to the functions given to useSystem() or, without them, to a
 * string in memory shared by the whole process.
 */
#include "engine/platform/clipboard.h"

namespace engine {
namespace {

struct ClipboardState {
    std::string memory;
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};

ClipboardState& state() {
    static ClipboardState s;
    return s;
}

}  // namespace

std::string Clipboard::text() {
    ClipboardState& s = state();
    return s.read ? s.read() : s.memory;
}

void Clipboard::setText(const std::string& utf8) {
    ClipboardState& s = state();
    if (s.write)
        s.write(utf8);
    else
        s.memory = utf8;
}

void Clipboard::useSystem(std::function<std::string()> read,
                          std::function<void(const std::string&)> write) {
    ClipboardState& s = state();
    // Taken only as a pair: with one alone, text that was set could not be read back.
    if (read && write) {
        s.read = std::move(read);
        s.write = std::move(write);
    } else {
        s.read = nullptr;
        s.write = nullptr;
    }
}

}  // namespace engine
