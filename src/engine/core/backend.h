#pragma once

#include <string>

namespace engine {

// What the frame loop needs of a platform: input events in, a drawn frame out.
class Backend {
  public:
    virtual ~Backend() = default;
    // Reads pending input; a close request asks the runtime to quit.
    virtual void pollEvents() = 0;
    // Draws the frame and shows it.
    virtual void present() = 0;
    // Saves the last drawn frame as PNG; false on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace engine
