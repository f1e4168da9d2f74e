/*
 * Turns the kind of visit into a localized banner title; a kind without a key, or a banner with no
 * title text bound, changes nothing.
 */
#include "ui/club/hud/hud_people_waiting.h"

#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"

namespace ui {

void UICEOHUD_PeopleWaiting::Init(core::CEOPeopleWaitingType type) {
    const char* key = nullptr;
    if (type == core::CEOPeopleWaitingType::SPECIAL_CHARACTERS)
        key = "_ui_ceo_hud_waiting_special_character";
    else if (type == core::CEOPeopleWaitingType::NEGOTIATION)
        key = "_ui_ceo_hud_waiting_gamers";
    if (key && titleText) titleText->setText(core::LocaleManager::getLiteral(key));
}

}  // namespace ui
