#pragma once

#include <memory>
#include <string>

namespace engine {

// An OpenGL 3.3 core context on Mesa's surfaceless EGL platform (software, no display) and a
// framebuffer object of a fixed size to draw into.
class HeadlessGlContext {
  public:
    // None when no context can be made; `error` then says why.
    static std::unique_ptr<HeadlessGlContext> create(int width, int height, std::string& error);
    ~HeadlessGlContext();
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

    // Makes the context current and binds its framebuffer.
    bool makeCurrent();
    // Waits until everything sent is drawn.
    void finish();

  private:
    HeadlessGlContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
};

}  // namespace engine
