#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _FcConfig FcConfig;

namespace engine::render {

// A scalable font file fontconfig chose.
struct FontMatch {
    std::filesystem::path file;
    std::string family;
    bool bold = false;
    // It holds every code point asked for.
    bool holdsAll = false;
};

// The fonts fontconfig knows: the system's, or those of one fonts.conf.
class FontFinder {
  public:
    // `configFile` empty: the system's configuration.
    explicit FontFinder(const std::filesystem::path& configFile = {});
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    // The scalable font that best matches `pattern` ("DejaVu Sans", "sans-serif:bold") and,
    // before its family, holds the code points of `needed`; none when fontconfig has no font.
    std::optional<FontMatch> match(const std::string& pattern, std::u32string_view needed) const;

  private:
    FcConfig* config_ = nullptr;
};

// The three files the text is drawn from; an empty path when there is none.
struct FontFiles {
    std::filesystem::path regular, bold, fallback;

    // DejaVu Sans and Droid Sans Fallback, found by name in the folders.
    static FontFiles inFolders(const std::vector<std::filesystem::path>& folders,
                               const std::vector<std::filesystem::path>& fallbackFolders);
    // Through fontconfig: a sans face with the letters of the game's European languages
    // (DejaVu Sans where installed), its bold, and a face with the Chinese and Japanese ones.
    // What it cannot find comes from the folders.
    static FontFiles found(const FontFinder& finder,
                           const std::vector<std::filesystem::path>& folders,
                           const std::vector<std::filesystem::path>& fallbackFolders);
};

}  // namespace engine::render
