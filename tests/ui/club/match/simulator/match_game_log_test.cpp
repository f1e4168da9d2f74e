// The game log: phase queues, merged deaths, the message table and the club's typed name.

#include "../match_view_fixture.h"
#include "base/events/event_manager.h"

namespace {

using match::CEOMatchLogPhaseType;
using match::LaneFight;
using Log = ui::UICEOMatchSimulatorGameLog;
using Bus = core::GameMode_EventManager;

// SetUp starts a round, names both sides and connects a fresh log to the two teams. The tests then
// trigger events on the bus, which the log queues in remainingEvents or remainingHeroSkills
// without showing them. A call to processLogsOfType releases the events of one phase, and line()
// reads the text they leave. A later message replaces an earlier one, so the order of releases
// decides what line() returns.
class GameLogTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        r = round();
        // The name carries tags and square brackets on purpose, so that the initiative test can
        // tell whether they survive as typed.
        nameSides("<b>Vantaro</b> [equipo]");
        log = &layout::buildMatchGameLog(*canvas);
        log->Init(clubSide.team, rivalSide.team);
        log->Clear();
    }
    // The heroes of the rival's gamers at those positions (1 Top .. 5 Bot_Support).
    match::HeroList rivalHeroes(std::initializer_list<int> positions) {
        match::HeroList heroes;
        // Positions count from 1 and picks from 0, so position 3 reads picks[2].
        for (int position : positions)
            heroes.push_back(rivalSide.picks[position - 1].hero);
        return heroes;
    }
    std::string line() const { return log->logText1->shownText(); }

    match::MatchRoundResultPtr r;
    Log* log = nullptr;
};

