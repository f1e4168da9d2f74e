/*
 * Turns world views and an interface draw list into static vertex buffers and merged runs once,
 * then replays them with few state changes. BareFrame::create makes the context, the programs, the
 * views and the canvas in that order, and drawFrame afterwards only walks the stored runs: the
 * views as given, then the interface over them. Render targets are known by address, so a view
 * that fills one has to come before the view that samples it. The window holds premultiplied
 * colour, which read divides out again.
 */
#include "bare_frame.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>

#include "engine/platform/headless_gl.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/canvas_geometry.h"
#include "engine/render/canvas_occlusion.h"
#include "engine/render/final_grade.h"
#include "engine/render/font_library.h"
#include "engine/render/gl_api.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"
#include "engine/render/utf8.h"

namespace bench_support {

namespace {

using namespace engine::render;
using engine::Color;

// Positions arrive in world space, so one matrix serves the whole view. The lit flag travels per
// vertex, which lets lit and unlit materials share a draw.
constexpr const char* kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 uv;
layout(location = 4) in float lit;
uniform mat4 viewProjection;
out vec3 fragmentNormal;
out vec4 fragmentColour;
out vec2 fragmentUv;
flat out float fragmentLit;
void main() {
    fragmentNormal = normal;
    fragmentColour = colour;
    fragmentUv = uv;
    fragmentLit = lit;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// The world's fragments, textured or plain: a plain draw has no sampler at all, so nothing is
// sampled for it.
constexpr const char* kWorldFragmentHead = "#version 330 core\n";
// Goes between head and body because GLSL wants the #version line before anything else.
constexpr const char* kTexturedDefine = "#define TEXTURED\n";
// An unlit fragment keeps its base colour. A lit one with ambient 0.2, light 0.8 and a normal 60
// degrees off the light gets 0.2 + 0.8 * 0.5 = 0.6 of it. With flipV set, a v of 0.25 samples at
// 0.75.
constexpr const char* kWorldFragmentBody = R"(
in vec3 fragmentNormal;
in vec4 fragmentColour;
in vec2 fragmentUv;
flat in float fragmentLit;
uniform vec3 towardsLight;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec3 grade;
#ifdef TEXTURED
uniform int flipV;
uniform sampler2D image;
#endif
out vec4 colour;
void main() {
    vec4 base = fragmentColour;
#ifdef TEXTURED
    base *= texture(image, flipV != 0 ? vec2(fragmentUv.x, 1.0 - fragmentUv.y) : fragmentUv);
#endif
    vec3 shade = base.rgb;
    if (fragmentLit > 0.5)
        shade *= ambient + lightColor * max(dot(normalize(fragmentNormal), towardsLight), 0.0);
    colour = vec4(clamp(shade * grade, 0.0, 1.0), 1.0);
}
)";

// The interface's runs without a texture: their tint alone, sampling nothing.
constexpr const char* kSolidCanvasFragment = R"(#version 330 core
in vec2 fragmentUv;
in vec4 fragmentTint;
flat in int fragmentSlot;
out vec4 colour;
void main() {
    colour = fragmentTint;
}
)";

// Textures per canvas draw: the shader samples one, so a run changes with the texture.
constexpr int kSlots = 1;

// Thirteen floats in the order position, normal, colour, uv, lit; the attribute offsets in addView
// depend on these members. Colour and lit are baked in, so a change of material alone does not end
// a run.
struct Vertex {
    float x, y, z, nx, ny, nz, r, g, b, a, u, v, lit;
};

// Consecutive triangles drawn alike.
struct Run {
    GLint first = 0;
    GLsizei count = 0;
    GLuint texture = 0;
    // False only for a colour drawn by GL, whose rows already start at the bottom. Plain runs keep
    // true, so they compare equal to each other.
    bool flip = true;
};

// In GL window pixels, counted from the bottom-left corner. The defaulted comparison covers the
// rectangle too, so a disabled scissor has to keep its zeros to equal another disabled one;
// scissorOf resets it for that.
struct Scissor {
    bool enabled = false;
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Scissor&) const = default;
};

// The count stays 0 until addInterface has placed the whole list, since a run ends where the next
// one begins.
struct CanvasRun {
    GLint first = 0;
    GLsizei count = 0;
    GLuint textures[kSlots] = {};
    int textureCount = 0;
    Scissor scissor;
};

// A world program and where its uniforms are.
struct WorldProgram {
    GLuint id = 0;
    // GL ignores a uniform set at location -1, so a uniform that a program lacks, such as flipV in
    // the plain one, needs no special case.
    GLint viewProjection = -1, towardsLight = -1, lightColor = -1, ambient = -1, grade = -1,
          flip = -1;
};

// One world camera's prepared draw. A framebuffer of 0 stands for the window, and then colour and
// depth are 0 as well. All the run lists index the one vertex buffer, and several of them may
// cover the same vertices.
struct View {
    GLuint framebuffer = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
    GLbitfield clear = 0;
    Color background;
    glm::mat4 viewProjection{1};
    glm::vec3 towardsLight{0, 1, 0}, lightColor{0}, ambient{0}, grade{1};
    FinalGrade finalGrade;
    GLuint array = 0, vertices = 0;
    // The meshes by what they sample; all of them at once, for depth alone.
    std::vector<Run> meshes, allMeshes, shells, seeThrough, occluders;
    // The window's pixels under opaque panels, as scissors.
    std::vector<Scissor> covered;
};

}  // namespace

