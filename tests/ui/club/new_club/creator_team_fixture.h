/*
 * Builds the state the new-club tests share. SetUp fills the tables and rows first, then creates
 * the game mode object with its components, runs the mode's Init to the end and finally makes team
 * 7 the current club. The static helpers save rows straight through the DAOs, so a test can add
 * sponsors, staff or gamers before or after the screens open. The pointers to the mode, team,
 * player and GUI manager are filled by SetUp and serve the derived tests, which open a screen,
 * press its controls, run some frames and then read the rows or the recorded events.
 */
#pragma once

// A fixture club for the career's opening screens: the club mode with its team, market, story
// and finances, the screen manager and the gamepad layer, and small tables: three Bronze teams
// (ids 40, 7 and 112), five default free agents (positions 1 to 5), four sponsors (objectives 1
// to 4, season money 35000, default sponsor 3), one salary band, the player's CEO and a country.

#include <memory>
#include <string>
#include <vector>

#include "../../../data/club/club_state_fixture.h"
#include "characters/photocall_team.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/characters/character_bio.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "input/input_event_manager.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/screen_club_mode.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_layouts.h"

class CreatorTeamTest : public ClubStateTest {
  protected:
    // The Ceo_List_Gamer_Default table in SetUp spells out the same five ids as text, so a change
    // here has to be made there too.
    static constexpr int kDefaultGamer = 3001;  // 3001 to 3005: positions 1 to 5
    static constexpr int kClubSeason = 3;

