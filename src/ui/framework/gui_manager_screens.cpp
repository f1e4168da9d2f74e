/*
 * Carries out screen calls without keeping any state about the screens: each call looks up the
 * current screen manager again. Without a manager, queries answer false or null and commands do
 * nothing. Typed requests take another path, through a handler table shared by all instances, and
 * canShow reads only the layout table, so it can answer before a manager exists.
 */
#include "ui/framework/gui_manager_screens.h"

#include <string>

#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/screen_request_handlers.h"
#include "ui/framework/screen_type.h"

namespace ui {

namespace {

// The table is filled once, on the first request, and is constant from then on.
const ScreenRequestHandlers& handlers() {
    static const ScreenRequestHandlers all = [] {
        ScreenRequestHandlers added;
        addScreenRequests(added);
        return added;
    }();
    return all;
}

}  // namespace

bool GUIManagerScreens::isOpen(ui::GUIType screen) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    return manager && manager->IsScreenOpen(screen);
}

bool GUIManagerScreens::canShow(ui::GUIType screen) {
    for (const layout::ScreenType& type : layout::screenTypes())
        if (type.type == screen) return type.assetPath && (type.factory.add || type.layout);
    return false;
}

void GUIManagerScreens::open(ui::GUIType screen) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(screen);
}

void GUIManagerScreens::submit(const core::ScreenRequest& request) {
    if (!handlers().handle(request))
        engine::Log::error("No screen handles the request " + std::string(request.name));
}

void GUIManagerScreens::close(ui::GUIType screen) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(screen);
}

engine::GameObject* GUIManagerScreens::focus() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    return manager ? manager->GetFocus() : nullptr;
}

void GUIManagerScreens::setFocus(engine::GameObject* element) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(element);
}

}  // namespace ui
