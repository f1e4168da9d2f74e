/*
 * Drives the setters of the club's values and checks what a write leaves behind: the stored
 * number, the events raised, the popup sound in the log and the steps reported to the missions.
 * The starting value goes straight into the row that club() returns, which bypasses the setters,
 * and the write under test then goes through team. Recorders and log captures are created between
 * those two steps, so that they cover the write alone. The last two tests check numbers worked out
 * from the values: the attack chance against a rival and the hype multiplier.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "club/team_state_fixture.h"
#include "data/league/next_match_info.h"
#include "match/kyn_next_match_info.h"

using club::CEOCoreValueChangedEvent;
using club::CEOIniciativeLvlChangedEvent;
using club::CEOScoutingLvlChangeEvent;
using club::CEOTimerTask;
using club::CEOTrainingLvlChangeEvent;
using club::CoreValues;
using club::GameMode_CEOTeam;

namespace {

// A played sound is seen here only through the log, and countLines() compares whole lines, so this
// text has to equal the logged line exactly.
constexpr const char* kPopupSound = "Sound 2D GUI/marvek_audio_fx_popup_mail on GuiFx";

int countLines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& line : log.lines())
        if (line.text == text) ++n;
    return n;
}

using ClubValuesTest = TeamStateTest;

// The rows fit 100 points to a level. Scouting from 95 to 105 passes 100 and is announced, while
// 210 to 220 stays inside its level. Training announces a rise (199 to 201) but not a fall (201 to
// 199), whereas initiative does announce its fall from 120 to 0.
TEST_F(ClubValuesTest, WritesClampLevelAndAnnounce) {
    struct Case {
        const char* name;
        std::function<void(DB::CCeo_Team_Data&)> before;
        std::function<void(GameMode_CEOTeam&)> write;
        std::function<float(GameMode_CEOTeam&)> stored;
        float expected;
        int changedEvents;  // CEOCoreValueChangedEvent
        int levelEvents;    // the value's own level event
        int sounds;
    };
    // Energy set to 150 at 100 still raises the changed event although the clamped value stays
    // 100, but hype set to the 150 it already has raises nothing. None of the recorders listens
    // for a hype level, so the rise from 150 to 220 shows as a sound with zero level events.
    const std::vector<Case> cases = {
        {"energy over the top", [](auto& r) { r.TeamEnergy = 100; },
         [](auto& t) { t.setTeamEnergy(150); }, [](auto& t) { return t.TeamEnergy(); }, 100, 1, 0,
         0},
        {"negative initiative", [](auto& r) { r.match_iniciative = 120; },
         [](auto& t) { t.setIniciative(-10); }, [](auto& t) { return t.Iniciative(); }, 0, 1, 1, 1},
        {"scouting crosses 100", [](auto& r) { r.match_scouting = 95; },
         [](auto& t) { t.increaseScoutingPoints(10); }, [](auto& t) { return t.ScoutingPoints(); },
         105, 1, 1, 0},
        {"scouting stops at 300", [](auto& r) { r.match_scouting = 250; },
         [](auto& t) { t.increaseScoutingPoints(70); }, [](auto& t) { return t.ScoutingPoints(); },
         300, 1, 1, 0},
        {"scouting within a level", [](auto& r) { r.match_scouting = 210; },
         [](auto& t) { t.increaseScoutingPoints(10); }, [](auto& t) { return t.ScoutingPoints(); },
         220, 1, 0, 0},
        {"training rises a level", [](auto& r) { r.match_training = 199; },
         [](auto& t) { t.IncreaseTrainingPoints(2); }, [](auto& t) { return t.TrainingPoints(); },
         201, 1, 1, 1},
        {"training falls a level", [](auto& r) { r.match_training = 201; },
         [](auto& t) { t.IncreaseTrainingPoints(-2); }, [](auto& t) { return t.TrainingPoints(); },
         199, 1, 0, 0},
        {"hype rises a level", [](auto& r) { r.followers_hype = 150; },
         [](auto& t) { t.SetFollowersHype(220); },
         [](auto& t) { return static_cast<float>(t.GetFollowersHype()); }, 220, 1, 0, 1},
        {"hype unchanged", [](auto& r) { r.followers_hype = 150; },
         [](auto& t) { t.SetFollowersHype(150); },
         [](auto& t) { return static_cast<float>(t.GetFollowersHype()); }, 150, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(*club());
        EventRecorder<CEOCoreValueChangedEvent> changed;
        EventRecorder<CEOIniciativeLvlChangedEvent> iniciative;
        EventRecorder<CEOScoutingLvlChangeEvent> scouting;
        EventRecorder<CEOTrainingLvlChangeEvent> training;
        engine::LogCapture log;
        c.write(*team);
        EXPECT_FLOAT_EQ(c.stored(*team), c.expected);
        EXPECT_EQ(static_cast<int>(changed.events.size()), c.changedEvents);
        // The three recorders are added up, so a level event raised for a different value breaks
        // the count too.
        EXPECT_EQ(static_cast<int>(iniciative.events.size() + scouting.events.size() +
                                   training.events.size()),
                  c.levelEvents);
        EXPECT_EQ(countLines(log, kPopupSound), c.sounds);
    }
}

TEST_F(ClubValuesTest, EnergyKeepsTheClampedChangeAndNewLevelsAreCarried) {
    club()->TeamEnergy = 100;
    EventRecorder<CEOCoreValueChangedEvent> changed;
    team->setTeamEnergy(150);
    // The change is measured after clamping: 150 is stored as 100, so the difference from 100 is 0
    // and not 50. The next write goes from 100 to 40 and gives -60.
    EXPECT_FLOAT_EQ(team->LastDeltaEnergy(), 0);
    ASSERT_EQ(changed.events.size(), 1u);
    EXPECT_EQ(changed.events[0].coreValue, CoreValues::Relax);
    team->setTeamEnergy(40);
    EXPECT_FLOAT_EQ(team->LastDeltaEnergy(), -60);

    club()->match_iniciative = 120;
    EventRecorder<CEOIniciativeLvlChangedEvent> level;
    team->setIniciative(-10);
    ASSERT_EQ(level.events.size(), 1u);
    EXPECT_EQ(level.events[0].level, 0);
}

TEST_F(ClubValuesTest, ScoutingAndTrainingMissionSteps) {
    // Missions for both values run at once, so the two actions expected below also show that a
    // scouting write reports nothing for the training missions.
    story->inProgress = {"TASK_SCOUTING", "TASK_SCOUTING_3", "TASK_TRAIN", "TASK_TRAIN_2"};
    club()->match_scouting = 95;
    team->increaseScoutingPoints(10);
    EXPECT_EQ(story->actions,
              (std::vector<std::string>{"EVENT_PRESSET_SCOUTING", "EVENT_PRESSET_SCOUTING"}));
    // Only the first mission blocks the scouting task.
    EXPECT_EQ(story->blocked, (std::vector<CEOTimerTask>{CEOTimerTask::TeamScouting}));

    // The story double keeps adding to its list, so it is emptied before each new expectation.
    // Scouting carries on from the 105 stored above and stays below 200.
    story->actions.clear();
    story->inProgress = {"TASK_SCOUTING_2"};
    team->increaseScoutingPoints(20);  // 115: no new level
    EXPECT_TRUE(story->actions.empty());

    // A mission that starts with the scouting at its cap counts at the next scouting, though
    // no level is crossed any more; the level itself is not announced again.
    club()->match_scouting = 300;
    story->inProgress = {"TASK_SCOUTING_3"};
    EventRecorder<CEOScoutingLvlChangeEvent> scoutingLevel;
    team->increaseScoutingPoints(5);
    EXPECT_EQ(story->actions, (std::vector<std::string>{"EVENT_PRESSET_SCOUTING"}));
    EXPECT_TRUE(scoutingLevel.events.empty());

    story->actions.clear();
    club()->match_training = 199;
    story->inProgress = {"TASK_TRAIN", "TASK_TRAIN_2"};
    team->IncreaseTrainingPoints(2);
    EXPECT_EQ(story->actions,
              (std::vector<std::string>{"EVENT_PRESSET_TRAINING", "EVENT_PRESSET_TRAINING"}));
}

TEST_F(ClubValuesTest, AttackChanceAgainstTheNextRival) {
    match::KYNNextMatchInfo::Instance();
    struct Case {
        float iniciative;
        int rival;
        float chance;
    };
    // Counting 100 points as one level, the club gets 70 when it is level with the rival or one
    // above, 50 when it is one below and 40 when it is two below.
    const Case cases[] = {{200, 1, 70}, {100, 3, 40}, {0, 0, 70}, {100, 2, 50}};
    for (const Case& c : cases) {
        club()->match_iniciative = c.iniciative;
        auto next = std::make_shared<DB::CCeo_Next_Match_Info>();
        next->rival_iniciative = c.rival;
        match::KYNNextMatchInfo::nextMatchInfo = next;
        EXPECT_FLOAT_EQ(team->RelativeIniciativeAttackChance(), c.chance)
            << c.iniciative << " against " << c.rival;
    }
    // The pointer is static and would outlive this test, leaving the last rival in place for
    // whichever test runs next.
    match::KYNNextMatchInfo::nextMatchInfo = nullptr;
}

TEST_F(ClubValuesTest, HypeMultiplierAndChemistry) {
    load(tableSection("Ceo_GameBalance", {"id", "value"},
                      {{"gb_hype_max_bolitas", "5.7"}, {"gb_hype_bolitas_coeficiente", "2"}}));
    club()->followers_hype = 520;
    EXPECT_FLOAT_EQ(team->calculeHypeMultiplierMatch(), 1);
    club()->followers_hype = 250;
    // The result fits (2 / 5) squared: 250 hype counts as 2 whole steps, the maximum of 5.7 is cut
    // to 5, and the coefficient 2 is the exponent. In the same way 520 gives 5 of 5, hence 1.
    EXPECT_FLOAT_EQ(team->calculeHypeMultiplierMatch(), 0.16f);
    load(tableSection("Ceo_GameBalance", {"id", "value"}, {{"gb_hype_max_bolitas", "0.5"}}));
    // A maximum of 0.5 is cut to 0, and the multiplier then has to be 0 instead of the result of a
    // division by zero.
    EXPECT_FLOAT_EQ(team->calculeHypeMultiplierMatch(), 0);
    team->AddFollowersHype(-400);
    EXPECT_EQ(team->GetFollowersHype(), 0);
    EXPECT_EQ(team->TeamChemistry(), 0);
}

}  // namespace
