#pragma once

// Who reaches the cheats: the player whose first name is the build's access name, compared
// exactly. The name is a build setting and is never written to the log.

#include <string>
#include <string_view>

namespace debug {

class CheatAccess {
  public:
    static bool grants(std::string_view firstName);
    // Replaces the build's name until reset (tests).
    static void setNameForTesting(std::string name);
    static void reset();
};

}  // namespace debug
