/*
 * Expands the screen registry into one table, built on the first call and shared by later callers,
 * and derives asset names from paths.
 */
#include "ui/layouts/screen_types.h"

#include "ui/layouts/screen_entries.h"

namespace layout {

// "Story/GUI_Time_Left" gives "GUI_Time_Left"; a path without a slash is returned whole.
std::string_view ScreenType::assetName() const {
    std::string_view path = assetPath ? assetPath : "";
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

const std::vector<ScreenType>& screenTypes() {
    static const std::vector<ScreenType> table{
#define VANTARO_SCREEN(name) screens::name(),
#define VANTARO_NO_SCREEN(type) ScreenType{ui::GUIType::type},
#include "ui/layouts/screen_registry.inc"
#undef VANTARO_SCREEN
#undef VANTARO_NO_SCREEN
    };
    return table;
}

}  // namespace layout
