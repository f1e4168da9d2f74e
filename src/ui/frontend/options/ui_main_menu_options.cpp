/*
 * Switches between the option groups so that one shows at a time. Init wires the group buttons and
 * collects the group panels from the children of OptionsPanelListParent; the button handlers then
 * close all groups, open the first of the wanted kind and update the prompt. The prompt depends
 * only on which groups are active, so whatever changes that must call refreshPrompt afterwards.
 */
#include "core/options/game_options.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/options/ui_option_panels.h"
#include "ui/frontend/report/ui_report_log.h"

namespace ui {

namespace {

using Otype = UIOptionPanelBase::Otype;

// Clearing first leaves one listener on the button, so a second Init does not make a click act
// twice.
void bindOnly(engine::ui::Button* button, UIMainMenuOptions* owner,
              void (UIMainMenuOptions::*action)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener([self = engine::Ref<UIMainMenuOptions>(owner), action] {
        if (self) (self.get()->*action)();
    });
}

void openFirst(const std::vector<engine::Ref<UIOptionPanelBase>>& panels, Otype kind) {
    for (const auto& panel : panels)
        if (panel && panel->OptionMenu == kind) {
            panel->Open();
            return;
        }
}

}  // namespace

void UIMainMenuOptions::Init(UIMainMenu* parentMenu) {
    UIMainMenuPanel::Init(parentMenu);
    bindOnly(graphicsButton.get(), this, &UIMainMenuOptions::OpenGraphicsPanel);
    bindOnly(soundButton.get(), this, &UIMainMenuOptions::OpenSoundPanel);
    bindOnly(generalButton.get(), this, &UIMainMenuOptions::OpenGeneralPanel);
    bindOnly(reportsButton.get(), this, &UIMainMenuOptions::OpenReportsPanel);
    optionPanels.clear();
    if (!OptionsPanelListParent) return;
    // Children without an option panel, such as the prompt label, are skipped.
    for (engine::Transform* child : OptionsPanelListParent->transform().children())
        if (auto* panel = child->gameObject().getComponent<UIOptionPanelBase>()) {
            optionPanels.emplace_back(panel);
            panel->Init();
            // Each group shows once it is picked.
            panel->gameObject().setActive(false);
        }
    refreshPrompt();
}

void UIMainMenuOptions::Open(core::GameType gameType, MenuSprite handed) {
    UIMainMenuPanel::Open(gameType, std::move(handed));
    CloseAll();
    if (!optionPanels.empty() && optionPanels.front()) optionPanels.front()->Open();
    refreshPrompt();
}

// The groups keep their active flags here; the next Open resets them through CloseAll.
void UIMainMenuOptions::Close() {
    UIMainMenuPanel::Close();
    core::GameOptions::Save();
}

void UIMainMenuOptions::CloseAll() {
    for (const auto& panel : optionPanels)
        if (panel) panel->Close();
    refreshPrompt();
}

// CloseAll has just turned the prompt on, so the second refresh is needed to hide it again. With
// no panel of this kind the prompt stays.
void UIMainMenuOptions::OpenGraphicsPanel() {
    CloseAll();
    openFirst(optionPanels, Otype::Graphics);
    refreshPrompt();
}

void UIMainMenuOptions::OpenSoundPanel() {
    CloseAll();
    openFirst(optionPanels, Otype::Sound);
    refreshPrompt();
}

void UIMainMenuOptions::OpenGeneralPanel() {
    CloseAll();
    openFirst(optionPanels, Otype::General);
    refreshPrompt();
}

// No CloseAll here: the group that was open stays open.
void UIMainMenuOptions::OpenReportsPanel() {
    // Opened from here the form carries no reason of its own: sending leaves the player where he
    // is.
    if (UIReportLog* form = UIReportLog::GetOrCreate()) form->ShowScreen();
}

void UIMainMenuOptions::refreshPrompt() {
    if (!pickGroupPrompt) return;
    bool open = false;
    for (const auto& panel : optionPanels)
        open = open || (panel && panel->gameObject().activeSelf());
    pickGroupPrompt->setActive(!open);
}

}  // namespace ui
