/*
 * Loads SDL_ttf at run time and hands out one shared table of its functions, or null when SDL2 or
 * SDL_ttf cannot be had.
 */
#include "engine/render/ttf_library.h"

#include "engine/core/shared_library.h"
#include "engine/platform/sdl_library.h"

namespace engine::render {

namespace {
constexpr const char* kTtfFile = "libSDL2_ttf-2.0.so.0";
}  // namespace

bool TtfLibrary::open(const char* fileName, TtfLibrary& out) {
    // The && chain stops at the first symbol that is missing, so success means that every pointer
    // in the table is set.
    return openLibrary(fileName, out, [](void* library, TtfLibrary& found) {
        return bindSymbol(library, "TTF_Init", found.init) &&
               bindSymbol(library, "TTF_Quit", found.quit) &&
               bindSymbol(library, "TTF_OpenFont", found.openFont) &&
               bindSymbol(library, "TTF_CloseFont", found.closeFont) &&
               bindSymbol(library, "TTF_SetFontStyle", found.setFontStyle) &&
               bindSymbol(library, "TTF_SetFontKerning", found.setFontKerning) &&
               bindSymbol(library, "TTF_GlyphIsProvided32", found.glyphIsProvided) &&
               bindSymbol(library, "TTF_GlyphMetrics32", found.glyphMetrics) &&
               bindSymbol(library, "TTF_GetFontKerningSizeGlyphs32", found.kerningSize) &&
               bindSymbol(library, "TTF_FontLineSkip", found.lineSkip) &&
               bindSymbol(library, "TTF_FontAscent", found.ascent) &&
               bindSymbol(library, "TTF_RenderGlyph32_Blended", found.renderGlyph);
    });
}

const TtfLibrary* TtfLibrary::get() {
    // Static because the shared pointer refers to it for the rest of the run. The pointer is
    // worked out on the first call alone, so a failure is kept too and not tried again.
    static TtfLibrary library;
    // Built on SDL2: without it the error line names SDL2's package.
    static const TtfLibrary* shared =
        SdlLibrary::get() ? openOrLog(kTtfFile, library, LogLevel::Warning, "No text: ") : nullptr;
    return shared;
}

}  // namespace engine::render
