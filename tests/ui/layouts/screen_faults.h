#pragma once

// Rules a screen's laid-out parts must keep where a player sees them: every part inside its
// panel and the window, every value filled, every picture there, every focus plainly drawn,
// every part that takes a press reached by the keys, every wrapped word whole on its line, every
// text drawn whole unless its layout lets it shorten.

#include <string>
#include <vector>

#include "engine/ui/canvas_pass.h"

namespace engine::render {
class TextMetrics;
}

namespace screen_faults {

// The views a screen is looked at in: both sizes, both languages.
struct View {
    int width;
    int height;
    const char* language;
};

inline constexpr View kViews[] = {
    {1920, 1080, "en"}, {1280, 720, "en"}, {1920, 1080, "es"}, {1280, 720, "es"}};

// The game's fonts, to measure texts as they are drawn rather than by the layout's estimate;
// none when they are not installed.
const engine::render::TextMetrics* gameFonts();

// What the rules find in the last layout, one line per fault; empty when nothing.
std::vector<std::string> partsOutOfPlace(const std::vector<engine::ui::PlacedGraphic>& placed,
                                         const engine::ui::Rect& window);
std::vector<std::string> valuesNotFilled(const std::vector<engine::ui::PlacedGraphic>& placed,
                                         const engine::ui::Rect& window);
std::vector<std::string> picturesMissing(const std::vector<engine::ui::PlacedGraphic>& placed,
                                         const engine::ui::Rect& window);
std::vector<std::string> pressesNoKeyReaches(const std::vector<engine::ui::PlacedGraphic>& placed,
                                             const engine::ui::Rect& window);
std::vector<std::string> wordsBrokenByWrapping(const std::vector<engine::ui::PlacedGraphic>& placed,
                                               const engine::ui::Rect& window);
std::vector<std::string> textsShortened(const std::vector<engine::ui::PlacedGraphic>& placed,
                                        const engine::ui::Rect& window);
std::vector<std::string> picturesSquashed(const std::vector<engine::ui::PlacedGraphic>& placed,
                                          const engine::ui::Rect& window);

enum class Rule {
    OutOfPlace,       // outside its panel or the window
    ValueNotFilled,   // a value label empty or at its template text
    PictureMissing,   // an image part with no picture
    FocusTooFaint,    // a focused look less than 3:1 from the plain look
    NoKeyReach,       // a part that takes presses but is not a control the keys reach
    PanelsOverlap,    // two panels side by side in one part that overlap, neither declared over
    WordBroken,       // a wrapped label that goes on to its next line inside a word
    TextShortened,    // a label cut to "…" or clipped by its box, not marked as one that may
    PictureSquashed,  // a picture drawn in other proportions than its own
};

struct Fault {
    Rule rule;
    std::string text;
};

// All of them, for a target of that size laid out afresh.
std::vector<Fault> faultsOfParts(int width, int height);

// The object's whole path from its root.
std::string pathOf(const engine::GameObject& object);

}  // namespace screen_faults
