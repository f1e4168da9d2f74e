// The club cheat screen: its commands through their buttons, the mark it leaves on the save,
// and every button reached by keyboard and pad.

#include <memory>
#include <vector>

#include "../../../support/ui_input.h"
#include "../../framework/widgets/card_controls.h"
#include "cheats_fixture.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_finances.h"
#include "core/save/save_game.h"
#include "data/catalogs/missions.h"
#include "data/club/finances.h"
#include "data/club/houses.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/store/save_game_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo.h"

namespace {

using ui::GUIType;
using Club = ui::UICheatScreenCEO;

// Opens the club cheat screen and runs its commands through the buttons, named by pointers to
// members, so the tests cover the wiring as well as the commands. The static helpers add league
// rows to the fixture's tables.
class ClubCheatsTest : public CheatsTest {
  protected:
    Club* screen() { return opened<Club>(GUIType::CHEATS_CEO); }
    // A failed assertion here leaves this helper but not the test that called it, so the checks
    // after the call still run.
    void press(engine::Ref<engine::ui::Button> Club::*button) {
        Club* cheats = screen();
        ASSERT_NE(cheats, nullptr);
        ASSERT_TRUE(cheats->*button);
        (cheats->*button)->press();
    }

    // The row is returned by reference while the table holds the shared pointer, so a test sees
    // later changes to the stored row directly. The reference is good as long as the table keeps
    // that row.
    static DB::Ckyn_league_team& standing(int league, int teamId, int score) {
        auto row = std::make_shared<DB::Ckyn_league_team>();
        row->idLeague = league;
        row->idTeam = teamId;
        row->ranking_score = score;
        DB::DAO::kyn_league_team->save(row, true);
        return *row;
    }
    // The date is a default of 3; a test that depends on dates overwrites it through the returned
    // reference.
    static DB::Ckyn_league_match_data& fixture(int league, int team1, int team2) {
        auto row = std::make_shared<DB::Ckyn_league_match_data>();
        row->idLeague = league;
        row->idTeam1 = team1;
        row->idTeam2 = team2;
        row->date = 3;
        DB::DAO::kyn_league_match_data->save(row, true);
        return *row;
    }
    static void leagueTeam(int id, const char* division) {
        auto row = std::make_shared<DB::Ckyn_team_data>();
        row->id = id;
        row->current_division = DB::DbString(division);
        DB::DAO::kyn_team_data->save(row, false);
    }
};

TEST_F(ClubCheatsTest, OpeningTheScreenMarksTheSaveAsCheated) {
    // Starts from 0 so that the 1 found afterwards can come from opening the screen alone; no
    // command is pressed.
    sheet("user_made_cheats")->Value = 0;
    ASSERT_NE(screen(), nullptr);
    gui->DisableGUI(GUIType::CHEATS_CEO);
    EXPECT_EQ(sheet("user_made_cheats")->Value, 1);
}

TEST_F(ClubCheatsTest, FameAddsATenthOfTheFollowersButAtLeastAHundred) {
    // Pairs of followers and expected gain. A tenth of 500 is 50, raised to 100; a tenth of 5000
    // is 500; a tenth of 1009 is 100.9, cut to 100; with no followers the gain is still 100.
    const int cases[][2] = {{500, 100}, {5000, 500}, {1009, 100}, {0, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        team->TeamFollowers(c[0]);
        press(&Club::teamFamePlus10);
        EXPECT_EQ(team->TeamFollowers(), c[0] + c[1]);
    }
}

TEST_F(ClubCheatsTest, MoneyButtonsBookLedgerMovements) {
    // The ledger books nothing while the story keeps the salaries locked.
    mode->gameObject().addComponent<club::GameMode_CEOHistory>();
    DB::CCeo_HistoryBlocksDAO::unlockHistoryBlock("SALARIES");
    const float before = core::DM::Get()->GetMoney();
    const size_t movements = DB::DAO::Ceo_Finances->count();
    press(&Club::addMoneyButton);
    press(&Club::addMoneyButton);
    press(&Club::removeMoneyButton);
    // Two additions and one removal leave a net gain of 10000 but three ledger rows, so the
    // removal is booked as its own movement and not netted off.
    EXPECT_FLOAT_EQ(core::DM::Get()->GetMoney(), before + 10000);
    EXPECT_EQ(DB::DAO::Ceo_Finances->count(), movements + 3);
}

TEST_F(ClubCheatsTest, TheNextHouseInTheLastHouseBooksNothing) {
    for (int id : {1, 2}) {
        auto house = std::make_shared<DB::CCeo_List_HousesTeams>();
        house->id = id;
        house->Relocation_money = 5000;
        DB::DAO::Ceo_List_HousesTeams->save(house, false);
    }
    auto save = DB::SaveGame::GetSaveGameData();
    // House 1 counts as the last although house 2 exists. A relocation would change the house and
    // add a ledger row, so both are checked.
    save->House = 1;
    const size_t movements = DB::DAO::Ceo_Finances->count();
    press(&Club::nextHouseButton);
    EXPECT_EQ(save->House, 1);
    EXPECT_EQ(DB::DAO::Ceo_Finances->count(), movements);
}

TEST_F(ClubCheatsTest, TheStoryCompletionPutsTheClockBackOnlyOnTheFirstDay) {
    struct Case {
        int day, hour, expectedDay, expectedHour;
    };
    // Day 1 at 15:00 goes back to 10:00, day 1 at 9:00 is already earlier and stays, and day 29 at
    // 15:00 is left alone.
    const Case cases[] = {{1, 15, 1, 10}, {1, 9, 1, 9}, {29, 15, 29, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        at(1, c.day, c.hour);
        press(&Club::completeHistoryButton);
        EXPECT_EQ(clock->CurrentDate().day(), c.expectedDay);
        EXPECT_EQ(clock->CurrentDate().hour(), c.expectedHour);
    }
    // After three presses there are as many mission rows as listed missions, so repeating the
    // command adds no duplicates.
    EXPECT_EQ(DB::DAO::Ceo_Missions->count(), DB::DAO::Ceo_List_Missions->count());
}

TEST_F(ClubCheatsTest, ADivisionChangeSwapsTheClubWithTheThirdOfThatDivision) {
    for (int id : {201, 202, 203, 204})
        leagueTeam(id, "LeagueChallenger");
    leagueTeam(101, "LeagueGold");
    standing(50, kClub, 10);
    standing(50, 101, 20);
    // By score the division runs 201 (90), 202 (60), 203 (30), 204 (10), so 203 is third. It is
    // saved first on purpose of the check: taking the third row in saving order would give 202.
    DB::Ckyn_league_team& third = standing(51, 203, 30);
    standing(51, 201, 90);
    standing(51, 202, 60);
    standing(51, 204, 10);
    DB::Ckyn_league_match_data& clubMatch = fixture(50, 101, kClub);
    DB::Ckyn_league_match_data& swapMatch = fixture(51, 203, 204);

    // To its own division nothing moves.
    press(&Club::goldButton);
    EXPECT_EQ(third.idTeam, 203);
    EXPECT_EQ(clubMatch.idTeam2, kClub);

    press(&Club::proButton);
    // The two clubs trade places in the existing rows: the row that held 203 now holds the club,
    // and 203 stands in league 50. Their divisions and their fixtures have to follow, on whichever
    // side of a match the team stands.
    EXPECT_EQ(third.idTeam, kClub);
    EXPECT_EQ(DB::DAO::kyn_league_team->fillByidTeam(203).front()->idLeague, 50);
    EXPECT_EQ(team->KynTeam()->current_division.str(), "LeagueChallenger");
    EXPECT_EQ(DB::DAO::kyn_team_data->getByid(203)->current_division.str(), "LeagueGold");
    EXPECT_EQ(clubMatch.idTeam2, 203);
    EXPECT_EQ(swapMatch.idTeam1, kClub);
}

TEST_F(ClubCheatsTest, TheMonthDecidesTheMatchesInItThenRunsTwentyEightDays) {
    at(1, 1, 10);
    leagueTeam(101, "LeagueGold");
    standing(50, kClub, 10);
    standing(50, 101, 20);
    DB::Ckyn_league_match_data& inside = fixture(50, 101, kClub);
    // From day 1 the month reaches to about day 29, so day 20 falls inside it and day 40 outside.
    inside.date = 20;
    DB::Ckyn_league_match_data& later = fixture(50, kClub, 101);
    later.date = 40;
    const float start = clock->GetTime();

    press(&Club::addMonthButton);
    // Checked before any frame has run, so the results must be set during the press. The club is
    // the second team here, which is why its two goals are in scoreTeam2, against 0 or 1 for the
    // other side.
    EXPECT_EQ(inside.idTeamWinner, kClub) << "decided before the clock runs";
    EXPECT_EQ(inside.scoreTeam2, 2);
    EXPECT_TRUE(inside.scoreTeam1 == 0 || inside.scoreTeam1 == 1);
    EXPECT_EQ(later.idTeamWinner, 0);
    frames(2);
    // The clock counts in days, and the tolerance of 0.01 is a little under a quarter of an hour.
    EXPECT_NEAR(clock->GetTime() - start, 28.0f, 0.01f);
}

TEST_F(ClubCheatsTest, EveryButtonIsReachedByKeyboardAndByPad) {
    engine::ui::Screen::setSize(1920, 1080);
    Club* cheats = screen();
    ASSERT_NE(cheats, nullptr);
    ui_input::useKeyboard();
    // Walks the screen's own command table, so a command added there is covered without changing
    // this test. Each button must take the focus within 160 presses of Tab.
    for (const Club::Command& command : Club::commands()) {
        SCOPED_TRACE(command.field);
        ASSERT_TRUE(cheats->*command.button);
        EXPECT_TRUE(ui_input::tabTo((cheats->*command.button)->gameObject(), 160));
    }
    // With the pad, A on the focused button runs its command.
    cards::useGamepad(true);
    team->TeamFollowers(500);
    cheats->teamFamePlus10->getComponent<engine::ui::Selectable>()->select();
    ui_input::pressPad(engine::PadButton::A);
    // The press raises 500 followers by the minimum of 100, which shows that A ran the focused
    // button's command once.
    EXPECT_EQ(team->TeamFollowers(), 600);
}

}  // namespace
