// The first-match tutorial's top panels, built from its layout on the fixture club's league
// match against team 2: both teams' names and win powers, and each gamer with its hero.

#include <string>

#include "../match/match_view_fixture.h"
#include "data/league/teams.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "ui/club/dayflow/dayflow_layouts.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

class TutorialMatchTeamsTest : public MatchViewTest {
  protected:
    ui::UICEOTutorialMatch& opened(const std::string& clubName) {
        auto fixture = nextMatch(2);
        clubSide = side(1);
        rivalSide = side(2);
        nameSides(clubName);
        DB::DAO::kyn_team_data->getByid(1)->name = DB::DbString(clubName);
        match::KYNMatchSimulator::matchData =
            std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
        auto* root = engine::GameObject::create("GUI_CEO_Tutorial_Match");
        root->transform().setParent(&canvas->transform());
        auto* screen = root->addComponent<ui::UICEOTutorialMatch>();
        toolkit::expandOnto(layout::tutorialMatchLayout(), *root);
        return *screen;
    }
};

TEST_F(TutorialMatchTeamsTest, ItsTopPanelsShowBothTeamsTheirWinPowersAndEachGamersHero) {
    auto& screen = opened("<b>Club");
    auto rivalPicks = rivalSide.picks;
    // A rival gamer left without a pick shows no hero.
    rivalPicks.erase(rivalPicks.begin());
    screen.Init(clubSide.gamers, clubSide.picks, rivalSide.gamers, rivalPicks, 61, 39);

    // The club's name is shown as typed.
    EXPECT_EQ(shown(screen.myTeamText), "<b>Club");
    EXPECT_EQ(shown(screen.rivalTeamText),
              DB::Ckyn_team_dataDAO::getTeamName(*match::KYNMatchSimulator::matchData->rivalTeam));
    EXPECT_EQ(shown(screen.myPowerText), "61");
    EXPECT_EQ(shown(screen.rivalPowerText), "39");
    ASSERT_EQ(screen.myNickTexts.size(), 5u);
    ASSERT_EQ(screen.rivalHeroTexts.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown(screen.myNickTexts[i]), "Blue" + std::to_string(i + 1));
        EXPECT_EQ(shown(screen.myHeroTexts[i]), kHeroNames[i]);
        EXPECT_EQ(shown(screen.rivalNickTexts[i]), "Red" + std::to_string(i + 1));
        if (i == 0) {
            EXPECT_FALSE(active(screen.rivalHeroTexts[i].get()));
        } else {
            EXPECT_EQ(shown(screen.rivalHeroTexts[i]), kRivalHeroNames[i]);
        }
    }
}

}  // namespace
