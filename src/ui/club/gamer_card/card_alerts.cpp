/*
 * Builds the localized alert texts for the contract actions: why one is refused, or what a
 * dismissal costs.
 */
#include "ui/club/gamer_card/card_alerts.h"

#include "core/localization/locale_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::LocaleManager;

void showCardRefusal(const club::GamerCardRefusal& refusal) {
    // Without a manager the refusal is dropped silently. The title is passed on as it is; the
    // message is resolved here because its labels must be filled in.
    if (GameMode_GUIManager* manager = UI::Get())
        manager->ShowCEOAlert(refusal.title,
                              LocaleManager::getLiteral(refusal.message, refusal.labels), false,
                              nullptr, nullptr);
}

std::string dismissalQuestion(const DB::CGamer_Data_Ceo& gamer) {
    using club::GamerCardRules;
    return LocaleManager::getLiteral(
        "ceo_alert_fire_player_desc",
        {{"player_name", GamerCardRules::plainName(gamer)},
         {"money", LocaleManager::formatMoney(GamerCardRules::firePrice(gamer), 0)}});
}

}  // namespace ui
