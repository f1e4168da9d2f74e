#pragma once

// What a screen type is beyond its number: the catalog path of its asset, its frame and title,
// the layout tree its asset is built from and the screen component its builder adds. A type
// without an asset has no screen yet. Each screen's folder defines its entry; the screen layouts
// gather them in the order screen_registry.inc lists.

#include <string_view>
#include <vector>

#include "base/ui/gui_type.h"
#include "engine/core/object.h"
#include "ui/framework/screen_frame.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {
class ScreenRequestHandlers;
}  // namespace ui
namespace toolkit {
struct Node;
}  // namespace toolkit

namespace layout {

// Adds a screen's component to its root.
struct ScreenFactory {
    ui::UIScreenBase* (*add)(engine::GameObject& root) = nullptr;
};

template <class Screen>
ScreenFactory screenOf() {
    ScreenFactory factory;
    factory.add = [](engine::GameObject& root) -> ui::UIScreenBase* {
        return root.addComponent<Screen>();
    };
    return factory;
}

struct ScreenType {
    ui::GUIType type = ui::GUIType::NONE;
    const char* assetPath = nullptr;  // catalog path; none when the type has no asset
    // The localisation key of the frame's title; none for a frame without one.
    const char* titleKey = nullptr;
    ui::UIScreenBase::ESortingLayer layer = ui::UIScreenBase::ESortingLayer::GUI_Screens;
    Frame frame = Frame::Full;
    // The back request may close it.
    bool closable = true;
    // The screen manager keeps a copy per stack id.
    bool stackable = false;
    // The screen component; none for a plain screen that shows its layout.
    ScreenFactory factory;
    // The screen's own parts inside its frame; none for a frame-only layout.
    toolkit::Node (*layout)() = nullptr;
    // Runs on the built screen (animator states the tree cannot say); none for most.
    void (*finish)(engine::GameObject& root) = nullptr;
    // Adds the handlers of the typed requests its folder's screens take; one entry of each
    // folder carries them, the others none.
    void (*requests)(ui::ScreenRequestHandlers& handlers) = nullptr;
    // A popup's window, in canvas units: room for its own parts and the title over them.
    float popupWidth = 960, popupHeight = 600;

    // The asset's name: the last part of its path ("GUI_CEO_HUD").
    std::string_view assetName() const;
};

// Every screen type that may be loaded, those without an asset among them.
const std::vector<ScreenType>& screenTypes();

}  // namespace layout
