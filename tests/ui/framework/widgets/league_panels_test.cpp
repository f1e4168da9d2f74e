/*
 * Checks the league's results panel and playoff brackets against fixtures saved for a test league.
 * The fixture class makes the league and twelve team rows, addFixture saves matches under the
 * league's id, and a panel reads them in Init, so the matches must be saved first. Most tests wire
 * their widgets by hand through child and makeResultsBox, with just the fields they need; one
 * expands the real layout instead. Team ids without a row play the part of slots that are not
 * decided yet.
 */
#include "../screen_fixture.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "ui/framework/widgets/league_playoff.h"
#include "ui/framework/widgets/league_results.h"
#include "ui/layouts/league/league_layouts.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Makes an object of its own for each component, placed under the parent, so a test can find out
// whether that single part was hidden.
template <class W>
W* child(GameObject& parent, const std::string& name) {
    GameObject* object = GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    return object->addComponent<W>();
}

// Wires the parts that a panel fills in. The index goes only into the object's name; the order of
// boxes is set by the caller as it adds them to the panel.
ui::UICEOCommonResultsBox* makeResultsBox(GameObject& parent, int index) {
    GameObject* object = GameObject::create("Box " + std::to_string(index));
    object->transform().setParent(&parent.transform(), false);
    // The row colour is put on this Image, on the box's own object, and not on one of its
    // children.
    object->addComponent<engine::ui::Image>();
    auto* box = object->addComponent<ui::UICEOCommonResultsBox>();
    box->dateText = Ref<engine::ui::Text>(child<engine::ui::Text>(*object, "Date"));
    box->resultText = Ref<engine::ui::Text>(child<engine::ui::Text>(*object, "Result"));
    box->playerImage = Ref<engine::ui::Image>(child<engine::ui::Image>(*object, "Marker"));
    box->leftTeamNameText = Ref<engine::ui::Text>(child<engine::ui::Text>(*object, "Left"));
    box->leftTeamImage = Ref<engine::ui::Image>(child<engine::ui::Image>(*object, "Left Emblem"));
    box->leftCountryImage = Ref<engine::ui::Image>(child<engine::ui::Image>(*object, "Left Flag"));
    box->rightTeamNameText = Ref<engine::ui::Text>(child<engine::ui::Text>(*object, "Right"));
    box->rightTeamImage = Ref<engine::ui::Image>(child<engine::ui::Image>(*object, "Right Emblem"));
    box->rightCountryImage =
        Ref<engine::ui::Image>(child<engine::ui::Image>(*object, "Right Flag"));
    return box;
}

class LeaguePanelsTest : public ScreenTest {
  protected:
    static constexpr int kLeague = 9900;

    void SetUp() override {
        ScreenTest::SetUp();
        league = std::make_shared<DB::Ckyn_league_data>();
        league->id = kLeague;
        league->type = DB::DbString("HalvrenPlayoff");
        // Ids 9001 to 9012 have rows. Other ids, such as 0, 7777 or 8888 in the tests below, find
        // no team and count as open.
        for (int id = 9001; id <= 9012; ++id) {
            auto team = std::make_shared<DB::Ckyn_team_data>();
            team->id = id;
            team->name = DB::DbString("Team " + std::to_string(id));
            DB::DAO::kyn_team_data->save(team, false);
        }
    }
    // A fixture of the league; team ids without a row stand for open slots.
    void addFixture(int round, int row, int team1, int team2, int winner = 0, int score1 = 0,
                    int score2 = 0, int leagueId = kLeague) {
        auto match = std::make_shared<DB::Ckyn_league_match_data>();
        match->id = ++nextMatch;
        match->idLeague = leagueId;
        match->round = round;
        match->idRow = row;
        match->idTeam1 = team1;
        match->idTeam2 = team2;
        match->idTeamWinner = winner;
        match->scoreTeam1 = score1;
        match->scoreTeam2 = score2;
        DB::DAO::kyn_league_match_data->save(match, false);
    }

    std::shared_ptr<DB::Ckyn_league_data> league;
    int nextMatch = 990000;
};

