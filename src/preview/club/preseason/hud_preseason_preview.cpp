/*
 * Offers two ways to see the pre-season HUD. fillPreseasonHud saves a whole fixture club with
 * gamers, contracts and a pre-season, then writes the figures straight into the widgets of a HUD
 * that already exists. The registered preview saves at most a pre-season record for the current
 * season and shows the screen. Both use the same record id and place the start three whole days
 * back, so a change to the dates has to be made in both.
 */
#include "preview/club/preseason/hud_preseason_preview.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/seasons.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "preview/preview_club.h"
#include "preview/screen_previews.h"
#include "ui/club/preseason/preseason_calendar.h"
#include "ui/club/preseason/ui_ceo_hud_preseason.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

constexpr int kClubTeam = 990111;
// The seven gamers take consecutive ids from here, 990611 to 990617.
constexpr int kFirstGamer = 990611;
constexpr int kPreseason = 990711;
constexpr float kPreseasonDays = 13;
constexpr int kStaffLevels = 5;

// One row of the gamer table. A current position up to 5 makes a starter and a higher one a
// substitute, while the natural position may differ: Tarn stands at 6 and is naturally a 4. The
// single skill value fills all four skill fields.
struct FixtureGamer {
    const char* nick;
    int current, natural, skill, years;
    float salary;
};

// Five starters and two substitutes; the mid's contract runs out this season.
constexpr FixtureGamer kGamers[] = {{"Vex", 1, 1, 64, 2, 42000},  {"Nyra", 2, 2, 71, 1, 55000},
                                    {"Koda", 3, 3, 58, 3, 38000}, {"Brask", 4, 4, 62, 2, 40000},
                                    {"Lumo", 5, 5, 55, 2, 30000}, {"Tarn", 6, 4, 49, 1, 18000},
                                    {"Sable", 7, 2, 52, 2, 20000}};

std::string money(float amount) {
    return core::LocaleManager::formatMoney(amount, 0);
}

// A missing slider is skipped, so one unbound widget does not stop the rest of the HUD from being
// filled. The range goes in before the value, so the value is set against its new limits.
void setBar(const engine::Ref<engine::ui::Slider>& bar, float maximum, float value) {
    if (!bar) return;
    bar->setRange(0, maximum);
    bar->setValue(value);
}

}  // namespace