// Holds the GL context and the names made in it. Filled once by create and only read by the
// drawing methods; it has to be filled with the context current.
struct BareFrame::Impl {
    std::unique_ptr<engine::HeadlessGlContext> gl;
    int width = 0, height = 0;
    GLuint window = 0;
    WorldProgram plain, textured;
    GLuint canvasProgram = 0, solidCanvasProgram = 0, vignetteProgram = 0, vignetteArray = 0;
    GLint targetSize = -1, solidTargetSize = -1;
    // Whether a view clears the window's colour and depth before anything is drawn on it.
    bool windowCleared = false;
    GLint vignetteSize = -1, vignetteColor = -1, vignetteCenter = -1, vignetteIntensity = -1,
          vignetteSmoothness = -1, vignetteRoundness = -1;
    std::vector<View> views;
    // Keyed by the address of the image or render texture, without holding a reference. Lookups
    // happen only while create runs, so the objects need to stay alive just that long.
    std::unordered_map<const void*, GLuint> textures;
    std::unordered_map<const void*, GLuint> targets;  // render texture -> its view's colour
    GLuint canvasArray = 0, canvasVertices = 0;
    std::vector<CanvasRun> canvasRuns;

    ~Impl() {
        // GL names can be deleted only with their context current. Names still 0, as after a
        // failed setUp, are ignored by the delete calls.
        if (!gl || !gl->makeCurrent()) return;
        for (View& view : views) {
            glDeleteBuffers(1, &view.vertices);
            glDeleteVertexArrays(1, &view.array);
            if (view.framebuffer) glDeleteFramebuffers(1, &view.framebuffer);
            if (view.colour) glDeleteTextures(1, &view.colour);
            if (view.depth) glDeleteRenderbuffers(1, &view.depth);
        }
        for (auto& [key, id] : textures)
            glDeleteTextures(1, &id);
        glDeleteBuffers(1, &canvasVertices);
        glDeleteVertexArrays(1, &canvasArray);
        glDeleteVertexArrays(1, &vignetteArray);
        glDeleteProgram(plain.id);
        glDeleteProgram(textured.id);
        glDeleteProgram(canvasProgram);
        glDeleteProgram(solidCanvasProgram);
        glDeleteProgram(vignetteProgram);
    }