TEST_F(LeaguePanelsTest, ARoundFillsItsBoxesInRowOrderWithAlternatingColours) {
    // Saved out of order on purpose, to show that the panel sorts by row. Row r pairs team 9000 +
    // r with 9006 + r, so after sorting box i must show team 9001 + i.
    for (int row : {4, 1, 5, 3, 2})
        addFixture(3, row, 9000 + row, 9006 + row);
    addFixture(2, 1, 9001, 9002, 9001, 2, 1);
    auto* panel = GameObject::create("Results")->addComponent<ui::UICEOCommonResultsPanel>();
    for (int i = 0; i < 8; ++i)
        panel->matchBoxes.emplace_back(makeResultsBox(panel->gameObject(), i));
    panel->Init(*league);
    EXPECT_TRUE(panel->isPlayoff);
    // Only rounds 2 and 3 have matches, yet three rounds are offered: the options run from 1 up to
    // the highest round.
    ASSERT_EQ(panel->roundOptions.size(), 3u);
    EXPECT_EQ(panel->roundOptions[2].value, "3");

    panel->roundSelected("3");
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ui::UICEOCommonResultsBox* box = panel->matchBoxes[i].get();
        // Five matches meet eight boxes, so boxes 5 to 7 have nothing to show and must be hidden.
        if (i >= 5) {
            EXPECT_FALSE(box->gameObject().activeSelf());
            continue;
        }
        EXPECT_TRUE(box->gameObject().activeSelf());
        EXPECT_EQ(box->leftTeamNameText->text(), "Team " + std::to_string(9001 + i));
        engine::Color expected = i % 2 == 0 ? engine::Color{42 / 255.f, 63 / 255.f, 90 / 255.f, 1}
                                            : engine::Color{36 / 255.f, 55 / 255.f, 79 / 255.f, 1};
        EXPECT_EQ(box->gameObject().getComponent<engine::ui::Image>()->color, expected);
        EXPECT_EQ(box->resultText->text(), "");  // not played
    }

    panel->roundSelected("2");
    EXPECT_EQ(panel->matchBoxes[0]->resultText->text(), "2 - 1");
    // This box was in use for round 3, so choosing a round with fewer matches has to hide boxes
    // again and not just fill the first ones.
    EXPECT_FALSE(panel->matchBoxes[1]->gameObject().activeSelf());
}

// Round 1 is played and round 2 is not, so the panel opens on round 1 without any choice being
// made. Its two matches fill two of the four boxes.
TEST_F(LeaguePanelsTest, APanelBuiltFromItsLayoutOffersTheRoundsAndFillsTheChosenOne) {
    for (int row : {2, 1})
        addFixture(1, row, 9000 + row, 9006 + row, 9000 + row, 1, 0);
    addFixture(2, 1, 9003, 9004);
    GameObject& root =
        toolkit::expand(layout::resultsPanelLayout(4), *GameObject::create("Screen"));
    auto* panel = root.getComponent<ui::UICEOCommonResultsPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(*league);
    ui::UICEODropdown* selector = panel->jornadaDropdown.get();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->allItems.size(), 2u);                      // one item per round
    EXPECT_EQ(panel->matchBoxes[0]->resultText->text(), "1 - 0");  // the last played round
    EXPECT_FALSE(panel->matchBoxes[2]->gameObject().activeSelf());

    // Items stand in round order, so index 1 is round 2. The click goes through the dropdown and
    // reaches the panel without a direct call to roundSelected.
    selector->allItems[1]->OnClicked();
    EXPECT_EQ(panel->matchBoxes[0]->leftTeamNameText->text(), "Team 9003");
    EXPECT_FALSE(panel->matchBoxes[1]->gameObject().activeSelf());
}

TEST_F(LeaguePanelsTest, OpenPlayoffSlotsNameTheWinnersTheyWaitFor) {
    // Neither 0 nor 8888 has a team row, so both sides are open. Row r waits for matches 2r - 1
    // and 2r of the round before: row 2 gives 3 and 4. The match sits in box 0, so the numbers
    // come from its row and not from its box.
    addFixture(2, 2, 0, 8888);
    auto* panel = GameObject::create("Results")->addComponent<ui::UICEOCommonResultsPanel>();
    panel->matchBoxes.emplace_back(makeResultsBox(panel->gameObject(), 0));
    panel->Init(*league);
    panel->roundSelected("2");
    ui::UICEOCommonResultsBox* box = panel->matchBoxes[0].get();
    EXPECT_EQ(box->leftTeamNameText->text(), "winner nº 3");
    EXPECT_EQ(box->rightTeamNameText->text(), "winner nº 4");
    for (engine::ui::Image* hidden :
         {box->leftTeamImage.get(), box->leftCountryImage.get(), box->rightTeamImage.get(),
          box->rightCountryImage.get(), box->playerImage.get()})
        EXPECT_FALSE(hidden->gameObject().activeSelf()) << hidden->gameObject().name();
}

