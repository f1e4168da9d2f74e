#include "engine/render/font_library.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/sdl_library.h"
#include "engine/render/font_files.h"
#include "engine/render/ttf_library.h"
#include "engine/render/utf8.h"

namespace engine::render {

namespace {

constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kFallbackFile = "DroidSansFallbackFull.ttf";
constexpr int kPadding = 1;

int faceKey(int size, bool bold, bool italic, bool fallback = false) {
    return size * 8 + (fallback ? 4 : 0) + (bold ? 2 : 0) + (italic ? 1 : 0);
}

std::uint64_t glyphKey(int face, char32_t point) {
    return (static_cast<std::uint64_t>(face) << 32) | point;
}

// Where the usual folders hold both fonts (Debian and its kin) they are taken as they are:
// asking fontconfig costs a few milliseconds of every start.
FontFiles systemFonts() {
    FontFiles named = FontFiles::inFolders(FontLibrary::defaultFontFolders(),
                                           FontLibrary::defaultFallbackFolders());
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

FontLibrary::FontLibrary(const FontFiles& files, LibrarySource library)
    : regular_(files.regular), bold_(files.bold), library_(library ? library : &TtfLibrary::get) {
    if (regular_.empty()) {
        Log::warning(std::string("Font ") + kRegularFile + " not found: text is not drawn");
        return;
    }
    fallback_ = files.fallback;
    if (fallback_.empty())
        Log::warning(std::string("Fallback font ") + kFallbackFile +
                     " not found: letters the main font lacks show as boxes");
}

FontLibrary::~FontLibrary() {
    if (!ttf_) return;
    for (auto& [key, font] : faces_)
        if (font) ttf_->closeFont(font);
    ttf_->quit();
}

bool FontLibrary::start() const {
    if (ttf_) return true;
    if (regular_.empty()) return false;
    const TtfLibrary* ttf = library_();
    // SDL_ttf loads SDL2 itself; its surfaces and errors are SDL2's.
    const SdlLibrary* sdl = ttf ? SdlLibrary::get() : nullptr;
    if (!sdl || ttf->init() != 0) {
        Log::warning(std::string("The font library cannot start: ") +
                     (sdl ? sdl->getError() : "it cannot be opened") + "; text is not drawn");
        regular_.clear();
        // Layout goes on with the estimate, as when no font is found.
        if (&textMetrics() == this) {
            setTextMetrics(nullptr);
            handedBack_ = true;
        }
        return false;
    }
    ttf_ = ttf;
    return true;
}

int FontLibrary::pixelSizeOf(const FontStyle& style) {
    if (!std::isfinite(style.pixelSize)) return 16;
    long size = std::lround(style.pixelSize);
    return static_cast<int>(std::clamp<long>(size, kMinPixelSize, kMaxPixelSize));
}

TTF_Font* FontLibrary::face(const FontStyle& style, bool fallback) const {
    if (!start() || (fallback && !hasFallback())) return nullptr;
    int size = pixelSizeOf(style);
    int key = faceKey(size, style.bold, style.italic, fallback);
    auto found = faces_.find(key);
    if (found != faces_.end()) return found->second;

    bool boldFile = style.bold && !bold_.empty() && !fallback;
    const std::filesystem::path& file = fallback ? fallback_ : boldFile ? bold_ : regular_;
    TTF_Font* font = ttf_->openFont(file.c_str(), size);
    if (!font) {
        Log::warning("Font " + file.string() + " cannot be opened: " + sdl().getError());
    } else {
        int synthetic =
            (style.bold && !boldFile ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
        ttf_->setFontStyle(font, synthetic);
        ttf_->setFontKerning(font, 1);
    }
    faces_[key] = font;
    return font;
}

TTF_Font* FontLibrary::faceFor(const FontStyle& style, char32_t point, int& key) const {
    TTF_Font* font = face(style);
    key = faceKey(pixelSizeOf(style), style.bold, style.italic);
    if (!font || isInvisible(point) || ttf_->glyphIsProvided(font, point)) return font;
    if (TTF_Font* fallback = face(style, true);
        fallback && ttf_->glyphIsProvided(fallback, point)) {
        key = faceKey(pixelSizeOf(style), style.bold, style.italic, true);
        return fallback;
    }
    return font;  // the main font's box
}

bool FontLibrary::drawnFromFallback(const FontStyle& style, char32_t point) const {
    int key = 0;
    TTF_Font* font = faceFor(style, point, key);
    return font && font != face(style);
}

int FontLibrary::glyphAdvance(TTF_Font* font, int key, char32_t point) const {
    if (isInvisible(point)) return 0;
    auto [it, added] = advances_.try_emplace(glyphKey(key, point), 0);
    if (added) {
        int minX, maxX, minY, maxY, step = 0;
        if (ttf_->glyphMetrics(font, point, &minX, &maxX, &minY, &maxY, &step) == 0)
            it->second = step;
    }
    return it->second;
}

int FontLibrary::kerning(const FontStyle& style, char32_t left, char32_t right) const {
    TTF_Font* font = face(style);
    if (!font || isInvisible(left) || isInvisible(right)) return 0;
    // No kerning across two faces.
    int leftKey = 0, rightKey = 0;
    TTF_Font* leftFace = faceFor(style, left, leftKey);
    if (leftFace != faceFor(style, right, rightKey)) return 0;
    return ttf_->kerningSize(leftFace, left, right);
}

float FontLibrary::advance(const FontStyle& style, std::string_view utf8) const {
    if (!start()) return handedBack_ ? textMetrics().advance(style, utf8) : 0;
    if (!face(style)) return 0;
    int width = 0;
    char32_t previous = 0;
    for (char32_t point : decodeUtf8(utf8)) {
        if (previous) width += kerning(style, previous, point);
        int key = 0;
        TTF_Font* font = faceFor(style, point, key);
        width += glyphAdvance(font, key, point);
        previous = point;
    }
    return static_cast<float>(width);
}

float FontLibrary::lineHeight(const FontStyle& style) const {
    if (!start()) return handedBack_ ? textMetrics().lineHeight(style) : 0;
    TTF_Font* font = face(style);
    return font ? static_cast<float>(ttf_->lineSkip(font)) : 0.0f;
}

float FontLibrary::ascent(const FontStyle& style) const {
    if (!start()) return handedBack_ ? textMetrics().ascent(style) : 0;
    TTF_Font* font = face(style);
    return font ? static_cast<float>(ttf_->ascent(font)) : 0.0f;
}

const Glyph& FontLibrary::glyph(const FontStyle& style, char32_t point) {
    static const Glyph none;
    int key = 0;
    TTF_Font* font = faceFor(style, point, key);
    if (!font) return none;
    auto found = glyphs_.find(glyphKey(key, point));
    if (found != glyphs_.end()) return found->second;
    Glyph made = isInvisible(point) ? Glyph{} : rasterise(font, point);
    made.advance = glyphAdvance(font, key, point);
    return glyphs_.emplace(glyphKey(key, point), made).first->second;
}

Glyph FontLibrary::rasterise(TTF_Font* font, char32_t point) {
    Glyph out;
    int minX = 0, maxX, minY, maxY, step;
    if (ttf_->glyphMetrics(font, point, &minX, &maxX, &minY, &maxY, &step) != 0) return out;
    SDL_Surface* rendered = ttf_->renderGlyph(font, point, SDL_Color{255, 255, 255, 255});
    if (!rendered) return out;
    SDL_Surface* surface = sdl().convertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    sdl().freeSurface(rendered);
    if (!surface) return out;

    // The surface is one line high (its top row is the ascent above the baseline), with the pen
    // at max(0, -minX); only the inked box goes into the atlas.
    auto alphaAt = [surface](int x, int y) {
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    };
    int inkLeft = surface->w, inkRight = -1, inkTop = surface->h, inkBottom = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    if (inkRight >= 0) {
        int width = inkRight - inkLeft + 1, height = inkBottom - inkTop + 1;
        int page, x, y;
        if (place(width, height, page, x, y)) {
            Texture& atlas = *pages_[page];
            for (int row = 0; row < height; ++row)
                for (int column = 0; column < width; ++column)
                    atlas.data()[(static_cast<std::size_t>(y + row) * atlas.pitch()) +
                                 (x + column) * 4 + 3] = alphaAt(inkLeft + column, inkTop + row);
            atlas.markRowsChanged(y, y + height);
            out.page = page;
            out.x = x;
            out.y = y;
            out.width = width;
            out.height = height;
            out.left = std::min(minX, 0) + inkLeft;
            out.top = ttf_->ascent(font) - inkTop;
        }
    }
    sdl().freeSurface(surface);
    return out;
}

void FontLibrary::trimAtlas(std::size_t maxPages) {
    if (pages_.size() <= maxPages) return;
    glyphs_.clear();
    pages_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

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
    if (shelfY_ + height + kPadding > kPageSize) newPage();
    page = static_cast<int>(pages_.size()) - 1;
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

}  // namespace engine::render
