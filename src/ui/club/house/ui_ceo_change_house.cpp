/*
 * Fills the boxes of the change-house screen, one per house level, and offers the upgrade on the
 * box of the next house. FillData collects the boxes, reads the club's house once and hands it to
 * each box's Init, so they all compare against the same house. Init writes the labels and then
 * picks between the upgrade button and a status text. A click goes through OnUpgradeButton to the
 * club game mode, which does the upgrade.
 */
#include "ui/club/house/ui_ceo_change_house.h"

#include <string>

#include "club/game_mode_ceo.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/club/fame_levels.h"
#include "data/club/houses.h"
#include "data/hub/dao.h"
#include "data/league/seasons.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/house/house_screen_helpers.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using core::LocaleManager;

// Without a data manager this is 0, so a positive moving cost counts as out of reach.
float clubMoney() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->GetMoney() : 0.0f;
}

}  // namespace

void UICEOChangeHouseBox::Init(int level,
                               const std::shared_ptr<DB::CCeo_List_HousesTeams>& current) {
    houseLevel = level;
    currentHouse = current;
    thisHouse = DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(level);
    // Both houses are dereferenced below, so the box is hidden when its level has no house or the
    // club has none.
    if (!thisHouse || !currentHouse) {
        gameObject().setActive(false);
        return;
    }
    const DB::CCeo_List_HousesTeams& house = *thisHouse;
    // The text keys are built from the house's id, not from the level passed in: id 3 gives
    // "_ui_house_name_level_3".
    const std::string id = std::to_string(house.id);
    setText(houseName, LocaleManager::getLiteral("_ui_house_name_level_" + id));
    setText(alquilerText, house_screens::money(static_cast<float>(house.Rent_week)));
    setText(internetText, LocaleManager::getLiteral("ceo_house_internet_level_" + id));
    setText(levelComponentsText, LocaleManager::formatNumber(house.Max_PC_Level));
    setText(initiativeIncreaseText, LocaleManager::formatNumber(house.Initiative_Increase, 0));
    const int followerCap = house_screens::followerCap(house);
    // A cap of 0 means the fame level was not found, so a dash stands in for the number.
    setText(maxfollowersText, followerCap > 0 ? LocaleManager::formatNumber(followerCap) : "-");
    house_screens::setPicture(casaPhoto, DB::CCeo_List_HousesTeamsDAO::GetHouseSprite(house).path);

    // Ids give the order of the houses. With the club in house 3, boxes 1 and 2 are dimmed and box
    // 3 is marked as the current one.
    const bool below = house.id < currentHouse->id;
    const bool isCurrent = house.id == currentHouse->id;
    if (casaAntiguaAlpha) casaAntiguaAlpha->alpha = below ? 0.5f : 1.0f;
    setShown(casaActualGo, isCurrent);

    const bool allowed = DB::Ckyn_pre_season_dataDAO::CheckPreSeason_ChangeHouseEnabled();
    // The moving cost shows the rent, as the rent label does.
    setText(costeMudanzaText, house_screens::money(static_cast<float>(house.Rent_week)));

    // Houses are taken one at a time: from house 3 only house 4 can get the button, and only while
    // the season check and CanUpgradeHome both agree.
    if (allowed && house.id == currentHouse->id + 1 && club::GameMode_CEO::CanUpgradeHome()) {
        if (statusText) statusText->setEnabled(false);
        if (engine::ui::Button* button = upgradeButton.get()) {
            button->gameObject().setActive(true);
            // Init can run again on the same box; without this, listeners would pile up and one
            // click would upgrade more than once.
            button->onClick.removeAllListeners();
            button->onClick.addListener(this, &UICEOChangeHouseBox::OnUpgradeButton);
            button->setInteractable(true);
        }
        return;
    }
    // The first match wins. Lack of money is tested before the season, so a club short of money
    // outside the allowed period reads about the money.
    const char* status = nullptr;
    if (below)
        status = "_uI_movehouse_previous_house";
    else if (isCurrent)
        status = "_uI_movehouse_actual_house";
    else if (clubMoney() < static_cast<float>(currentHouse->Relocation_money))
        status = "_ui_movehouse_enough_money";
    else if (allowed)
        return;
    else
        status = "_ui_movehouse_only_pretemporada";
    if (statusText) {
        statusText->setEnabled(true);
        statusText->setText(LocaleManager::getLiteral(status));
    }
    if (upgradeButton) upgradeButton->gameObject().setActive(false);
}

void UICEOChangeHouseBox::OnUpgradeButton() {
    // UpgradeHouse is not told which house was clicked, so the button must be wired only on the
    // box of the next house.
    if (club::GameMode_CEO* mode = core::GMCEO::Get()) mode->UpgradeHouse();
}

void UICEOChangeHouse::FillData() {
    housesBox.clear();
    for (auto* box : gameObject().getComponentsInChildren<UICEOChangeHouseBox>(true))
        housesBox.emplace_back(box);
    auto current = club::GameMode_CEO::GetHouseData();
    // The index is passed as the house level, so the boxes must be found in level order, starting
    // at level 0.
    for (size_t i = 0; i < housesBox.size(); ++i)
        if (housesBox[i]) housesBox[i]->Init(static_cast<int>(i), current);
}

}  // namespace ui
