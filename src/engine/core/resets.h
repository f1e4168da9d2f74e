#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The one registry of global state: every class-wide value, cache and singleton registers how
// to put itself back as it was at start-up, and resetAll() does them all (tests, between two
// tests).
class Resets {
  public:
    // Registers `reset` under `name`; a second registration of a name replaces the first.
    static void add(const std::string& name, std::function<void()> reset);
    // Every registered reset, in registration order.
    static void resetAll();
    static std::vector<std::string> names();
};

inline void resetAll() {
    Resets::resetAll();
}

}  // namespace engine
