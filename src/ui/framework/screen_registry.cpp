/*
 * Answers lookups over the screen-type table by walking it afresh on each call, so nothing is
 * cached here.
 */
#include "ui/framework/screen_registry.h"

#include "assets/resource_catalog.h"

namespace ui {

std::map<GUIType, assets::TemplateHandle*> ScreenRegistry::build() {
    std::map<GUIType, assets::TemplateHandle*> registry;
    for (const Entry& entry : all()) {
        assets::TemplateHandle* handle = nullptr;
        if (entry.assetPath)
            handle = dynamic_cast<assets::TemplateHandle*>(assets::findByPath(entry.assetPath));
        // A type without a path, or whose asset is not a TemplateHandle, keeps its key with a null
        // handle.
        registry[entry.type] = handle;
    }
    return registry;
}

std::vector<GUIType> ScreenRegistry::stackableTypes() {
    std::vector<GUIType> types;
    for (const Entry& entry : all())
        if (entry.stackable) types.push_back(entry.type);
    return types;
}

bool ScreenRegistry::hasAsset(std::string_view typeName) {
    auto type = parseEnum<GUIType>(typeName);
    // An unknown name counts as having no asset.
    if (!type) return false;
    for (const Entry& entry : all())
        if (entry.type == *type) return entry.assetPath != nullptr;
    return false;
}

}  // namespace ui
