/*
 * Measures text and draws its glyphs into atlas pages. Queries pass through start(), which opens
 * the font library once, then face(), which keeps one face per key, and faceFor(), which picks the
 * main or the fallback face for a code point. advance() and glyph() both take the pen step from
 * glyphAdvance(). On a cache miss glyph() calls rasterise(), which asks place() for room on the
 * last page. Const methods fill the mutable caches without a lock, so calls from several threads
 * need outside synchronisation.
 */
#include "engine/render/font_library.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/font_face.h"
#include "engine/render/font_files.h"
#include "engine/render/utf8.h"

namespace engine::render {

namespace {

// Both names serve only the warnings here; the faces are opened from the paths in FontFiles.
constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kFallbackFile = "DroidSansFallbackFull.ttf";
constexpr int kPadding = 1;

// The low three bits hold the flags and the rest the size: 16 pixels bold gives 130, 16 pixels
// italic from the fallback gives 133. The key stands for the style asked for, not the file, so
// bold keeps its own key even when it is made from the regular file.
int faceKey(int size, bool bold, bool italic, bool fallback = false) {
    return size * 8 + (fallback ? 4 : 0) + (bold ? 2 : 0) + (italic ? 1 : 0);
}

// The face key fills the upper 32 bits and the code point the lower 32, so two different pairs
// cannot share a key.
std::uint64_t glyphKey(int face, char32_t point) {
    return (static_cast<std::uint64_t>(face) << 32) | point;
}

// Where the usual folders hold both fonts (Debian and its kin) they are taken as they are:
// asking fontconfig costs a few milliseconds of every start.
FontFiles systemFonts() {
    FontFiles named = FontFiles::inFolders(FontLibrary::defaultFontFolders(),
                                           FontLibrary::defaultFallbackFolders());
    // A missing bold file alone does not lead to the fontconfig search, as face() can embolden the
    // regular one.
    if (!named.regular.empty() && !named.fallback.empty()) return named;
    return FontFiles::found(FontFinder(), FontLibrary::defaultFontFolders(),
                            FontLibrary::defaultFallbackFolders());
}

}  // namespace

std::vector<std::filesystem::path> FontLibrary::defaultFontFolders() {
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
            "/usr/local/share/fonts/truetype/dejavu", "/usr/local/share/fonts"};
}

std::vector<std::filesystem::path> FontLibrary::defaultFallbackFolders() {
    return {"/usr/share/fonts/truetype/droid", "/usr/share/fonts/droid", "/usr/share/fonts/TTF",
            "/usr/local/share/fonts/truetype/droid", "/usr/local/share/fonts"};
}

FontLibrary::FontLibrary() : FontLibrary(systemFonts()) {}

FontLibrary::FontLibrary(const std::vector<std::filesystem::path>& folders,
                         const std::vector<std::filesystem::path>& fallbackFolders,
                         LibrarySource library)
    : FontLibrary(FontFiles::inFolders(folders, fallbackFolders), library) {}

// Without a regular file fallback_ stays empty too, so hasFallback() is false even if a fallback
// file was found.
FontLibrary::FontLibrary(const FontFiles& files, LibrarySource library)
    : regular_(files.regular), bold_(files.bold), library_(library ? library : &freeTypeLibrary) {
    if (regular_.empty()) {
        Log::warning(std::string("Font ") + kRegularFile + " not found: text is not drawn");
        return;
    }
    fallback_ = files.fallback;
    if (fallback_.empty())
        Log::warning(std::string("Fallback font ") + kFallbackFile +
                     " not found: letters the main font lacks show as boxes");
}

// Defined here because the header only declares FontFace, and destroying the unique_ptrs in faces_
// needs the complete type.
FontLibrary::~FontLibrary() = default;

// Success is remembered in freeType_. Failure is remembered by clearing regular_, so later calls
// stop at the second check without another try or warning, and available() turns false.
bool FontLibrary::start() const {
    if (freeType_) return true;
    if (regular_.empty()) return false;
    FT_Library library = library_();
    if (!library) {
        Log::warning("The font library cannot start: it cannot be opened; text is not drawn");
        regular_.clear();
        // Layout goes on with the estimate, as when no font is found.
        if (&textMetrics() == this) {
            // The measuring methods forward to textMetrics() once handedBack_ is set, so this
            // object must no longer be the installed one by then, or they would call themselves.
            setTextMetrics(nullptr);
            handedBack_ = true;
        }
        return false;
    }
    freeType_ = library;
    return true;
}