    // The order matters: rows are in place before the components that work on them exist, and the
    // GUI manager is fetched after the mode reports that the game is loaded.
    void SetUp() override {
        ClubStateTest::SetUp();
        engine::Runtime& rt = engine::Runtime::get();
        // A fixed step turns frame counts into time: 60 frames are one second whatever the speed
        // of the machine.
        rt.setFixedDelta(1.0f / 60.0f);
        engine::ui::Screen::setSize(1920, 1080);
        layout::registerScreenLayouts(rt);
        // The team photo rig the wizard's designers preview on.
        characters::PhotocallTeam::registerAsset(rt);
        rt.registerPrefab(input::InputEventManager::kPrefab,
                          input::InputEventManager::buildPersistentObject);
        // Cells are text, numbers included. The recruit percentage of 0.3 is what the budget tests
        // build on: season money of 200000 leaves 60000 for salaries. Team 60 is the one row
        // outside the Bronze league, and the single salary band spans levels 0 to 100.
        load(
            tableSection("Ceo_GameBalance_Recruit", {"id", "value"},
                         {{"gb_New_Team_Recruit_Sponsor_Percentage", "0.3"}}) +
            tableSection("Ceo_GameBalance", {"id", "value"},
                         {{"gb_Gamer_Bad_position_Debuff", "0.8"},
                          {"gb_teamlevel_skills_margin", "5"},
                          {"gb_teamlevel_skills_ponderator", "1"}}) +
            tableSection("Ceo_List_Gamer_States", {"id", "attencion_multiply"}, {{"Normal", "1"}}) +
            tableSection("kyn_team_data",
                         {"id", "name", "conference", "current_division", "id_country"},
                         {{"40", "Forty", "west_europe", "LeagueBronze", "7"},
                          {"7", "Seven", "west_europe", "LeagueBronze", "7"},
                          {"112", "Hundred Twelve", "west_europe", "LeagueBronze", "7"},
                          {"60", "Silver Side", "west_europe", "LeagueSilver", "7"}}) +
            tableSection("Ceo_List_Countries", {"id", "name", "conference_id"},
                         {{"7", "spain", "west_europe"}}) +
            tableSection("Ceo_List_Player_Salaries",
                         {"id", "min_level", "max_level", "min_salary", "max_salary",
                          "min_clausula", "max_clausula"},
                         {{"1", "0", "100", "500", "5000", "10000", "90000"}}) +
            tableSection("Ceo_List_Sponsors_Objectives",
                         {"id", "locale", "min_pos", "bonus_multiplier"},
                         {{"1", "_ui_objetive_sponsors_win_league", "1", "1"},
                          {"2", "_ui_objetive_sponsors_promote", "3", "1"},
                          {"3", "_ui_objetive_sponsors_keep_division", "8", "1"},
                          {"4", "_ui_objetive_sponsors_top_half", "5", "1"}}) +
            tableSection("Ceo_List_Sponsor_Default", {"id", "sponsorId"}, {{"1", "3"}}) +
            tableSection(
                "Ceo_List_Gamer_Default", {"id", "gamerId"},
                {{"1", "3001"}, {"2", "3002"}, {"3", "3003"}, {"4", "3004"}, {"5", "3005"}}));
        // Sponsor id and objective id are the same number here, so deleting sponsor 2 leaves
        // objective 2 without a sponsor. One of the sponsor tests depends on that.
        for (int id = 1; id <= 4; ++id)
            addSponsor(id, id, 35000);
        sheet("ceo_current_season")->Value = kClubSeason;
        sheet("character_bio_id")->Value = 1;
        addBio(1, "Ana");
        // Staff id 1 matches character_bio_id and Ana's biography. Its team, 77, has no row in the
        // team table above, while the second CEO belongs to the Bronze team 112.
        addStaff(1, 1, 77);
        addStaff(2, 500, 112);
        const float salaries[] = {1000, 1200, 900, 1100, 800};
        // Team 0 makes these free agents. With i = 3 the call adds gamer 3004 for position 4 at a
        // salary of 1100 with skills of 56.
        for (int i = 0; i < 5; ++i)
            addGamer(kDefaultGamer + i, i + 1, 0, salaries[i], 50 + 2 * i);
        // Team 112's own five and team 7's five.
        for (int i = 0; i < 5; ++i) {
            // The ids run from 1120 to 1124 and from 700 to 704, clear of the default gamers.
            // Tests that add gamers of their own must stay off these ranges.
            addGamer(1120 + i, i + 1, 112, 1500, 45);
            addGamer(700 + i, i + 1, 7, 1500, 45);
        }

        // The mode's components share one object. The data manager comes first and loads its
        // references before the others are added.
        auto* object = engine::GameObject::create("GameMode");
        object->addComponent<core::GameMode_DataManager>()->LoadDBReferences();
        object->addComponent<ui::GameMode_GUIManager>();
        object->addComponent<engine::ui::EventSystem>();
        team = object->addComponent<club::GameMode_CEOTeam>();
        object->addComponent<club::GameMode_CEOHistory>();
        object->addComponent<club::GameMode_Finances>();
        object->addComponent<club::GameMode_CEOMarket>();
        mode = object->addComponent<ScreenClubMode>();
        // The recording player keeps the events sent to it, which is where eventsOf looks for
        // them.
        player = engine::GameObject::create("Player")->addComponent<RecordingPlayer>();
        mode->setPlayer(player);
        // Init is a routine that advances with the frames. The loop stops as soon as the game is
        // loaded and gives up after 600 frames, ten simulated seconds, so a load that hangs fails
        // the assertion below instead of blocking the run.
        mode->startRoutine(mode->Init(nullptr));
        for (int i = 0; i < 600 && !mode->GameLoaded(); ++i)
            rt.frame();
        ASSERT_TRUE(mode->GameLoaded());
        gui = ui::UI::Get();
        ASSERT_NE(gui, nullptr);
        ASSERT_NE(ui::ConsoleUIManager::Instance(), nullptr);
        // The wizard's scene; team 7, a Bronze team, is the club until a wizard founds another.
        core::SceneLoader::setActualSceneForTesting(core::SceneType::CEO_CREATE_TEAM);
        // The club is created before the team's Init routine starts, so it already exists when
        // that routine runs in the following frame.
        DB::CCeo_Team_DataDAO::CreateClub(7, "Seven");
        team->startRoutine(team->Init());
        frames(1);
    }

    // The scene override is static and would outlive the test, so it is reset here; the base class
    // clears up last, the reverse of SetUp.
    void TearDown() override {
        core::SceneLoader::resetForTesting();
        ClubStateTest::TearDown();
    }

