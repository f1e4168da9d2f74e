/*
 * Shows the diets screen for five or more gamers: the club's starters when there are enough,
 * otherwise gamers from the data topped up with fixture ones. Some foods are chosen for them
 * before the screen opens. With a club the work ends there; without one the code finds the open
 * screen, fills its rows and adds up the food costs for the two expense labels.
 */
#include "preview/club/diets/diets_preview.h"

#include <memory>
#include <string>
#include <vector>

#include "base/ui/gui_type.h"
#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/food_talents.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "engine/ui/text.h"
#include "preview/screen_previews.h"
#include "ui/club/diets/ui_ceo_diets.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {

namespace {

constexpr int kFirstFixtureGamer = 990701;
const char* const kNicks[] = {"Vex", "Nimbo", "Kaia", "Drift", "Osk"};

// Returns exactly five gamers, which lets the caller index the second and the fourth. With three
// found in the data, the loop adds ids 990704 and 990705 in positions 4 and 5, as Drift and Osk.
std::vector<DB::CGamer_Data_CeoPtr> previewGamers() {
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    for (const auto& gamer : *DB::DAO::Gamer_Data_Ceo->fill())
        if (gamer && gamer->natural_position >= 1 && gamers.size() < 5) gamers.push_back(gamer);
    for (int i = static_cast<int>(gamers.size()); i < 5; ++i) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = kFirstFixtureGamer + i;
        gamer->natural_position = gamer->current_position = i + 1;
        gamer->Mood_State = DB::DbString("Normal");
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        // The bio takes the gamer's own id, which ties the nick to that gamer.
        bio->id = gamer->id.get();
        bio->Nick = DB::DbString(kNicks[i]);
        DB::DAO::Character_Bio->save(bio, false);
        gamers.push_back(gamer);
    }
    return gamers;
}

}  // namespace

void openDietsPreview() {
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!manager) return;
    // Over a founded club the screen fills its rows from the club's own members, as in play.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // Fewer than five starters count as no club, because gamers[1] and gamers[3] are read below.
    const bool club = team && team->getTitularGamersDataCeo().size() >= 5;
    auto gamers = club ? team->getTitularGamersDataCeo() : previewGamers();
    // Two gamers already eat a chosen menu; the others get the default foods.
    auto& foods = DB::DAO::Ceo_List_Team_Food;
    // A food missing from the catalog is skipped, and no choice is made for that meal.
    if (auto food = foods->getByid("Food_04"))
        DB::CCeo_List_Team_FoodDAO::SelectFood(gamers[1]->id.get(), DB::FoodTime::Morning, *food);
    if (auto food = foods->getByid("Food_07"))
        DB::CCeo_List_Team_FoodDAO::SelectFood(gamers[1]->id.get(), DB::FoodTime::Midday, *food);
    if (auto food = foods->getByid("Food_08"))
        DB::CCeo_List_Team_FoodDAO::SelectFood(gamers[3]->id.get(), DB::FoodTime::Evening, *food);

    manager->ShowGUI(ui::GUIType::CEO_DIETS);
    if (club) return;
    ui::CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_DIETS);
    // The cast gives null for a screen of another type; the function then ends with the screen
    // open and its rows not filled here.
    auto* screen = dynamic_cast<ui::UICEODiets*>(loader ? loader->screen.get() : nullptr);
    if (!screen) return;
    // The main scene has no club house members: the rows are filled here.
    int day = 0;
    // Stops at the shorter of the two lists. An empty row slot is skipped together with its
    // gamer's costs.
    for (size_t i = 0; i < screen->dietGamers.size() && i < gamers.size(); ++i) {
        if (!screen->dietGamers[i]) continue;
        screen->dietGamers[i]->Init(screen, gamers[i]);
        for (auto time : {DB::FoodTime::Morning, DB::FoodTime::Midday, DB::FoodTime::Evening})
            if (auto food = DB::CCeo_List_Team_FoodDAO::GetFood(gamers[i]->id.get(), time))
                day += food->cost;
    }
    if (screen->dayExpensesText)
        screen->dayExpensesText->setText(core::LocaleManager::formatMoney(day, 0));
    // A day costing 120 gives a week of 840.
    if (screen->weekExpensesText)
        screen->weekExpensesText->setText(core::LocaleManager::formatMoney(day * 7, 0));
}

namespace {

// The diets screen of the fixture club.
const ScreenPreview kCeoDietsPreview{
    ui::GUIType::CEO_DIETS,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openDietsPreview(); }};

}  // namespace

}  // namespace vantaro
