#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace engine::render {

// The process's FreeType, started on first use; null (said once in the log) when it cannot
// start.
FT_Library freeTypeLibrary();

// A glyph's coverage as FreeType rasterises it, one byte a pixel.
struct GlyphBitmap {
    int left = 0;  // from the pen to the first column
    int top = 0;   // from the baseline up to the first row
    int width = 0, rows = 0;
    std::vector<std::uint8_t> coverage;  // rows of `width` bytes
};

// One font file at one pixel size, hinted and measured as the game has always drawn its text:
// the size set in points at 72 dpi, normal hinting, and a bold or italic the file lacks drawn
// by smearing each row by a tenth of the size or by shearing the outline.
class FontFace {
  public:
    // Null, with the reason in `error`, when the file cannot be read as a font.
    static std::unique_ptr<FontFace> open(FT_Library library, const std::filesystem::path& file,
                                          int pixelSize, bool bold, bool italic,
                                          std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool provides(char32_t point) const;
    // The pen step of the glyph in whole pixels; 0 when it cannot be loaded.
    int advance(char32_t point) const;
    // Extra pen step between two neighbouring code points.
    int kerning(char32_t left, char32_t right) const;
    int lineSkip() const { return lineSkip_; }
    int ascent() const { return ascent_; }
    // False when the glyph cannot be loaded or rendered.
    bool render(char32_t point, GlyphBitmap& out) const;

  private:
    explicit FontFace(FT_Face face) : face_(face) {}

    FT_Face face_ = nullptr;
    int ascent_ = 0;
    int lineSkip_ = 0;
    int overhang_ = 0;  // the columns a smeared bold adds
    bool smearBold_ = false;
    bool shearItalic_ = false;
};

}  // namespace engine::render
