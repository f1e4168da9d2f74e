#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/canvas_geometry.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/texture.h"
#include "engine/render/world_frame.h"

namespace engine::render {

// The one renderer of both back ends, on OpenGL 3.3 core. It draws into whatever framebuffer is
// bound: first the world pass, then the canvas pass, a 2D batcher over a DrawList. Colours are
// blended premultiplied: textures are premultiplied as they are uploaded and tints before they
// reach the GPU, so the target holds premultiplied colour.
class Renderer {
  public:
    // Needs a current OpenGL 3.3 core context; none (with a warning) when it cannot be set up.
    // `fonts` (may be null: no text) must outlive the renderer.
    static std::unique_ptr<Renderer> create(FontLibrary* fonts);
    // Frees the GPU objects; the context must still be current.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Remembers the framebuffer bound now as the window's; call before a frame's passes.
    void beginFrame();
    // Clears the window's framebuffer to `clear` (a frame that no camera draws to the window).
    void drawWorld(int width, int height, const Color& clear);
    // One camera's view into its render texture, or else the window's framebuffer (left bound
    // afterwards), with a depth buffer, in the frame's draw order.
    void drawWorld(const WorldFrame& frame);
    // Reads a render texture (none: the window's framebuffer of width x height) as it stands.
    bool readTarget(const RenderTexture* target, int width, int height, Texture& out);
    // The canvas pass: every command of the list over what is drawn, back to front.
    void drawCanvas(const DrawList& list, int width, int height);
    // Reads the bound target into `out`, top row first, colours no longer premultiplied.
    bool readPixels(int width, int height, Texture& out) const;
    // Draws one untextured pixel at the target's corner as the canvas pass draws, every
    // texture unit bound: the software rasteriser builds a shader for the canvas's state on the
    // first draw with it, so a start that calls this leaves that work out of the first frame.
    // What it draws stays in the bound target until it is cleared.
    void prepareCanvas(int width, int height);
    // Draws nothing (a triangle of no area), with the plain and the textured world shader (the
    // blank texture), in each state of the world pass into the bound target: the meshes', the
    // outline shells' and depth alone. The software rasteriser builds a shader for each state
    // the first time it is drawn with, which would otherwise fall in the frame of the first
    // highlight. False without the world's shaders.
    bool prepareWorld();

    // How often texture pixels went to the GPU, and how many textures it holds now.
    std::uint64_t textureUploads() const { return uploads_; }
    std::size_t residentTextures() const { return textures_.size(); }
    // Render textures that hold GPU memory now; they are freed after their last owner let go.
    std::size_t residentTargets() const { return targets_.size(); }
    // Frees the GPU memory of textures and render textures nobody holds any more.
    void dropReleasedTextures();

  private:
    // Sets the window's depth nearest under `covered` (window pixels, top row first).
    void coverDepth(const std::vector<Rect>& covered, int width, int height);
    struct Resident {
        unsigned id = 0;
        std::uint64_t revision = 0;
        int width = 0, height = 0;
        int allocatedWidth = 1, allocatedHeight = 1;  // the GPU's texture, the image within
        std::weak_ptr<const Texture> owner;
    };
    // A texture on the GPU and the part of its allocation its image takes, as UV factors.
    struct Bound {
        unsigned id = 0;
        float uScale = 1, vScale = 1;
    };
    struct Scissor {
        bool enabled = false;
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Scissor&) const = default;
    };

    Renderer() = default;
    bool setUp();
    // The GPU texture for `texture`, uploaded again when its revision moved on; id 0 when none.
    Bound bind(const std::shared_ptr<const Texture>& texture);
    // Sends the texture's pixels, all of them when `fresh` or resized, else the rows changed.
    void upload(const Texture& texture, Resident& resident, bool fresh);
    // Clears the whole of texture `id` to `color` (premultiplied); false when it cannot.
    bool clearTexture(unsigned id, Rgba8 color);
    // The quad is a solid colour that hides the whole target.
    static bool coversOpaquely(const Quad& quad, int width, int height);
    // Clears the target's drawn size to a premultiplied colour, leaving the GL state as it was.
    void clearTarget(const Color& color, int width, int height);
    // Readies the batch for a command with this texture (0: none) and clip, drawing the batch
    // so far when the clip changes or the texture units are full. The texture's slot for the
    // vertices (0 for a solid colour), or -1 when the clip leaves nothing to draw. The scales
    // take its UVs into the part of its allocation the image fills.
    int use(unsigned texture, const Clip& clip, float uScale = 1, float vScale = 1);
    int use(const Bound& bound, const Clip& clip) {
        return use(bound.id, clip, bound.uScale, bound.vScale);
    }
    // Gives the textured vertices from `first` on the slot.
    void assignSlot(std::size_t first, int slot);
    void flush();
    void drawText(const TextRun& run);
    void drawRenderTexture(const Quad& quad);
    // The world's shaders and buffers, made the first time a view has something to draw, so
    // a run that draws only canvases never compiles them; false (said once) when they cannot
    // be made.
    bool worldReady();
    bool setUpWorld();
    void drawVignette(const FinalGrade& grade, int width, int height);
    struct Target {
        unsigned framebuffer = 0, colour = 0, depth = 0;
        std::weak_ptr<const RenderTexture> owner;
    };
    // The framebuffer behind a render texture, made on first use; null when it cannot be made.
    Target* target(const std::shared_ptr<const RenderTexture>& texture);
    // The colour texture of a render texture someone drew into or will; 0 when none.
    unsigned targetColour(const std::shared_ptr<const RenderTexture>& texture);

    FontLibrary* fonts_ = nullptr;
    unsigned program_ = 0, vertexArray_ = 0, vertexBuffer_ = 0;
    int targetSizeLocation_ = -1;
    int maxTextureSize_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::vector<CanvasVertex> vertices_;
    static constexpr int kSlots = 8;
    static constexpr std::size_t kMaxAtlasPages = 8;
    unsigned slots_[kSlots] = {};
    float slotScales_[kSlots * 2] = {};
    int uvScaleLocation_ = -1;
    int imageLocation_ = -1;
    int imageUnit_ = 0;  // the unit the canvas shader's sampler reads
    // A white texel bound to the units a batch leaves unused, so every batch shows the
    // rasteriser the same set of textures.
    unsigned blankTexture_ = 0;
    unsigned clearFramebuffer_ = 0;  // bound to a texture only while clearing it
    int slotCount_ = 0;
    Scissor batchScissor_;
    std::unordered_map<const Texture*, Resident> textures_;
    std::unordered_map<const RenderTexture*, Target> targets_;
    unsigned windowFramebuffer_ = 0;
    // A world shader and where its uniforms are. The plain one has no sampler: a software
    // rasteriser would sample for every pixel of a draw that has no texture.
    struct WorldProgram {
        unsigned id = 0;
        int viewProjection = -1, materialColor = -1, lit = -1, towardsLight = -1, lightColor = -1,
            ambient = -1, grade = -1, flip = -1, uvScale = -1;
    };
    bool buildWorldProgram(WorldProgram& program, bool textured);
    WorldProgram plainWorld_, texturedWorld_;
    unsigned worldArray_ = 0, worldVertices_ = 0, worldIndices_ = 0;
    unsigned vignetteProgram_ = 0, vignetteArray_ = 0;
    enum class WorldSetUp { NotTried, Ready, Failed };
    WorldSetUp worldSetUp_ = WorldSetUp::NotTried;
    std::vector<std::uint8_t> scratch_;
    std::uint64_t uploads_ = 0;
    bool warnedTooLarge_ = false;
};

}  // namespace engine::render
