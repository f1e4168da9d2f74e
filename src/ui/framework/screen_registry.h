#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "assets/resource_handle.h"
#include "base/ui/gui_type_fwd.h"
#include "ui/framework/screen_type.h"

namespace ui {

// The screen types that may be loaded and the asset of each (none for the types registered
// without one), read from the screen-type table, and the stackable set. Read-only.
class ScreenRegistry {
  public:
    using Entry = layout::ScreenType;

    // Every registered type, in the table's order.
    static const std::vector<Entry>& all() { return layout::screenTypes(); }
    // The map the screen manager keeps: type to handle, or to none.
    static std::map<GUIType, assets::TemplateHandle*> build();
    // Whether the name is a screen type registered with an asset.
    static bool hasAsset(std::string_view typeName);
    static std::vector<GUIType> stackableTypes();
};

}  // namespace ui