    // The zero in the name is a fixed character, not padding: id 4 gives _sponsor_name_04 and id
    // 20 gives _sponsor_name_020. The sponsor unlocks at Bronze, the league of team 7.
    static DB::CCeo_List_SponsorsPtr addSponsor(int id, int objective, int money) {
        auto row = std::make_shared<DB::CCeo_List_Sponsors>();
        row->id = id;
        row->name = DB::DbString("_sponsor_name_0" + std::to_string(id));
        row->unlock_at_league = DB::DbString("LeagueBronze");
        row->seasson_money = money;
        row->id_objective = objective;
        row->seasson_events = 6;
        DB::DAO::Ceo_List_Sponsors->save(row, false);
        return row;
    }
    // Country 7 is the one country SetUp loads, so a biography that should differ needs its
    // id_Country changed afterwards.
    static void addBio(int id, const std::string& name) {
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->Name = DB::DbString(name);
        bio->Nick = DB::DbString(name + "Nick");
        bio->id_Country = 7;
        DB::DAO::Character_Bio->save(bio, false);
    }
    static void addStaff(int id, int idStaff, int teamId) {
        auto staff = std::make_shared<DB::CCeo_Staff_State>();
        staff->id = id;
        staff->id_staff = idStaff;
        staff->id_team = teamId;
        staff->type = DB::DbString("CEO");
        DB::DAO::Ceo_Staff_State->save(staff, false);
    }
    // A gamer of four equal skills with a biography and a contract.
    static DB::CGamer_Data_CeoPtr addGamer(int id, int position, int teamId, float salary,
                                           float skills, const char* progression = "BRONZE") {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = skills;
        gamer->Mood = 70;
        gamer->Mood_State = DB::DbString("Normal");
        gamer->natural_position = position;
        // A contracted gamer starts in the natural position and a free agent gets 99. For a
        // substitute, overwrite the field through the returned pointer.
        gamer->current_position = teamId ? position : 99;
        gamer->gamer_progression = DB::DbString(progression);
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        // The biography shares the gamer's id, which is how the tests find a gamer's nick and
        // country.
        addBio(id, "Gamer" + std::to_string(id));
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        // The offset keeps contract ids in step with gamer ids: gamer 705 has contract 100705.
        contract->id = 100000 + id;
        contract->id_gamer = id;
        // Free agents have a contract row too, with team 0, so a test can sign one by changing
        // this field.
        contract->id_team = teamId;
        contract->role = DB::DbString("STARTER");
        contract->salary = salary;
        contract->clausule = 20000;
        contract->years = 1;
        DB::DAO::kyn_team_member->save(contract, false);
        return gamer;
    }
    // Tests write salary and id_team through the returned pointer to change a gamer's terms in
    // place.
    static DB::Ckyn_team_memberPtr contractOf(int gamerId) {
        return DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    }

    // Shows the screen, initialises it and gives it three frames to settle. The result is null
    // when the screen under that type is not a creator team wizard, so callers check it before
    // use.
    ui::UICEOCreatorTeam* openWizard(bool creatingCeo,
                                     ui::GUIType type = ui::GUIType::CEO_CREATE_TEAM) {
        gui->ShowGUI(type);
        auto* screen = dynamic_cast<ui::UICEOCreatorTeam*>(gui->GetGUI(type)->screen.get());
        if (screen) screen->Init(creatingCeo);
        frames(3);
        return screen;
    }
    static void frames(int count) { engine::Runtime::get().runFrames(count); }
    // Counts over the whole recording, not since the last call. The dynamic_cast also matches
    // events of types derived from E.
    template <class E>
    int eventsOf() const {
        int count = 0;
        for (const auto& e : player->events)
            if (dynamic_cast<E*>(e.get())) ++count;
        return count;
    }

    // Plain pointers to components created in SetUp; the fixture does not delete them.
    ScreenClubMode* mode = nullptr;
    club::GameMode_CEOTeam* team = nullptr;
    RecordingPlayer* player = nullptr;
    ui::GameMode_GUIManager* gui = nullptr;
};
