#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens web pages in the system browser. Until a window back end switches it on, opening only
// records the address (headless runs and tests).
class ExternalPage {
  public:
    static void open(const std::string& url);
    static void setBrowserEnabled(bool enabled);
    // Every address opened while the browser was off, oldest first.
    static const std::vector<std::string>& recorded();
    static void resetForTesting();
};

}  // namespace engine
