/*
 * Sets up a loaded club around the team screen, so that tests can open it through the screen
 * manager and look at its parts. SetUp registers the layouts and a staff prefab. A test then calls
 * openClub, which loads the tables, sets money, season and clock, puts the mode's components on
 * one object and runs frames until the game has loaded. Hiring and opening the screen come after
 * that, because they use the pointers it fills. The remaining helpers write table rows, which
 * should be there before the screen opens.
 */
#pragma once

// The club screen over a club of seven in its first house: gamers 1 to 5 at positions 5 down to
// 1 (so the cards show them reversed), 6 and 7 on the bench; three catalog sponsors, the league
// teams 8 to 12 with their relations, a screen manager and a clock on a chosen day.

#include <memory>
#include <string>
#include <vector>

#include "club/club_team_fixture.h"
#include "club/flow/player_controller_ceo.h"
#include "core/save/save_game.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/finances.h"
#include "data/club/houses.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/store/save_game_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/toggle.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/screen_club_mode.h"
#include "ui/club/team/team_relations.h"
#include "ui/club/team/ui_ceo_team.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/sponsor_card.h"
#include "ui/framework/widgets/staff_card.h"
#include "ui/layouts/screen_layouts.h"

// The manager's controller, keeping the flow requests it is handed.
class KeptTeamEvents : public club::PlayerControllerCEO {
  public:
    // Does not pass the event on to the base class, so a request from the screen changes no state
    // and a test can read what was asked for.
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

class TeamScreenTest : public ClubTeamTest {
  protected:
    // A league team of the relations list.
    struct League {
        int id;
        const char* conference;
        const char* division;
        int relation;
    };

    void SetUp() override {
        ClubTeamTest::SetUp();
        engine::Runtime& rt = engine::Runtime::get();
        // A fixed screen size keeps the layout the same on each machine.
        engine::ui::Screen::setSize(1920, 1080);
        layout::registerScreenLayouts(rt);
        // Registers a bare object with a RecordingStaff under the staff prefab's name, so a hire
        // that creates one needs no real character.
        rt.registerPrefab("NPC_CEO_StaffMember",
                          [](engine::GameObject& o) { o.addComponent<RecordingStaff>(); });
    }

    // The club on `date`; `extra` sections are appended to its tables.
    void openClub(const core::GameDate& date = core::GameDate(2018, 1, 10, 12),
                  const std::string& extra = {}) {
        // The third value of a gamer is the position: gamer 1 stands at 5 and gamer 5 at 1, while
        // on the bench gamer 6 has 7 and gamer 7 has 6. Order by id and order by position thus
        // differ, and a mix-up of the two shows in a test.
        loadClub(
            {{1, kClub, 5},
             {2, kClub, 4, 2, false, "CAPTAIN"},
             {3, kClub, 3},
             {4, kClub, 2},
             {5, kClub, 1},
             {6, kClub, 7, 2, false, "BENCH"},
             {7, kClub, 6, 2, false, "BENCH"}},
            tableSection("Ceo_List_HousesTeams",
                         {"id", "Locale", "Rent_week", "Relocation_money", "Initiative_Increase",
                          "Max_PC_Level", "Max_Followers", "coach_max_level", "shrink_max_level",
                          "marketing_max_level"},
                         {{"1", "house_01", "500", "1000", "5.4", "2", "local", "1", "0", "0"},
                          {"2", "house_02", "900", "6000", "8", "3", "national", "2", "1", "2"}}) +
                tableSection("Ceo_List_Fame_Levels", {"id", "Followers_Max"},
                             {{"local", "999"}, {"national", "4999"}}) +
                tableSection("Ceo_List_Sponsors_Objectives",
                             {"id", "locale", "min_pos", "bonus_multiplier"},
                             {{"1", "_ui_objetive_sponsors_keep_division", "8", "1"}}) +
                tableSection("Ceo_List_Sponsors",
                             {"id", "name", "seasson_money", "id_objective", "objective_money",
                              "seasson_events", "bonus_win_match", "bonus_ratio",
                              "win_percentage_required", "secondary_multiplier"},
                             {{"1", "_sponsor_name_01", "40000", "1", "10000", "6", "700", "2400",
                               "60", "0.5"},
                              {"2", "_sponsor_name_02", "30000", "1", "8000", "4", "500", "1800",
                               "55", "0.5"},
                              {"3", "_sponsor_name_03", "20000", "1", "6000", "3", "400", "1200",
                               "50", "0.5"}}) +
                tableSection("Character_Bio", {"id", "Nick", "Name", "age"},
                             {{"1", "Vex", "Dani", "21"},
                              {"2", "Mirra", "Ana", "23"},
                              {"3", "Quill", "Iker", "19"},
                              {"4", "Tarn", "Leo", "22"},
                              {"5", "Sol", "Marta", "20"},
                              {"6", "Brisk", "Hugo", "18"},
                              {"7", "Nook", "Sara", "24"}}) +
                extra);
        // House counts from 0 while the ids in the house table start at 1, so 0 means the row with
        // id 1.
        DB::SaveGame::GetSaveGameData()->House = 0;
        sheet("money")->Value = 25000;
        sheet("ceo_current_season")->Value = 1;
        // The clock stands on the chosen day before the components are created, so whatever they
        // read at their start already has that date.
        clock = startClockAt(0);
        clock->setCurrentDate(date);

        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        object->addComponent<ui::GameMode_GUIManager>();
        object->addComponent<engine::ui::EventSystem>();
        team = object->addComponent<club::GameMode_CEOTeam>();
        object->addComponent<club::GameMode_CEOHistory>();
        finances = object->addComponent<club::GameMode_Finances>();
        object->addComponent<club::GameMode_CEOMarket>();
        timer = object->addComponent<club::GameMode_CEOTimer>();
        clubMode = object->addComponent<ScreenClubMode>();
        player = object->addComponent<KeptTeamEvents>();
        // The player is set before Init starts, so the loading finds the recording controller in
        // its place.
        clubMode->setPlayer(player);
        clubMode->startRoutine(clubMode->Init(nullptr));
        engine::Runtime& rt = engine::Runtime::get();
        // Init is a routine that moves on only while frames run. The limit of 600 turns a load
        // that never ends into a failed assertion instead of a hanging test.
        for (int i = 0; i < 600 && !clubMode->GameLoaded(); ++i)
            rt.frame();
        ASSERT_TRUE(clubMode->GameLoaded());
        data->LoadDBReferences();
        gui = ui::UI::Get();
        ASSERT_NE(gui, nullptr);
    }

