// A new game's first week through the flow, with a save and a reload on day 3.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/club/ceo_types.h"
#include "base/ports/port_slot.h"
#include "club/ceo_tutorial_manager.h"
#include "club/flow/new_game_week.h"
#include "core/ports/core_ports.h"
#include "data/catalogs/missions.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/league/contracts.h"
#include "league/kyn_news_generator.h"

namespace {

constexpr uint32_t kSeed = 31;
constexpr int kFrames = 6000;

class NewGameWeekTest : public NewGameWeek {
  protected:
    // The money a morning has: the last one's plus what the ledger booked in between.
    void expectLedgerRules() {
        for (size_t i = 1; i < mornings.size(); ++i) {
            SCOPED_TRACE("morning of day " + std::to_string(mornings[i].day));
            EXPECT_NEAR(mornings[i].money - mornings[i - 1].money,
                        mornings[i].ledger - mornings[i - 1].ledger, 1.0f);
            EXPECT_GE(mornings[i].followers, 0);
        }
    }

    void expectLineUp() {
        std::set<int> positions;
        for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(clubTeam())) {
            int position = DB::DAO::Gamer_Data_Ceo->getByid(contract->id_gamer)->current_position;
            if (position >= 1 && position <= 5) {
                EXPECT_TRUE(positions.insert(position).second) << position;
            }
        }
        EXPECT_EQ(positions, (std::set<int>{1, 2, 3, 4, 5}));
        for (int position = 1; position <= 5; ++position)
            EXPECT_TRUE(team->GetTeamMemberByCurrentPosition(position)) << position;
    }

    // The morning of that day of the month, the last one when a day comes twice.
    const Morning* morningOf(int day) const {
        for (auto it = mornings.rbegin(); it != mornings.rend(); ++it)
            if (it->day == day) return &*it;
        return nullptr;
    }

    // No fault line; the operations that are not built yet are kept for the report.
    void takeLog(const engine::LogCapture& log) {
        for (const char* fault : {"NO TeamMember in this position", "NO CEO Found",
                                  "Active sponsor not found", "NO ChangeClothStartPoint"})
            EXPECT_FALSE(log.containsPart(fault)) << fault;
        for (const auto& line : log.lines())
            if (line.text.rfind("NOT BUILT:", 0) == 0) notBuilt.insert(line.text);
    }