// Rounds halves away from zero, then clamps: 15.5 gives 16, 0.2 gives 1 and 900 gives 400. NaN and
// infinity are caught first because lround has no defined result for them.
int FontLibrary::pixelSizeOf(const FontStyle& style) {
    if (!std::isfinite(style.pixelSize)) return 16;
    long size = std::lround(style.pixelSize);
    return static_cast<int>(std::clamp<long>(size, kMinPixelSize, kMaxPixelSize));
}

FontFace* FontLibrary::face(const FontStyle& style, bool fallback) const {
    if (!start() || (fallback && !hasFallback())) return nullptr;
    int size = pixelSizeOf(style);
    int key = faceKey(size, style.bold, style.italic, fallback);
    auto found = faces_.find(key);
    if (found != faces_.end()) return found->second.get();

    // The fallback face never uses the bold file, so a bold fallback is emboldened by
    // FontFace::open, like bold text without a bold file.
    bool boldFile = style.bold && !bold_.empty() && !fallback;
    const std::filesystem::path& file = fallback ? fallback_ : boldFile ? bold_ : regular_;
    std::string error;
    // A bold or italic the file lacks is drawn from the regular outlines.
    auto opened =
        FontFace::open(freeType_, file, size, style.bold && !boldFile, style.italic, error);
    if (!opened) Log::warning("Font " + file.string() + " cannot be opened: " + error);
    // A null is stored as well, so a file that fails to open is tried and warned about once per
    // key, not for each letter.
    return (faces_[key] = std::move(opened)).get();
}

// `key` always belongs to the main face unless the fallback is returned, and it is set even when
// the result is null. The result is null only when the main face is; the fallback is not tried
// then.
FontFace* FontLibrary::faceFor(const FontStyle& style, char32_t point, int& key) const {
    FontFace* font = face(style);
    key = faceKey(pixelSizeOf(style), style.bold, style.italic);
    if (!font || isInvisible(point) || font->provides(point)) return font;
    if (FontFace* fallback = face(style, true); fallback && fallback->provides(point)) {
        key = faceKey(pixelSizeOf(style), style.bold, style.italic, true);
        return fallback;
    }
    return font;  // the main font's box
}

bool FontLibrary::drawnFromFallback(const FontStyle& style, char32_t point) const {
    int key = 0;
    FontFace* font = faceFor(style, point, key);
    return font && font != face(style);
}

// `font` must be the face that `key` stands for, and not null for a visible code point, as the
// first request reads the advance from it.
int FontLibrary::glyphAdvance(const FontFace* font, int key, char32_t point) const {
    if (isInvisible(point)) return 0;
    auto [it, added] = advances_.try_emplace(glyphKey(key, point), 0);
    if (added) it->second = font->advance(point);
    return it->second;
}

int FontLibrary::kerning(const FontStyle& style, char32_t left, char32_t right) const {
    FontFace* font = face(style);
    if (!font || isInvisible(left) || isInvisible(right)) return 0;
    // No kerning across two faces.
    int leftKey = 0, rightKey = 0;
    // A pair such as a Latin letter beside a Chinese one from the fallback gets 0, since kerning
    // values belong to a single font.
    FontFace* leftFace = faceFor(style, left, leftKey);
    if (leftFace != faceFor(style, right, rightKey)) return 0;
    return leftFace->kerning(left, right);
}

float FontLibrary::advance(const FontStyle& style, std::string_view utf8) const {
    if (!start()) return handedBack_ ? textMetrics().advance(style, utf8) : 0;
    // Past this check faceFor() cannot return null, so the loop passes its result on unchecked.
    if (!face(style)) return 0;
    int width = 0;
    char32_t previous = 0;
    for (char32_t point : decodeUtf8(utf8)) {
        // Zero marks the start of the text. Control characters also become `previous`, so letters
        // on either side of one are not kerned together.
        if (previous) width += kerning(style, previous, point);
        int key = 0;
        FontFace* font = faceFor(style, point, key);
        width += glyphAdvance(font, key, point);
        previous = point;
    }
    return static_cast<float>(width);
}

