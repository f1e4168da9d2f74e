// The rival's preparation for the club's next match: its score, initiative, training level,
// tactic and reveal order, the saved row's life, the relative training bonus and what scouting
// reveals.

#include "core/time/schedule_manager.h"
#include "match/kyn_next_match_info.h"
#include "match/match_fixture.h"

using core::CalendarDateType;
using core::ScheduleManager;

namespace {

class NextMatchInfoTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The two table bonuses are percentages on top of the division's score: gold 250 with 10
        // becomes 275, and bronze 100 becomes 110.
        setBalance({{"gb_max_score_gold_league", "250"},
                    {"gb_max_score_bronze_league", "100"},
                    {"gb_max_score_garage", "20"},
                    {"gb_toptable_bonus_score", "10"},
                    {"gb_midtable_bonus_score", "5"},
                    {"gb_min_iniciativee_score", "20"}});
        loadTables(tableSection("Ceo_GameBalance", {"id", "value"},
                                {{"gb_ia_team_tactic_skills_ponderator", "1.2"}}));
        // Past the tutorial values.
        matchClub->completedMissions = {"END_DAY", "TASK_MARKETING"};
        // The tests below recognise a tactic's type by its id: 1 and 2 are the aggressive ones, 3
        // is balanced and 4 defensive.
        for (auto [id, type] : {std::pair{1, "aggressive"},
                                {2, "very_aggressive"},
                                {3, "balanced"},
                                {4, "defensive"}}) {
            auto row = tactic(id, match::TacticSkillType::NONE, match::TacticSkillType::NONE);
            row->tactic_type = DB::DbString(type);
        }
    }

    // The row lives in memory only until a test saves it. Its default initiative of 10 stays below
    // the 30 above which a loaded row is prepared again.
    static DB::CCeo_Next_Match_InfoPtr row(int training, int initiative = 10) {
        auto r = std::make_shared<DB::CCeo_Next_Match_Info>();
        r->rival_training_level = training;
        r->rival_iniciative = initiative;
        r->rival_tactic_id = 1;
        return r;
    }
};

TEST_F(NextMatchInfoTest, TheRelativeTrainingBonusSplitsSixteen) {
    // The club's share fits 8 x club / rival, cut to a whole number: 4 against 3 gives 10.67, so
    // 10. Double the rival's level takes all 16 and half of it takes nothing. With a row present a
    // level of 0 counts as 1, so 0 against 1 is an even 8.
    struct Case {
        int club;
        int rival;
        int clubShare;
    } cases[] = {{3, 6, 0}, {6, 3, 16}, {4, 3, 10}, {5, 5, 8},
                 {0, 1, 8}, {0, 2, 0},  {2, 0, 16}, {1, 9, 0}};
    auto* info = match::KYNNextMatchInfo::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.club) + " against " + std::to_string(c.rival));
        match::KYNNextMatchInfo::nextMatchInfo = row(c.rival);
        matchClub->training = c.club;
        // The flag picks the side: false asks for the club's share, true for the rival's. The two
        // must add up to 16 in every case, so a fraction lost on one side goes to the other.
        EXPECT_EQ(info->getRelativeStatBonus(false), c.clubShare);
        EXPECT_EQ(info->getRelativeStatBonus(true), 16 - c.clubShare);
    }
    // Without a row both levels read 0: the rival has no training.
    match::KYNNextMatchInfo::nextMatchInfo = nullptr;
    EXPECT_EQ(info->getRelativeStatBonus(false), 16);
    EXPECT_EQ(info->getRivalTrainingLevel(), 1);
    engine::LogCapture log;
    // Without a row the initiative and the tactic id read 0 and an error is logged; the caller
    // gets no other sign that the match is missing.
    EXPECT_EQ(info->getCeoRivalIniciative(), 0);
    EXPECT_EQ(info->rivalTacticId(), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NEXT MATCH IS NULL"));
}

