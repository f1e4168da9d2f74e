/*
 * Draws interface commands with OpenGL 3.3, gathering their triangles in one list and sending them
 * as late as possible. For each command, bind() brings the GPU copy of its texture up to date,
 * use() chooses a texture unit and the clip, and assignSlot() notes that unit in the new vertices.
 * flush() draws what has gathered whenever the next command needs state the waiting vertices do
 * not share. Colours are premultiplied by alpha throughout, and readPixels() turns them back. The
 * methods need the renderer's GL context to be current.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/gl_api.h"
#include "engine/render/graphics_device.h"
#include "engine/render/premultiplied_pixels.h"
#include "engine/render/shader_program.h"
#include "engine/render/utf8.h"

namespace engine::render {

namespace {

// The bound texture filtered linearly and clamped to its edge, as every texture the canvas
// samples is.
void sampleSmoothlyToTheEdge() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Doubles from 1: 0 and 1 give 1, 256 stays 256 and 257 gives 512. bind() has already turned away
// sizes over the GPU's limit, which keeps the doubling within range.
int powerOfTwoAtLeast(int size) {
    int power = 1;
    while (power < size)
        power *= 2;
    return power;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(FontLibrary* fonts) {
    auto renderer = std::unique_ptr<Renderer>(new Renderer());
    renderer->fonts_ = fonts;
    // On failure the half-built renderer is destroyed here, so the destructor has to cope with
    // objects that were not made.
    if (!renderer->setUp()) return nullptr;
    return renderer;
}

bool Renderer::setUp() {
    // Both checks come before the first GL call, since without the library or the version there
    // may be nothing to call. Version 3.3 counts as 33.
    const GlLibrary* gl = GlLibrary::get();
    if (!gl) {
        Log::warning(std::string(kGlLoaderFile) + " cannot be opened: nothing is drawn");
        return false;
    }
    if (gl->version() < 33) {
        Log::warning("OpenGL 3.3 is not available (version " + std::to_string(gl->version()) +
                     "): nothing is drawn");
        return false;
    }
    program_ = buildShaderProgram(kCanvasVertexShader, kCanvasFragmentShader, "canvas");
    if (!program_) return false;
    targetSizeLocation_ = glGetUniformLocation(program_, "targetSize");
    // glUniform1i writes to the program in use, so this has to come before the sampler is set.
    glUseProgram(program_);
    imageLocation_ = glGetUniformLocation(program_, "image");
    glUniform1i(imageLocation_, 0);
    uvScaleLocation_ = glGetUniformLocation(program_, "uvScale");
    // One white pixel, which flush() binds to the units a batch leaves empty.
    const std::uint8_t white[] = {255, 255, 255, 255};
    glGenTextures(1, &blankTexture_);
    glActiveTexture(GL_TEXTURE0 + kSlots);
    glBindTexture(GL_TEXTURE_2D, blankTexture_);
    sampleSmoothlyToTheEdge();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr GLsizei stride = sizeof(CanvasVertex);
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // With a buffer bound to GL_ARRAY_BUFFER, the pointer argument is read as a byte offset
        // into that buffer, and the vertex array remembers the buffer as well.
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    // The indices 0 to 3 have to match the attribute locations of the canvas vertex shader.
    attribute(0, 2, offsetof(CanvasVertex, x));
    attribute(1, 2, offsetof(CanvasVertex, u));
    attribute(2, 4, offsetof(CanvasVertex, r));
    attribute(3, 1, offsetof(CanvasVertex, textured));
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    // GL keeps an error until it is asked for, so this one check covers all the calls above.
    if (glGetError() != GL_NO_ERROR) return false;
    setGraphicsDevice(readGraphicsDevice());
    return true;
}

// Runs after a failed setUp() too, even one that found no GL library, so objects are deleted only
// where an id exists.
Renderer::~Renderer() {
    for (auto& [key, resident] : textures_)
        glDeleteTextures(1, &resident.id);
    for (auto& [key, entry] : targets_) {
        glDeleteFramebuffers(1, &entry.framebuffer);
        glDeleteTextures(1, &entry.colour);
        if (entry.depth) glDeleteRenderbuffers(1, &entry.depth);
    }
    if (worldIndices_) glDeleteBuffers(1, &worldIndices_);
    if (worldVertices_) glDeleteBuffers(1, &worldVertices_);
    if (worldArray_) glDeleteVertexArrays(1, &worldArray_);
    if (plainWorld_.id) glDeleteProgram(plainWorld_.id);
    if (texturedWorld_.id) glDeleteProgram(texturedWorld_.id);
    if (vignetteArray_) glDeleteVertexArrays(1, &vignetteArray_);
    if (vignetteProgram_) glDeleteProgram(vignetteProgram_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (program_) glDeleteProgram(program_);
    if (blankTexture_) glDeleteTextures(1, &blankTexture_);
    if (clearFramebuffer_) glDeleteFramebuffers(1, &clearFramebuffer_);
}

void Renderer::drawWorld(int width, int height, const Color& clear) {
    glViewport(0, 0, width, height);
    // glClear obeys the scissor; a rectangle left on would limit the clear to itself.
    glDisable(GL_SCISSOR_TEST);
    Color c = premultiplied(clear);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::drawCanvas(const DrawList& list, int width, int height) {
    // Nothing is dropped on this path either: released textures wait for the next canvas that has
    // a size.
    if (width <= 0 || height <= 0) return;
    targetWidth_ = width;
    targetHeight_ = height;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Blending for premultiplied colours: white at half alpha is stored as 0.5 and, over a
    // background of 0.2, gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(targetSizeLocation_, static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    vertices_.clear();
    slotCount_ = 0;
    // Reset together with the GL scissor below, because use() compares against this record and not
    // against GL itself.
    batchScissor_ = {};
    glDisable(GL_SCISSOR_TEST);

    // Glyphs new to the atlas are rasterised first, so a page goes up once per frame.
    if (fonts_ && fonts_->available()) {
        fonts_->trimAtlas(kMaxAtlasPages);
        // The glyphs returned are ignored; the calls are there to fill the atlas. Were a glyph
        // added while text is being batched, its page would change and upload() would have to
        // flush in mid-canvas.
        for (const DrawCommand& command : list.commands)
            if (const auto* run = std::get_if<TextRun>(&command))
                for (char32_t point : decodeUtf8(run->text))
                    fonts_->glyph(run->style, point);
    }

    for (const DrawCommand& command : list.commands) {
        if (const auto* quad = std::get_if<Quad>(&command)) {
            if (quad->renderTexture) {
                drawRenderTexture(*quad);
                continue;
            }
            if (coversOpaquely(*quad, width, height)) {
                // Everything batched before it is hidden. A clear to its colour leaves the same
                // pixels, and a software rasteriser clears far faster than it shades a quad.
                vertices_.clear();
                clearTarget(premultiplied(quad->color), width, height);
                continue;
            }
            // bind() comes before use(): an upload may flush, and flush() puts the blank texture
            // on units that use() has not yet claimed.
            int slot = use(bind(quad->texture), quad->clip);
            // A negative slot means that the clip leaves nothing to see.
            if (slot < 0) continue;
            // Taken after bind() and use(), since either may flush and empty the list, which would
            // leave an earlier position pointing past the new vertices.
            std::size_t first = vertices_.size();
            appendQuad(vertices_, *quad);
            assignSlot(first, slot);
        } else if (const auto* image = std::get_if<NineSlice>(&command)) {
            const Bound bound = bind(image->texture);
            const unsigned id = bound.id;
            int slot = use(bound, image->clip);
            if (slot < 0) continue;
            std::size_t first = vertices_.size();
            // Without an id the texture may be null, so its size is not asked for and the slices
            // are laid out with a size of 0.
            if (id)
                appendNineSlice(vertices_, *image, image->texture->width(),
                                image->texture->height());
            else
                appendNineSlice(vertices_, *image, 0, 0);
            assignSlot(first, slot);
        } else if (const auto* run = std::get_if<TextRun>(&command)) {
            drawText(*run);
        } else if (const auto* polygon = std::get_if<Polygon>(&command)) {
            // Texture 0 means solid colour, which takes up no unit.
            int slot = use(0, polygon->clip);
            if (slot < 0) continue;
            std::size_t first = vertices_.size();
            appendPolygon(vertices_, *polygon);
            assignSlot(first, slot);
        }
    }
    // The last batch has to be drawn before dropReleasedTextures() deletes ids that it may still
    // sample.
    flush();
    glDisable(GL_SCISSOR_TEST);
    dropReleasedTextures();
}

// Runs the ordinary canvas path with one white pixel at the top left, so that work a driver puts
// off until the first draw is done here. The pixel stays in the target until something is drawn
// over it.
void Renderer::prepareCanvas(int width, int height) {
    DrawList list;
    list.commands.emplace_back(Quad{{0, 0, 1, 1}, Color::white()});
    drawCanvas(list, width, height);
}

Renderer::Bound Renderer::bind(const std::shared_ptr<const Texture>& texture) {
    // The empty result has id 0, and the command is then drawn in its plain tint.
    if (!texture || texture->empty()) return {};
    if (texture->width() > maxTextureSize_ || texture->height() > maxTextureSize_) {
        if (!warnedTooLarge_)
            Log::warning("A texture of " + std::to_string(texture->width()) + "x" +
                         std::to_string(texture->height()) + " is larger than the GPU takes (" +
                         std::to_string(maxTextureSize_) + "): drawn as its tint");
        warnedTooLarge_ = true;
        return {};
    }
    // Creates an empty entry for a texture not seen before; its owner counts as expired, which
    // makes it fresh.
    Resident& resident = textures_[texture.get()];
    // A texture freed and another made at the same address is a new texture.
    bool fresh = resident.owner.expired() || resident.id == 0;
    // The revision alone is not enough: a new texture at a reused address may have the same number
    // as the one that was freed.
    if (fresh || resident.revision != texture->revision()) upload(*texture, resident, fresh);
    // Held weakly, so the cache does not keep the texture alive and dropReleasedTextures() can
    // tell when it is gone.
    resident.owner = texture;
    // The scales map the image's 0 to 1 onto its part of the allocation: 100 x 50 inside 128 x 64
    // gives 0.78125 both ways.
    return {resident.id, static_cast<float>(resident.width) / resident.allocatedWidth,
            static_cast<float>(resident.height) / resident.allocatedHeight};
}

void Renderer::upload(const Texture& texture, Resident& resident, bool fresh) {
    // Waiting vertices may sample this texture as it was, so they are drawn before its pixels
    // change.
    flush();
    if (!resident.id) glGenTextures(1, &resident.id);
    // Uploads go through a unit of their own, so the batch's units stay as they are.
    glActiveTexture(GL_TEXTURE0 + kSlots);
    glBindTexture(GL_TEXTURE_2D, resident.id);
    const int width = texture.width(), height = texture.height();
    const bool whole = fresh || resident.width != width || resident.height != height;
    if (whole) {
        // Every texture lives in a power-of-two allocation, the image in its top-left corner:
        // the software rasteriser compiles a shader for each mix of texture shapes it meets,
        // so one shape keeps the canvas to one compiled shader. Too large for that, it keeps
        // its own size.
        const int potWidth = powerOfTwoAtLeast(width), potHeight = powerOfTwoAtLeast(height);
        const bool padded = potWidth <= maxTextureSize_ && potHeight <= maxTextureSize_;
        resident.allocatedWidth = padded ? potWidth : width;
        resident.allocatedHeight = padded ? potHeight : height;
        sampleSmoothlyToTheEdge();
        // A null pointer reserves storage with undefined contents, so the clear or the copy below
        // has to fill whatever can be sampled.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, resident.allocatedWidth, resident.allocatedHeight,
                     0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // Only the rows changed since the last upload go up again (a glyph added to the atlas). An
    // image of one colour is cleared to it first, and only its written rows go up (a new glyph
    // page).
    RowSpan rows = whole ? RowSpan{0, height} : texture.rowsChangedSince(resident.revision);
    RowSpan written;
    // clearTexture() is reached only for a whole upload of a one-colour image. Should it fail,
    // `rows` still spans the full height and everything is copied.
    if (std::optional<Rgba8> color = texture.filledColor(written);
        whole && color && clearTexture(resident.id, *color))
        rows = written;
    if (!rows.empty()) {
        // Past the image's right and bottom edges the allocation repeats its last column and
        // row, so filtering at the edge reads what clamping to the image's edge would.
        const bool extraColumn = resident.allocatedWidth > width;
        // The extra row repeats the last one, so it is sent only when that last row is among those
        // going up.
        const bool extraRow = resident.allocatedHeight > height && rows.bottom == height;
        // A whole 100 x 50 image in a 128 x 64 allocation goes up as 101 x 51.
        const int uploadWidth = width + (extraColumn ? 1 : 0);
        const int uploadRows = rows.bottom - rows.top + (extraRow ? 1 : 0);
        const std::size_t pitch = static_cast<std::size_t>(width) * 4;
        const std::size_t uploadPitch = static_cast<std::size_t>(uploadWidth) * 4;
        scratch_.resize(uploadPitch * static_cast<std::size_t>(uploadRows));
        const std::uint8_t* pixels = texture.pixels().data();
        for (int row = 0; row < uploadRows; ++row) {
            // Row 50 of that image does not exist, so the minimum reads row 49 a second time.
            const int from = std::min(rows.top + row, height - 1);
            std::uint8_t* to = scratch_.data() + uploadPitch * static_cast<std::size_t>(row);
            // Multiplied before the upload, so that linear filtering weighs colours by their alpha
            // and clear pixels lend no colour to an edge.
            premultiplyAlpha(pixels + pitch * static_cast<std::size_t>(from), to,
                             static_cast<std::size_t>(width));
            // The four bytes before `pitch` are the row's last pixel, copied into the extra
            // column.
            if (extraColumn) std::memcpy(to + pitch, to + pitch - 4, 4);
        }
        // Rows of whole RGBA pixels are multiples of four bytes, so this alignment adds no padding
        // between them.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, uploadWidth, uploadRows, GL_RGBA,
                        GL_UNSIGNED_BYTE, scratch_.data());
    }
    resident.revision = texture.revision();
    resident.width = width;
    resident.height = height;
    ++uploads_;
}

// True when nothing beneath the quad can show. On an 800 x 600 target, a rectangle at (-1, -1) of
// 802 x 602 reaches 801 and 601 and so covers it. A clip rules the quad out whatever its size.
bool Renderer::coversOpaquely(const Quad& quad, int width, int height) {
    const Rect& r = quad.rect;
    return !quad.texture && !quad.renderTexture && !quad.clip.enabled &&
           (quad.fill.method == FillMethod::None || quad.fill.amount >= 1) && r.x <= 0 &&
           r.y <= 0 && r.x + r.width >= static_cast<float>(width) &&
           r.y + r.height >= static_cast<float>(height) && premultiplied(quad.color).a >= 1;
}

// Takes a colour already premultiplied. glClear obeys the scissor, the colour mask and the clear
// colour, so all three are set here and then put back; use() relies on the GL scissor still
// matching batchScissor_.
void Renderer::clearTarget(const Color& color, int width, int height) {
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    GLfloat clearColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    // Only the drawn size: a target's allocation may be larger than its image.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, width, height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissored) glDisable(GL_SCISSOR_TEST);
}

bool Renderer::clearTexture(unsigned id, Rgba8 color) {
    std::uint8_t premultiplied[4];
    const std::uint8_t straight[4] = {color.r, color.g, color.b, color.a};
    // Uses the same rounding as upload(), so cleared pixels match copied ones byte for byte.
    premultiplyAlpha(straight, premultiplied, 1);
    GLint previous = 0;
    // Only the draw binding is changed and restored; the framebuffer being read from stays bound.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    if (!clearFramebuffer_) glGenFramebuffers(1, &clearFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, clearFramebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    // When the driver will not draw into this texture the answer is false, and upload() copies the
    // pixels instead.
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // The clear ignores the batch's scissor and keeps the clear colour it found.
        const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
        GLfloat clearColor[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
        GLboolean mask[4];
        glGetBooleanv(GL_COLOR_WRITEMASK, mask);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(premultiplied[0] / 255.0f, premultiplied[1] / 255.0f,
                     premultiplied[2] / 255.0f, premultiplied[3] / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
        glColorMask(mask[0], mask[1], mask[2], mask[3]);
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }
    // Detached because a texture still attached to an unbound framebuffer keeps its memory after
    // it is deleted.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previous));
    return complete;
}

// Readies the clip and texture for the vertices about to be added. Returns -1 when nothing would
// show, 0 for solid colour, and otherwise the texture unit plus one, the number that assignSlot()
// stores and flush() reads back.
int Renderer::use(unsigned texture, const Clip& clip, float uScale, float vScale) {
    Scissor scissor;
    if (clip.enabled) {
        const Rect& r = clip.rect;
        // Written as a negated test so that a NaN size is turned away too.
        if (!(r.width > 0 && r.height > 0)) return -1;
        float left = std::max(r.x, 0.0f), top = std::max(r.y, 0.0f);
        float right = std::min(r.x + r.width, static_cast<float>(targetWidth_));
        float bottom = std::min(r.y + r.height, static_cast<float>(targetHeight_));
        if (!(right > left && bottom > top)) return -1;
        // Whole pixels whose centres lie inside; the target's rows count from the bottom.
        scissor.enabled = true;
        // A clip from 10.4 to 30.6 rounds to 10 and 31: columns 10 to 30, 21 in all, the first
        // centred on 10.5 and the last on 30.5.
        scissor.x = static_cast<int>(std::lround(left));
        scissor.width = static_cast<int>(std::lround(right)) - scissor.x;
        int topRow = static_cast<int>(std::lround(top));
        int bottomRow = static_cast<int>(std::lround(bottom));
        // On a target 600 high, a clip from 50 to 150 starts 450 rows from the bottom and is 100
        // high.
        scissor.y = targetHeight_ - bottomRow;
        scissor.height = bottomRow - topRow;
        if (scissor.width <= 0 || scissor.height <= 0) return -1;
    }
    if (!(scissor == batchScissor_)) {
        // The waiting vertices belong to the old rectangle, so they are drawn before GL is given
        // the new one.
        flush();
        batchScissor_ = scissor;
        if (scissor.enabled) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    if (texture == 0) return 0;
    for (int i = 0; i < slotCount_; ++i)
        if (slots_[i] == texture) return i + 1;
    // A batch samples up to kSlots textures; one more starts the next batch.
    if (slotCount_ == kSlots) {
        // The numbers in the waiting vertices refer to the present units, which may be given to
        // other textures only after this.
        flush();
        slotCount_ = 0;
    }
    slots_[slotCount_] = texture;
    slotScales_[slotCount_ * 2] = uScale;
    slotScales_[slotCount_ * 2 + 1] = vScale;
    // Can be bound at once: this unit is not yet in use by the vertices already waiting.
    glActiveTexture(GL_TEXTURE0 + slotCount_);
    glBindTexture(GL_TEXTURE_2D, texture);
    return ++slotCount_;
}

// Replaces the positive mark on textured vertices with the slot number and leaves solid ones at 0.
// With slot 0, textured vertices turn solid as well.
void Renderer::assignSlot(std::size_t first, int slot) {
    for (std::size_t i = first; i < vertices_.size(); ++i)
        vertices_[i].textured = vertices_[i].textured > 0 ? static_cast<float>(slot) : 0.0f;
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    // Units beyond those in use get the white pixel, so that none keeps a texture from an earlier
    // batch.
    for (int unit = slotCount_; unit < kSlots; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, blankTexture_);
    }
    // Fresh storage for each batch, so draws still under way keep reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(CanvasVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // The batch goes up once and is drawn in runs of one texture each, the shader's sampler
    // pointed at that texture's unit; solid colours join whichever run they fall in.
    std::size_t first = 0;
    // Triangles with slots 0, 1, 0, 2 become two runs: the first three with unit 0, the last with
    // unit 1. The order is kept, since later triangles blend over earlier ones.
    while (first < vertices_.size()) {
        int slot = 0;
        std::size_t end = first;
        for (; end < vertices_.size(); ++end) {
            const int at = static_cast<int>(vertices_[end].textured);
            if (at == 0) continue;
            if (slot == 0)
                slot = at;
            else if (at != slot)
                break;
        }
        // A run of nothing but solid colours has slot 0 and falls back on unit 0.
        const int unit = slot > 0 ? slot - 1 : 0;
        if (unit != imageUnit_) {
            glUniform1i(imageLocation_, unit);
            imageUnit_ = unit;
        }
        glUniform2f(uvScaleLocation_, slotScales_[unit * 2], slotScales_[unit * 2 + 1]);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
        first = end;
    }
    // The slots stay as they are, so the next vertices can go on using textures already bound.
    vertices_.clear();
}

void Renderer::drawText(const TextRun& run) {
    if (!fonts_ || !fonts_->available() || run.text.empty()) return;
    if (!std::isfinite(run.x) || !std::isfinite(run.baseline)) return;
    Color tint = premultiplied(run.color);
    // Glyphs stand on whole pixels so that they stay sharp.
    float penX = std::round(run.x);
    float baseline = std::round(run.baseline);
    float startX = penX;
    // Zero stands for no previous character, so the first one gets no kerning.
    char32_t previous = 0;
    for (char32_t point : decodeUtf8(run.text)) {
        if (previous) penX += static_cast<float>(fonts_->kerning(run.style, previous, point));
        previous = point;
        const Glyph& glyph = fonts_->glyph(run.style, point);
        // A glyph without a page, having nothing to draw, still moves the pen by its advance.
        if (glyph.page >= 0) {
            const auto& page = fonts_->pages()[glyph.page];
            const Bound bound = bind(page);
            const unsigned id = bound.id;
            int slot = use(bound, run.clip);
            // The clip is the same for the whole run, lines included, so nothing further would
            // show.
            if (slot < 0) return;
            const float size = static_cast<float>(FontLibrary::kPageSize);
            std::size_t first = vertices_.size();
            // `top` counts upwards from the baseline: with the baseline at 100 and top 12, the
            // glyph starts at y 88. Its place in the atlas is divided by the page size to give
            // texture coordinates.
            appendRect(
                vertices_,
                {penX + static_cast<float>(glyph.left), baseline - static_cast<float>(glyph.top),
                 static_cast<float>(glyph.width), static_cast<float>(glyph.height)},
                {static_cast<float>(glyph.x) / size, static_cast<float>(glyph.y) / size,
                 static_cast<float>(glyph.width) / size, static_cast<float>(glyph.height) / size},
                tint, id != 0);
            assignSlot(first, slot);
        }
        penX += static_cast<float>(glyph.advance);
    }
    if (!run.strikethrough && !run.underline) return;
    if (use(0, run.clip) < 0) return;
    float size = static_cast<float>(FontLibrary::pixelSizeOf(run.style));
    // One pixel for each 14 of font size, and never less than one: size 28 gives 2, size 6 gives
    // 1.
    float thickness = std::max(1.0f, std::round(size / 14));
    float width = penX - startX;
    if (run.strikethrough) {
        // With baseline 100, ascent 20 and thickness 2, the strike covers 92 to 94 and the
        // underline 102 to 104.
        float middle = baseline - std::round(fonts_->ascent(run.style) * 0.3f);
        appendRect(vertices_, {startX, middle - thickness, width, thickness}, {0, 0, 1, 1}, tint,
                   false);
    }
    if (run.underline)
        appendRect(vertices_, {startX, baseline + thickness, width, thickness}, {0, 0, 1, 1}, tint,
                   false);
}

void Renderer::drawRenderTexture(const Quad& quad) {
    // What is waiting belongs to the framebuffer and program now bound, so it goes out before
    // targetColour() can change them.
    flush();
    // Making a target on first use binds its framebuffer; the canvas goes on where it was.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    unsigned id = targetColour(quad.renderTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glViewport(0, 0, targetWidth_, targetHeight_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glUseProgram(program_);
    int slot = use(id, quad.clip);
    if (slot < 0) return;
    // The target's rows run bottom to top.
    Quad flipped = quad;
    // Starts at the other end of v and runs backwards: y 0.25 with height 0.5 becomes 0.75 with
    // height -0.5.
    flipped.uv = {quad.uv.x, 1 - quad.uv.y, quad.uv.width, -quad.uv.height};
    std::size_t first = vertices_.size();
    appendQuad(vertices_, flipped);
    // Marks the vertices as textured so that assignSlot() gives them the slot; with no id the slot
    // is 0 and the quad is drawn solid.
    if (id)
        for (std::size_t i = first; i < vertices_.size(); ++i)
            vertices_[i].textured = 1;
    assignSlot(first, slot);
}

// GL may hand a deleted id out again while slots_ still lists it; drawCanvas() sets slotCount_ to
// 0 first, so the stale entry is not matched.
void Renderer::dropReleasedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            // erase() returns the next entry; stepping on from the erased one would be invalid.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.owner.expired()) {
            glDeleteFramebuffers(1, &it->second.framebuffer);
            glDeleteTextures(1, &it->second.colour);
            if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Renderer::readPixels(int width, int height, Texture& out) const {
    if (width <= 0 || height <= 0) return false;
    // The cast comes first, so the product is worked out in size_t and does not overflow an int.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // The rows come bottom first: each pair is swapped in place, through one row of scratch.
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    const auto pixels = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> scratch(pitch);
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        std::uint8_t* upper = rows.data() + static_cast<std::size_t>(top) * pitch;
        std::uint8_t* lower = rows.data() + static_cast<std::size_t>(bottom) * pitch;
        // An odd height ends on a middle row, which is converted where it stands: of three rows, 0
        // and 2 swap and 1 stays.
        if (top == bottom) {
            unpremultiplyAlpha(upper, upper, pixels);
            break;
        }
        // The upper row is saved first, because the next line overwrites it with the lower one.
        unpremultiplyAlpha(upper, scratch.data(), pixels);
        unpremultiplyAlpha(lower, upper, pixels);
        std::memcpy(lower, scratch.data(), pitch);
    }
    return out.assign(width, height, std::move(rows));
}

}  // namespace engine::render
