#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/text_metrics.h"
#include "engine/render/texture.h"

typedef struct FT_LibraryRec_* FT_Library;

namespace engine::render {

class FontFace;
struct FontFiles;

// Where a glyph sits in the atlas and how it stands on the pen.
struct Glyph {
    int page = -1;  // atlas page; -1 when there is nothing to draw (a space)
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the page
    int left = 0;                             // from the pen to the bitmap's left edge
    int top = 0;                              // from the baseline up to the bitmap's top edge
    int advance = 0;                          // pen step to the next glyph
};

// The game's fonts (DejaVu Sans, regular and bold, or the sans face fontconfig offers instead):
// one face per style and pixel size, glyphs rasterised on first use into atlas pages (white,
// coverage in alpha). A letter the main font lacks (Chinese, Japanese) comes from the fallback
// font (Droid Sans Fallback, or another face with those letters). It measures text exactly as
// the renderer places it, so layout and drawing agree.
class FontLibrary : public TextMetrics {
  public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 400;

    // The folders searched for the font files by name, in order.
    static std::vector<std::filesystem::path> defaultFontFolders();
    static std::vector<std::filesystem::path> defaultFallbackFolders();

    // Looks for the fonts; without the regular face it warns once and draws no text. Without the
    // fallback face it warns once and draws the main font's box for the letters it lacks. The
    // font library itself starts with the first face asked for; when it cannot, it warns once
    // and draws no text either.
    // `library` gives the font library (null: the process's FreeType).
    using LibrarySource = FT_Library (*)();
    // The fonts of the default folders; where they lack one, those fontconfig finds.
    FontLibrary();
    // Only the fonts of these folders.
    explicit FontLibrary(
        const std::vector<std::filesystem::path>& folders,
        const std::vector<std::filesystem::path>& fallbackFolders = defaultFallbackFolders(),
        LibrarySource library = nullptr);
    explicit FontLibrary(const FontFiles& files, LibrarySource library = nullptr);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool available() const { return !regular_.empty(); }
    bool hasFallback() const { return !fallback_.empty(); }
    // The code point is drawn from the fallback face.
    bool drawnFromFallback(const FontStyle& style, char32_t point) const;

    float advance(const FontStyle& style, std::string_view utf8) const override;
    float lineHeight(const FontStyle& style) const override;
    float ascent(const FontStyle& style) const override;

    // The whole pixel size a style is drawn at.
    static int pixelSizeOf(const FontStyle& style);
    // The glyph of a code point, rasterised into the atlas the first time it is asked for.
    const Glyph& glyph(const FontStyle& style, char32_t point);
    // Extra pen step between two neighbouring code points.
    int kerning(const FontStyle& style, char32_t left, char32_t right) const;
    // Code points that take no room and draw nothing (controls).
    static bool isInvisible(char32_t point) { return point < 0x20 || point == 0x7F; }

    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }
    // Forgets every rasterised glyph and page once there are more than `maxPages` (text in many
    // sizes over a long run); glyphs come back as they are asked for.
    void trimAtlas(std::size_t maxPages);

  private:
    // Starts the font library on first use; false when there is no font or no library.
    bool start() const;
    FontFace* face(const FontStyle& style, bool fallback = false) const;
    // The face that draws the code point, and its cache key.
    FontFace* faceFor(const FontStyle& style, char32_t point, int& key) const;
    int glyphAdvance(const FontFace* font, int key, char32_t point) const;
    Glyph rasterise(const FontFace& font, char32_t point);
    bool place(int width, int height, int& page, int& x, int& y);

    // Cleared when the font library cannot start.
    mutable std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::filesystem::path fallback_;
    LibrarySource library_ = nullptr;
    mutable FT_Library freeType_ = nullptr;
    // The library could not start while it measured for layout, which now uses the estimate.
    mutable bool handedBack_ = false;
    // Null for a face that cannot be opened.
    mutable std::map<int, std::unique_ptr<FontFace>> faces_;
    mutable std::unordered_map<std::uint64_t, int> advances_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    // Shelf packing on the last page.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine::render