    // Null pixels reserve storage with undefined contents, which is how render targets are made.
    // The new texture stays bound on the active unit.
    GLuint upload(int w, int h, const std::uint8_t* pixels) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete; linear needs only the one level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return id;
    }

    GLuint texture(const std::shared_ptr<const engine::Texture>& image) {
        // 0 means no texture throughout, so a null or empty image is drawn with its colour alone.
        if (!image || image->empty()) return 0;
        auto found = textures.find(image.get());
        if (found != textures.end()) return found->second;
        std::vector<std::uint8_t> pixels = image->pixels();
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const unsigned a = pixels[i + 3];
            // Colour is multiplied by alpha with rounding, to suit the canvas blend. A channel of
            // 200 at alpha 128 gives (25600 + 127) / 255 = 100; at alpha 255 it is unchanged.
            for (int c = 0; c < 3; ++c)
                pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
        }
        return textures[image.get()] = upload(image->width(), image->height(), pixels.data());
    }

    // The colour of the view that draws into `target`, else a texture of its size.
    GLuint renderTexture(const std::shared_ptr<const engine::RenderTexture>& target) {
        if (!target) return 0;
        // The views' own colours come first. Otherwise the texture made below is shared by later
        // askers through textures, which also gets it deleted.
        if (auto found = targets.find(target.get()); found != targets.end()) return found->second;
        if (auto found = textures.find(target.get()); found != textures.end()) return found->second;
        return textures[target.get()] = upload(target->width(), target->height(), nullptr);
    }

    // Needs the context current. Gives false when a program fails to build or a GL error is
    // pending at the end.
    bool setUp() {
        const std::string head = kWorldFragmentHead;
        plain.id = buildShaderProgram(kWorldVertex, (head + kWorldFragmentBody).c_str(),
                                      "bare plain world");
        textured.id = buildShaderProgram(
            kWorldVertex, (head + kTexturedDefine + kWorldFragmentBody).c_str(), "bare world");
        canvasProgram =
            buildShaderProgram(kCanvasVertexShader, kCanvasFragmentShader, "bare canvas");
        vignetteProgram =
            buildShaderProgram(kVignetteVertexShader, kVignetteFragmentShader, "bare vignette");
        solidCanvasProgram =
            buildShaderProgram(kCanvasVertexShader, kSolidCanvasFragment, "bare solid canvas");
        if (!plain.id || !textured.id || !canvasProgram || !solidCanvasProgram || !vignetteProgram)
            return false;
        for (WorldProgram* program : {&plain, &textured}) {
            program->viewProjection = glGetUniformLocation(program->id, "viewProjection");
            program->towardsLight = glGetUniformLocation(program->id, "towardsLight");
            program->lightColor = glGetUniformLocation(program->id, "lightColor");
            program->ambient = glGetUniformLocation(program->id, "ambient");
            program->grade = glGetUniformLocation(program->id, "grade");
            program->flip = glGetUniformLocation(program->id, "flipV");
        }
        // glUniform calls act on the program in use, so each one is made current first. The
        // samplers stay on unit 0, the only unit the draws use, and are never set again.
        glUseProgram(textured.id);
        glUniform1i(glGetUniformLocation(textured.id, "image"), 0);
        targetSize = glGetUniformLocation(canvasProgram, "targetSize");
        solidTargetSize = glGetUniformLocation(solidCanvasProgram, "targetSize");
        glUseProgram(canvasProgram);
        glUniform1i(glGetUniformLocation(canvasProgram, "image"), 0);
        // Its textures are uploaded at their own size.
        glUniform2f(glGetUniformLocation(canvasProgram, "uvScale"), 1.0f, 1.0f);
        vignetteSize = glGetUniformLocation(vignetteProgram, "targetSize");
        vignetteColor = glGetUniformLocation(vignetteProgram, "vignetteColor");
        vignetteCenter = glGetUniformLocation(vignetteProgram, "center");
        vignetteIntensity = glGetUniformLocation(vignetteProgram, "intensity");
        vignetteSmoothness = glGetUniformLocation(vignetteProgram, "smoothness");
        vignetteRoundness = glGetUniformLocation(vignetteProgram, "roundness");
        // The vignette reads no attributes, but a core context still refuses to draw without a
        // vertex array bound.
        glGenVertexArrays(1, &vignetteArray);
        return glGetError() == GL_NO_ERROR;
    }

    // Flattens one frame into a single vertex buffer laid out as meshes first, then shells in
    // their given order, and records the runs that index it. It adds to the counts, so it can be
    // called once per view.
    void addView(const WorldFrame& frame, Counts& counts) {
        View view;
        view.width = frame.target ? frame.target->width() : width;
        view.height = frame.target ? frame.target->height() : height;
        if (frame.target) {
            glGenFramebuffers(1, &view.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
            view.colour = upload(view.width, view.height, nullptr);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, view.colour,
                                   0);
            // Without depth bits the framebuffer gets no depth attachment, and GL then lets every
            // depth test pass.
            if (frame.target->depthBits() > 0) {
                glGenRenderbuffers(1, &view.depth);
                glBindRenderbuffer(GL_RENDERBUFFER, view.depth);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, view.width,
                                      view.height);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                          view.depth);
            }
            // Back to the window, which the code after create expects to find bound.
            glBindFramebuffer(GL_FRAMEBUFFER, window);
            // Entered before this view's draws are walked, so later views and the interface sample
            // the colour drawn here.
            targets[frame.target.get()] = view.colour;
        }
        view.clear = (frame.clearColor ? GL_COLOR_BUFFER_BIT : 0u) |
                     (frame.clearDepth ? GL_DEPTH_BUFFER_BIT : 0u);
        // glClear runs no shader, so the grade is applied to the background here.
        view.background = premultiplied(graded(frame.background, frame.grade));
        view.viewProjection = frame.viewProjection;
        // The shader normalises only the surface normal, so the light's direction must have length
        // 1 already. Without a light its colour stays black, and the upward direction adds
        // nothing.
        view.towardsLight =
            frame.hasLight ? glm::normalize(frame.towardsLight) : glm::vec3(0, 1, 0);
        if (frame.hasLight)
            view.lightColor = {frame.lightColor.r, frame.lightColor.g, frame.lightColor.b};
        view.ambient = {frame.ambient.r, frame.ambient.g, frame.ambient.b};
        // Only the scale reaches the world shader; the rest of the grade serves the vignette pass
        // in drawView.
        view.grade = {frame.grade.scale.r, frame.grade.scale.g, frame.grade.scale.b};
        view.finalGrade = frame.grade;

        // Every draw's triangles with its material's colour and shading in the vertices.
        auto append = [&](std::vector<Vertex>& into, const WorldDraw& draw) {
            // Indices are resolved here, so a quad of 4 vertices and 6 indices becomes 6 vertices.
            // That lets draws be joined end to end and drawn with glDrawArrays.
            for (std::uint32_t i = 0; i < draw.indexCount; ++i) {
                const WorldVertex& w = frame.vertices[frame.indices[draw.firstIndex + i]];
                into.push_back({w.x, w.y, w.z, w.nx, w.ny, w.nz, w.r * draw.color.r,
                                w.g * draw.color.g, w.b * draw.color.b, w.a * draw.color.a, w.u,
                                w.v, draw.lit ? 1.0f : 0.0f});
            }
        };
        auto sampledBy = [&](const WorldDraw& draw) {
            Run run;
            // A draw that samples the target this view is drawing into falls back to its ordinary
            // texture or to none, because GL leaves reading the attached texture undefined.
            if (draw.renderTexture && draw.renderTexture.get() != frame.target.get()) {
                run.texture = renderTexture(draw.renderTexture);
                run.flip = false;
            } else if (draw.texture) {
                run.texture = texture(draw.texture);
            }
            return run;
        };
        // The meshes are depth-tested and opaque, so their order is free: they are grouped by
        // what they sample, the plain ones first, each group one draw with its occluders at its
        // front.
        struct Group {
            Run sampled;
            std::vector<Vertex> occluding, rest;
        };
        // The first group exists from the start with texture 0 and the default flip, which puts
        // the plain meshes first. If it stays empty, no run is made for it.
        std::vector<Group> groups(1);
        for (const WorldDraw& draw : frame.draws) {
            // Outlines are counted here too, before they are passed over for the second loop.
            counts.triangles += draw.indexCount / 3;
            if (draw.outline) continue;
            const Run sampled = sampledBy(draw);
            auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                return g.sampled.texture == sampled.texture && g.sampled.flip == sampled.flip;
            });
            if (group == groups.end()) group = groups.insert(groups.end(), Group{sampled, {}, {}});
            append(draw.occluder ? group->occluding : group->rest, draw);
        }
        std::vector<Vertex> vertices;
        for (const Group& group : groups) {
            Run run = group.sampled;
            run.first = static_cast<GLint>(vertices.size());
            run.count = static_cast<GLsizei>(group.occluding.size() + group.rest.size());
            // The occluders share the front of the group's run instead of having a copy. A group
            // that starts at vertex 900 with 300 occluding and 600 other vertices gives a mesh run
            // of 900 from there and an occluder run of 300 from the same place.
            if (!group.occluding.empty())
                view.occluders.push_back(
                    {run.first, static_cast<GLsizei>(group.occluding.size()), 0, true});
            vertices.insert(vertices.end(), group.occluding.begin(), group.occluding.end());
            vertices.insert(vertices.end(), group.rest.begin(), group.rest.end());
            if (run.count > 0) view.meshes.push_back(run);
        }
        // Has to be taken before the shells are appended: the buffer holds only meshes now, so one
        // run from 0 covers them all. Later it would put the shells into the depth as well.
        if (!vertices.empty()) view.allMeshes.push_back({0, static_cast<GLsizei>(vertices.size())});
        // The shells blend, so they keep the game's order; those that follow each other with
        // the same texture are one draw.
        for (const WorldDraw& draw : frame.draws) {
            if (!draw.outline) continue;
            Run run = sampledBy(draw);
            run.first = static_cast<GLint>(vertices.size());
            run.count = static_cast<GLsizei>(draw.indexCount);
            append(vertices, draw);
            auto& runs = draw.seeThrough ? view.seeThrough : view.shells;
            // Both shell lists share the buffer, so a run may grow only if the new one starts at
            // its end. After a run of 30 from vertex 100, a shell at 130 joins it; with 12
            // see-through vertices in between it starts at 142 and opens a new run.
            if (!runs.empty() && runs.back().first + runs.back().count == run.first &&
                runs.back().texture == run.texture && runs.back().flip == run.flip)
                runs.back().count += run.count;
            else
                runs.push_back(run);
        }
        // What opaque panels of the interface cover is left unshaded, as the game leaves it.
        if (!frame.target && frame.clearDepth)
            for (const Rect& rect : frame.covered) {
                // Only pixels wholly inside count, since a partly covered one still shows the
                // world. The cover is a depth value that this view's own clear removes in the next
                // frame.
                const PixelRect pixels = wholePixelsInside(rect, view.width, view.height);
                if (pixels.width > 0 && pixels.height > 0)
                    view.covered.push_back({true, pixels.x, view.height - pixels.y - pixels.height,
                                            pixels.width, pixels.height});
            }
        // Counts the shaded draws; the depth-only passes and the vignette are not in it.
        counts.worldDraws += view.meshes.size() + view.shells.size() + view.seeThrough.size();
        glGenVertexArrays(1, &view.array);
        glGenBuffers(1, &view.vertices);
        glBindVertexArray(view.array);
        glBindBuffer(GL_ARRAY_BUFFER, view.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        // glVertexAttribPointer stores the buffer bound at that moment in the bound vertex array,
        // so both are bound above. The offset is in bytes, passed as a pointer because the call's
        // signature asks for one.
        auto attribute = [](GLuint index, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 3, offsetof(Vertex, x));
        attribute(1, 3, offsetof(Vertex, nx));
        attribute(2, 4, offsetof(Vertex, r));
        attribute(3, 2, offsetof(Vertex, u));
        attribute(4, 1, offsetof(Vertex, lit));
        glBindVertexArray(0);
        // A View does not free its GL names itself; from here on ~Impl does, through views.
        views.push_back(std::move(view));
    }

    // The scissor of a clip as the game cuts it; false when it leaves nothing.
    bool scissorOf(const Clip& clip, Scissor& out) const {
        // Reset first, so that an unclipped command gets a scissor equal to every other disabled
        // one.
        out = {};
        if (!clip.enabled) return true;
        const Rect& r = clip.rect;
        // Written as a negation so that a NaN size fails the test as well.
        if (!(r.width > 0 && r.height > 0)) return false;
        const float left = std::max(r.x, 0.0f), top = std::max(r.y, 0.0f);
        const float right = std::min(r.x + r.width, static_cast<float>(width));
        const float bottom = std::min(r.y + r.height, static_cast<float>(height));
        if (!(right > left && bottom > top)) return false;
        out.enabled = true;
        // Edges are rounded rather than sizes, so clips that touch still touch in pixels. From x
        // 10.4 with width 20.2 the right edge is 30.6, giving x 10 and width 31 - 10 = 21.
        out.x = static_cast<int>(std::lround(left));
        out.width = static_cast<int>(std::lround(right)) - out.x;
        const int topRow = static_cast<int>(std::lround(top));
        const int bottomRow = static_cast<int>(std::lround(bottom));
        // In a window 600 high, a clip from 50 down to 150 becomes y 450 with height 100.
        out.y = height - bottomRow;
        out.height = bottomRow - topRow;
        // A sliver can round away: edges at 10.1 and 10.4 both become 10, and the command is
        // skipped.
        return out.width > 0 && out.height > 0;
    }

    // Appends the commands' triangles in list order, since blending makes the order visible, and
    // splits them into runs as it goes. Runs after the views, so that the render textures they
    // fill are found.
    void addInterface(const DrawList& list, FontLibrary* fonts, Counts& counts) {
        std::vector<CanvasVertex> vertices;
        // Gives the vertices from `first` on the texture's slot in the current run, starting a
        // new run for another scissor or another texture.
        auto place = [&](std::size_t first, GLuint id, const Scissor& scissor) {
            // The scissor is GL state and cannot change within a draw, so every change of it
            // starts a run.
            if (canvasRuns.empty() || !(canvasRuns.back().scissor == scissor)) {
                canvasRuns.push_back({});
                canvasRuns.back().first = static_cast<GLint>(first);
                canvasRuns.back().scissor = scissor;
            }
            // Slot 0 means untextured and slot n means textures[n - 1].
            int slot = 0;
            // Untextured vertices join the current run whatever it samples, and a run that began
            // untextured takes the first texture to come. A solid panel, a glyph from texture 7
            // and an icon from texture 9 under one scissor make two runs: panel and glyph, then
            // the icon.
            if (id) {
                CanvasRun* run = &canvasRuns.back();
                for (int i = 0; i < run->textureCount && !slot; ++i)
                    if (run->textures[i] == id) slot = i + 1;
                if (!slot && run->textureCount == kSlots) {
                    canvasRuns.push_back({});
                    canvasRuns.back().first = static_cast<GLint>(first);
                    canvasRuns.back().scissor = scissor;
                    run = &canvasRuns.back();
                }
                if (!slot) {
                    run->textures[run->textureCount] = id;
                    slot = ++run->textureCount;
                }
            }
            // The append functions only mark vertices as textured or not; the mark becomes the
            // slot number here. When there is no texture the slot is 0, and the marked vertices
            // turn solid.
            for (std::size_t i = first; i < vertices.size(); ++i)
                vertices[i].textured = vertices[i].textured > 0 ? static_cast<float>(slot) : 0;
        };
        for (const DrawCommand& command : list.commands) {
            Scissor scissor;
            // Taken before anything is appended, so place can find this command's vertices from
            // here to the end.
            const std::size_t first = vertices.size();
            if (const auto* quad = std::get_if<Quad>(&command)) {
                if (!scissorOf(quad->clip, scissor)) continue;
                GLuint id = 0;
                if (quad->renderTexture) {
                    id = renderTexture(quad->renderTexture);
                    Quad flipped = *quad;
                    // GL keeps a rendered picture bottom row first, so v is reversed: a uv with y
                    // 0 and height 1 becomes y 1 and height -1.
                    flipped.uv = {quad->uv.x, 1 - quad->uv.y, quad->uv.width, -quad->uv.height};
                    appendQuad(vertices, flipped);
                    // The picture comes from the render texture, not from the quad's own texture,
                    // so the vertices are marked as textured here whatever appendQuad set.
                    for (std::size_t i = first; i < vertices.size(); ++i)
                        vertices[i].textured = 1;
                } else {
                    id = texture(quad->texture);
                    appendQuad(vertices, *quad);
                }
                ++counts.quads;
                place(first, id, scissor);
            } else if (const auto* image = std::get_if<NineSlice>(&command)) {
                if (!scissorOf(image->clip, scissor)) continue;
                const GLuint id = texture(image->texture);
                // Without a texture id the size is passed as 0, and the conditional also keeps a
                // null image from being dereferenced.
                appendNineSlice(vertices, *image, id ? image->texture->width() : 0,
                                id ? image->texture->height() : 0);
                ++counts.quads;
                place(first, id, scissor);
            } else if (const auto* polygon = std::get_if<Polygon>(&command)) {
                if (!scissorOf(polygon->clip, scissor)) continue;
                appendPolygon(vertices, *polygon);
                place(first, 0, scissor);
            } else if (const auto* run = std::get_if<TextRun>(&command)) {
                // Text is left out altogether when there is no usable font library.
                if (!fonts || !fonts->available() || run->text.empty()) continue;
                if (!scissorOf(run->clip, scissor)) continue;
                addText(*run, *fonts, vertices, scissor, place, counts);
            }
        }
        counts.canvasDraws = canvasRuns.size();
        // Runs follow each other without gaps, so each ends at the next one's first vertex and the
        // last at the buffer's end. Starts at 0, 36 and 96 with 120 vertices give counts of 36, 60
        // and 24.
        for (std::size_t i = 0; i < canvasRuns.size(); ++i) {
            const std::size_t end =
                i + 1 < canvasRuns.size() ? canvasRuns[i + 1].first : vertices.size();
            canvasRuns[i].count = static_cast<GLsizei>(end - canvasRuns[i].first);
        }
        glGenVertexArrays(1, &canvasArray);
        glGenBuffers(1, &canvasVertices);
        glBindVertexArray(canvasArray);
        glBindBuffer(GL_ARRAY_BUFFER, canvasVertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(CanvasVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        // As in addView, the offsets are byte positions in the buffer bound just above, here with
        // the stride of CanvasVertex.
        auto attribute = [](GLuint index, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 2, offsetof(CanvasVertex, x));
        attribute(1, 2, offsetof(CanvasVertex, u));
        attribute(2, 4, offsetof(CanvasVertex, r));
        attribute(3, 1, offsetof(CanvasVertex, textured));
        glBindVertexArray(0);
    }

    // A text run's glyphs (and lines) placed as the game places them.
    template <class Place>
    void addText(const TextRun& run, FontLibrary& fonts, std::vector<CanvasVertex>& vertices,
                 const Scissor& scissor, Place& place, Counts& counts) {
        // Rounding would pass a NaN or an infinity on to each vertex, so such a run is dropped.
        if (!std::isfinite(run.x) || !std::isfinite(run.baseline)) return;
        const Color tint = premultiplied(run.color);
        // The pen starts on a whole pixel, so glyph bitmaps are not smeared by the linear filter.
        float penX = std::round(run.x);
        const float baseline = std::round(run.baseline);
        const float startX = penX;
        char32_t previous = 0;
        for (char32_t point : decodeUtf8(run.text)) {
            // Kerning belongs to a pair, so the first character has none; previous is 0 until
            // then.
            if (previous) penX += static_cast<float>(fonts.kerning(run.style, previous, point));
            previous = point;
            const Glyph& glyph = fonts.glyph(run.style, point);
            // A glyph with a negative page has nothing to draw but still moves the pen below.
            if (glyph.page >= 0) {
                const GLuint id = texture(fonts.pages()[static_cast<std::size_t>(glyph.page)]);
                const float size = static_cast<float>(FontLibrary::kPageSize);
                const std::size_t first = vertices.size();
                // left and top are offsets from the pen and the baseline: with the baseline at 100
                // and a top of 12 the bitmap starts at y 88. The texture rectangle is the glyph's
                // place on the page as a fraction of the page's size.
                appendRect(vertices,
                           {penX + static_cast<float>(glyph.left),
                            baseline - static_cast<float>(glyph.top),
                            static_cast<float>(glyph.width), static_cast<float>(glyph.height)},
                           {static_cast<float>(glyph.x) / size, static_cast<float>(glyph.y) / size,
                            static_cast<float>(glyph.width) / size,
                            static_cast<float>(glyph.height) / size},
                           tint, id != 0);
                place(first, id, scissor);
                ++counts.glyphs;
            }
            penX += static_cast<float>(glyph.advance);
        }
        if (!run.strikethrough && !run.underline) return;
        const float size = static_cast<float>(FontLibrary::pixelSizeOf(run.style));
        // One pixel per 14 of text size, but at least one: size 28 gives 2, and size 6 would round
        // to 0 and is raised to 1.
        const float thickness = std::max(1.0f, std::round(size / 14));
        const std::size_t first = vertices.size();
        if (run.strikethrough) {
            // With an ascent of 20, a baseline of 100 and a thickness of 2, middle is 94 and the
            // line covers 92 to 94; the underline covers 102 to 104. Both run from the first pen
            // position to the last, kerning and advances included.
            const float middle = baseline - std::round(fonts.ascent(run.style) * 0.3f);
            appendRect(vertices, {startX, middle - thickness, penX - startX, thickness},
                       {0, 0, 1, 1}, tint, false);
        }
        if (run.underline)
            appendRect(vertices, {startX, baseline + thickness, penX - startX, thickness},
                       {0, 0, 1, 1}, tint, false);
        // Lines have no texture, so they join the run of the last glyph under the same scissor.
        place(first, 0, scissor);
    }

    // Draws one view in a fixed order: clear, cover, meshes, shells, see-through shells, vignette.
    // Each step depends on the depth or the colour that the earlier ones left.
    void drawView(const View& view) {
        glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer ? view.framebuffer : window);
        glViewport(0, 0, view.width, view.height);
        // glClear obeys the scissor and the depth mask, so both are put right before it.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        if (view.clear) glClear(view.clear);
        if (!view.covered.empty()) {
            glEnable(GL_SCISSOR_TEST);
            // Depth 0 is the nearest value, and under GL_LESS nothing can pass in front of it, so
            // the fragments behind a panel fail the depth test.
            glClearDepth(0);
            for (const Scissor& cut : view.covered) {
                glScissor(cut.x, cut.y, cut.width, cut.height);
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            // Back to the farthest depth, which later clears count on, those in depthOnly
            // included.
            glClearDepth(1);
            glDisable(GL_SCISSOR_TEST);
        }
        glBindVertexArray(view.array);
        // Each program is given the view's uniforms when the view first uses it; a texture and
        // the flip are set only when they change.
        const WorldProgram* current = nullptr;
        // Uniforms stay in their program until overwritten, and another view may have overwritten
        // them, so these flags start afresh on every call.
        bool plainSet = false, texturedSet = false;
        GLuint bound = 0;
        // Matches neither 0 nor 1, so the first textured run sets the flip whatever the last view
        // left in the program.
        int flipSet = -1;
        auto use = [&](const WorldProgram& program) {
            if (current == &program) return;
            current = &program;
            glUseProgram(program.id);
            bool& set = &program == &plain ? plainSet : texturedSet;
            if (set) return;
            set = true;
            glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE,
                               glm::value_ptr(view.viewProjection));
            glUniform3f(program.towardsLight, view.towardsLight.x, view.towardsLight.y,
                        view.towardsLight.z);
            glUniform3f(program.lightColor, view.lightColor.x, view.lightColor.y,
                        view.lightColor.z);
            glUniform3f(program.ambient, view.ambient.x, view.ambient.y, view.ambient.z);
            glUniform3f(program.grade, view.grade.x, view.grade.y, view.grade.z);
        };
        // Depth alone samples nothing: it is drawn plain.
        auto drawRuns = [&](const std::vector<Run>& runs, bool depthAlone = false) {
            for (const Run& run : runs) {
                if (run.texture && !depthAlone) {
                    use(textured);
                    if (run.texture != bound) {
                        if (!bound) glActiveTexture(GL_TEXTURE0);
                        glBindTexture(GL_TEXTURE_2D, bound = run.texture);
                    }
                    const int flip = run.flip ? 1 : 0;
                    if (flip != flipSet) glUniform1i(textured.flip, flipSet = flip);
                } else {
                    use(plain);
                }
                glDrawArrays(GL_TRIANGLES, run.first, run.count);
            }
        };
        // Shells are tested against the depth but do not write it, so they never hide each other.
        // Only their front faces are drawn, while the meshes are drawn without culling.
        auto shellState = [] {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        };
        // Replaces the depth buffer by that of the given runs and leaves the colours alone. The
        // depth mask must be on again before the clear, as shellState turned it off and glClear
        // would then do nothing.
        auto depthOnly = [&](const std::vector<Run>& runs) {
            glDisable(GL_BLEND);
            glDisable(GL_CULL_FACE);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            drawRuns(runs, true);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        };
        drawRuns(view.meshes);
        if (!view.shells.empty()) {
            shellState();
            drawRuns(view.shells);
        }
        if (!view.seeThrough.empty()) {
            // With only the occluders in the depth buffer, these shells show through every other
            // mesh and are hidden by the occluders alone. Afterwards the depth of all meshes is
            // put back for whatever is drawn next.
            depthOnly(view.occluders);
            shellState();
            drawRuns(view.seeThrough);
            depthOnly(view.allMeshes);
        }
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        if (view.finalGrade.vignette) {
            const FinalGrade& g = view.finalGrade;
            glUseProgram(vignetteProgram);
            glBindVertexArray(vignetteArray);
            glEnable(GL_BLEND);
            // Gives the source colour plus what is there times the source alpha: a black fragment
            // with alpha 0.75 dims 0.8 to 0.6.
            glBlendFunc(GL_ONE, GL_SRC_ALPHA);
            glUniform2f(vignetteSize, static_cast<float>(view.width),
                        static_cast<float>(view.height));
            glUniform3f(vignetteColor, g.vignetteColor.r, g.vignetteColor.g, g.vignetteColor.b);
            glUniform2f(vignetteCenter, g.vignetteCenterX, g.vignetteCenterY);
            glUniform1f(vignetteIntensity, g.vignetteIntensity);
            glUniform1f(vignetteSmoothness, g.vignetteSmoothness);
            glUniform1f(vignetteRoundness, g.vignetteRoundness);
            // One triangle without any vertex data; the vertex shader has to place its three
            // corners itself.
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glDisable(GL_BLEND);
        }
    }

    // Draws the stored interface runs over whatever the window holds. Depth testing is off, so the
    // order of the list alone decides what lies on top.
    void drawCanvas() {
        glBindFramebuffer(GL_FRAMEBUFFER, window);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // For premultiplied colour, where the source is already scaled by its alpha. White at half
        // alpha is stored as 0.5, and over 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Each program has its own size uniform, so both are set in turn. The textured one is left
        // in use, which is what program records below.
        glUseProgram(solidCanvasProgram);
        glUniform2f(solidTargetSize, static_cast<float>(width), static_cast<float>(height));
        glUseProgram(canvasProgram);
        glUniform2f(targetSize, static_cast<float>(width), static_cast<float>(height));
        GLuint program = canvasProgram;
        glBindVertexArray(canvasArray);
        // Starts out disabled, in step with the glDisable below, so leading runs without a clip
        // change no state.
        Scissor current;
        GLuint bound = 0;
        glDisable(GL_SCISSOR_TEST);
        for (const CanvasRun& run : canvasRuns) {
            if (!(run.scissor == current)) {
                current = run.scissor;
                if (current.enabled) {
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(current.x, current.y, current.width, current.height);
                } else {
                    glDisable(GL_SCISSOR_TEST);
                }
            }
            // A run with a texture samples it, bound when it changes; a solid one samples
            // nothing.
            const GLuint wanted = run.textureCount > 0 ? canvasProgram : solidCanvasProgram;
            if (wanted != program) glUseProgram(program = wanted);
            if (run.textureCount > 0 && run.textures[0] != bound) {
                if (!bound) glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, bound = run.textures[0]);
            }
            // A command that adds no vertices can still have opened a run, whose count is then 0.
            if (run.count > 0) glDrawArrays(GL_TRIANGLES, run.first, run.count);
        }
        // Left on, the last clip would also cut the clear of the next frame.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }
};

