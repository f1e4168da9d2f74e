#pragma once

#include <SDL_ttf.h>

namespace engine::render {

// SDL_ttf's functions, opened with the first font face: a start that measures and draws no
// text does not load it and the shaping and font libraries it depends on.
struct TtfLibrary {
    decltype(&::TTF_Init) init = nullptr;
    decltype(&::TTF_Quit) quit = nullptr;
    decltype(&::TTF_OpenFont) openFont = nullptr;
    decltype(&::TTF_CloseFont) closeFont = nullptr;
    decltype(&::TTF_SetFontStyle) setFontStyle = nullptr;
    decltype(&::TTF_SetFontKerning) setFontKerning = nullptr;
    decltype(&::TTF_GlyphIsProvided32) glyphIsProvided = nullptr;
    decltype(&::TTF_GlyphMetrics32) glyphMetrics = nullptr;
    decltype(&::TTF_GetFontKerningSizeGlyphs32) kerningSize = nullptr;
    decltype(&::TTF_FontLineSkip) lineSkip = nullptr;
    decltype(&::TTF_FontAscent) ascent = nullptr;
    decltype(&::TTF_RenderGlyph32_Blended) renderGlyph = nullptr;

    // The system's SDL_ttf, opened once; null when it or one of its functions is missing (said
    // once in the log).
    static const TtfLibrary* get();
    // Opens the library of that file name; false when it or one of the functions is missing.
    static bool open(const char* fileName, TtfLibrary& out);
};

}  // namespace engine::render
