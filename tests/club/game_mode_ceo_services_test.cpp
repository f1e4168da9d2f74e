/*
 * Checks the club mode's services against in-memory tables: calendar entries, house areas, house
 * upgrades, game-over marks, the round-one notice and the move to another club. A common fixture
 * builds a mode object, and derived fixtures add the rows and sheet values their group needs. Each
 * test then calls the mode or a static function of GameMode_CEO and reads the outcome from tables,
 * sheet values, recorded events, log lines or the loading scene. Tables and sheet are shared with
 * the code under test, so rows must be saved before the call. Recorders and log captures must
 * exist before it too, or they miss what it sends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_events.h"
#include "base/club/ceo_sponsor_events.h"
#include "base/ui/gui_type.h"
#include "club/club_mode_startup.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_people_waiting_event.h"
#include "club/flow/flow_ports.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/house_areas.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/screens/alert_requests.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/special_stories.h"
#include "data/catalogs/sponsors.h"
#include "data/club/club_state_fixture.h"
#include "data/club/houses.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "data/store/save_game_data.h"
#include "data/time/calendar_date.h"
#include "support/stand_in.h"

using club::findClubManagers;
using house::CEOMemberRelaxType;
using house::CEOTaskGroup_Iniciative;
using house::CEOTaskGroup_NightSleep;
using house::CEOTaskGroup_Training;
using house::GamePropIndividualSpeech_CEO;
using house::GamePropPC_CEO;
using house::GamePropRelaxArea_CEO;

using club::GameMode_CEO;
using core::CalendarDate;
using core::CalendarDatePtr;
using core::CalendarDateType;

namespace {

// The club mode with its managers looked up and nothing else started.
using ServicesMode = ClubManagersMode;

// Builds the mode in a fixed order: the mode component, the team manager, any extra managers, then
// Init, and last the recording player. A derived SetUp has to call this one first, because it
// provides the mode that later steps use.
class GameModeCeoServicesTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        auto* object = engine::GameObject::create("GameMode");
        mode = object->addComponent<ServicesMode>();
        object->addComponent<club::GameMode_CEOTeam>();
        // The virtual call reaches the derived fixture even though that fixture's own SetUp has
        // not gone past its first line. ClubChangeTest relies on this: its manager pointers are
        // already set when its SetUp continues.
        addManagers(*object);
        mode->startRoutine(mode->Init(nullptr));
        player = object->addComponent<RecordingPlayer>();
        // From here on, what the mode sends to its player can be counted through playerEvents. The
        // player is set after Init has been started, so it is no part of the manager lookup.
        mode->setPlayer(player);
    }

    // The date is fixed at three days after the game's start. Most tests hand the entry straight
    // to OnCalendarEvent, so for them only the type and the extra id vary. The extra id is text
    // even where it names a numeric row id, such as "4".
    static CalendarDatePtr entry(CalendarDateType type, const std::string& extraId) {
        return std::make_shared<CalendarDate>(core::GameDate::startDate().addDays(3), type,
                                              extraId);
    }

    template <class T>
    size_t playerEvents() const {
        // Counts by dynamic_cast, so an event of a class derived from T counts as well. Other
        // events the player received are passed over.
        size_t count = 0;
        for (const auto& e : player->events)
            if (dynamic_cast<T*>(e.get())) ++count;
        return count;
    }

    // Further managers on the mode's object, before it looks them up.
    virtual void addManagers(engine::GameObject&) {}

    // Both pointers refer to components added to the GameMode object; the fixture does not free
    // them.
    ServicesMode* mode = nullptr;
    RecordingPlayer* player = nullptr;
};

// --- Calendar entries ---

class CalendarHandlerTest : public GameModeCeoServicesTest {
  protected:
    // Sets up the chain that a sponsor entry is resolved through: extra id "4" names event 4,
    // event 4 names sponsor 7, and the contract row of sponsor 7 tells whether it is active. The
    // season mark is on, so a test that wants no start has to break one of these links.
    void SetUp() override {
        GameModeCeoServicesTest::SetUp();
        sheet("ceo_season_active")->Value = 1;
        auto sponsorEvent = std::make_shared<DB::CCeo_Sponsor_Event>();
        sponsorEvent->id = 4;
        sponsorEvent->id_sponsor = 7;
        DB::DAO::Ceo_Sponsor_Event->save(sponsorEvent, false);
    }
    // Returns the saved row itself, so a test can later check that an event carries this very
    // state.
    static DB::CCeo_Sponsor_StatePtr contract(int id, int sponsor, int active) {
        auto row = std::make_shared<DB::CCeo_Sponsor_State>();
        row->id = id;
        row->id_sponsor = sponsor;
        row->active = active;
        DB::DAO::Ceo_Sponsor_State->save(row, false);
        return row;
    }
};

TEST_F(CalendarHandlerTest, AnInactiveSponsorsEntryLeavesTheListAndTheClockBesideAnEffectEnd) {
    // Sponsor 7, the owner of event 4, is inactive while sponsor 9 is active. The entry must
    // therefore be judged by its own sponsor's contract; a check for any active contract would
    // wrongly start it.
    contract(1, 7, 0);
    contract(2, 9, 1);
    auto effect = std::make_shared<DB::CCeo_Special_Characters_Effects_State>();
    effect->id = DB::DbString("fx_luck");
    DB::DAO::Ceo_Special_Characters_Effects_State->save(effect, false);
    auto* clock = startClockAt(1);
    auto sponsorEntry = entry(CalendarDateType::CEO_SPONSOR_EVENT, "4");
    clock->ScheduleEvent(sponsorEntry);
    // Proves that the clock holds the entry beforehand. Without this, the null result after the
    // call could also mean it was never scheduled.
    ASSERT_EQ(clock->GetFutureCalendar(CalendarDateType::CEO_SPONSOR_EVENT), sponsorEntry);
    auto effectEnd = entry(CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END, "fx_luck");

    EventRecorder<club::CEOSponsorEventStartEvent> starts;
    EventRecorder<club::CEOTaskRefreshBonusesEvent> refreshes;
    engine::LogCapture log;
    core::CalendarEvent e;
    // The entry to be removed stands before the one to be kept. If the handler lost its place
    // while removing the first, the effect end would be skipped, and the checks on its row and on
    // the refresh would fail.
    e.calendarDates = {sponsorEntry, effectEnd};
    mode->OnCalendarEvent(e);

    // The elements are shared pointers, so this compares identity: the same effect entry must
    // remain, not an equal copy. The handler edits the list of the event it was given.
    EXPECT_EQ(e.calendarDates, std::vector<CalendarDatePtr>{effectEnd});
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "calendarEvent.calendarDates removed CEO_SPONSOR_EVENT"));
    EXPECT_EQ(clock->GetFutureCalendar(CalendarDateType::CEO_SPONSOR_EVENT), nullptr);
    EXPECT_TRUE(starts.events.empty());
    EXPECT_EQ(DB::DAO::Ceo_Special_Characters_Effects_State->getByid(DB::DbString("fx_luck")),
              nullptr);
    EXPECT_EQ(refreshes.events.size(), 1u);
}

// Each row of the table after the first breaks one condition: event 5 has no row, "four" is not a
// number, and a season value of 0 closes the season. All three log the cancellation text and start
// nothing. The entry stays in the list in all four cases, unlike the entry of an inactive sponsor,
// which is taken out.
TEST_F(CalendarHandlerTest, ASponsorEntryStartsOnlyForADueEventOfAnActiveSponsorInSeason) {
    struct Case {
        const char* name;
        const char* extraId;
        float seasonActive;
        bool started;
        bool kept;
    };
    for (const Case& c :
         {Case{"due", "4", 1, true, true}, Case{"no event row", "5", 1, false, true},
          Case{"not a number", "four", 1, false, true},
          Case{"out of season", "4", 0, false, true}}) {
        SCOPED_TRACE(c.name);
        sheet("ceo_season_active")->Value = c.seasonActive;
        DB::DAO::Ceo_Sponsor_State->fill();
        auto state = contract(3, 7, 1);
        // The recorders and the log capture are made anew for each case, so counts start at zero
        // and a line logged for one case cannot satisfy the next.
        EventRecorder<club::CEOSponsorEventStartEvent> starts;
        EventRecorder<core::TimeStopEvent> stops;
        engine::LogCapture log;
        core::CalendarEvent e;
        e.calendarDates = {entry(CalendarDateType::CEO_SPONSOR_EVENT, c.extraId)};
        mode->OnCalendarEvent(e);
        // Asserted, since the sponsor state is read from the first element below. A start also has
        // to stop time exactly once, and a refused entry must leave time alone.
        ASSERT_EQ(starts.events.size(), c.started ? 1u : 0u);
        EXPECT_EQ(stops.events.size(), c.started ? 1u : 0u);
        if (c.started) {
            EXPECT_EQ(starts.events[0].sponsorState, state);
        }
        EXPECT_EQ(log.contains("Evento de sponsor cancelado con anterioridad"), !c.started);
        EXPECT_EQ(e.calendarDates.size(), c.kept ? 1u : 0u);
    }
}

// Visits are merged: entries "a" and "b" arrive in one calendar event, and the player gets one
// waiting event for both. Effect ends behave differently, with one refresh for each entry.
TEST_F(CalendarHandlerTest, TwoVisitsInOneStepSendOneWaitingOutsideEvent) {
    core::CalendarEvent e;
    e.calendarDates = {entry(CalendarDateType::CEO_SPECIAL_CHARACTER_VISIT, "a"),
                       entry(CalendarDateType::CEO_SPECIAL_CHARACTER_VISIT, "b")};
    mode->OnCalendarEvent(e);
    // Stops the test on a wrong count, because the next step indexes the player's event list.
    ASSERT_EQ(playerEvents<club::CEOPeopleWaitingOutsideEvent>(), 1u);
    auto* waiting = dynamic_cast<club::CEOPeopleWaitingOutsideEvent*>(player->events[0].get());
    EXPECT_EQ(waiting->type, core::CEOPeopleWaitingType::SPECIAL_CHARACTERS);
}

// A missing effect row must not cut the handling short. Two entries whose ids have no row still
// give two refreshes, so the refresh does not depend on finding something to delete.
TEST_F(CalendarHandlerTest, AnEffectEndWithoutItsRowStillRefreshesTheBonuses) {
    EventRecorder<club::CEOTaskRefreshBonusesEvent> refreshes;
    core::CalendarEvent e;
    e.calendarDates = {entry(CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END, "gone"),
                       entry(CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END, "gone too")};
    mode->OnCalendarEvent(e);
    EXPECT_EQ(refreshes.events.size(), 2u);
}

// --- House areas ---

template <class T>
T* addProp(ServicesMode& mode, const std::string& name) {
    // Each prop gets an object of its own, and the order of addProp calls is the order of
    // registration, which decides which of two equal props a getter returns.
    auto* prop = engine::GameObject::create(name)->addComponent<T>();
    mode.RegisterGameProp(prop);
    return prop;
}

TEST_F(GameModeCeoServicesTest, AreaGettersFindTheFirstRegisteredPropOfTheirKind) {
    using namespace house;
    // With nothing registered the getter gives null, so callers have to be ready for a house that
    // lacks an area.
    EXPECT_EQ(mode->GetTrainingArea(), nullptr);
    auto* training = addProp<CEOTaskGroup_Training>(*mode, "Training");
    // A second prop of the same kind is there to show that the earlier one wins; it must not
    // replace the first.
    addProp<CEOTaskGroup_Training>(*mode, "Second training");
    auto* sleep = addProp<CEOTaskGroup_NightSleep>(*mode, "Sleep");
    auto* initiative = addProp<CEOTaskGroup_Iniciative>(*mode, "Initiative");
    auto* yoga = addProp<GamePropRelaxArea_CEO>(*mode, "Yoga");
    yoga->areaType = CEOMemberRelaxType::Yoga;
    auto* music = addProp<GamePropRelaxArea_CEO>(*mode, "Music");
    music->areaType = CEOMemberRelaxType::Music;
    auto* coachSpeech = addProp<GamePropIndividualSpeech_CEO>(*mode, "Coach speech");
    coachSpeech->staffType = club::CEOStaffType::Coach;
    auto* shrinkSpeech = addProp<GamePropIndividualSpeech_CEO>(*mode, "Shrink speech");
    shrinkSpeech->staffType = club::CEOStaffType::Shrink;
    auto* pc2 = addProp<GamePropPC_CEO>(*mode, "PC 2");
    pc2->TeamMemberID = 2;

    // Several getters share one prop: the CEO area is the training area, and the wake-up area is
    // the sleep area.
    EXPECT_EQ(mode->GetTrainingArea(), training);
    EXPECT_EQ(mode->GetCEOArea(), training);
    EXPECT_EQ(mode->GetSleepArea(), sleep);
    EXPECT_EQ(mode->GetWakeUpArea(), sleep);
    EXPECT_EQ(mode->GetIniciativeArea(), initiative);
    // The coach's speech area is the initiative group, not the individual speech prop whose staff
    // type is Coach. That prop is registered above, so a getter that looked for it would be caught
    // here.
    EXPECT_EQ(mode->GetCoachSpeechArea(), initiative);
    EXPECT_EQ(mode->getRelaxArea(CEOMemberRelaxType::Music), music);
    // Relax areas are matched by their areaType. Yoga and Music exist but Cry does not, and the
    // result is null, not some other relax area. The PC lookup follows the same rule with the
    // member id.
    EXPECT_EQ(mode->getRelaxArea(CEOMemberRelaxType::Cry), nullptr);
    EXPECT_EQ(mode->GetIndividualSpeechArea(club::CEOStaffType::Shrink), shrinkSpeech);
    EXPECT_EQ(mode->GetPC(2), pc2);
    EXPECT_EQ(mode->GetPC(1), nullptr);
    EXPECT_EQ(mode->GetEatArea(), nullptr);
}

// --- House data and upgrade ---

class HouseTest : public GameModeCeoServicesTest {
  protected:
    // Houses 1 to 5 cost 1000 times their id. The saved House value counts from zero while the
    // rows count from one, so level 0 lives in row 1 and level 4 in row 5, the last.
    void SetUp() override {
        GameModeCeoServicesTest::SetUp();
        for (int id = 1; id <= 5; ++id) {
            auto house = std::make_shared<DB::CCeo_List_HousesTeams>();
            house->id = id;
            house->Relocation_money = id * 1000;
            DB::DAO::Ceo_List_HousesTeams->save(house, false);
        }
    }
    // Sets the two values an upgrade depends on: the saved level in the save game data and the
    // money in the sheet.
    static void atHouse(int level, float money) {
        DB::SaveGame::GetSaveGameData()->House = level;
        sheet("money")->Value = money;
    }
};

// The price comes from the next house's row, and having exactly that sum is enough. At level 0 the
// next row is 2, which costs 2000, so 2000 passes and 1999 does not. At level 3 the next row is 5
// and costs 5000. At level 4 there is no row 6, so no sum of money helps.
TEST_F(HouseTest, TheNextHouseNeedsItsMovingPriceAndTheLastNeverUpgrades) {
    struct Case {
        int level;
        float money;
        bool canUpgrade;
    };
    for (const Case& c :
         {Case{0, 2000, true}, Case{0, 1999, false}, Case{3, 5000, true}, Case{4, 1e9f, false}}) {
        SCOPED_TRACE(c.level);
        atHouse(c.level, c.money);
        EXPECT_EQ(GameMode_CEO::CanUpgradeHome(), c.canUpgrade);
        EXPECT_EQ(GameMode_CEO::GetHouseData()->id, c.level + 1);
    }
}

// The id is padded to two digits in the path: house 3 gives "03".
TEST_F(HouseTest, TheHouseIconIsNamedAfterTheHouseId) {
    auto house = DB::DAO::Ceo_List_HousesTeams->getByid(3);
    EXPECT_EQ(GameMode_CEO::GetHouseIcon(*house).path, "HouseIcons/_ui_ceo_house_sprite_03");
}

TEST_F(HouseTest, AnUpgradeMovesTheClubToTheNextHouseScene) {
    // Level 1 is house 2, and the next one, house 3, costs 3000. The upgrade stores level 2 and
    // loads HOUSE_CEO_3, so the scene's number is the stored level plus one.
    atHouse(1, 3000);
    mode->UpgradeHouse();
    EXPECT_EQ(DB::SaveGame::GetSaveGameData()->House, 2);
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::HOUSE_CEO_3);

    // At the last level the call has to leave the saved level alone, even with plenty of money; a
    // level of 5 would have no house row.
    atHouse(4, 1e9f);
    mode->UpgradeHouse();
    EXPECT_EQ(DB::SaveGame::GetSaveGameData()->House, 4);
}

// The check itself writes the mark: the first call returns true and stores 1 in the sheet, and the
// second finds it and returns false. Calling it merely to look would use up the first visit.
TEST_F(GameModeCeoServicesTest, TheFirstHouseIsMarkedOnItsFirstVisitOnly) {
    EXPECT_TRUE(GameMode_CEO::CheckFirstTimeHouse());
    EXPECT_FALSE(GameMode_CEO::CheckFirstTimeHouse());
    EXPECT_FLOAT_EQ(sheet("ceo_CheckFirstTimeHouse")->Value, 1);
}

TEST_F(GameModeCeoServicesTest, GameOverMarksKeepTheirKindUntilCleared) {
    engine::LogCapture log;
    GameMode_CEO::CEO_NoMoneyEnd();
    EXPECT_EQ(GameMode_CEO::GetGameOverType(), GameMode_CEO::GameOverType::Money);
    // A lost career is an outcome of play, not a fault: it is told, not logged as an error.
    EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                             "YOU ARE A LOSER AND FREAKING BAD PLAYER. MONEY GAME OVER"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    // The later mark replaces the earlier one, so the type tells the most recent ending. The error
    // count above was taken before this call and covers the money ending alone.
    GameMode_CEO::CEO_WrongObjectivesEnd();
    EXPECT_EQ(GameMode_CEO::GetGameOverType(), GameMode_CEO::GameOverType::Objectives);
    GameMode_CEO::UnSet_GameOver();
    EXPECT_FALSE(GameMode_CEO::IsGameOver());
}

// --- Round-one notice ---

class RoundOneTest : public GameModeCeoServicesTest {
  protected:
    // Meets the conditions shared by the notice tests: the LEAGUES block is unlocked, the sheet
    // names club 10 and that club has a row, league 3 is a silver league, and the clock stands at
    // 5.5, which is during day 5. Match rows are left to each test.
    void SetUp() override {
        GameModeCeoServicesTest::SetUp();
        DB::CCeo_HistoryBlocksDAO::unlockHistoryBlock("LEAGUES");
        sheet("mode_CEO_team_id")->Value = 10;
        auto club = std::make_shared<DB::CCeo_Team_Data>();
        club->id = 10;
        DB::DAO::Ceo_Team_Data->save(club, false);
        auto league = std::make_shared<DB::Ckyn_league_data>();
        league->id = 3;
        league->type = DB::DbString("leaguesilver");
        DB::DAO::kyn_league_data->save(league, false);
        startClockAt(5.5);
    }
    static void match(int id, int round, float date, int team1, int team2) {
        auto row = std::make_shared<DB::Ckyn_league_match_data>();
        row->id = id;
        row->idLeague = 3;
        row->round = round;
        row->date = date;
        row->idTeam1 = team1;
        row->idTeam2 = team2;
        DB::DAO::kyn_league_match_data->save(row, false);
    }
};

// Only the first row meets every condition. At 5.8 it falls on the same whole day as the clock's
// 5.5, and club 10 may stand on either side. The second row is on day 6, the third belongs to
// round 2, and the fourth is played by two other clubs.
TEST_F(RoundOneTest, TodaysRoundOneMatchOfTheClubGivesItsCompetition) {
    match(1, 1, 5.8f, 4, 10);
    match(2, 1, 6.2f, 10, 5);
    match(3, 2, 5.1f, 10, 6);
    match(4, 1, 5.1f, 7, 8);
    auto notice = GameMode_CEO::GetRoundOneMessagesToShow();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->leagueIconSprite,
              DB::Ckyn_league_dataDAO::LeagueIcons().at(DB::KYNLeagueType::LeagueSilver));
    EXPECT_EQ(notice->trophySprite,
              DB::Ckyn_league_dataDAO::LeagueTrophies().at(DB::KYNLeagueType::LeagueSilver));
    EXPECT_FALSE(notice->competitionName.empty());
}

// Both matches fall on day 5, one before the clock's 5.5 and one after it, so the day is compared
// and not the hour. With two candidates the result is empty and an error is logged; neither match
// is picked.
TEST_F(RoundOneTest, TwoRoundOneClubMatchesTodayGiveNoNotice) {
    match(1, 1, 5.2f, 4, 10);
    match(2, 1, 5.9f, 10, 5);
    engine::LogCapture log;
    EXPECT_FALSE(GameMode_CEO::GetRoundOneMessagesToShow().has_value());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "hoy hay más de un aviso de match de round 1 en el que juega "
                             "nuestro equipo"));
}

// The screens opened, with their values.
class OpenedScreens : public core::ScreenService {
  public:
    // Reports no screen as open, so the flow never finds one already showing.
    bool isOpen(ui::GUIType) override { return false; }
    void open(ui::GUIType screen) override { opened.push_back(screen); }
    void submit(const core::ScreenRequest& request) override {
        opened.push_back(request.screen);
        // The cast gives null for a request of another kind, and the stored alert is then cleared.
        // A value left from an earlier request cannot pass for the latest one.
        auto* start = request.as<core::CompetitionStartRequest>();
        competitionStart = start ? std::optional(*start) : std::nullopt;
    }
    void close(ui::GUIType) override {}
    std::vector<ui::GUIType> opened;
    // The start-of-competition alert the last request asked for, if it was one.
    std::optional<core::CompetitionStartRequest> competitionStart;
};

TEST_F(RoundOneTest, TheFlowOpensTheStartOfCompetitionAlertWithTheNoticeOnlyWhenThereIsOne) {
    auto* screens = standIn<core::ScreenService>(std::make_shared<OpenedScreens>());
    club::GameModeFlowPort flow;
    // No match row exists yet, so the flow returns false and opens nothing. Saving one row is the
    // sole change before the second call.
    EXPECT_FALSE(flow.showRoundOneMessage());
    EXPECT_TRUE(screens->opened.empty());

    match(1, 1, 5.8f, 4, 10);
    EXPECT_TRUE(flow.showRoundOneMessage());
    ASSERT_EQ(screens->opened, std::vector<ui::GUIType>{ui::GUIType::CEO_ALERT_START_COMPETITION});
    ASSERT_TRUE(screens->competitionStart.has_value());
    // Asking again after the alert was shown still gives the notice, so showing it does not use it
    // up. The alert must carry the same icon, trophy and name.
    auto notice = GameMode_CEO::GetRoundOneMessagesToShow();
    EXPECT_EQ(screens->competitionStart->leagueIcon, notice->leagueIconSprite);
    EXPECT_EQ(screens->competitionStart->trophy, notice->trophySprite);
    EXPECT_EQ(screens->competitionStart->competitionName, notice->competitionName);
}

TEST_F(RoundOneTest, LockedLeaguesGiveNoNotice) {
    // Takes back the unlock made in SetUp. The match below would otherwise qualify, so the lock
    // alone must account for the empty result.
    DB::DAO::Ceo_HistoryBlocks->Delete(DB::DAO::Ceo_HistoryBlocks->getByid_block("LEAGUES"));
    match(1, 1, 5.2f, 4, 10);
    EXPECT_FALSE(GameMode_CEO::GetRoundOneMessagesToShow().has_value());
}

// --- Club change ---

// The club change with the real ledger: the data manager bound to the saved variables and the
// finances started.
class ClubChangeTest : public GameModeCeoServicesTest {
  protected:
    void addManagers(engine::GameObject& object) override {
        data = object.addComponent<core::GameMode_DataManager>();
        finances = object.addComponent<club::GameMode_Finances>();
    }
    void SetUp() override {
        GameModeCeoServicesTest::SetUp();
        // The data manager loads its references before the finances' Init starts. The sheet values
        // that follow are written once both are in place.
        data->LoadDBReferences();
        finances->startRoutine(finances->Init());
        sheet("mode_CEO_team_id")->Value = 10;
        sheet("money")->Value = 5000;
        // Starts from a lost career, so the move has to clear the mark for the game-over check to
        // pass.
        sheet("GameOver")->Value = 1;
        club(10);
        leagueTeam(10, "LeagueSilver");
        leagueTeam(20, "LeagueGold");
        // Row 2 is the house the new club gets, stored as level 1. One coach place is the only
        // staff limit set here, which bounds whom the new club can receive.
        auto house = std::make_shared<DB::CCeo_List_HousesTeams>();
        house->id = 2;
        house->coach_max_level = 1;
        DB::DAO::Ceo_List_HousesTeams->save(house, false);
        // Four employees cover the cases: a coach and a marketing employee who must leave club 10,
        // the manager who moves along, and a coach with team 0, who is on the market from the
        // start.
        staff(1, 10, "Coach");
        staff(2, 10, "CEO");
        staff(3, 10, "Marketing");
        staff(4, 0, "Coach");
        auto oldContract = std::make_shared<DB::CCeo_Sponsor_State>();
        oldContract->id_sponsor = 1;
        oldContract->active = 1;
        DB::DAO::Ceo_Sponsor_State->save(oldContract, true);
    }
    static void club(int id) {
        auto row = std::make_shared<DB::CCeo_Team_Data>();
        row->id = id;
        DB::DAO::Ceo_Team_Data->save(row, false);
    }
    static void leagueTeam(int id, const char* division) {
        auto row = std::make_shared<DB::Ckyn_team_data>();
        row->id = id;
        row->current_division = DB::DbString(division);
        DB::DAO::kyn_team_data->save(row, false);
    }
    static void staff(int id, int team, const char* type) {
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        row->id = id;
        row->id_team = team;
        row->type = DB::DbString(type);
        DB::DAO::Ceo_Staff_State->save(row, false);
    }
    static void sponsor(int id, const char* unlock) {
        auto row = std::make_shared<DB::CCeo_List_Sponsors>();
        row->id = id;
        row->unlock_at_league = DB::DbString(unlock);
        DB::DAO::Ceo_List_Sponsors->save(row, false);
    }
    // Runs two frames after the change, so the checks read the state after those frames and not
    // straight after the call. Tests should go through this helper for that reason.
    void changeClub(int idTeam) {
        mode->ExecuteTeamChange(idTeam);
        engine::Runtime::get().frame();
        engine::Runtime::get().frame();
    }
    core::GameMode_DataManager* data = nullptr;
    club::GameMode_Finances* finances = nullptr;

    // Sorted, so the comparison with the expected ids does not depend on the order the table
    // returns.
    static std::vector<int> clubRows() {
        std::vector<int> ids;
        for (const auto& row : *DB::DAO::Ceo_Team_Data->fill())
            ids.push_back(row->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<int> staffOf(int team) {
        std::vector<int> ids;
        for (const auto& row : DB::DAO::Ceo_Staff_State->fillByid_team(team))
            ids.push_back(row->id);
        return ids;
    }
};

TEST_F(ClubChangeTest, TheClubRowsAreReplacedOnlyForATeamWithoutOne) {
    struct Case {
        bool newTeamHasRow;
        std::vector<int> rows;
    };
    // Both cases share the same tables, so each one restores its start. The first ends with row 20
    // alone, replacing row 10. The second then puts back rows 20 and 10 and expects both to stay,
    // because a team that already has a row causes no replacement.
    for (const Case& c : {Case{false, {20}}, Case{true, {10, 20}}}) {
        SCOPED_TRACE(c.newTeamHasRow);
        DB::DAO::Ceo_Team_Data->Delete(DB::DAO::Ceo_Team_Data->getByid(20));
        if (c.newTeamHasRow) club(20);
        if (!DB::DAO::Ceo_Team_Data->getByid(10)) club(10);
        changeClub(20);
        EXPECT_EQ(clubRows(), c.rows);
    }
}

TEST_F(ClubChangeTest, TheManagerMovesWithHisOwnRowIntoTheSecondHouse) {
    // A sponsor unlocked at LeagueBronze is open to team 20, which plays in LeagueGold, so there
    // is one to sign.
    sponsor(5, "LeagueBronze");
    changeClub(20);

    EXPECT_FALSE(GameMode_CEO::IsGameOver());
    EXPECT_FLOAT_EQ(sheet("mode_CEO_team_id")->Value, 20);
    EXPECT_EQ(DB::SaveGame::GetSaveGameData()->House, 1);
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::HOUSE_CEO_2);
    // The old team keeps nobody; the second house has room for a coach only, so the market
    // hands the new team one employee; the manager moves along.
    EXPECT_TRUE(staffOf(10).empty());
    auto newStaff = staffOf(20);
    ASSERT_EQ(newStaff.size(), 2u);
    EXPECT_EQ(newStaff[0], 2);
    // Of the three employees other than the manager, one is handed to the new team, which leaves
    // two with team 0. Together with the manager, all four rows are accounted for.
    EXPECT_EQ(staffOf(0).size(), 2u);
    // The old contracts go before the new main sponsor is signed.
    auto contracts = *DB::DAO::Ceo_Sponsor_State->fill();
    ASSERT_EQ(contracts.size(), 1u);
    EXPECT_EQ(contracts[0]->id_sponsor, 5);
    EXPECT_EQ(contracts[0]->is_main_sponsor, 1);
    EXPECT_EQ(contracts[0]->active, 1);
    EXPECT_EQ(DB::DAO::Ceo_Team_Data->getByid(20)->season_objective_id.str(), "desconocido");
}

TEST_F(ClubChangeTest, WithoutAnAvailableSponsorNoneIsSigned) {
    // The sponsor unlocks at LeagueChallenger, which is out of reach for a team in LeagueGold.
    sponsor(5, "LeagueChallenger");
    engine::LogCapture log;
    changeClub(20);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "No sponsor is available to the club's division; the new club "
                             "signs none"));
    // The old contract is removed even though nothing takes its place. The missing sponsor gives a
    // warning and does not stop the move, which still reaches the second house.
    EXPECT_TRUE(DB::DAO::Ceo_Sponsor_State->fill()->empty());
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::HOUSE_CEO_2);
}

}  // namespace
