/*
 * Checks the rows of the skills tab and the positions tab against the gamers they show. The tests
 * set up the gamer data first, then open the roster and switch to the tab, because the rows are
 * read right after that switch. Pressing a skill button is followed from the row back into the
 * gamer and on to the mission event.
 */
#include <gtest/gtest.h>

#include "data/catalogs/gamer_data.h"
#include "data/club/ceo_history_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "players_fixture.h"
#include "ui/club/players/players_rows.h"

namespace {

using Objective = DB::CEOMissionObjective;

class PlayersRowsTest : public PlayersTest {
  protected:
    // Valid once the skills tab has been opened; the index is not checked here.
    ui::UICEOPlayersSkillsGamer& skillsRow(int index) {
        return *players->uiSkills->gamerBoxes[index];
    }
    // The flags come in button order, Skill1 to Skill4, so a test can compare the whole row at
    // once.
    std::vector<bool> buttonsShown(ui::UICEOPlayersSkillsGamer& row) {
        std::vector<bool> shown;
        for (const auto& button : row.skillButtons)
            shown.push_back(button->gameObject().activeSelf());
        return shown;
    }
};

TEST_F(PlayersRowsTest, ASkillButtonShowsWhilePointsAreLeftAndTheSkillIsBelow100) {
    struct Case {
        int points;
        float skills[4];
        std::vector<bool> shown;
        bool effect;
    };
    // Without points, no button shows, whatever the skills are. With 2 points the limit decides:
    // 99.5 and 50 are below 100 and keep their buttons, while the two skills at exactly 100 lose
    // theirs.
    const Case cases[] = {
        {0, {10, 20, 30, 40}, {false, false, false, false}, false},
        {2, {99.5f, 100, 50, 100}, {true, false, true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        freshCase();
        loadSeven();
        auto g = gamer(1);
        // Points and skills are set before the opening, so that the row is filled from them.
        g->unspent_skill_points = c.points;
        g->Skill1 = c.skills[0];
        g->Skill2 = c.skills[1];
        g->Skill3 = c.skills[2];
        g->Skill4 = c.skills[3];
        opened();
        players->OnOpenSkills();
        ui::UICEOPlayersSkillsGamer& row = skillsRow(0);
        // Compares the pointers, so row 0 must hold the very gamer object changed above and not a
        // copy of it.
        ASSERT_EQ(row.gamer, g);
        EXPECT_EQ(buttonsShown(row), c.shown);
        EXPECT_EQ(row.pointsEffect->activeSelf(), c.effect);
        EXPECT_EQ(row.remainingSkillPoints->text(), std::to_string(c.points));
        // 99.5 is displayed as 100 although it still has its button, so the button must follow the
        // stored value and not the rounded text.
        EXPECT_EQ(row.skillAmountTexts[0]->text(), c.points ? "100" : "10");
    }
}

TEST_F(PlayersRowsTest, TheLastPointHidesEveryButtonAndStepsTheMissionWhileItIsOpen) {
    // The press does the same to the gamer in both rounds; only the mission event depends on
    // whether the mission is still open.
    for (bool missionDone : {false, true}) {
        SCOPED_TRACE(missionDone);
        freshCase();
        loadSeven(tableSection("Ceo_Missions", {"id", "id_mission", "completed"},
                               {{"1", "TASK_ASSIGN_POINT", missionDone ? "True" : "False"}}));
        auto g = gamer(1);
        g->unspent_skill_points = 1;
        g->Skill2 = 40;
        opened();
        players->OnOpenSkills();
        ui::UICEOPlayersSkillsGamer& row = skillsRow(0);
        EventRecorder<club::CEOHistoryActionEvent> actions;
        // Index 1 belongs to Skill2: the press takes the single point, 1 to 0, and raises the
        // skill from 40 to 41.
        row.skillButtons[1]->press();
        EXPECT_EQ(g->unspent_skill_points, 0);
        EXPECT_FLOAT_EQ(g->Skill2, 41);
        EXPECT_EQ(buttonsShown(row), std::vector<bool>(4, false));
        EXPECT_FALSE(row.pointsEffect->activeSelf());
        // Asserted, because the line after the check reads the first event and needs it to exist.
        ASSERT_EQ(actions.events.size(), missionDone ? 0u : 1u);
        if (!missionDone) {
            EXPECT_EQ(actions.events[0].objective, Objective::EVENT_POINT_ASSIGNED);
        }
    }
}

TEST_F(PlayersRowsTest, ThePositionsTabListsByPositionAndMarksAGamerOutOfHisOwn) {
    // The second number is the gamer's id and the last one his position, so sorting by position 1
    // to 5 gives the ids 3, 4, 2, 5, 1. Gamer 2 stands at 3, and the third row is the one without
    // a mark.
    loadClub({{1, kClub, 5}, {2, kClub, 3}, {3, kClub, 1}, {4, kClub, 2}, {5, kClub, 4}});
    startClub();
    // Natural positions are 3 in the fixture: only the gamer at 3 plays his own.
    opened();
    players->OnOpenPositions();
    std::vector<int> order;
    std::vector<bool> wrong;
    for (const auto& row : players->uiPositions->gamers) {
        order.push_back(row->gamer->id.get());
        wrong.push_back(row->wrongPositionGO->activeSelf());
    }
    EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 5, 1}));
    EXPECT_EQ(wrong, (std::vector<bool>{true, true, false, true, true}));
    EXPECT_FALSE(players->uiPositions->gamers[2]->currentPositionText->text().empty());
}

}  // namespace
