#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/world_frame.h"

namespace engine {
class HeadlessGlContext;
class Texture;
namespace render {
class FontLibrary;
}
}  // namespace engine

namespace bench_support {

// The triangles, quads and glyphs of one captured frame, drawn by a bare OpenGL program in a
// context of its own, with the least the picture needs. Every view's triangles lie in one
// static buffer, its opaque meshes grouped by what they sample: the plain ones are lit in one
// draw by a shader without a sampler, each texture's in one more; the outline shells follow in
// the game's order. Under the interface's opaque panels the window's depth is cleared to the
// nearest, so no world pixel is shaded there, and the interface's quads and glyphs, less what
// those panels hide, lie in one static buffer drawn a texture and a scissor at a time, a run
// without a texture by a shader that samples nothing. Every texture is uploaded once and bound
// only when it changes. What the game's frame is measured against.
class BareFrame {
  public:
    struct Counts {
        std::size_t triangles = 0, quads = 0, glyphs = 0, worldDraws = 0, canvasDraws = 0;
    };

    // `views` in the order the game draws them (render targets first); `fonts` gives the
    // glyphs of the interface's texts. None, with `error` saying why, without a context.
    static std::unique_ptr<BareFrame> create(int width, int height,
                                             const std::vector<engine::render::WorldFrame>& views,
                                             const engine::render::DrawList& interface,
                                             engine::render::FontLibrary* fonts,
                                             std::string& error);
    ~BareFrame();
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    // The views then the interface, waited for.
    void drawFrame();
    // The interface alone over what the target holds, waited for.
    void drawInterface();
    // What the bare program's target holds, top row first, as the game reads its own.
    bool read(engine::Texture& out);
    const Counts& counts() const { return counts_; }

    struct Impl;

  private:
    explicit BareFrame(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    Counts counts_;
};

}  // namespace bench_support
