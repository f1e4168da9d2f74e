/*
 * Tells the player which stat ran out and runs a follow-up once he accepts. SetData picks the
 * message and keeps the callback. FillData ties the button to OnButtonAccept, which closes the
 * screen before it runs that callback.
 */
#include "ui/story/ui_stats_empty.h"

#include "engine/ui/selectable.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

std::string UIStatsEmpty::messageKeyOf(core::PawnStats stat) {
    using S = core::PawnStats;
    switch (stat) {
        case S::Energy:
            return "_Energy_out";
        case S::Mood:
            return "_Mood_out";
        case S::Focus:
            return "_Focus_out";
        case S::FamilyRelation:
            return "_FamilyRelation_out";
        case S::Time:
            return "_Time_out";
        default:
            return "";
    }
}

void UIStatsEmpty::FillData() {
    if (engine::ui::Button* accept = acceptButton.get()) {
        // Removing first keeps a single listener however often FillData runs, so one click runs
        // the action once.
        accept->onClick.removeListener(this, &UIStatsEmpty::OnButtonAccept);
        accept->onClick.addListener(this, &UIStatsEmpty::OnButtonAccept);
    }
}

void UIStatsEmpty::SetData(core::PawnStats emptyState, OnButtonPressed callback) {
    if (TextZanth* message = messageText.get()) {
        message->SetKeyLabel(messageKeyOf(emptyState));
        message->gameObject().setActive(true);
    }
    _callback = std::move(callback);
}

void UIStatsEmpty::OnButtonAccept() {
    // The close may take the screen: keep the action first.
    OnButtonPressed after = _callback;
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::STATS_EMPTY);
    // An empty callback is allowed: the screen then only closes.
    if (after) after();
}

}  // namespace ui
