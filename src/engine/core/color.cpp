/*
 * Checks the whole text before writing anything, then turns one or two hex digits per channel into
 * a float by dividing by 255.
 */
#include "engine/core/color.h"

namespace engine {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool tryParseHtmlColor(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#') return false;
    text.remove_prefix(1);
    size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    for (char c : text)
        if (hexDigit(c) < 0) return false;
    int channels[4] = {255, 255, 255, 255};
    bool shortForm = n == 3 || n == 4;
    size_t count = shortForm ? n : n / 2;
    for (size_t i = 0; i < count; ++i) {
        if (shortForm) {
            int d = hexDigit(text[i]);
            // A single digit is doubled, so "#f80" gives 255, 136 and 0; f * 16 alone would stop
            // at 240, short of full strength.
            channels[i] = d * 16 + d;
        } else {
            channels[i] = hexDigit(text[2 * i]) * 16 + hexDigit(text[2 * i + 1]);
        }
    }
    out = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f,
                channels[3] / 255.0f);
    return true;
}

}  // namespace engine
