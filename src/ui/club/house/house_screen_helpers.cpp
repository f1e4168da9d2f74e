/*
 * Turns house and structure data into the texts, numbers and pictures of the house screens.
 * Nothing is kept between calls. clubHouse can return null while rentText and followerCap take a
 * reference, so its result must be checked before it is passed on.
 */
#include "ui/club/house/house_screen_helpers.h"

#include <algorithm>
#include <climits>

#include "club/game_mode_ceo.h"
#include "core/localization/locale_manager.h"
#include "data/club/fame_levels.h"
#include "data/club/houses.h"
#include "data/club/structures.h"
#include "data/hub/dao.h"
#include "engine/ui/graphic.h"
#include "ui/framework/resource_sprite.h"

namespace ui::house_screens {

std::shared_ptr<DB::CCeo_List_HousesTeams> clubHouse() {
    return club::GameMode_CEO::GetHouseData();
}

std::string money(float amount) {
    return core::LocaleManager::formatMoney(amount, 0);
}

std::string rentText(const DB::CCeo_List_HousesTeams& house) {
    return money(static_cast<float>(house.Rent_week)) + "/" +
           core::LocaleManager::getLiteral("_ui_common_week");
}

int followerCap(const DB::CCeo_List_HousesTeams& house) {
    // Max_Followers holds the id of a fame level. A Followers_Max of 999 gives 1000, while INT_MAX
    // is returned as it is because adding 1 would overflow.
    auto level = DB::DAO::Ceo_List_Fame_Levels->getByid(house.Max_Followers.str());
    if (!level) return 0;
    return level->Followers_Max < INT_MAX ? level->Followers_Max + 1 : INT_MAX;
}

void setPicture(const engine::Ref<engine::ui::Image>& image, const std::string& path) {
    if (!image) return;
    image->sprite = path.empty() ? nullptr : resourceSprite(path);
    // Set both ways, so a hidden image shows again once a later path gives a sprite.
    image->setEnabled(image->sprite != nullptr);
}

int lowestStructureLevel() {
    int lowest = INT_MAX;
    for (const char* task : {"team_rest", "team_communication", "team_analisys", "team_marketing",
                             "team_scouting", "team_sleep"}) {
        auto built = DB::CCeo_StructuresDAO::GetCurrentHouseStructureInfo(task, false);
        // One missing structure makes the result 0: levels 3, 2, none, 4, 1 and 5 give 0, not 1.
        lowest = std::min(lowest, built ? built->level : 0);
    }
    return lowest;
}

}  // namespace ui::house_screens
