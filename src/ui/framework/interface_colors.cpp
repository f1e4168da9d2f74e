/*
 * Turns a text table into named colours and writes colours as hexadecimal text. The interface
 * table is loaded and parsed on first use, then shared from one static pointer until the test
 * reset empties it. Parsing keeps the order of the lines, and lookup scans them from the start,
 * which is why an earlier duplicate hides a later one.
 */
#include "ui/framework/interface_colors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace ui {

namespace {

constexpr const char* kInterfaceColors = "interface/colors";

// Returned by reference so that interfaceColors can fill the pointer and resetForTesting can empty
// it.
std::shared_ptr<const ColorHolderAsset>& loadedColors() {
    static std::shared_ptr<const ColorHolderAsset> colors;
    return colors;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // The carriage return is dropped at the end only, which lets files with Windows line endings
    // read the same.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

engine::Color ColorHolderAsset::GetColor(std::string_view key) const {
    for (const ColorHolder& holder : colorList)
        if (holder.key == key) return holder.color;
    return engine::Color::white();
}

std::shared_ptr<ColorHolderAsset> ColorHolderAsset::parse(std::string_view text,
                                                          const std::string& source) {
    auto table = std::make_shared<ColorHolderAsset>();
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // Only a "#" at the start of the line makes a comment, so the one in a colour value is
        // kept. The line has been counted by now, so warnings give the true line number.
        if (line.empty() || line.front() == '#') continue;
        size_t tab = line.find('\t');
        engine::Color color;
        // Without a tab the whole line is the key and the value is empty.
        std::string_view key = tab == std::string_view::npos ? line : trim(line.substr(0, tab));
        std::string_view value =
            tab == std::string_view::npos ? std::string_view{} : trim(line.substr(tab + 1));
        if (key.empty() || !engine::tryParseHtmlColor(value, color)) {
            engine::Log::warning(source + " line " + std::to_string(lineNumber) +
                                 ": not a colour, skipped");
            continue;
        }
        table->colorList.push_back({std::string(key), color});
    }
    return table;
}

std::shared_ptr<const ColorHolderAsset> ColorHolderAsset::interfaceColors() {
    auto& colors = loadedColors();
    if (!colors) {
        std::optional<std::string> text = engine::Resources::loadText(kInterfaceColors);
        // A missing file gives an empty table, which is kept too: every key then reads white and
        // the file isn't tried again.
        colors = text ? parse(*text, kInterfaceColors) : std::make_shared<ColorHolderAsset>();
    }
    return colors;
}

void ColorHolderAsset::resetForTesting() {
    loadedColors().reset();
}

char GetHex(float num) {
    int digit = std::clamp(static_cast<int>(num), 0, 15);
    return static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
}

std::string colorToHex(const engine::Color& color) {
    std::string hex;
    for (float component : {color.r, color.g, color.b, color.a}) {
        // Components beyond 0..1 are held to it so that each writes two digits.
        int value = static_cast<int>(std::clamp(component, 0.0f, 1.0f) * 255);
        hex += GetHex(static_cast<float>(value / 16));
        hex += GetHex(static_cast<float>(value % 16));
    }
    return hex;
}

}  // namespace ui
