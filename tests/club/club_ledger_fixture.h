/*
 * Builds a small club game on one GameObject for tests of the money side. SetUp loads the tables
 * and the team id first, then adds the managers and the mode, and only then runs the start-up
 * routines, because the mode's start-up merely looks up managers that must already be there. Tests
 * change the state through setMoney, setNow and unlock, and read it through the component
 * pointers.
 */
#pragma once

// A club game mode with a data manager, the club team, the story component and the ledger, for
// club 1 in house 1 (rent 500), with a started clock and a recording manager controller.

#include <memory>
#include <string>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/club/club_state_fixture.h"

// A club mode whose start-up only finds its managers.
class LedgerMode : public club::GameMode_CEO {
  public:
    // The co_return makes this a coroutine, as the Routine return type needs; it ends without ever
    // waiting for a frame.
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

class ClubLedgerTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        load(clubText());
        sheet("mode_CEO_team_id")->Value = 1;
        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        team = object->addComponent<club::GameMode_CEOTeam>();
        object->addComponent<club::GameMode_CEOHistory>();
        finances = object->addComponent<club::GameMode_Finances>();
        mode = object->addComponent<LedgerMode>();
        player = object->addComponent<RecordingPlayer>();
        mode->setPlayer(player);
        mode->startRoutine(mode->Init(nullptr));
        // The data manager gets its table rows before the finances start. setMoney also writes
        // through a row that the data manager hands out.
        data->LoadDBReferences();
        finances->startRoutine(finances->Init());
        clock = startClockAt(0);
    }

    static std::string clubText() {
        return tableSection("Ceo_Team_Data", {"id", "name"}, {{"1", "Club"}}) +
               tableSection("kyn_team_data", {"id", "name", "conference", "current_division"},
                            {{"1", "Club", "north", "LeagueGold"}}) +
               tableSection("Ceo_List_HousesTeams", {"id", "Rent_week", "Max_Followers"},
                            {{"1", "500", "local"}, {"2", "900", "nacional"}});
    }

    static void unlock(const std::string& block) {
        load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", block}}));
    }

    void setMoney(float money) { data->GetPlayerMoney()->Value = money; }
    // Days count from the fixed start date, not from the current one, so setNow(7) twice leaves
    // the clock on the same day.
    void setNow(double days) { clock->setCurrentDate(core::GameDate::startDate().addDays(days)); }

    LedgerMode* mode = nullptr;
    core::GameMode_DataManager* data = nullptr;
    club::GameMode_CEOTeam* team = nullptr;
    club::GameMode_Finances* finances = nullptr;
    RecordingPlayer* player = nullptr;
    core::ScheduleManager* clock = nullptr;
};