    // The league teams and the club's relations with them (the club's own team among them).
    static void leagueTeams(const std::vector<League>& teams) {
        // Relation ids start again at 1 on each call, so a test hands over its whole list at once.
        int relationId = 1;
        for (const League& l : teams) {
            // A team that already has a row, such as the club's own, keeps it with its name, and
            // only conference and division are overwritten. A missing one is created as "Team 8"
            // and so on.
            auto row = DB::DAO::kyn_team_data->getByid(l.id);
            if (!row) {
                row = std::make_shared<DB::Ckyn_team_data>();
                row->id = l.id;
                row->name = DB::DbString("Team " + std::to_string(l.id));
            }
            row->conference = DB::DbString(l.conference);
            row->current_division = DB::DbString(l.division);
            // The ids are set by hand here and the rows saved with false; the helpers below leave
            // the id unset and pass true.
            DB::DAO::kyn_team_data->save(row, false);
            auto relation = std::make_shared<DB::CCeo_Team_Relation>();
            relation->id = relationId++;
            relation->idTeam = l.id;
            relation->amount = l.relation;
            // Spreads the friendly matches over 0, 1 and 2: teams 8 to 12 get 2, 0, 1, 2 and 0.
            relation->friendly_matches = l.id % 3;
            DB::DAO::Ceo_Team_Relation->save(relation, false);
        }
    }

    // A hired staff member of that type and quality.
    void hire(const char* type, float quality) {
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        // The counter starts at 100, so the first hire gets 101, clear of the gamers' bios 1 to 7.
        // A test that wants a name on the card loads a bio with that id.
        row->id_staff = ++staffIds;
        row->type = DB::DbString(type);
        row->quality = quality;
        row->salary = 1200;
        DB::DAO::Ceo_Staff_State->save(row, true);
        ASSERT_TRUE(team->HireStaff(row, true));
    }

    // An active contract of that catalog sponsor.
    static DB::CCeo_Sponsor_StatePtr contract(int sponsor, bool main) {
        auto row = std::make_shared<DB::CCeo_Sponsor_State>();
        row->id_sponsor = sponsor;
        row->active = 1;
        // Matches the current season that openClub sets, and objective 1 is the only row of the
        // objectives table it loads. The money is 40000 whichever sponsor is given, even where the
        // catalog has another sum.
        row->season = 1;
        row->is_main_sponsor = main ? 1 : 0;
        row->objective = 1;
        row->season_money = 40000;
        row->team_relation = 55;
        DB::DAO::Ceo_Sponsor_State->save(row, true);
        return row;
    }

    // A ledger row of the club at that date.
    static void movement(const core::GameDate& when, float amount) {
        auto row = std::make_shared<DB::CCeo_Finances>();
        row->team_id = kClub;
        // The sign picks the type: 12000 becomes a "Sponsor" row and -3500 an "Alquiler" row, as
        // would an amount of 0. Only the ledger is written, so the money on the sheet is not
        // adjusted.
        row->type = DB::DbString(amount > 0 ? "Sponsor" : "Alquiler");
        row->amount = amount;
        row->time = core::ScheduleManager::GetDateToTime(when);
        DB::DAO::Ceo_Finances->save(row, true);
    }

    // The screen opened as the flow opens it, on `tab`.
    ui::UICEOTeam* open(ui::CEOTeamTabs tab = ui::CEOTeamTabs::OVERVIEW) {
        // The tab is static and outlives a test, so it is set on each call, and before ShowGUI so
        // that the screen comes up on it.
        ui::ClubScreenTabs::team = tab;
        gui->ShowGUI(ui::GUIType::CEO_TEAM);
        engine::Runtime::get().runFrames(2);
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_TEAM);
        // Null when the screen did not load or has another type, so a test checks the result
        // first.
        return dynamic_cast<ui::UICEOTeam*>(loader ? loader->screen.get() : nullptr);
    }

    // Asks for the whole hierarchy, so a part that is switched on inside a hidden tab counts as
    // not shown. A null part counts as not shown too.
    static bool shown(const engine::Component* part) {
        return part && part->gameObject().activeInHierarchy();
    }
    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    // The marker tells a label that is missing from one whose text is empty.
    static std::string text(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->text() : "<none>";
    }

    ScreenClubMode* clubMode = nullptr;
    club::GameMode_Finances* finances = nullptr;
    KeptTeamEvents* player = nullptr;
    ui::GameMode_GUIManager* gui = nullptr;
    core::ScheduleManager* clock = nullptr;

  private:
    int staffIds = 100;
};