// Gives null when any stage fails; what was already made is freed through ~Impl. The views, the
// list and the fonts are read only during this call.
std::unique_ptr<BareFrame> BareFrame::create(int width, int height,
                                             const std::vector<WorldFrame>& views,
                                             const DrawList& interface, FontLibrary* fonts,
                                             std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->width = width;
    impl->height = height;
    impl->gl = engine::HeadlessGlContext::create(width, height, error);
    if (!impl->gl || !impl->gl->makeCurrent()) return nullptr;
    GLint bound = 0;
    // The context's window need not be framebuffer 0, so its name is asked for before anything
    // else is bound.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    impl->window = static_cast<GLuint>(bound);
    if (!impl->setUp()) {
        error = "the bare shaders do not build";
        return nullptr;
    }
    auto frame = std::unique_ptr<BareFrame>(new BareFrame(std::move(impl)));
    bool windowDrawn = false;
    for (const WorldFrame& view : views) {
        // Only the first view on the window decides, and it must clear both colour and depth; a
        // later one draws over what is there.
        if (!view.target && !windowDrawn)
            frame->impl_->windowCleared = view.clearColor && view.clearDepth;
        windowDrawn = windowDrawn || !view.target;
        frame->impl_->addView(view, frame->counts_);
    }
    frame->impl_->addInterface(interface, fonts, frame->counts_);
    // GL keeps an error until it is asked for, so this one check covers the calls made for the
    // views and the interface.
    if (glGetError() != GL_NO_ERROR) {
        error = "the bare frame's buffers cannot be made";
        return nullptr;
    }
    return frame;
}

