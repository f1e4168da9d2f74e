/*
 * Builds the game state that the house screen tests share. houseScreensCatalog turns a few loops
 * into catalog text, openClub loads that text together with a house, a balance and a CEO level,
 * and build puts a screen with its layout under a new canvas. A test opens the club first, then
 * changes saved rows or hires staff, and fills the screen last, so that the screen reads the
 * changed state. The remaining helpers read the outcome back from the saved tables and the labels.
 */
#pragma once

// A club in its first house with the six base structures built: houses 1 to 5 with their fame
// levels, a structure catalog whose evolved structures cost 1,500 (the ladder of L = 4 steps
// splits it into fifteenths), and the house screens built from their layouts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/club_team_fixture.h"
#include "club/house/ceo_staff_member.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/club/balance.h"
#include "data/club/finances.h"
#include "data/club/houses.h"
#include "data/club/staff_state.h"
#include "data/club/structures.h"
#include "data/hub/dao.h"
#include "data/store/save_game_data.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "support/stand_in_house.h"
#include "ui/toolkit/layout_interpreter.h"

// The tasks of the six structures, in the order of the upgrades row's columns.
inline constexpr const char* kHouseTasks[] = {"team_communication", "team_marketing",
                                              "team_analisys",      "team_sleep",
                                              "team_rest",          "team_scouting"};

// Houses 1 to 5 (house h: CEO level 2h, rent 500h, moving 1,000h, staff and structure limits h
// and h + 1), their fame levels, and structures 11 to 16 (level 1) evolving into 21 to 26
// (level 2, price 1,500) in the scene `scene`, where scouting cannot evolve.
inline std::string houseScreensCatalog(const std::string& scene) {
    // Each pass adds a level 1 row and the level 2 row it evolves into, with ids ten apart: index
    // 3, team_sleep, gets 14 and 24. The base row costs nothing and is repaired for 50; the
    // evolved one costs 1,500 and is repaired for 80.
    std::vector<std::vector<std::string>> structures;
    for (int i = 0; i < 6; ++i) {
        structures.push_back({std::to_string(11 + i), kHouseTasks[i],
                              "_ui_ceo_structure_" + std::to_string(i), "1", "base", "icon_b", "1",
                              "0", "50"});
        structures.push_back({std::to_string(21 + i), kHouseTasks[i],
                              "_ui_ceo_structure_up_" + std::to_string(i), "2", "up", "icon_u",
                              "1.5", "1500", "80"});
    }
    std::vector<std::string> header{"id", "scene_type"};
    // These kinds must keep the order of kHouseTasks, because the row below is filled by position:
    // the pair under night_sleep is 14 and 24, the ids given to team_sleep.
    for (const char* kind :
         {"computers", "hype", "Iniciativa", "night_sleep", "rest", "scouting"}) {
        header.push_back(std::string("levelbase_") + kind);
        header.push_back(std::string("levelupdate_") + kind);
    }
    std::vector<std::string> upgrades{"1", scene};
    for (int i = 0; i < 6; ++i) {
        upgrades.push_back(std::to_string(11 + i));
        // The 0 marks a structure with nothing to evolve into. Row 26 is still in the catalog, but
        // no upgrade leads to it.
        upgrades.push_back(i == 5 ? "0" : std::to_string(21 + i));
    }
    std::vector<std::vector<std::string>> houses;
    const char* fame[] = {"local", "national", "world", "global", "universal"};
    // The figures follow from the id, so expected values can be worked out by hand: house 3 asks
    // for level 6, rents for 1,500 and moves for 3,000. Followers are given as a fame level id,
    // and the number itself stands in the fame table: house 2 has "national", which ends at 4999.
    for (int id = 1; id <= 5; ++id)
        houses.push_back({std::to_string(id), "house_0" + std::to_string(id),
                          std::to_string(id * 2), std::to_string(id * 500),
                          std::to_string(id * 1000), std::to_string(id * 5), std::to_string(id),
                          fame[id - 1], std::to_string(id), std::to_string(id), std::to_string(id),
                          std::to_string(id + 1)});
    return tableSection("Ceo_List_Structures",
                        {"id", "team_task_id", "locale", "level", "prefab_path", "icon_path",
                         "effect", "price", "repair_price"},
                        structures) +
           tableSection("Ceo_List_Structures_Upgrades", header, {upgrades}) +
           tableSection("Ceo_List_HousesTeams",
                        {"id", "Locale", "ceo_level_requirement", "Rent_week", "Relocation_money",
                         "Initiative_Increase", "Max_PC_Level", "Max_Followers", "coach_max_level",
                         "shrink_max_level", "marketing_max_level", "upgrades_max_level"},
                        houses) +
           tableSection("Ceo_List_Fame_Levels", {"id", "Followers_Max"},
                        {{"local", "999"},
                         {"national", "4999"},
                         {"world", "19999"},
                         {"global", "99999"},
                         {"universal", "999999"}}) +
           tableSection("Ceo_GameBalance", {"id", "value"},
                        {{"gb_upgrade_levels_amount", "4"}, {"gb_structure_break_penalty", "20"}}) +
           tableSection("Ceo_List_Ceo_Experience", {"id", "experience"},
                        {{"upgrade_house_structure", "3"}, {"structure_improve", "7"}});
}

class HouseScreensTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // Registered before a test can hire anyone, so the staff prefab's name yields a plain
        // object with a RecordingStaff on it.
        engine::Runtime::get().registerPrefab(
            "NPC_CEO_StaffMember", [](engine::GameObject& o) { o.addComponent<RecordingStaff>(); });
    }

    // The club in house `houseId` (its scene current) with `money`, at CEO level `ceoLevel`.
    // In the first house scouting cannot evolve.
    void openClub(int houseId, float money, float ceoLevel = 1, const std::string& extra = {}) {
        // The order runs from scene to data to managers. A test that opens several clubs calls
        // freshCase() before each one.
        core::SceneLoader::resetForTesting();
        const std::string scene = "House_Scene_" + std::to_string(houseId);
        engine::Runtime::get().registerScene(scene, [](engine::Scene&) {});
        engine::Runtime::get().loadScene(scene);
        engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
        // Relies on the house scenes being consecutive enumerators: house 2 gives HOUSE_CEO_1 + 1.
        core::SceneLoader::setActualSceneForTesting(static_cast<core::SceneType>(
            static_cast<int>(core::SceneType::HOUSE_CEO_1) + houseId - 1));
        // Captures the id by value, since the function is kept after openClub has returned.
        StandInHouse::install([houseId] { return houseId; });
        loadClub({}, houseScreensCatalog("HOUSE_CEO_" + std::to_string(houseId)) + extra);
        DB::SaveGame::GetSaveGameData()->House = houseId - 1;
        sheet("money")->Value = money;
        sheet("ceo_level")->Value = ceoLevel;
        // The club's own managers too: the move books its rent through them.
        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        team = object->addComponent<club::GameMode_CEOTeam>();
        object->addComponent<club::GameMode_CEOHistory>();
        object->addComponent<club::GameMode_Finances>();
        object->addComponent<club::GameMode_CEOMarket>();
        timer = object->addComponent<club::GameMode_CEOTimer>();
        clubMode = object->addComponent<ClubManagersMode>();
        clubMode->startRoutine(clubMode->Init(nullptr));
        data->LoadDBReferences();
        // Needs the catalog and the house set above. Tests use built(12) and its neighbours
        // straight after openClub, so the base structures must be saved by now.
        DB::CCeo_StructuresDAO::checkInitUpgrades();
    }

    // A hired staff member of that type and quality.
    void hire(const char* type, float quality) {
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        // Counts up from 100, so the first member gets 101 and two hires in one test never share
        // an id.
        row->id_staff = ++staffIds;
        row->type = type;
        row->quality = quality;
        row->salary = 1000;
        DB::DAO::Ceo_Staff_State->save(row, true);
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(team->HireStaff(row, true));
    }

    template <class Screen>
    Screen* build(const toolkit::Node& layout) {
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        auto* root = engine::GameObject::create("Screen");
        root->transform().setParent(&canvas->transform(), false);
        auto* screen = root->addComponent<Screen>();
        // The screen component is already on the root when the layout is expanded onto it. Nothing
        // is filled yet: the caller still has to call FillData or Init.
        toolkit::expandOnto(layout, *root);
        return screen;
    }

    // Null when no row is saved under that id, which is how a test sees that an evolved structure
    // has replaced its base.
    static DB::CCeo_StructuresPtr built(int id) { return DB::DAO::Ceo_Structures->getByid(id); }

    // Keeps the table's own order, so a test can compare a series of payments as a list.
    static std::vector<DB::CCeo_FinancesPtr> ledger(const char* type) {
        std::vector<DB::CCeo_FinancesPtr> rows;
        for (const auto& row : *DB::DAO::Ceo_Finances->fill())
            if (row->type.str() == type) rows.push_back(row);
        return rows;
    }

    static std::string text(const engine::Ref<engine::ui::Text>& label) {
        // A label that was not bound yields a text no screen shows, so the comparison fails
        // readably instead of dereferencing null.
        return label ? label->text() : "<none>";
    }

    // Null until openClub has run.
    ClubManagersMode* clubMode = nullptr;

  private:
    int staffIds = 100;
};