float FontLibrary::lineHeight(const FontStyle& style) const {
    if (!start()) return handedBack_ ? textMetrics().lineHeight(style) : 0;
    FontFace* font = face(style);
    return font ? static_cast<float>(font->lineSkip()) : 0.0f;
}

float FontLibrary::ascent(const FontStyle& style) const {
    if (!start()) return handedBack_ ? textMetrics().ascent(style) : 0;
    FontFace* font = face(style);
    return font ? static_cast<float>(font->ascent()) : 0.0f;
}

// The reference stays valid while other glyphs are added, because unordered_map does not move its
// elements, but trimAtlas() ends its life.
const Glyph& FontLibrary::glyph(const FontStyle& style, char32_t point) {
    static const Glyph none;
    int key = 0;
    FontFace* font = faceFor(style, point, key);
    if (!font) return none;
    auto found = glyphs_.find(glyphKey(key, point));
    if (found != glyphs_.end()) return found->second;
    Glyph made = isInvisible(point) ? Glyph{} : rasterise(*font, point);
    // Set after rasterising so that a space, or a glyph that found no room, still moves the pen;
    // it is cached with page -1.
    made.advance = glyphAdvance(font, key, point);
    return glyphs_.emplace(glyphKey(key, point), made).first->second;
}

Glyph FontLibrary::rasterise(const FontFace& font, char32_t point) {
    Glyph out;
    GlyphBitmap bitmap;
    if (!font.render(point, bitmap)) return out;
    // Only the inked box goes into the atlas.
    auto coverageAt = [&bitmap](int x, int y) {
        return bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x];
    };
    // The box starts inside out, so the first inked pixel sets all four sides, and inkRight stays
    // -1 when there is no ink.
    int inkLeft = bitmap.width, inkRight = -1, inkTop = bitmap.rows, inkBottom = -1;
    for (int y = 0; y < bitmap.rows; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (coverageAt(x, y)) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    if (inkRight < 0) return out;
    int width = inkRight - inkLeft + 1, height = inkBottom - inkTop + 1;
    int page, x, y;
    if (!place(width, height, page, x, y)) return out;
    Texture& atlas = *pages_[page];
    // Pixels take four bytes and only the fourth, alpha, is written; the colour stays the white
    // the page was filled with.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            atlas.data()[(static_cast<std::size_t>(y + row) * atlas.pitch()) + (x + column) * 4 +
                         3] = coverageAt(inkLeft + column, inkTop + row);
    atlas.markRowsChanged(y, y + height);
    out.page = page;
    out.x = x;
    out.y = y;
    out.width = width;
    out.height = height;
    out.left = bitmap.left + inkLeft;
    // `top` counts upwards while rows count downwards, so trimmed rows are subtracted: a top of 12
    // with 3 empty rows becomes 9.
    out.top = bitmap.top - inkTop;
    return out;
}

// Glyphs hold page indices, so both must go together. Faces and advances stay, and whoever shares
// a page's pointer keeps that page alive.
void FontLibrary::trimAtlas(std::size_t maxPages) {
    if (pages_.size() <= maxPages) return;
    glyphs_.clear();
    pages_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

// Fills shelves from left to right and top to bottom, each as high as its tallest glyph. On a
// fresh page a 10 by 12 glyph lands at (1, 1), leaving shelfX_ at 11 and shelfHeight_ at 13, so
// the next one starts at x 12. Earlier pages are not tried again. An oversized glyph is refused
// before anything changes.
bool FontLibrary::place(int width, int height, int& page, int& x, int& y) {
    if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
    auto newPage = [this] {
        // White everywhere: a glyph is its coverage in alpha over white. Known as one colour,
        // the page's rows without glyphs are cleared on the GPU rather than uploaded.
        auto atlas = std::make_shared<Texture>();
        atlas->assignFilled(kPageSize, kPageSize, Rgba8{255, 255, 255, 0});
        pages_.push_back(std::move(atlas));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    };
    if (pages_.empty()) newPage();
    if (shelfX_ + width + kPadding > kPageSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Checked after the shelf wrap, which may have moved shelfY_ down; a new page resets the
    // shelf, so the position is worked out only afterwards.
    if (shelfY_ + height + kPadding > kPageSize) newPage();
    page = static_cast<int>(pages_.size()) - 1;
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

}  // namespace engine::render
