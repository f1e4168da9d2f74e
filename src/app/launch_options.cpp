/*
 * Turns the program's arguments into a ParseResult, walking them once from left to right. Options
 * that take a value read the next argument through a small helper and check it before storing it.
 * The first mistake ends the walk with an error but leaves the options read so far in the result,
 * so a caller has to look at the error first. When an option is repeated, the last one wins.
 */
#include "app/launch_options.h"

#include <charconv>

#include "preview/screen_preview.h"

namespace vantaro {
namespace {

// The whole text has to be the number: for "12x" from_chars stops at the x, so the end check
// fails. Blanks, a leading plus, values too big for T and, for unsigned types, a minus sign fail
// too. `out` may have been written even when the result is false, as with "12x".
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// "WIDTHxHEIGHT" within the sizes a screen may have.
bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first lower-case x, so "640x480x2" leaves "480x2" for the height and fails.
    // The limits are inclusive and are tested only once both numbers have parsed.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) &&
           width >= 320 && width <= 7680 && height >= 240 && height <= 4320;
}

}  // namespace

const char* launchUsage() {
    return "Usage: vantaro [options]\n"
           "  --headless          run without a window (draws off-screen)\n"
           "  --frames N          quit after N frames\n"
           "  --seed N            fix the random seed\n"
           "  --screenshot FILE   save the last frame as PNG\n"
           "  --data-root DIR     keep saves, preferences and caches under DIR\n"
           "  --open-screen NAME  open that screen type alone over the main scene\n"
           "  --list-screens      list the screen types --open-screen opens\n"
           "  --size WxH          start at that size in pixels (320x240 to 7680x4320)\n"
           "  --windowed          start in a window, whatever the options say\n"
           "  --fullscreen        start full screen, whatever the options say\n"
           "  --version           show the game's version\n"
           "  --help              show this text\n";
}

ParseResult parseLaunchOptions(const std::vector<std::string>& args) {
    ParseResult r;
    auto& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` on to the value, so the loop's own step then skips it. `a` still refers to the
        // option itself.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "missing value for " + a;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // The walk goes on after this, so a wrong argument later on still gives an error
            // instead of the help.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--windowed") {
            o.fullScreen = false;
        } else if (a == "--fullscreen") {
            o.fullScreen = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            int n = 0;
            // Zero passes; a number above the range of int fails in parseNumber and gets the same
            // message.
            if (!parseNumber(v, n) || n < 0) {
                r.error = "--frames needs a whole number of frames, not '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            uint32_t n = 0;
            if (!parseNumber(v, n)) {
                r.error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                return r;
            }
            o.seed = n;
        } else if (a == "--screenshot") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--screenshot needs a file name";
                return r;
            }
            o.screenshot = v;
        } else if (a == "--data-root") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--data-root needs a folder";
                return r;
            }
            o.dataRoot = v;
        } else if (a == "--open-screen") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--open-screen needs a screen type";
                return r;
            }
            if (!isOpenableScreen(v)) {
                r.error = "--open-screen needs a screen type that has a layout, not '" + v +
                          "'; they are:";
                for (const std::string& name : openableScreens())
                    r.error += "\n  " + name;
                return r;
            }
            o.openScreen = v;
        } else if (a == "--size") {
            if (!value(v)) return r;
            // Parsed into locals because parseSize can write them before it refuses; the options'
            // width and height are thus set together or not at all.
            int width = 0, height = 0;
            if (!parseSize(v, width, height)) {
                r.error = "--size needs WIDTHxHEIGHT from 320x240 to 7680x4320, not '" + v + "'";
                return r;
            }
            o.width = width;
            o.height = height;
        } else if (a == "--list-screens") {
            o.listScreens = true;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    return r;
}

}  // namespace vantaro