TEST_F(NextMatchInfoTest, TheScoreFollowsDivisionStandingsAndTheLeaguesBlock) {
    nextMatch(2, "LeagueGold");
    addTeam(3, "LeagueGold");
    addTeam(4, "LeagueGold");
    // Nine points put the rival first of three and so in the top zone, which earns the bonus of 10
    // percent once LEAGUES is unlocked.
    addStanding(7, 2, 9);  // first of three: top table
    addStanding(7, 3, 6);
    addStanding(7, 4, 3);
    EXPECT_EQ(match::KYNNextMatchInfo::calculeScoreForRival(), 250);  // no bonus before LEAGUES
    matchClub->unlockedBlocks = {"LEAGUES"};
    EXPECT_EQ(match::KYNNextMatchInfo::calculeScoreForRival(), 275);

    // The type is changed on the stored row itself, so the next calculation sees it. A type that
    // is no league division has no base score: the result is 0, with a warning.
    DB::DAO::kyn_league_data->getByid(7)->type = DB::DbString("CorvelCup");
    engine::LogCapture log;
    EXPECT_EQ(match::KYNNextMatchInfo::calculeScoreForRival(), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "NO HAY LIGA: CorvelCup"));
}

TEST_F(NextMatchInfoTest, ThePreparationDrawsTheInitiativeWithinItsShareOfTheScore) {
    nextMatch(2, "LeagueBronze");
    matchClub->unlockedBlocks = {"LEAGUES"};
    auto source = std::make_unique<RangeRecorder>(5);
    // The source is about to move into engine::Random, which then owns it. The raw pointer stays
    // usable only while that source is installed.
    auto* ranges = source.get();
    engine::Random::setSource(std::move(source));
    auto r = row(0, 0);
    match::KYNNextMatchInfo::assingIniciativeTrainingForRival(*r);
    // Bronze 100, and 10 more for the top zone (a rival without standings row is in it): 110.
    EXPECT_EQ(ranges->intRanges.front(), std::make_pair(22, 77));
    EXPECT_GE(r->rival_iniciative, 22);
    EXPECT_LT(r->rival_iniciative, 77);
    // Training gets what the initiative leaves of the score, so a draw of 22 would mean a training
    // level of 88.
    EXPECT_EQ(r->rival_training_level, 110 - r->rival_iniciative);
    EXPECT_EQ(r->first_reveal.str(), "INICIATIVE");

    // Before LEAGUES the garage score; the tutorial values while its missions are open.
    matchClub->unlockedBlocks.clear();
    match::KYNNextMatchInfo::assingIniciativeTrainingForRival(*r);
    // The garage score of 20 gives the same shares, 4 and 14. The recorder also holds the earlier
    // ranges, so the whole list is searched.
    EXPECT_TRUE(ranges->asked(4, 14));
    // Assigning replaces the whole set, so TASK_MARKETING is open again and the tutorial's fixed
    // values, 4 and 3, take the place of a draw. With no mission completed they are 5 and 4.
    matchClub->completedMissions = {"END_DAY", "TASK_SCOUTING_2"};
    match::KYNNextMatchInfo::assingIniciativeTrainingForRival(*r);
    EXPECT_EQ(r->rival_iniciative, 4);
    EXPECT_EQ(r->rival_training_level, 3);
    EXPECT_EQ(r->first_reveal.str(), "TACTICS");
    matchClub->completedMissions.clear();
    match::KYNNextMatchInfo::assingIniciativeTrainingForRival(*r);
    EXPECT_EQ(r->rival_iniciative, 5);
    EXPECT_EQ(r->rival_training_level, 4);
}

TEST_F(NextMatchInfoTest, TheRivalPlaysAggressiveUntilTheFirstTournamentThenByItsSkills) {
    auto rival = side(2, 50).team;
    engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(1));
    // The tactic is drawn, so one call could hit an aggressive type by luck; twenty calls make a
    // stray type likely to show.
    for (int i = 0; i < 20; ++i) {
        auto t = match::KYNNextMatchInfo::calculeRivalTactic(rival);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->id == 1 || t->id == 2) << t->id;
    }
    // Even skills: 1.2 x defence is above attack, so a balanced type.
    matchClub->completedMissions.insert("COMPLETE_FIRST_TOURNAMENT");
    // With every skill at 50 the defence weighs 1.2 x 50 = 60 against an attack of 50. Tactic 3 is
    // the one balanced row, so the id is certain whatever is drawn.
    EXPECT_EQ(match::KYNNextMatchInfo::calculeRivalTactic(rival)->id, 3);

    // No tactic of an allowed type: any tactic, with a warning.
    DB::DAO::Ceo_Tactics_Qor->getByid(3)->tactic_type = DB::DbString("very_defensive");
    engine::LogCapture log;
    EXPECT_TRUE(match::KYNNextMatchInfo::calculeRivalTactic(rival));
    EXPECT_TRUE(log.containsPart("No tactic of an allowed type"));
}

