#include "ui/framework/gui_manager_screens.h"

#include <string>

#include "base/util/enum_util.h"
#include "base/view/context_menu_builder.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

namespace {

// The set-ups of the screens that are not built yet, for the values they take.
void setUpNotBuilt(GUIType screen, const core::ScreenValues& values) {
    if (values.gamerId || values.member)
        base::notBuilt("UIScreen.Init " + std::string(enumNameView(screen)));
    if (values.teamId) base::notBuilt("UICEORivalTeam.Init");
    if (values.tutorial) base::notBuilt("UICEOTutorial.Init");
    if (values.tab && screen == GUIType::CEO_COMPETITION_HUD)
        base::notBuilt(std::string("UICEOCompetition.SetTab ") +
                       (*values.tab == 0 ? "OVERVIEW" : "RESULTS"));
}

// The screens that are not built yet at all, and the fills of screens that the flow opened:
// they log and open nothing.
bool openNotBuilt(GUIType screen, const core::ScreenValues& values) {
    if (values.structureId) {
        base::notBuilt("UICEOStructureBreak.Init");
        return true;
    }
    if (values.member && screen == GUIType::CEO_CONTEXTUAL_INFO) {
        base::notBuilt("GameMode_GUIManager.ShowCEOContextualInfo");
        return true;
    }
    if (values.member && screen == GUIType::CEO_CONTEXTUAL_STAFF_INFO) {
        base::notBuilt("GameMode_GUIManager.ShowCEOContextualStaffInfo");
        return true;
    }
    return false;
}

}  // namespace

bool GUIManagerScreens::isOpen(GUIType screen) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    return manager && manager->IsScreenOpen(screen);
}

void GUIManagerScreens::open(GUIType screen, const core::ScreenValues& values) {
    if (openNotBuilt(screen, values)) return;
    GameMode_GUIManager* manager = UI::Get();
    if (values.alert) {
        // No cancel answer: an alert with a cancel button is left through its accept button.
        const core::ScreenAlert& alert = *values.alert;
        if (!manager) return;
        if (alert.labels.empty())
            manager->ShowCEOAlert(alert.title, alert.description, alert.hasCancel, alert.answer,
                                  std::string(), std::string(), std::string());
        else
            manager->ShowCEOAlert(core::LocaleManager::getLiteral(alert.title),
                                  core::LocaleManager::getLiteral(alert.description, alert.labels),
                                  alert.hasCancel, alert.answer, nullptr);
        return;
    }
    if (values.menu) {
        const core::ScreenMenu& menu = *values.menu;
        if (manager && menu.builder)
            manager->ShowContextualMenu(*menu.builder, menu.prop, values.pointer, menu.npcId);
        return;
    }
    if (values.staffType) {
        if (manager) manager->ShowCEOHireStaffGUI(*values.staffType);
        return;
    }
    if (values.stackable && values.gamerId) {
        if (manager) manager->ShowPlayerInfoStackable(*values.gamerId);
        return;
    }
    if (manager) manager->ShowGUI(screen);
    setUpNotBuilt(screen, values);
}

void GUIManagerScreens::close(GUIType screen) {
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
