#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace ui {

// One named colour of the interface.
struct ColorHolder {
    std::string key;
    engine::Color color;
};

// A table of named colours; the first entry of a key wins and an unknown key reads white.
class ColorHolderAsset {
  public:
    std::vector<ColorHolder> colorList;

    engine::Color GetColor(std::string_view key) const;

    // Lines "key<TAB>#RRGGBB[AA]"; "#" starts a comment. A line that does not read is skipped
    // with a warning.
    static std::shared_ptr<ColorHolderAsset> parse(std::string_view text,
                                                   const std::string& source);
    // The interface colours of the game's content ("interface/colors"), read once.
    static std::shared_ptr<const ColorHolderAsset> interfaceColors();
    static void resetForTesting();
};

// The hexadecimal digit of a number from 0 to 15 (truncated; outside that range it is kept in
// range).
char GetHex(float num);
// The colour as eight hexadecimal digits, red, green, blue and alpha, without "#".
std::string colorToHex(const engine::Color& color);

}  // namespace ui
