#pragma once

#include <functional>
#include <string>

namespace engine {

// The system clipboard's text. Without a window it is kept in memory, so headless runs and
// tests can set and read it; the window back end hands it to the system.
class Clipboard {
  public:
    static std::string text();
    static void setText(const std::string& utf8);

    // The back end's clipboard; none of either goes back to the one in memory.
    static void useSystem(std::function<std::string()> read,
                          std::function<void(const std::string&)> write);
};

}  // namespace engine
