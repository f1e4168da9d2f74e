#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

// The channels an image keeps; RGB images read back with alpha at 255.
enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

// Rows [top, bottom) of an image; empty when bottom <= top.
struct RowSpan {
    int top = 0;
    int bottom = 0;
    bool empty() const { return bottom <= top; }
    bool operator==(const RowSpan&) const = default;
};

// An image in memory: width x height pixels, RGBA with 8 bits each, rows top to bottom.
class Texture {
  public:
    // Sampling settings, kept as data.
    TextureFormat format = TextureFormat::RGBA32;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    WrapMode wrapMode = WrapMode::Repeat;
    bool mipmaps = false;

    Texture() = default;
    // A transparent black image; negative sizes count as 0.
    Texture(int width, int height);

    int width() const {
        settle();
        return width_;
    }
    int height() const {
        settle();
        return height_;
    }
    bool empty() const { return width() == 0 || height() == 0; }

    // Resizes to a transparent black image of the new size.
    void reset(int width, int height);
    // Takes the pixels of a width x height image (4 bytes a pixel); false when the size is wrong.
    bool assign(int width, int height, std::vector<std::uint8_t> pixels);
    // A width x height image of one colour, known as such: until rows are written a renderer
    // can clear it on the GPU rather than upload it. Nothing for a size of 0 or less.
    void assignFilled(int width, int height, Rgba8 color);
    // The colour of assignFilled() or fill(), and in `written` the rows changed since then
    // (through markRowsChanged or setPixel); none after any other whole change.
    std::optional<Rgba8> filledColor(RowSpan& written) const;
    // Keeps PNG or JPEG bytes and decodes them the first time the image is read (its size,
    // pixels or revision), so a picture that is never drawn is never decoded. Bytes that do not
    // decode warn once, naming the image, and leave it empty.
    void assignEncoded(std::string bytes, std::string name);

    const std::vector<std::uint8_t>& pixels() const {
        settle();
        return pixels_;
    }
    std::uint8_t* data() {
        settle();
        return pixels_.data();
    }
    const std::uint8_t* data() const {
        settle();
        return pixels_.data();
    }
    std::size_t pitch() const { return static_cast<std::size_t>(width()) * 4; }

    // Pixels outside the image read as transparent black; writes there are ignored.
    Rgba8 pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba8 color);
    void fill(Rgba8 color);

    // Grows with every change, so a renderer knows when to upload the pixels again. Code that
    // writes through data() calls markChanged().
    std::uint64_t revision() const {
        settle();
        return revision_;
    }
    void markChanged() {
        settle();
        changedWhole();
        filled_.reset();
    }
    // Marks rows [top, bottom) changed, so that a renderer can upload those rows alone.
    void markRowsChanged(int top, int bottom);
    // The rows changed after `revision` (a value revision() gave): empty when nothing changed
    // since, the whole image when some change since then is not known by its rows.
    RowSpan rowsChangedSince(std::uint64_t revision) const;

  private:
    struct Encoded {
        std::string bytes;
        std::string name;
    };
    void settle() const {
        if (encoded_) decodeEncoded();
    }
    void decodeEncoded() const;
    void changedWhole() const {
        ++revision_;
        wholeChangeRevision_ = revision_;
        rowChanges_.clear();
    }

    struct RowChange {
        std::uint64_t revision;
        RowSpan rows;
    };
    // Row changes after the last whole change; past this many they count as a whole change.
    static constexpr std::size_t kRowChangesKept = 64;

    // Mutable: the first read of an image given as bytes decodes it, which changes nothing the
    // reader can tell from an image decoded at once.
    mutable std::shared_ptr<const Encoded> encoded_;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::uint64_t revision_ = 0;
    mutable std::uint64_t wholeChangeRevision_ = 0;
    mutable std::vector<RowChange> rowChanges_;
    mutable std::optional<Rgba8> filled_;
    mutable RowSpan writtenSinceFill_;
};

}  // namespace engine