    static DB::CCeo_Sponsor_StatePtr mainSponsor() {
        for (const auto& state : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
            if (state->is_main_sponsor == 1) return state;
        return nullptr;
    }

    std::set<std::string> notBuilt;

    size_t indexOf(const std::string& state, size_t from = 0) const {
        auto it = std::find(states.begin() + static_cast<long>(from), states.end(), state);
        return static_cast<size_t>(it - states.begin());
    }
};

TEST_F(NewGameWeekTest, TheFirstWeekPlaysThroughTheFlowAndSurvivesAReloadOnDayThree) {
    auto log = std::make_unique<engine::LogCapture>();
    weekScreens->notBuilt = {ui::GUIType::CEO_NEWS_POPUP};
    newGame(kSeed);

    // The founded club: its five gamers in positions 1 to 5, the player's CEO on its staff.
    ASSERT_GT(clubTeam(), 1);
    expectLineUp();
    auto ceo = DB::DAO::Ceo_Staff_State->fillIf([&](const DB::CCeo_Staff_State& row) {
        return row.id_team == clubTeam() && row.type == "CEO";
    });
    EXPECT_EQ(ceo.size(), 1u);

    // Day 1 is the league start of season 1: the sponsor of the skip is that season's.
    ASSERT_TRUE(runDays(2, kFrames)) << "stuck in " << current();
    EXPECT_EQ(data->getCurrentSeason(), 1);
    auto sponsor = mainSponsor();
    ASSERT_TRUE(sponsor);
    EXPECT_EQ(sponsor->season, 1);
    const float quarter = static_cast<float>(sponsor->season_money) * 0.25f;
    ASSERT_EQ(ledgerOf("Sponsor").size(), 1u);
    EXPECT_FLOAT_EQ(ledgerOf("Sponsor")[0]->amount, quarter);
    auto nextMatch = DB::Ckyn_league_dataDAO::getMyNextMatch();
    ASSERT_TRUE(nextMatch);
    EXPECT_EQ(base::port<core::NextMatchPort>().nextMatchTime(), nextMatch->date);

    // Day 3: saved and loaded again.
    ASSERT_EQ(mornings.back().day, 3);
    const Morning saved = mornings.back();
    const float time = clock->GetTime();
    const int clubBeforeReload = clubTeam();
    takeLog(*log);
    const std::string saveText = save();
    log.reset();
    reload(saveText, time);
    log = std::make_unique<engine::LogCapture>();
    weekScreens->notBuilt = {ui::GUIType::CEO_NEWS_POPUP};
    EXPECT_EQ(clubTeam(), clubBeforeReload);
    EXPECT_FLOAT_EQ(money(), saved.money);
    EXPECT_EQ(team->TeamFollowers(), saved.followers);
    EXPECT_FLOAT_EQ(ledgerTotal(), saved.ledger);
    expectLineUp();
    mornings = {saved};

    // A club news item is pending on day 4 while its pop-up is not built; on day 7 the club is
    // nearly out of money, so the week's bills of day 8 call the board.
    onMorning = [&] {
        int day = clock->CurrentDate().day();
        if (day == 4) league::KYNNewsGenerator::CEOPendingNewsId = 1;
        if (day == 7)
            club::GameMode_Finances::Get()->ProcesarMovimientoDeDinero(
                club::FinancesType::Fichaje, 100 - money(), std::string(), false, false);
    };
    ASSERT_TRUE(runDays(6, kFrames)) << "stuck in " << current();
    onMorning = nullptr;
    ASSERT_EQ(mornings.back().day, 9);
    expectLedgerRules();

    // The news that could not show was let go.
    EXPECT_EQ(league::KYNNewsGenerator::CEOPendingNewsId, 0);
    EXPECT_TRUE(log->containsPart("The news pop-up cannot show news 1"));
    // Day 8: the weekly share of the sponsor came with the bills.
    auto shares = ledgerOf("Sponsor");
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_FLOAT_EQ(shares[1]->amount, quarter);
    // The night settled whole, the week summary included, before the board's rescue ran; the
    // rescue was paid and the day began in the hub.
    size_t summary = indexOf("week summary");
    size_t rescue = indexOf(club::CEOState_EchelonsFinances::Name);
    ASSERT_LT(rescue, states.size());
    EXPECT_LT(summary, rescue);
    EXPECT_EQ(ledgerOf("Initial").size(), 1u);
    EXPECT_GT(morningOf(9)->money, 0);
    EXPECT_EQ(current(), club::CEOState_Idle::Name);

    // The hire-a-coach tutorial's end leads the flow to the next match's screen.
    auto& tutorials = DB::DAO::Ceo_List_Missions;
    club::CEOTutorialManager::currentMission = tutorials->getByid(DB::DbString("TASK_HIRE_COACH"));
    ASSERT_TRUE(club::CEOTutorialManager::currentMission);
    club::CEOTutorialManager::currentTutorial = DB::CEOMissionTutorial::TUTORIAL_TASK_HIRE_COACH;
    club::CEOTutorialManager::finishTutorial();
    EXPECT_EQ(current(), "CEO_ShowGenericGUI");
    EXPECT_TRUE(weekScreens->open.count(ui::GUIType::CEO_NEW_DAY_MATCH_INFO));

    takeLog(*log);
    for (const auto& line : notBuilt)
        std::cout << "[ week ] " << line << "\n";
}

TEST_F(NewGameWeekTest, TwoGamesInARowPlayTheSameTwoWeeks) {
    auto play = [&] {
        newGame(kSeed);
        EXPECT_TRUE(runDays(15, 2 * kFrames)) << "stuck in " << current();
        std::vector<std::pair<int, float>> week;
        for (const Morning& morning : mornings)
            week.emplace_back(morning.day, morning.money);
        return week;
    };
    auto first = play();
    mornings.clear();
    states.clear();
    freshGame();
    EXPECT_EQ(play(), first);
}

}  // namespace