TEST_F(GameLogTest, BothBottomDefendersKilledMakeOneEventWithTheNamesJoined) {
    match::HeroList bottom = rivalHeroes({3, 5});
    // Both events carry the same two heroes and differ only in the position that died, which is
    // what lets the log treat them as one fight.
    Bus::TriggerEvent(match::CEOMatchLogGamerDeadEvent(bottom, bottom, DB::CEOPosition::Bot_Carry));
    Bus::TriggerEvent(
        match::CEOMatchLogGamerDeadEvent(bottom, bottom, DB::CEOPosition::Bot_Support));
    // The merge happens when the second event is queued, not at the release: one entry is waiting
    // before any phase is processed.
    ASSERT_EQ(log->remainingEvents.size(), 1u);
    log->processLogsOfType(CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
    EXPECT_EQ(line(), "_ui_match_log_heroe_attack_kill_bot:Hox, Juno");
    EXPECT_TRUE(log->remainingEvents.empty());
}

TEST_F(GameLogTest, DeathsAndMissesShowTheirMessageByHowManyHeroes) {
    struct Case {
        const char* what;
        std::vector<int> lanePositions;
        DB::CEOPosition dead;
        const char* expected;
    };
    // The dead position decides whom the message names. Bot_Support picks Juno alone out of the
    // two defenders, while None means a miss and names every defender of the lane. Two names take
    // the key ending in _bot, one name the plain key.
    const Case cases[] = {
        {"the support alone killed",
         {3, 5},
         DB::CEOPosition::Bot_Support,
         "_ui_match_log_heroe_attack_kill:Juno"},
        {"a missed mid attack", {2}, DB::CEOPosition::None, "_ui_match_log_heroe_attack_miss:Gale"},
        {"a missed bottom attack",
         {3, 5},
         DB::CEOPosition::None,
         "_ui_match_log_heroe_attack_miss_bot:Hox, Juno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clear empties the line as well as the queues, so no case can pass on the text of the one
        // before.
        log->Clear();
        match::HeroList lane;
        for (int position : c.lanePositions)
            lane.push_back(rivalSide.picks[position - 1].hero);
        Bus::TriggerEvent(match::CEOMatchLogGamerDeadEvent(lane, lane, c.dead));
        log->processLogsOfType(CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
        EXPECT_EQ(line(), c.expected);
    }
    // Neither dead heroes nor defenders: the line stays.
    Bus::TriggerEvent(match::CEOMatchLogGamerDeadEvent({}, {}, DB::CEOPosition::None));
    // There is no Clear before this release, so the text of the loop's last case is still there to
    // be compared.
    log->processLogsOfType(CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
    EXPECT_EQ(line(), "_ui_match_log_heroe_attack_miss_bot:Hox, Juno");
}

TEST_F(GameLogTest, TwoBuildingHitsInOneReleaseLeaveTheSecondsMessage) {
    // Wraps one club gamer in the list that the damage event expects. The heroId has to be that of
    // the club's own pick, since the log finds the name through it: position 4 reads picks[3],
    // whose hero is Dax.
    auto attacker = [this](int position) {
        auto gamer = std::make_shared<match::MatchGamerTotalAttributes>(
            static_cast<DB::CEOPosition>(position));
        gamer->heroId = clubSide.picks[position - 1].hero->id;
        return match::GamerAttributesList{gamer};
    };
    Bus::TriggerEvent(match::CEOMatchLogBuildingDamageEvent(1, attacker(1), LaneFight::TOP_LANE));
    Bus::TriggerEvent(
        match::CEOMatchLogBuildingDamageEvent(2, attacker(4), LaneFight::DRAGON_LANE));
    Bus::TriggerEvent(match::CEOMatchLogLaneChosenEvent(LaneFight::MID_LANE));
    // Both hits belong to this phase and are released by the same call in the order they were
    // triggered, so the dragon hit of position 4 overwrites the lane hit of position 1.
    log->processLogsOfType(CEOMatchLogPhaseType::BUILDING_DAMAGE);
    EXPECT_EQ(line(), "_ui_match_log_dragon_attack:Dax");
    // The lane's event waits for its own phase.
    ASSERT_EQ(log->remainingEvents.size(), 1u);
    log->processLogsOfType(CEOMatchLogPhaseType::LANE_CHOSEN);
    EXPECT_EQ(line(), "_ui_match_log_lane_attack:Mid");
}

TEST_F(GameLogTest, TheClubsTypedNameFillsTheInitiativeAsPlainText) {
    // The flag selects the name: with true the line carries the club's typed name, with false the
    // other side's, here Team 2.
    Bus::TriggerEvent(match::CEOMatchLogIniciativeEvent(7, true));
    log->processLogsOfType(CEOMatchLogPhaseType::INICIATIVE_RESULT);
    EXPECT_EQ(line(), "_ui_match_log_iniciative_result:<b>Vantaro</b> [equipo]");
    // Tags read as markup would vanish from the text or split it into several spans. A single span
    // holding the whole string shows that they were kept as characters.
    auto spans = log->logText1->spans();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans.front().text, "_ui_match_log_iniciative_result:<b>Vantaro</b> [equipo]");
    Bus::TriggerEvent(match::CEOMatchLogIniciativeEvent(2, false));
    log->processLogsOfType(CEOMatchLogPhaseType::INICIATIVE_RESULT);
    EXPECT_EQ(line(), "_ui_match_log_iniciative_result:Team 2");
}

TEST_F(GameLogTest, EventsWhileTheLogIsDisabledAreNotQueuedAndClearEmptiesEverything) {
    // An event sent while the object is inactive is dropped, not held back. After the log is
    // active again the same event is sent once more, and the count of one further down shows that
    // the first never arrived.
    log->gameObject().setActive(false);
    Bus::TriggerEvent(match::CEOMatchLogLaneChosenEvent(LaneFight::TOP_LANE));
    EXPECT_TRUE(log->remainingEvents.empty());
    log->gameObject().setActive(true);
    Bus::TriggerEvent(match::CEOMatchLogLaneChosenEvent(LaneFight::TOP_LANE));
    // Skill events go into a queue of their own even though they carry a phase, so Clear has two
    // queues to empty.
    Bus::TriggerEvent(match::CEOMatchHeroSkillUsedEvent(11, match::HeroSkillType::BONUS_ON_KILL,
                                                        CEOMatchLogPhaseType::SKILL_TRIGGER));
    EXPECT_EQ(log->remainingEvents.size(), 1u);
    EXPECT_EQ(log->remainingHeroSkills.size(), 1u);
    log->Clear();
    EXPECT_TRUE(log->remainingEvents.empty());
    EXPECT_TRUE(log->remainingHeroSkills.empty());
    EXPECT_EQ(line(), "");
}

// A turn of the engine, released in the turn routine's order: the line follows the turn.
TEST_F(GameLogTest, ATurnOfTheEngineShowsItsLaneThenItsOutcome) {
    // The turn draws its lane and its kill at random. The fixed seed makes a run repeatable, while
    // the checks branch on the turn itself and so do not depend on which lane the seed gives.
    engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(5));
    match::MatchTurn turn;
    // The simulator's steps fill the turn and send their events as they go. Nothing is shown until
    // the matching phase is released.
    simulator->turnStart(r);
    simulator->turnInitiative(*r, turn);
    // The initiative is released first because the lane's message must be the last one written
    // when the line is read.
    log->processLogsOfType(CEOMatchLogPhaseType::INICIATIVE_RESULT);
    log->processLogsOfType(CEOMatchLogPhaseType::LANE_CHOSEN);
    EXPECT_TRUE(line().starts_with(turn.lanefight == LaneFight::DRAGON_LANE
                                       ? "_ui_match_log_dragon_turn"
                                       : "_ui_match_log_lane_attack:"))
        << line();
    simulator->turnKillRoll(*r, turn);
    simulator->turnKillResult(*r, turn);
    log->processLogsOfType(CEOMatchLogPhaseType::LANE_HEROES_FIGHT);
    log->processLogsOfType(CEOMatchLogPhaseType::LANE_ATTACK_RESULT);
    // The kill or miss message comes with this phase, so it has to be the last release before the
    // check.
    log->processLogsOfType(CEOMatchLogPhaseType::LANE_DEFENSE_RESULT);
    // A dragon turn is left out here, as it does not end in a lane's kill or miss message.
    if (turn.lanefight != LaneFight::DRAGON_LANE) {
        EXPECT_TRUE(line().starts_with(turn.isKill ? "_ui_match_log_heroe_attack_kill"
                                                   : "_ui_match_log_heroe_attack_miss"))
            << line();
    }
}

}  // namespace