BareFrame::BareFrame(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr can delete Impl only where the type is complete.
BareFrame::~BareFrame() = default;

void BareFrame::drawFrame() {
    Impl& bare = *impl_;
    bare.gl->makeCurrent();
    // The window is cleared once: by its view when it clears it whole.
    if (!bare.windowCleared) {
        glViewport(0, 0, bare.width, bare.height);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const View& view : bare.views)
        bare.drawView(view);
    bare.drawCanvas();
    bare.gl->finish();
}

// Copies the window's pixels into out with the top row first and the alpha divided out. It reads
// whatever framebuffer is bound, which after drawFrame or drawInterface is the window.
bool BareFrame::read(engine::Texture& out) {
    Impl& bare = *impl_;
    if (!bare.gl->makeCurrent()) return false;
    const std::size_t pitch = static_cast<std::size_t>(bare.width) * 4;
    std::vector<std::uint8_t> raw(pitch * static_cast<std::size_t>(bare.height)), rows(raw.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, bare.width, bare.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    for (int y = 0; y < bare.height; ++y) {
        // GL returns the bottom row first: with a height of 3, row 0 is taken from raw row 2.
        const std::uint8_t* from =
            raw.data() + static_cast<std::size_t>(bare.height - 1 - y) * pitch;
        std::uint8_t* to = rows.data() + static_cast<std::size_t>(y) * pitch;
        for (std::size_t i = 0; i < pitch; i += 4) {
            const unsigned a = from[i + 3];
            // Undoes the premultiplication. 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a
            // 200 may come back one lower. Alpha 0 is handled apart to avoid dividing by it, and
            // the cap catches a channel above its alpha, such as 130 at 128, which would give 259.
            for (int c = 0; c < 3; ++c)
                to[i + c] = a == 0     ? 0
                            : a == 255 ? from[i + c]
                                       : static_cast<std::uint8_t>(
                                             std::min(255u, (from[i + c] * 255u + a / 2) / a));
            to[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
    return glGetError() == GL_NO_ERROR && out.assign(bare.width, bare.height, std::move(rows));
}

// Draws the interface alone, without clearing, so repeated calls blend over the picture already
// there.
void BareFrame::drawInterface() {
    Impl& bare = *impl_;
    bare.gl->makeCurrent();
    bare.drawCanvas();
    bare.gl->finish();
}

}  // namespace bench_support