// Two teams meet in each first-round match, so 8 matches need the bracket for 16 and 4 the one for
// 8. Six matches make 12 teams, which fits no bracket, and all three stay hidden.
TEST_F(LeaguePanelsTest, PlayoffShowsTheBracketThatFitsTheFirstRound) {
    auto* playoff = GameObject::create("Playoff")->addComponent<ui::UICEOCommonPlayoff>();
    playoff->playoff32 = Ref(child<ui::UICEOCommonPlayoffPanel>(playoff->gameObject(), "32"));
    playoff->playoff16 = Ref(child<ui::UICEOCommonPlayoffPanel>(playoff->gameObject(), "16"));
    playoff->playoff8 = Ref(child<ui::UICEOCommonPlayoffPanel>(playoff->gameObject(), "8"));
    struct Case {
        int fixtures;
        ui::UICEOCommonPlayoffPanel* shown;
    };
    int leagueId = kLeague;
    for (const Case& c :
         {Case{8, playoff->playoff16.get()}, Case{4, playoff->playoff8.get()}, Case{6, nullptr}}) {
        SCOPED_TRACE(c.fixtures);
        // A new league id for each case keeps the matches of earlier cases out of the count. The
        // same two teams can appear in every match, since only the number of matches matters here.
        league->id = ++leagueId;
        for (int row = 1; row <= c.fixtures; ++row)
            addFixture(1, row, 9001, 9002, 0, 0, 0, leagueId);
        playoff->Init(*league);
        for (ui::UICEOCommonPlayoffPanel* panel :
             {playoff->playoff32.get(), playoff->playoff16.get(), playoff->playoff8.get()})
            EXPECT_EQ(panel->gameObject().activeSelf(), panel == c.shown)
                << panel->gameObject().name();
    }
}

// Two first-round matches and a final that has no match yet. Row 2 is saved before row 1, so the
// boxes also have to come out in row order: the 3 scored in row 2 belongs in box 1.
TEST_F(LeaguePanelsTest, UnfinishedPlayoffShowsUnknownsAndFillsItsBrackets) {
    addFixture(1, 2, 9003, 9004, 9003, 3, 1);
    addFixture(1, 1, 9001, 7777);
    auto* panel = GameObject::create("Bracket")->addComponent<ui::UICEOCommonPlayoffPanel>();
    panel->teamImage = Ref(child<engine::ui::Image>(panel->gameObject(), "Champion"));
    panel->teamNameText = Ref(child<engine::ui::Text>(panel->gameObject(), "Champion Name"));
    for (int i = 0; i < 3; ++i) {
        auto* box =
            child<ui::UICEOCommonBracket>(panel->gameObject(), "Match " + std::to_string(i));
        box->leftTeamNameText = Ref(child<engine::ui::Text>(box->gameObject(), "Left"));
        box->rightTeamNameText = Ref(child<engine::ui::Text>(box->gameObject(), "Right"));
        box->leftTeamScoreText = Ref(child<engine::ui::Text>(box->gameObject(), "Left Score"));
        box->rightTeamImage = Ref(child<engine::ui::Image>(box->gameObject(), "Right Emblem"));
        panel->bracketBox.emplace_back(box);
        panel->listTeamNameText.emplace_back(child<engine::ui::Text>(panel->gameObject(), "Rank"));
    }
    // Marks the final's box, to show that a box without a match is left as it was and not
    // overwritten with unknowns.
    panel->bracketBox[2]->leftTeamNameText->setText("final");
    panel->Init(*league);
    EXPECT_EQ(panel->bracketBox[0]->leftTeamNameText->text(), "Team 9001");
    // Team 7777 has no row. A bracket shows question marks for it and hides the emblem, where the
    // results box would name the match it waits for.
    EXPECT_EQ(panel->bracketBox[0]->rightTeamNameText->text(), "??");
    EXPECT_FALSE(panel->bracketBox[0]->rightTeamImage->gameObject().activeSelf());
    EXPECT_EQ(panel->bracketBox[1]->leftTeamScoreText->text(), "3");
    EXPECT_EQ(panel->bracketBox[2]->leftTeamNameText->text(), "final");  // not drawn yet
    // Without a final there is no champion, so the picture is hidden, and the champion's name and
    // the ranking show unknowns.
    EXPECT_FALSE(panel->teamImage->gameObject().activeSelf());
    EXPECT_EQ(panel->teamNameText->text(), "??");
    EXPECT_EQ(panel->listTeamNameText[1]->text(), "??");
}

}  // namespace
