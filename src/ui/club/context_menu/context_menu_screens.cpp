/*
 * Registers the context menu as a screen: the entry ties GUIType::CONTEXTUAL to its layer and
 * frame, and to the functions that create the screen, build its layout and add its request
 * handler.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/context_menu/context_menu_layout.h"
#include "ui/club/context_menu/context_menu_requests.h"
#include "ui/club/context_menu/ui_context_menu.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

ScreenType screens::contextMenu() {
    return {.type = GUIType::CONTEXTUAL,
            .assetPath = "ContextMenu/GUI_ContextualMenu",
            .titleKey = "_ui_title_context_menu",
            .layer = L::GUI_contextual_Menu,
            .frame = Frame::Hud,
            .factory = screenOf<ui::UIContextMenu>(),
            .layout = contextMenuLayout,
            .requests = ui::addContextMenuRequests};
}

}  // namespace layout
