#pragma once

// The one place that names a screen type beyond its number: the catalog path of its asset, the
// layout its asset is built from and the screen component its builder adds. A type without an
// asset has no screen yet.

#include <string_view>
#include <vector>

#include "base/ui/gui_type.h"
#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/layouts/screen_layouts.h"

namespace layout {

struct ScreenType {
    ui::GUIType type = ui::GUIType::NONE;
    const char* assetPath = nullptr;  // catalog path; none when the type has no asset
    ui::UIScreenBase::ESortingLayer layer = ui::UIScreenBase::ESortingLayer::GUI_Screens;
    Frame frame = Frame::Full;
    // The back request may close it.
    bool closable = true;
    // Widgets of the screen's own beyond its frame; none for a frame-only layout.
    void (*content)(engine::GameObject& body) = nullptr;
    // Adds the screen component; none for a plain screen that shows its layout.
    ui::UIScreenBase* (*addScreen)(engine::GameObject& root) = nullptr;
    // The screen manager keeps a copy per stack id.
    bool stackable = false;

    // The asset's name: the last part of its path ("GUI_CEO_HUD").
    std::string_view assetName() const;
};

// Every screen type that may be loaded, those without an asset among them.
const std::vector<ScreenType>& screenTypes();

}  // namespace layout