TEST_F(NextMatchInfoTest, TheRowIsMadeForTheNextMatchWithItsReminderAndClearedWithoutOne) {
    // The clock has to run before the row is made, since making the row also puts the reminder in
    // its calendar.
    auto* clock = startClockAt(1);
    auto match = nextMatch(2, "LeagueGold", 10);
    // Asking for the instance is enough to prepare the row for the next match; no further call is
    // made before it is read.
    auto* info = match::KYNNextMatchInfo::Instance();
    auto made = match::KYNNextMatchInfo::nextMatchInfo;
    ASSERT_TRUE(made);
    EXPECT_EQ(made->id_match, match->id);
    EXPECT_EQ(made->id_league, 7);
    EXPECT_EQ(made->id_rival, 2);
    EXPECT_NE(made->rival_tactic_id, 0);
    EXPECT_EQ(DB::DAO::Ceo_Next_Match_Info->fill()->size(), 1u);
    auto reminder = clock->GetFutureCalendar(CalendarDateType::CEO_COOKIE_NEXTMATCH);
    ASSERT_TRUE(reminder);
    // The reminder falls four hours before the match: day 10 less 4/24 is about 9.833. The
    // tolerance of 0.001 day is roughly a minute and a half.
    EXPECT_NEAR(ScheduleManager::GetDateToTime(reminder->date), 10 - 4.0f / 24, 1e-3);

    // A winner marks the match as played, so no next match is left. Clearing must then drop both
    // the row in memory and the saved one, or the old row would be loaded again.
    match->idTeamWinner = 1;
    info->clearNextMatchInfo();
    EXPECT_FALSE(match::KYNNextMatchInfo::nextMatchInfo);
    EXPECT_TRUE(DB::DAO::Ceo_Next_Match_Info->fill()->empty());
}

TEST_F(NextMatchInfoTest, ALoadedRowIsRepairedInMemory) {
    nextMatch();
    // Two values call for repair: an initiative of 40, above the limit of 30, and a tactic id of
    // 0, which belongs to no tactic.
    auto saved = row(5, 40);
    saved->rival_tactic_id = 0;
    DB::DAO::Ceo_Next_Match_Info->save(saved, true);
    engine::LogCapture log;
    match::KYNNextMatchInfo::Instance();
    auto loaded = match::KYNNextMatchInfo::nextMatchInfo;
    // The same object is expected back: the repair changes the loaded row in place and does not
    // create another.
    ASSERT_EQ(loaded, saved);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "La tactica del rival Hiba a ser 0, ponemos otra"));
    EXPECT_TRUE(log.contains("Arreglamos partida anterior a 0.5"));
    // Prepared again: an existing tactic, and the old initiative above 30 is gone.
    EXPECT_TRUE(DB::DAO::Ceo_Tactics_Qor->getByid(loaded->rival_tactic_id));
    // LEAGUES is locked here, so the new initiative comes out of the garage score of 20 and cannot
    // exceed it.
    EXPECT_LE(loaded->rival_iniciative, 20);
}

TEST_F(NextMatchInfoTest, ScoutingRevealsByLevelAndOrder) {
    startClockAt(1);
    nextMatch();
    auto* info = match::KYNNextMatchInfo::Instance();
    auto r = match::KYNNextMatchInfo::nextMatchInfo;
    ASSERT_TRUE(r);
    // The order is set after the instance has prepared the row, because the preparation writes its
    // own reveal order.
    DB::CCeo_Next_Match_InfoDAO::SetRevealOrder(*r, true, false);  // tactics, initiative, training
    using S = DB::ScoutRevealType;
    // A level of n shows the first n entries of the order, so level 2 shows tactics and initiative
    // but not training. Level 4 adds nothing, and level 5 shows nothing at all.
    struct Case {
        int level;
        bool tactics;
        bool initiative;
        bool training;
    } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false},
                 {3, true, true, true},    {4, true, true, true},   {5, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        matchClub->scouting = c.level;
        EXPECT_EQ(info->canSeeMatchRival(S::TACTICS), c.tactics);
        EXPECT_EQ(info->canSeeMatchRival(S::INICIATIVE), c.initiative);
        EXPECT_EQ(info->canSeeMatchRival(S::TRAINING), c.training);
    }
    match::KYNNextMatchInfo::nextMatchInfo = nullptr;
    EXPECT_FALSE(info->canSeeMatchRival(S::TACTICS));
}

}  // namespace
