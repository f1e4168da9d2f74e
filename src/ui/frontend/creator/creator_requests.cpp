/*
 * Registers the handlers that let other code refresh a looks editor and open or close the colour
 * picker by sending a request. Each handler works on a screen that is already loaded, looked up by
 * the id in the request. If that screen is absent the request is dropped without an error.
 */
#include "ui/frontend/creator/creator_requests.h"

#include "core/game_mode/game_mode_base.h"
#include "core/screens/creator_requests.h"
#include "core/screens/house_requests.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/loaded_screen.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/frontend/creator/ui_color_picker.h"

namespace ui {

void addCreatorRequests(ScreenRequestHandlers& handlers) {
    // Fills the loaded editor again; loads nothing.
    handlers.on<core::LooksEditorRefreshRequest>([](const core::LooksEditorRefreshRequest& r) {
        core::GameMode_Base* mode = core::GameMode_Base::Get();
        GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
        if (!manager) return;
        // An entry may exist while its pointer or its screen is still null, so both are checked
        // before the fill.
        auto loaded = manager->LoadedScreens().find(r.screen);
        if (loaded != manager->LoadedScreens().end() && loaded->second && loaded->second->screen)
            loaded->second->screen->FillData();
    });
    // Takes its colour and listeners before it opens, again when it is open.
    handlers.on<core::ColorPickerRequest>([](const core::ColorPickerRequest& r) {
        auto* picker = loadedScreen<UIColorPicker>(r.screen);
        if (!picker) return;
        picker->Show(r.start, r.accepted, r.changed);
        picker->Open();
    });
    handlers.on<core::ColorPickerCloseRequest>([](const core::ColorPickerCloseRequest& r) {
        // Closing needs nothing specific to the picker, so the base screen type is enough here.
        if (auto* picker = loadedScreen<UIScreenBase>(r.screen)) picker->CloseScreen();
    });
}

}  // namespace ui
