#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "assets/resource_handle.h"
#include "base/ui/gui_type.h"

// The screen types that may be loaded and the asset of each (none for the types registered
// without one), and the stackable set. Built once; read-only.
class ScreenRegistry {
  public:
    struct Entry {
        GUIType type;
        const char* assetPath;  // catalog path; none when the type has no asset
    };

    // Every registered type, in registry order.
    static const std::vector<Entry>& all();
    // The map the screen manager keeps: type to handle, or to none.
    static std::map<GUIType, assets::TemplateHandle*> build();
    // Whether the name is a screen type registered with an asset.
    static bool hasAsset(std::string_view typeName);
    static std::vector<GUIType> stackableTypes() { return {GUIType::CEO_PLAYER_INFO}; }
};
