/*
 * Draws a camera's view into the window or a render texture: the clears first, then meshes,
 * outline shells and the vignette. The shaders and buffers are built once, when first needed, and
 * a failure is remembered; a view is still cleared without them. A render texture gets its
 * framebuffer when it is first drawn to or sampled, found again by its address together with a
 * weak owner that tells whether the address still means the same texture. beginFrame() comes first
 * in a frame, because drawing, making targets and reading back return to the framebuffer it
 * records.
 */
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/canvas_occlusion.h"
#include "engine/render/gl_api.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_program.h"

// The world pass of the renderer: cameras' views with a depth buffer, and render textures as
// framebuffer objects.
namespace engine::render {

namespace {

// Locations 0 to 3 must match the attribute() calls in setUpWorld(). Positions and normals are in
// world space already, so there is no model matrix and the normal passes through unchanged.
constexpr const char* kWorldVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 uv;
uniform mat4 viewProjection;
out vec3 fragmentNormal;
out vec4 fragmentColour;
out vec2 fragmentUv;
void main() {
    fragmentNormal = normal;
    fragmentColour = colour;
    fragmentUv = uv;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// The fragments of a world draw; with TEXTURED defined, its texture too.
constexpr const char* kWorldFragmentShader = R"(
in vec3 fragmentNormal;
in vec4 fragmentColour;
in vec2 fragmentUv;
uniform vec4 materialColor;
uniform int lit;
uniform vec3 towardsLight;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec3 grade;
#ifdef TEXTURED
uniform int flipV;
uniform sampler2D mainTexture;
// The part of the texture's allocation its image fills.
uniform vec2 uvScale;
#endif
out vec4 colour;
void main() {
    vec4 base = fragmentColour * materialColor;
#ifdef TEXTURED
    vec2 at = flipV != 0 ? vec2(fragmentUv.x, 1.0 - fragmentUv.y) : fragmentUv;
    // A padded texture is clamped to its image by hand; a whole one wraps as it is set to.
    if (uvScale != vec2(1.0)) at = clamp(at, 0.0, 1.0) * uvScale;
    base *= texture(mainTexture, at);
    // A texture's clear parts are holes: what lies behind shows through them (a badge's layers).
    if (base.a < 0.5) discard;
#endif
    vec3 shade = base.rgb;
    if (lit != 0) {
        float facing = max(dot(normalize(fragmentNormal), towardsLight), 0.0);
        shade *= ambient + lightColor * facing;
    }
    colour = vec4(clamp(shade * grade, 0.0, 1.0), 1.0);
}
)";

// Asked only when a texture wants depth bits; any count but 16 and 24 gets the 32-bit float
// format.
GLenum depthFormat(int bits) {
    switch (bits) {
        case 16:
            return GL_DEPTH_COMPONENT16;
        case 24:
            return GL_DEPTH_COMPONENT24;
        default:
            return GL_DEPTH_COMPONENT32F;
    }
}

// Bilinear and Trilinear come out the same, since a target has a single level and nothing to blend
// between levels.
GLint filterOf(FilterMode mode) {
    return mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

// The world pass's states. Meshes: opaque, tested and writing depth.
void meshState() {
    // Sets every state that shellState() and depthState() change between them, apart from the
    // blend function and the culled face, so it can follow either. The depth and colour masks
    // matter to glClear too: a masked buffer is not cleared.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Outline shells: only their back faces, blended, tested against the depth but not writing it.
void shellState() {
    // Leaves the depth test, its function and the colour mask as they are, so meshState() must
    // have run before it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}

// Depth alone, no colour.
void depthState() {
    // Keeps the depth test on from meshState(), which GL needs in order to write depth at all.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

}  // namespace

// Compiles on the first call and keeps the outcome, so a failure warns once and later calls return
// false at once.
bool Renderer::worldReady() {
    if (worldSetUp_ == WorldSetUp::NotTried) {
        worldSetUp_ = setUpWorld() ? WorldSetUp::Ready : WorldSetUp::Failed;
        if (worldSetUp_ == WorldSetUp::Failed)
            Log::warning("The world's shaders cannot be made: only the interface is drawn");
    }
    return worldSetUp_ == WorldSetUp::Ready;
}

// Makes one of the two variants from the same fragment source and looks up its uniforms.
bool Renderer::buildWorldProgram(WorldProgram& program, bool textured) {
    // GLSL wants #version ahead of everything but comments and blanks, so the source leaves it out
    // and it is joined here, before the define.
    const std::string fragment = std::string("#version 330 core\n") +
                                 (textured ? "#define TEXTURED\n" : "") + kWorldFragmentShader;
    program.id = buildShaderProgram(kWorldVertexShader, fragment.c_str(),
                                    textured ? "textured world" : "plain world");
    if (!program.id) return false;
    program.viewProjection = glGetUniformLocation(program.id, "viewProjection");
    program.materialColor = glGetUniformLocation(program.id, "materialColor");
    program.lit = glGetUniformLocation(program.id, "lit");
    program.towardsLight = glGetUniformLocation(program.id, "towardsLight");
    program.lightColor = glGetUniformLocation(program.id, "lightColor");
    program.ambient = glGetUniformLocation(program.id, "ambient");
    program.grade = glGetUniformLocation(program.id, "grade");
    // The plain variant does not declare flipV or uvScale, so both come back as -1, a location GL
    // ignores.
    program.flip = glGetUniformLocation(program.id, "flipV");
    program.uvScale = glGetUniformLocation(program.id, "uvScale");
    if (textured) {
        // glUniform calls write to the program in use, so it must be made current first.
        glUseProgram(program.id);
        glUniform1i(glGetUniformLocation(program.id, "mainTexture"), 0);
    }
    return true;
}

// Builds all three programs, then the vertex arrays and buffers that drawWorld() refills for each
// view. The first program that fails ends the set-up.
bool Renderer::setUpWorld() {
    if (!buildWorldProgram(plainWorld_, false) || !buildWorldProgram(texturedWorld_, true))
        return false;

    vignetteProgram_ =
        buildShaderProgram(kVignetteVertexShader, kVignetteFragmentShader, "vignette");
    if (!vignetteProgram_) return false;
    // Never given attributes: the core profile refuses to draw without a vertex array bound, even
    // when the shader reads no vertex data.
    glGenVertexArrays(1, &vignetteArray_);

    glGenVertexArrays(1, &worldArray_);
    glGenBuffers(1, &worldVertices_);
    glGenBuffers(1, &worldIndices_);
    glBindVertexArray(worldArray_);
    glBindBuffer(GL_ARRAY_BUFFER, worldVertices_);
    // The index buffer binding is stored in the bound vertex array, so this must come after
    // worldArray_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, worldIndices_);
    constexpr GLsizei stride = sizeof(WorldVertex);
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // The call records the buffer now bound to GL_ARRAY_BUFFER. WorldVertex is 12 floats, so
        // the stride is 48 bytes, with the normal at 12, the colour at 24 and the uv at 40.
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(WorldVertex, x));
    attribute(1, 3, offsetof(WorldVertex, nx));
    attribute(2, 4, offsetof(WorldVertex, r));
    attribute(3, 2, offsetof(WorldVertex, u));
    // Unbound so that a later index buffer binding elsewhere does not change this array.
    glBindVertexArray(0);
    return glGetError() == GL_NO_ERROR;
}

// The window's framebuffer need not be 0, so its name is asked for at a time when no render
// texture is bound.
void Renderer::beginFrame() {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    windowFramebuffer_ = static_cast<unsigned>(bound);
}

// Finds the framebuffer of a render texture or makes it, null when there is no texture or GL
// refuses it. Making one leaves the window's framebuffer bound and the viewport at the new
// target's size, which a caller in the middle of a view has to put back.
Renderer::Target* Renderer::target(const std::shared_ptr<const RenderTexture>& texture) {
    if (!texture) return nullptr;
    // Adds an empty entry for an unknown texture; a framebuffer of 0 marks it as not made yet.
    Target& entry = targets_[texture.get()];
    // A texture freed and another made at the same address is a new texture.
    if (entry.framebuffer && !entry.owner.expired()) return &entry;
    // The old owner is gone but its GL objects are not: they are deleted here, before the entry is
    // used for the new texture.
    if (entry.framebuffer) {
        glDeleteFramebuffers(1, &entry.framebuffer);
        glDeleteTextures(1, &entry.colour);
        if (entry.depth) glDeleteRenderbuffers(1, &entry.depth);
        entry = {};
    }
    // Larger textures are cut to what the GPU takes: with a limit of 4096, one of 5000x3000 gets
    // 4096x3000. drawWorld() and readTarget() apply the same limit, and the three must agree.
    const int width = std::min(texture->width(), maxTextureSize_);
    const int height = std::min(texture->height(), maxTextureSize_);
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glGenTextures(1, &entry.colour);
    // A unit past the slots, so the textures bound to those stay. It also stays the active unit,
    // which is why drawRange() selects unit 0 before it binds.
    glActiveTexture(GL_TEXTURE0 + kSlots);
    glBindTexture(GL_TEXTURE_2D, entry.colour);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterOf(texture->filterMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterOf(texture->filterMode));
    const GLint wrap = texture->wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.colour, 0);
    // With no depth bits there is no depth attachment, and GL then passes every depth test: later
    // draws cover earlier ones whatever their distance.
    if (texture->depthBits() > 0) {
        glGenRenderbuffers(1, &entry.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, depthFormat(texture->depthBits()), width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  entry.depth);
    }
    // Held weakly, so the entry does not keep the texture alive.
    entry.owner = texture;
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // A new target starts transparent black.
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        // Alpha 0 is below the world shader's 0.5 limit, so a mesh showing a target that was never
        // drawn to is all holes.
        glClear(GL_COLOR_BUFFER_BIT | (entry.depth ? GL_DEPTH_BUFFER_BIT : 0));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer_);
    if (!complete) {
        Log::warning("A render texture of " + std::to_string(width) + "x" + std::to_string(height) +
                     " cannot be made");
        glDeleteFramebuffers(1, &entry.framebuffer);
        glDeleteTextures(1, &entry.colour);
        if (entry.depth) glDeleteRenderbuffers(1, &entry.depth);
        // Without the entry the next request tries again from the start, and warns again if it
        // fails.
        targets_.erase(texture.get());
        return nullptr;
    }
    return &entry;
}

// The GL texture to sample, or 0 when there is none; drawRange() then draws with the plain
// program.
unsigned Renderer::targetColour(const std::shared_ptr<const RenderTexture>& texture) {
    Target* entry = target(texture);
    return entry ? entry->colour : 0;
}

// Draws one view from start to end and leaves the window's framebuffer bound, with depth test,
// blending and culling off.
void Renderer::drawWorld(const WorldFrame& frame) {
    unsigned framebuffer = windowFramebuffer_;
    int width = frame.width, height = frame.height;
    if (frame.target) {
        Target* entry = target(frame.target);
        // Without a framebuffer the whole view is dropped, its clears and vignette included.
        if (!entry) return;
        framebuffer = entry->framebuffer;
        // A render texture's own size replaces the frame's, cut as target() cut it, so the
        // viewport fits what was allocated.
        width = std::min(frame.target->width(), maxTextureSize_);
        height = std::min(frame.target->height(), maxTextureSize_);
        frame.target->markDrawn();
    }
    if (width <= 0 || height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // The scissor limits glClear as well, so it must be off for the whole target to be cleared.
    glDisable(GL_SCISSOR_TEST);
    // Before the clears, because a depth or colour mask left off by an earlier pass would keep
    // them from writing.
    meshState();
    GLbitfield clear = 0;
    if (frame.clearColor) {
        // A clear does not run the shader that grades the meshes, so the background is graded
        // here.
        Color c = premultiplied(graded(frame.background, frame.grade));
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (frame.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    if (clear) glClear(clear);
    // After the depth clear, which would wipe the covered areas again. The rectangles are window
    // pixels, so they mean nothing on a render texture.
    if (frame.clearDepth && !frame.target) coverDepth(frame.covered, width, height);

    // worldReady() is asked last, so a view with no geometry does not compile the shaders for its
    // meshes.
    if (!frame.draws.empty() && !frame.vertices.empty() && worldReady()) {
        glBindVertexArray(worldArray_);
        glBindBuffer(GL_ARRAY_BUFFER, worldVertices_);
        // Gives the buffer new storage for each view, so the driver need not wait for draws that
        // still read the old contents.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(WorldVertex)),
                     frame.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, worldIndices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(frame.indices.size() * sizeof(std::uint32_t)),
                     frame.indices.data(), GL_STREAM_DRAW);
        // The shader takes a dot product with it as a unit vector, so a frame with a light must
        // give a direction that is not zero.
        const glm::vec3 towards =
            frame.hasLight ? glm::normalize(frame.towardsLight) : glm::vec3(0, 1, 0);
        // A black light leaves the ambient part alone. With ambient 0.2, a white light and a
        // facing of 0.5, a lit surface is multiplied by 0.7.
        const Color light = frame.hasLight ? frame.lightColor : Color{0, 0, 0, 1};
        // Each program's per-draw values as last set in this view; -1: not yet. The view's own
        // values are given to a program when the view first uses it.
        struct Set {
            bool view = false;
            int flip = -1, lit = -1;
            float scale[2] = {-1, -1};
            Color color{-1, -1, -1, -1};
        };
        // Started afresh for each view, as camera, lights and grade may differ from the last one.
        Set plainSet, texturedSet;
        const WorldProgram* current = nullptr;
        // Makes a program current and returns the record of its values; drawRange() sets its
        // uniforms through `current`, so it must call this first.
        auto use = [&](const WorldProgram& program) -> Set& {
            Set& set = &program == &plainWorld_ ? plainSet : texturedSet;
            if (current == &program) return set;
            current = &program;
            glUseProgram(program.id);
            // Uniforms belong to their program and outlive a switch, so coming back to one in the
            // same view needs no values set again.
            if (set.view) return set;
            set.view = true;
            glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE,
                               glm::value_ptr(frame.viewProjection));
            glUniform3f(program.towardsLight, towards.x, towards.y, towards.z);
            glUniform3f(program.lightColor, light.r, light.g, light.b);
            glUniform3f(program.ambient, frame.ambient.r, frame.ambient.g, frame.ambient.b);
            glUniform3f(program.grade, frame.grade.scale.r, frame.grade.scale.g,
                        frame.grade.scale.b);
            return set;
        };
        // The texture on unit 0 as last bound in this view; none: not yet. Uploads and new
        // targets use a unit of their own and leave the program and vertex array as they are.
        unsigned setTexture = 0;
        bool textureSet = false;
        // `count` indices from the first of `draw`, with its material (its colour alone for
        // depth). What has no texture is drawn by the plain program, which samples nothing.
        auto drawRange = [&](const WorldDraw& draw, std::uint32_t count, bool depthAlone) {
            Bound bound;
            bool flip = true;
            // Picks the texture in order: a render texture, else an image, else none. A render
            // texture that is this view's own target is passed over, since GL does not define
            // reading from a texture while drawing into it.
            if (depthAlone) {
                // No texture: depth does not depend on it.
            } else if (draw.renderTexture && draw.renderTexture.get() != frame.target.get()) {
                // Looked up before targetColour(), which makes the target: afterwards a new one
                // could not be told from an old one.
                const auto known = targets_.find(draw.renderTexture.get());
                const bool made = known == targets_.end() || !known->second.framebuffer ||
                                  known->second.owner.expired();
                bound.id = targetColour(draw.renderTexture);
                // Making a new target binds and sizes its own framebuffer.
                // A target made again may reuse a freed texture's name.
                if (made) {
                    // Without this the rest of the view would land in the window, at the size of
                    // the new target.
                    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
                    glViewport(0, 0, width, height);
                    textureSet = false;
                }
                // GL stores a target's rows from the bottom up, so v is used as it is. An image
                // has its rows from the top down, so its v of 0.25 is read at 0.75.
                flip = false;
            } else if (draw.texture) {
                bound = bind(draw.texture);
            }
            const unsigned texture = bound.id;
            // Follows the texture work above, since the choice of program depends on whether a
            // texture came out of it.
            Set& set = use(texture ? texturedWorld_ : plainWorld_);
            if (texture) {
                // The name alone is not enough: textureSet is false at the start of a view and
                // after a target is made, and both call for a new binding.
                if (!textureSet || texture != setTexture) {
                    textureSet = true;
                    glActiveTexture(GL_TEXTURE0);
                    glBindTexture(GL_TEXTURE_2D, setTexture = texture);
                }
                // The scale starts at -1, which no real scale equals, so the first textured draw
                // sets it.
                if (bound.uScale != set.scale[0] || bound.vScale != set.scale[1]) {
                    set.scale[0] = bound.uScale;
                    set.scale[1] = bound.vScale;
                    glUniform2f(texturedWorld_.uvScale, bound.uScale, bound.vScale);
                }
                const int flipped = flip ? 1 : 0;
                if (flipped != set.flip) glUniform1i(texturedWorld_.flip, set.flip = flipped);
            }
            const int lit = draw.lit ? 1 : 0;
            if (lit != set.lit) glUniform1i(current->lit, set.lit = lit);
            if (!(draw.color == set.color)) {
                set.color = draw.color;
                glUniform4f(current->materialColor, draw.color.r, draw.color.g, draw.color.b,
                            draw.color.a);
            }
            // With an index buffer bound the pointer is an offset in bytes: a firstIndex of 6
            // becomes 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(draw.firstIndex * sizeof(std::uint32_t)));
        };
        // Compares just what drawRange() reads from a draw. The outline, seeThrough and occluder
        // flags are left to the `keep` tests.
        auto alike = [](const WorldDraw& a, const WorldDraw& b) {
            return a.texture == b.texture && a.renderTexture == b.renderTexture && a.lit == b.lit &&
                   a.color == b.color;
        };
        // The draws that pass `keep`, in order; draws that follow each other in the index list
        // and look alike go to the GPU as one.
        auto drawEach = [&](auto keep, bool depthAlone = false) {
            const std::size_t count = frame.draws.size();
            for (std::size_t i = 0; i < count;) {
                const WorldDraw& draw = frame.draws[i++];
                if (!keep(draw)) continue;
                // Indices 0 to 5 followed by a draw that starts at 6 with 3 more become one call
                // of 9. A gap, another look or a draw that `keep` refuses ends the run, so the
                // order holds.
                std::uint32_t indices = draw.indexCount;
                while (i < count && keep(frame.draws[i]) &&
                       frame.draws[i].firstIndex == draw.firstIndex + indices &&
                       alike(frame.draws[i], draw))
                    indices += frame.draws[i++].indexCount;
                drawRange(draw, indices, depthAlone);
            }
        };
        // Depth alone of the meshes that pass `keep`, over a cleared depth buffer.
        auto depthOnly = [&](auto keep) {
            // The depth mask must be on before the clear below, and shellState() has turned it
            // off.
            depthState();
            glClear(GL_DEPTH_BUFFER_BIT);
            drawEach([&](const WorldDraw& draw) { return !draw.outline && keep(draw); }, true);
            // shellState() does not touch the colour mask, so shells drawn next would stay
            // invisible without this.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        };
        // The meshes first, then the outline shells: only their back faces, blended, tested
        // against the depth but not writing it, so a shell shows as a rim around its mesh.
        drawEach([](const WorldDraw& draw) { return !draw.outline; });
        // Found out beforehand because the see-through shells cost two more passes over the
        // meshes, which a view without them skips.
        bool anyShell = false, anySeeThrough = false;
        for (const WorldDraw& draw : frame.draws) {
            anyShell = anyShell || (draw.outline && !draw.seeThrough);
            anySeeThrough = anySeeThrough || (draw.outline && draw.seeThrough);
        }
        // Runs once the meshes have filled the depth buffer that the shells are tested against.
        shellState();
        if (anyShell)
            drawEach([](const WorldDraw& draw) { return draw.outline && !draw.seeThrough; });
        if (anySeeThrough) {
            // See-through shells are tested against the occluders alone; the whole depth is
            // put back afterwards for whatever draws next on this target.
            depthOnly([](const WorldDraw& draw) { return draw.occluder; });
            // Needed again, as depthOnly() turned blending off and depth writing on.
            shellState();
            drawEach([](const WorldDraw& draw) { return draw.outline && draw.seeThrough; });
            // Draws the depth of every mesh again, occluders or not, after a clear of its own.
            depthOnly([](const WorldDraw&) { return true; });
        }
        // Back to the states the code outside this pass is left with, whichever shells were drawn.
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Outside the block above, so that a view without geometry turns it off too; the vignette must
    // not be tested against the meshes' depth.
    glDisable(GL_DEPTH_TEST);
    // Asks worldReady() itself, because the vignette's program is built with the world's and this
    // may be the first view to need it.
    if (frame.grade.vignette && worldReady()) drawVignette(frame.grade, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer_);
}

// Writes depth 0 into the covered areas. The meshes pass with GL_LESS and no depth lies below 0,
// so their fragments fail there. Needs the depth mask on, which meshState() has seen to.
void Renderer::coverDepth(const std::vector<Rect>& covered, int width, int height) {
    if (covered.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    glClearDepth(0);
    for (const Rect& rect : covered) {
        const PixelRect pixels = wholePixelsInside(rect, width, height);
        if (pixels.width <= 0) continue;
        // The rectangles count y from the top and GL from the bottom: at a height of 720, one at y
        // 10 that is 100 high starts at 610.
        glScissor(pixels.x, height - pixels.y - pixels.height, pixels.width, pixels.height);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The clear depth stays set in GL, and depthOnly() and target() count on finding it at 1.
    glClearDepth(1);
    glDisable(GL_SCISSOR_TEST);
}

// Draws once with each pair of program and state, six draws in all, so that the driver meets these
// combinations before a real view does. False when the shaders cannot be made.
bool Renderer::prepareWorld() {
    if (!worldReady()) return false;
    // All three corners are the same point, so the triangle has no area and touches no pixel of
    // the framebuffer that is bound.
    const WorldVertex corner{};
    const WorldVertex vertices[] = {corner, corner, corner};
    const std::uint32_t indices[] = {0, 1, 2};
    glBindVertexArray(worldArray_);
    glBindBuffer(GL_ARRAY_BUFFER, worldVertices_);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, worldIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // Gives the textured program a texture to sample on unit 0, the unit its sampler reads.
    glBindTexture(GL_TEXTURE_2D, blankTexture_);
    glDisable(GL_SCISSOR_TEST);
    for (const WorldProgram* program : {&plainWorld_, &texturedWorld_}) {
        glUseProgram(program->id);
        for (void (*state)() : {meshState, shellState, depthState}) {
            // Each state function sets only what it needs, so every one starts from the mesh
            // states as it does in drawWorld().
            meshState();
            state();
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        }
    }
    // The last state tried turned the colour mask off; left so, later clears and draws would show
    // nothing.
    meshState();
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return true;
}

// Draws over the whole viewport, with the framebuffer, the viewport and a disabled depth test left
// to the caller. Needs vignetteProgram_, so worldReady() must have returned true.
void Renderer::drawVignette(const FinalGrade& grade, int width, int height) {
    glUseProgram(vignetteProgram_);
    glBindVertexArray(vignetteArray_);
    glEnable(GL_BLEND);
    // The result is the shader's colour plus the pixel below times the shader's alpha: colour 0
    // with alpha 1 leaves a pixel as it was, and alpha 0 replaces it.
    glBlendFunc(GL_ONE, GL_SRC_ALPHA);
    glUniform2f(glGetUniformLocation(vignetteProgram_, "targetSize"), static_cast<float>(width),
                static_cast<float>(height));
    glUniform3f(glGetUniformLocation(vignetteProgram_, "vignetteColor"), grade.vignetteColor.r,
                grade.vignetteColor.g, grade.vignetteColor.b);
    glUniform2f(glGetUniformLocation(vignetteProgram_, "center"), grade.vignetteCenterX,
                grade.vignetteCenterY);
    glUniform1f(glGetUniformLocation(vignetteProgram_, "intensity"), grade.vignetteIntensity);
    glUniform1f(glGetUniformLocation(vignetteProgram_, "smoothness"), grade.vignetteSmoothness);
    glUniform1f(glGetUniformLocation(vignetteProgram_, "roundness"), grade.vignetteRoundness);
    // Three vertices with no attributes behind them: the vertex shader has to place them by
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Reads back the window, when `texture` is null, or a render texture. The width and height given
// count for the window alone.
bool Renderer::readTarget(const RenderTexture* texture, int width, int height, Texture& out) {
    if (!texture) {
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer_);
        return readPixels(width, height, out);
    }
    auto it = targets_.find(texture);
    // Unlike target(), this makes nothing: a texture without a live target gives a transparent
    // black image of its full size and false. The owner is checked so that a freed texture's
    // picture is not read for a new one at its address.
    if (it == targets_.end() || it->second.owner.expired()) {
        out.reset(texture->width(), texture->height());
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.framebuffer);
    bool read = readPixels(std::min(texture->width(), maxTextureSize_),
                           std::min(texture->height(), maxTextureSize_), out);
    // Put back whether or not the read worked, so that later drawing goes to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer_);
    return read;
}

}  // namespace engine::render