// Data comes first and widgets second: the club, gamers, contracts and pre-season are saved even
// when no HUD is found, and the same club object is used again at the end to request the emblem.
void fillPreseasonHud(engine::Runtime& runtime) {
    auto club = std::make_shared<DB::Ckyn_team_data>();
    club->id = kClubTeam;
    club->name = DB::DbString(previewClubName());
    club->current_division = DB::DbString("LeagueSilver");
    DB::DAO::kyn_team_data->save(club, false);

    std::vector<DB::CGamer_Data_CeoPtr> starters, substitutes;
    float salaries = 0;
    int id = kFirstGamer;
    for (const FixtureGamer& fixture : kGamers) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        // This id ties three records together: the gamer, the bio that holds the nick, and the
        // contract through id_gamer.
        gamer->id = id;
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = fixture.skill;
        gamer->current_position = fixture.current;
        gamer->natural_position = fixture.natural;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->Nick = DB::DbString(fixture.nick);
        DB::DAO::Character_Bio->save(bio, false);
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        contract->id_gamer = id;
        contract->id_team = kClubTeam;
        contract->salary = fixture.salary;
        contract->years = fixture.years;
        // The contract is given no id of its own and is saved with true; the records that carry a
        // fixed id here are saved with false.
        DB::DAO::kyn_team_member->save(contract, true);
        (fixture.current <= 5 ? starters : substitutes).push_back(gamer);
        // The sum over the seven gamers is 243000; it feeds both the salary panel and the total
        // expenses.
        salaries += fixture.salary;
        ++id;
    }

    // Today is the fourth day of a 13-day pre-season.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    // Without a clock the time counts as 0, which puts the pre-season from day -3 to day 10.
    const float now = clock ? clock->GetTime() : 0;
    core::GameMode_DataManager* data = core::DM::Get();
    auto preseason = std::make_shared<DB::Ckyn_pre_season_data>();
    preseason->id = kPreseason;
    preseason->edition = data ? data->getCurrentSeason() : 0;
    // Rounding down makes the start a whole day while the elapsed time keeps its fraction. With
    // now at 10.4 the pre-season runs from 7 to 20, and the time bar stands at 3.4 of 13.
    preseason->start_date = std::floor(now) - 3;
    preseason->end_date = preseason->start_date + kPreseasonDays;
    DB::DAO::kyn_pre_season_data->save(preseason, false);

    auto* hud = runtime.findObjectOfType<ui::UICEOHUD_Pretemporada>(true);
    // Without a HUD nothing is drawn, but the records above are already saved.
    if (!hud) return;
    setBar(hud->timeBarSlider, kPreseasonDays, now - preseason->start_date);
    if (auto* strip = runtime.findObjectOfType<ui::UICEOHUD_PreSeasonCalendar>(true)) strip->Init();

    if (auto* panel = hud->salaryPlayersPanel.get()) {
        panel->ShowGamers(starters, substitutes);
        // The total is written after ShowGamers, from the sum gathered in the loop, so this text
        // is the one that stands.
        ui::setPlainText(panel->totalSalaryGamers, money(salaries));
    }
    // A coach and a psychologist are hired; nobody for public relations yet.
    const float rent = 12000, coach = 3000, psychologist = 2000;
    if (auto* house = hud->houseExpensesPanel.get()) {
        // Both bars of a post share the range 0 to 5, so their fills can be compared directly: 3
        // against 3 for the coach, 2 against 0 for the vacant post.
        setBar(house->maxLevelCoach, kStaffLevels, 3);
        setBar(house->currentLevelCoach, kStaffLevels, 3);
        setBar(house->maxLevelPsychologist, kStaffLevels, 2);
        setBar(house->currentLevelPsychologist, kStaffLevels, 2);
        setBar(house->maxLevelPublicRelations, kStaffLevels, 2);
        setBar(house->currentLevelPublicRelations, kStaffLevels, 0);
        ui::setPlainText(house->salaryCoach, money(coach));
        ui::setPlainText(house->salaryPsychologist, money(psychologist));
        ui::setPlainText(house->salaryPublicRelations, money(0));
        ui::setPlainText(house->rentText, money(rent));
        ui::setPlainText(house->totalText, money(rent + coach + psychologist));
    }
    // House and gamers together: 12000 + 3000 + 2000 + 243000 = 260000. The house panel's own
    // total stops at 17000.
    ui::setPlainText(hud->totalExpensesText, money(rent + coach + psychologist + salaries));
    ui::setPlainText(hud->teamMoneyText, money(350000));
    ui::setPlainText(hud->teamLevelText, core::LocaleManager::formatNumber(60));
    widgets::requestTeamEmblem(*club, hud->teamIcon.get());
}

namespace {

// The founded club's pre-season HUD on the fourth day of its pre-season: the screen fills the
// gamers, staff, costs and days from the club as in play.
const ScreenPreview kHudCeoInterseasonPreview{
    ui::GUIType::HUD_CEO_INTERSEASON,
    [](ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
        core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
        core::GameMode_DataManager* data = core::DM::Get();
        const int season = data ? data->getCurrentSeason() : 0;
        // A pre-season already stored for this season keeps its own dates, so the HUD may then
        // show another day than the fourth.
        if (!DB::DAO::kyn_pre_season_data->getByedition(season)) {
            auto preseason = std::make_shared<DB::Ckyn_pre_season_data>();
            preseason->id = kPreseason;
            preseason->edition = season;
            preseason->start_date = std::floor(clock ? clock->GetTime() : 0) - 3;
            preseason->end_date = preseason->start_date + kPreseasonDays;
            DB::DAO::kyn_pre_season_data->save(preseason, false);
        }
        // The screen is shown only once the record exists, so it can find the season's pre-season
        // when it fills itself.
        manager.ShowGUI(type.type);
    }};

}  // namespace

}  // namespace vantaro
