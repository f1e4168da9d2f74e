/*
 * Each test gets a small world built in a fixed order: text tables and sheets, then sponsor
 * objectives and sponsors, then one object carrying the managers and the club mode, whose loading
 * routine is run frame by frame until it reports done. The rows go into the shared DAO tables, and
 * the pointers to the live components are kept for the tests. A test then shapes its own case by
 * placing the club in a table or saving sponsor contracts, before it fills the card it looks at.
 */
#pragma once

// A small club for the sponsor and staff cards: club 1 in its division's league of this season at
// a chosen place, the sponsor catalog and objectives, the club game mode with its team and
// finances, a screen manager for the club alert and a player that keeps the events it is handed.

#include <memory>
#include <string>
#include <vector>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/club_state_fixture.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "ui/club/screen_club_mode.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_layouts.h"

class ClubCardsTest : public ClubStateTest {
  protected:
    // The same id is written as text in the team tables and is the value of the team sheet, so
    // changing it here means changing the literal 1 in those tables too.
    static constexpr int kClub = 1;

    void SetUp() override {
        ClubStateTest::SetUp();
        engine::Runtime& rt = engine::Runtime::get();
        engine::ui::Screen::setSize(1920, 1080);
        layout::registerScreenLayouts(rt);
        // The staff prefab is an object with only its staff member component, so spawning one by
        // this name needs no model.
        rt.registerPrefab("NPC_CEO_StaffMember",
                          [](engine::GameObject& o) { o.addComponent<house::CEOStaffMember>(); });
        // League ids 50 and 51 are the ones placeClub chooses between, and their edition 1 agrees
        // with the season sheet set below.
        load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"1", "Club"}}) +
             tableSection("kyn_team_data", {"id", "name", "current_division"},
                          {{"1", "Club", "LeagueGold"}}) +
             tableSection("kyn_league_data", {"id", "type", "edition", "conference", "groupp"},
                          {{"50", "LeagueGold", "1", "Global", "1"},
                           {"51", "LeagueChallenger", "1", "Global", "1"}}));
        sheet("mode_CEO_team_id")->Value = kClub;
        sheet("ceo_current_season")->Value = 1;
        // Columns are id, locale key, lowest place and bonus multiplier, kept as text and parsed
        // in the loop. The third row, for example, becomes objective 3 with min_pos 8 and a
        // multiplier of 1.
        const char* objectives[][4] = {{"1", "_ui_objetive_sponsors_win_league", "1", "1.5"},
                                       {"2", "_ui_objetive_sponsors_promote", "3", "1.3"},
                                       {"3", "_ui_objetive_sponsors_keep_division", "8", "1"},
                                       {"4", "_ui_objetive_sponsors_top_half", "5", "1.15"}};
        for (const auto& o : objectives) {
            auto row = std::make_shared<DB::CCeo_List_Sponsors_Objectives>();
            row->id = std::stoi(o[0]);
            row->locale = DB::DbString(o[1]);
            row->min_pos = std::stoi(o[2]);
            row->bonus_multiplier = std::stof(o[3]);
            DB::DAO::Ceo_List_Sponsors_Objectives->save(row, false);
        }
        // Sponsors 1 to 3 each ask for the objective with their own id, so objective 4 is in the
        // catalog but belongs to no sponsor.
        for (int id = 1; id <= 3; ++id) {
            auto row = std::make_shared<DB::CCeo_List_Sponsors>();
            row->id = id;
            row->name = DB::DbString("_sponsor_name_0" + std::to_string(id));
            row->seasson_money = 40000;
            row->id_objective = id;
            row->objective_money = 10000;
            row->seasson_events = 6;
            row->bonus_win_match = 700;
            row->bonus_ratio = 2400;
            row->win_percentage_required = 60;
            row->secondary_multiplier = 0.5f;
            DB::DAO::Ceo_List_Sponsors->save(row, false);
        }

        auto* object = engine::GameObject::create("GameMode");
        // The data manager loads its references before the other components are added, and after
        // the rows above are in place.
        object->addComponent<core::GameMode_DataManager>()->LoadDBReferences();
        object->addComponent<ui::GameMode_GUIManager>();
        object->addComponent<engine::ui::EventSystem>();
        team = object->addComponent<club::GameMode_CEOTeam>();
        object->addComponent<club::GameMode_Finances>();
        mode = object->addComponent<ScreenClubMode>();
        player = engine::GameObject::create("Player")->addComponent<RecordingPlayer>();
        mode->setPlayer(player);
        // Init is a routine that needs frames to advance, so the loop drives it. The limit of 600
        // frames turns a load that never ends into a failed assertion instead of a hang.
        mode->startRoutine(mode->Init(nullptr));
        for (int i = 0; i < 600 && !mode->GameLoaded(); ++i)
            rt.frame();
        // A failed assertion here leaves gui null. A derived SetUp should check HasFatalFailure
        // before it goes on.
        ASSERT_TRUE(mode->GameLoaded());
        gui = ui::UI::Get();
        ASSERT_NE(gui, nullptr);
    }

    // Puts the club at `place` of its division's table (0: not in it), with teams 101 on ahead.
    void placeClub(int place, const char* division = "LeagueGold") {
        // The team's division and the league of the rows are set together so that they agree. Only
        // the exact name LeagueChallenger selects league 51; any other name lands in league 50.
        team->KynTeam()->current_division = DB::DbString(division);
        int league = std::string(division) == "LeagueChallenger" ? 51 : 50;
        // Clearing first lets a test call this again to move the club, rather than pile a second
        // table on the first.
        DB::DAO::kyn_league_team->clear();
        // Scores fall by one with each row, so the order of saving is the order of the table. For
        // place 3, team 101 gets 100, team 102 gets 99 and the club gets 98.
        int score = 100;
        auto standing = [&](int teamId) {
            auto row = std::make_shared<DB::Ckyn_league_team>();
            row->id = nextStanding++;
            row->idLeague = league;
            row->idTeam = teamId;
            row->ranking_score = score--;
            row->games_played = 1;
            DB::DAO::kyn_league_team->save(row, true);
        };
        // Places 0 and 1 both add no team ahead: 0 leaves the table empty, and 1 leaves the club
        // alone in it.
        for (int i = 1; i < place; ++i)
            standing(100 + i);
        if (place > 0) standing(kClub);
    }

    // An active contract of that sponsor.
    static DB::CCeo_Sponsor_StatePtr contract(int sponsor, bool main, int played = 0, int won = 0,
                                              int objective = 3) {
        // Season 1 matches the current season sheet. The objective is the contract's own and does
        // not follow the sponsor's catalog row: contract(1, true) carries objective 3, although
        // sponsor 1 lists objective 1.
        auto row = std::make_shared<DB::CCeo_Sponsor_State>();
        row->id_sponsor = sponsor;
        row->active = 1;
        row->season = 1;
        row->is_main_sponsor = main ? 1 : 0;
        row->games_played = played;
        row->games_winned = won;
        row->objective = objective;
        row->season_money = 40000;
        row->bonus_winrate = 2400;
        row->team_relation = 55;
        DB::DAO::Ceo_Sponsor_State->save(row, true);
        return row;
    }

    // Reads through gui, so it can be called only after SetUp has succeeded.
    engine::Color color(const char* key) const { return gui->GetGUIColor(key); }

    ScreenClubMode* mode = nullptr;
    club::GameMode_CEOTeam* team = nullptr;
    RecordingPlayer* player = nullptr;
    ui::GameMode_GUIManager* gui = nullptr;
    // Runs on across calls to placeClub, so a standing id is not used twice within a test even
    // though the table is cleared.
    int nextStanding = 1;
};
