/*
 * Holds an image as tightly packed rows of four-byte RGBA pixels and tracks which rows changed, so
 * that a reader with an older revision can fetch just those. Content arrives as raw pixels, as one
 * colour or as encoded bytes kept for later decoding. Pixel accessors and in-place writes call
 * settle() before they touch the size or the pixels. The change records and the remembered fill
 * colour describe the same pixels, so a write has to keep both in step.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/image_codec.h"

namespace engine {

Texture::Texture(int width, int height) {
    reset(width, height);
}

void Texture::reset(int width, int height) {
    encoded_.reset();
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // One zero side empties both, so 5 x 0 becomes 0 x 0.
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    changedWhole();
    filled_.reset();
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

bool Texture::assign(int width, int height, std::vector<std::uint8_t> pixels) {
    // Checked before any member is touched, so a refused call leaves the old image intact.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    encoded_.reset();
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    changedWhole();
    filled_.reset();
    return true;
}

void Texture::assignFilled(int width, int height, Rgba8 color) {
    if (width <= 0 || height <= 0) return;
    // Written once, a row at a time, rather than zeroed first and filled after.
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(pitch);
    for (std::size_t i = 0; i < pitch; i += 4) {
        row[i] = color.r;
        row[i + 1] = color.g;
        row[i + 2] = color.b;
        row[i + 3] = color.a;
    }
    std::vector<std::uint8_t> pixels;
    pixels.reserve(pitch * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        pixels.insert(pixels.end(), row.begin(), row.end());
    assign(width, height, std::move(pixels));
    // Set after assign(), which forgets any earlier fill.
    filled_ = color;
    writtenSinceFill_ = {};
}

std::optional<Rgba8> Texture::filledColor(RowSpan& written) const {
    settle();
    written = writtenSinceFill_;
    return filled_;
}

void Texture::assignEncoded(std::string bytes, std::string name) {
    // Until decoding, the stored size is 0 x 0, which is also what a failed decode leaves.
    reset(0, 0);
    encoded_ = std::make_shared<const Encoded>(Encoded{std::move(bytes), std::move(name)});
}

void Texture::decodeEncoded() const {
    // Needs encoded_ to be set. It is taken out first, so a failed image is warned about once and
    // not decoded again.
    std::shared_ptr<const Encoded> encoded = std::move(encoded_);
    encoded_.reset();
    Texture decoded;
    if (ImageResult result = decodeImage(encoded->bytes, decoded); !result.ok) {
        Log::warning("Image " + encoded->name + " does not decode: " + result.error);
        return;
    }
    width_ = decoded.width_;
    height_ = decoded.height_;
    pixels_ = std::move(decoded.pixels_);
    changedWhole();
    filled_.reset();
}

Rgba8 Texture::pixel(int x, int y) const {
    settle();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * pitch() + x * 4);
    return {p[0], p[1], p[2], p[3]};
}

void Texture::setPixel(int x, int y, Rgba8 color) {
    settle();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * pitch() + x * 4);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
    markRowsChanged(y, y + 1);
}

void Texture::fill(Rgba8 color) {
    settle();
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = color.r;
        pixels_[i + 1] = color.g;
        pixels_[i + 2] = color.b;
        pixels_[i + 3] = color.a;
    }
    changedWhole();
    // An empty texture has no pixels to show the colour, so none is remembered.
    if (!empty()) {
        filled_ = color;
        writtenSinceFill_ = {};
    }
}

void Texture::markRowsChanged(int top, int bottom) {
    settle();
    top = std::clamp(top, 0, height_);
    bottom = std::clamp(bottom, 0, height_);
    if (bottom <= top) return;
    // Widened before the early return below, so the span covers these rows even when the change
    // list is full. It is one range: writes to rows 2 and 9 give 2 to 10, end excluded.
    if (filled_)
        writtenSinceFill_ = writtenSinceFill_.empty()
                                ? RowSpan{top, bottom}
                                : RowSpan{std::min(writtenSinceFill_.top, top),
                                          std::max(writtenSinceFill_.bottom, bottom)};
    // A full list is given up for one whole change, which bounds its length at the cost of a
    // larger later update.
    if (rowChanges_.size() >= kRowChangesKept) {
        changedWhole();
        return;
    }
    ++revision_;
    rowChanges_.push_back({revision_, {top, bottom}});
}

RowSpan Texture::rowsChangedSince(std::uint64_t revision) const {
    settle();
    if (revision >= revision_) return {};
    // The caller's copy predates the last whole change, so single row records cannot bring it up
    // to date.
    if (revision < wholeChangeRevision_) return {0, height_};
    RowSpan rows;
    // Joins the newer changes into one span, which may take in untouched rows. With rows 2 to 4
    // changed at revision 5 and 10 to 11 at revision 6, a caller at 4 gets 2 to 11, and one at 5
    // gets 10 to 11.
    for (const RowChange& change : rowChanges_) {
        if (change.revision <= revision) continue;
        rows = rows.empty() ? change.rows
                            : RowSpan{std::min(rows.top, change.rows.top),
                                      std::max(rows.bottom, change.rows.bottom)};
    }
    return rows;
}

}  // namespace engine
