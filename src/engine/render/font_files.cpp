/*
 * Chooses the regular, bold and fallback font files for the text, asking fontconfig first and
 * named files in given folders second. FontFinder owns one fontconfig configuration, and match
 * reports the closest font together with what it really is, since fontconfig answers with a near
 * match rather than refusing. FontFiles::found checks those reports, stricter for the bold and the
 * fallback than for the regular, and fills gaps through inFolders.
 */
#include "engine/render/font_files.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace engine::render {
namespace fs = std::filesystem;
namespace {

constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
constexpr const char* kFallbackFile = "DroidSansFallbackFull.ttf";

// What the texts hold (Spanish letters and marks, the list arrows), and the accents and Cyrillic
// of the other languages the game can be set to.
constexpr std::u32string_view kEuropeanLetters = U"AÁéñ¿¡º▲▼čłğưếжї";
// Simplified and traditional Chinese, hiragana and katakana.
constexpr std::u32string_view kEastAsianLetters = U"中文简體語かカ";

// Earlier folders win. The error code keeps an unreadable folder from throwing: it counts as not
// having the file.
fs::path findFile(const std::vector<fs::path>& folders, const char* name) {
    for (const auto& folder : folders) {
        std::error_code ec;
        auto candidate = folder / name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

// A family name as a fontconfig pattern reads it.
std::string escapedFamily(const std::string& family) {
    std::string out;
    for (char c : family) {
        // These characters separate the parts of a pattern: unescaped, what follows the hyphen in
        // "A-B" would be read as a size.
        if (c == '\\' || c == '-' || c == ':' || c == ',') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

FontFinder::FontFinder(const fs::path& configFile) {
    if (configFile.empty()) {
        config_ = FcInitLoadConfigAndFonts();
        return;
    }
    config_ = FcConfigCreate();
    if (!config_) return;
    // A configuration that fails to load leaves config_ null, and match then finds nothing instead
    // of failing.
    if (!FcConfigParseAndLoad(config_, reinterpret_cast<const FcChar8*>(configFile.c_str()),
                              FcTrue) ||
        !FcConfigBuildFonts(config_)) {
        FcConfigDestroy(config_);
        config_ = nullptr;
    }
}

FontFinder::~FontFinder() {
    if (config_) FcConfigDestroy(config_);
}

std::optional<FontMatch> FontFinder::match(const std::string& pattern,
                                           std::u32string_view needed) const {
    if (!config_) return std::nullopt;
    FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!asked) return std::nullopt;
    FcPatternAddBool(asked, FC_SCALABLE, FcTrue);
    FcCharSet* letters = FcCharSetCreate();
    for (char32_t point : needed)
        FcCharSetAddChar(letters, point);
    // The pattern holds its own reference to the set, so letters is still released at the end. An
    // empty set is not added, leaving the choice to the rest of the pattern.
    if (!needed.empty()) FcPatternAddCharSet(asked, FC_CHARSET, letters);
    // FcFontMatch expects both substitutions to have been made, the configuration's rules before
    // the defaults.
    FcConfigSubstitute(config_, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result = FcResultNoMatch;
    FcPattern* chosen = FcFontMatch(config_, asked, &result);
    FcPatternDestroy(asked);

    std::optional<FontMatch> found;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    // The file string belongs to chosen, so path and family are copied out before chosen is
    // destroyed.
    if (chosen && FcPatternGetString(chosen, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetBool(chosen, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable) {
        std::error_code ec;
        fs::path path(reinterpret_cast<const char*>(file));
        // Fontconfig can still list a file that has since been removed.
        if (fs::is_regular_file(path, ec)) {
            found = FontMatch{path};
            FcChar8* family = nullptr;
            if (FcPatternGetString(chosen, FC_FAMILY, 0, &family) == FcResultMatch)
                found->family = reinterpret_cast<const char*>(family);
            // A font that states no weight counts as regular, so it is not taken for a bold.
            int weight = FC_WEIGHT_REGULAR;
            FcPatternGetInteger(chosen, FC_WEIGHT, 0, &weight);
            found->bold = weight >= FC_WEIGHT_BOLD;
            FcCharSet* held = nullptr;
            // A font without a character set holds nothing for certain. The test below then stops
            // at false and does not read the null set.
            found->holdsAll = FcPatternGetCharSet(chosen, FC_CHARSET, 0, &held) == FcResultMatch;
            for (char32_t point : needed)
                found->holdsAll = found->holdsAll && FcCharSetHasChar(held, point);
        }
    }
    if (chosen) FcPatternDestroy(chosen);
    FcCharSetDestroy(letters);
    return found;
}

FontFiles FontFiles::inFolders(const std::vector<fs::path>& folders,
                               const std::vector<fs::path>& fallbackFolders) {
    FontFiles files;
    files.regular = findFile(folders, kRegularFile);
    files.bold = findFile(folders, kBoldFile);
    files.fallback = findFile(fallbackFolders, kFallbackFile);
    return files;
}

FontFiles FontFiles::found(const FontFinder& finder, const std::vector<fs::path>& folders,
                           const std::vector<fs::path>& fallbackFolders) {
    FontFiles files;
    // Some sans face is better than no text, even one that lacks a few letters.
    if (auto regular = finder.match("DejaVu Sans:regular", kEuropeanLetters)) {
        files.regular = regular->file;
        // A bold of another family would not match the regular: it is drawn emboldened then.
        if (auto bold = finder.match(escapedFamily(regular->family) + ":bold", kEuropeanLetters);
            bold && bold->bold && bold->family == regular->family)
            files.bold = bold->file;
    }
    // Unlike the regular, this face is wanted just for these letters, so one that lacks any of
    // them is passed over.
    if (auto fallback = finder.match("Droid Sans Fallback", kEastAsianLetters);
        fallback && fallback->holdsAll)
        files.fallback = fallback->file;

    FontFiles named = inFolders(folders, fallbackFolders);
    // The folder's bold comes only along with the folder's regular, which keeps the pair in one
    // family. When fontconfig gave a regular without a fitting bold, bold stays empty.
    if (files.regular.empty()) {
        files.regular = named.regular;
        files.bold = named.bold;
    }
    // The fallback is filled on its own, whichever source the other two came from.
    if (files.fallback.empty()) files.fallback = named.fallback;
    return files;
}

}  // namespace engine::render
