/*
 * Opens a font file with FreeType at one size and serves measurements and greyscale bitmaps of its
 * glyphs. open fixes the size, the character map and the synthetic styles, which advance and
 * render then both follow so that steps and pictures agree. The const methods still work on shared
 * state: advance and render load into the face's single glyph slot, each overwriting what the
 * other left there. One face must therefore not be used from two threads at once.
 */
#include "engine/render/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine::render {

namespace {

// 26.6 fixed point to whole pixels.
int ceilPixels(FT_Long value) {
    // Rounds up to a multiple of 64 first: 65 becomes 128 and gives 2, while 64 gives 1.
    return static_cast<int>((value + 63) & -64) / 64;
}

// The synthetic italic's slant, in 16.16.
constexpr FT_Fixed kItalicShear = 13930;  // tan 12°

// The face's Unicode map: UCS-4 first, else the 16-bit one.
void chooseUnicodeMap(FT_Face face) {
    FT_CharMap found = nullptr;
    for (int i = 0; i < face->num_charmaps && !found; ++i)
        if (face->charmaps[i]->platform_id == 3 && face->charmaps[i]->encoding_id == 10)
            found = face->charmaps[i];
    for (int i = 0; i < face->num_charmaps && !found; ++i) {
        FT_CharMap map = face->charmaps[i];
        if ((map->platform_id == 3 && map->encoding_id <= 1) ||
            (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0)
            found = map;
    }
    // With no match the face keeps the map FreeType selected when opening it.
    if (found) FT_Set_Charmap(face, found);
}

// Format marks that shaping hides (the soft hyphen, the zero-width and direction marks): they
// keep their advance but draw nothing.
bool isDefaultIgnorable(char32_t point) {
    return point == 0xAD || point == 0x34F || point == 0x61C ||
           (point >= 0x115F && point <= 0x1160) || (point >= 0x17B4 && point <= 0x17B5) ||
           (point >= 0x180B && point <= 0x180F) || (point >= 0x200B && point <= 0x200F) ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2060 && point <= 0x206F) ||
           point == 0x3164 || (point >= 0xFE00 && point <= 0xFE0F) || point == 0xFEFF ||
           point == 0xFFA0 || (point >= 0xFFF0 && point <= 0xFFF8);
}

}  // namespace

FT_Library freeTypeLibrary() {
    // Runs once even with several threads calling. A failure is remembered as null and not tried
    // again, and open turns that null into an error.
    static FT_Library library = [] {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) {
            Log::warning("FreeType cannot start");
            return static_cast<FT_Library>(nullptr);
        }
        return started;
    }();
    return library;
}

std::unique_ptr<FontFace> FontFace::open(FT_Library library, const std::filesystem::path& file,
                                         int pixelSize, bool bold, bool italic,
                                         std::string& error) {
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        error = "it is no font file FreeType reads";
        return nullptr;
    }
    // From here the object owns the face, so the early return below releases it.
    std::unique_ptr<FontFace> opened(new FontFace(face));
    if (!FT_IS_SCALABLE(face) || FT_Set_Char_Size(face, 0, pixelSize * 64, 0, 0) != 0) {
        error = "it cannot be scaled to " + std::to_string(pixelSize) + " pixels";
        return nullptr;
    }
    chooseUnicodeMap(face);
    // Valid only after the size is set. It takes font units to 26.6 pixels, which ceilPixels then
    // rounds up.
    FT_Fixed scale = face->size->metrics.y_scale;
    opened->ascent_ = ceilPixels(FT_MulFix(face->ascender, scale));
    opened->lineSkip_ = ceilPixels(FT_MulFix(face->height, scale));
    // Whole division: size 16 smears by 1 column, and sizes below 10 by none.
    opened->overhang_ = face->size->metrics.y_ppem / 10;
    // Only a style the file lacks is imitated; a true bold or italic would otherwise get it twice.
    opened->smearBold_ = bold && !(face->style_flags & FT_STYLE_FLAG_BOLD);
    opened->shearItalic_ = italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
    return opened;
}

FontFace::~FontFace() {
    if (face_) FT_Done_Face(face_);
}

bool FontFace::provides(char32_t point) const {
    return FT_Get_Char_Index(face_, point) != 0;
}

int FontFace::advance(char32_t point) const {
    // A code point the face lacks has index 0, so it measures as the missing-glyph box.
    if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, point), FT_LOAD_DEFAULT) != 0) return 0;
    return ceilPixels(face_->glyph->metrics.horiAdvance + (smearBold_ ? overhang_ * 64 : 0));
}

int FontFace::kerning(char32_t left, char32_t right) const {
    FT_Vector delta{};
    if (FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right),
                       FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    // The default mode gives grid-fitted distances, so the shift loses nothing: -64 becomes -1.
    return static_cast<int>(delta.x >> 6);
}

bool FontFace::render(char32_t point, GlyphBitmap& out) const {
    if (isDefaultIgnorable(point)) {
        out = GlyphBitmap{};
        return true;
    }
    FT_Matrix shear{1 << 16, kItalicShear, 0, 1 << 16};
    // The transform stays on the face until it is reset, so it is taken off before the error
    // check; otherwise a failed load would leave later glyphs slanted. A point 10 pixels above the
    // baseline moves right by about 2.
    if (shearItalic_) FT_Set_Transform(face_, &shear, nullptr);
    FT_Error loaded = FT_Load_Glyph(face_, FT_Get_Char_Index(face_, point), FT_LOAD_DEFAULT);
    if (shearItalic_) FT_Set_Transform(face_, nullptr, nullptr);
    if (loaded != 0) return false;
    FT_GlyphSlot slot = face_->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The copy and the smear below take one byte as one pixel.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    int extra = smearBold_ ? overhang_ : 0;
    out.left = slot->bitmap_left;
    // A glyph reaching above the ascent (accented capitals at some sizes) is drawn in the line
    // box, from the ascent down.
    out.top = std::min(slot->bitmap_top, ascent_);
    out.width = static_cast<int>(bitmap.width) + extra;
    out.rows = static_cast<int>(bitmap.rows);
    // Zero filling leaves the extra columns at the right empty for the smear to run into.
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.rows, 0);
    for (int row = 0; row < out.rows; ++row) {
        // The pitch, not the width, leads from row to row, as FreeType may pad its rows.
        const unsigned char* from = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::uint8_t* to = out.coverage.data() + static_cast<std::size_t>(row) * out.width;
        // The smear then runs from right to left, so each pixel adds its neighbour's value from
        // before the pass. With one extra column, 100 200 0 becomes 100 255 200, the middle sum of
        // 300 being capped.
        std::memcpy(to, from, bitmap.width);
        // Each pass adds every pixel's left neighbour into it.
        for (int pass = 0; pass < extra; ++pass)
            for (int column = out.width - 1; column > 0; --column)
                to[column] = static_cast<std::uint8_t>(std::min(to[column] + to[column - 1], 255));
    }
    return true;
}

}  // namespace engine::render
