/*
 * Checks the texts and states that a manager's profile shows for a given career. Cases on the
 * fixture hand open a list of seasons, which becomes table rows; open starts the club on them,
 * builds the screen from its layout and fills it, and the cases read the labels back. The screen
 * and the loaded tables are shared through the fixture, so a case that opens more than once resets
 * between openings. The talent box is checked apart from that, on a bare canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/club_team_fixture.h"
#include "data/club/club_state_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/club/profile/profile_layouts.h"
#include "ui/club/profile/ui_ceo_info_ceo.h"
#include "ui/club/profile/ui_ceo_info_ceo_talents.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/scroll_list_rows.h"

namespace {

// One season of the career: season number, whether it ended, wins, matches, score.
struct Season {
    int season;
    // The defaults describe a finished season without matches, so a case spells out just the
    // fields it is about.
    bool ended = true;
    int wins = 0;
    int matches = 0;
    float score = 0;
    std::string league = "ProLeague2ndDivision";
    bool objectiveMet = false;
};

// The club's manager with a career of seasons, shown on the profile built from its layout.
class InfoCeoTest : public ClubTeamTest {
  protected:
    // Tables are loaded before startClub, and FillData runs last, when both the club's data and
    // the layout's labels exist.
    void open(const std::vector<Season>& seasons, const std::string& name = "Ana") {
        std::vector<std::vector<std::string>> rows;
        int id = 1;
        // Values follow the column order declared below. Losses are derived, so there are no
        // draws: 1 win in 3 matches is stored as 2 losses.
        for (const Season& s : seasons)
            rows.push_back({std::to_string(id++), std::to_string(s.season), std::to_string(kClub),
                            "_ui_objective_adviced", s.objectiveMet ? "1" : "0", s.league,
                            s.ended ? "1" : "0", std::to_string(s.matches), std::to_string(s.wins),
                            std::to_string(s.matches - s.wins), "0", std::to_string(s.score)});
        loadClub({},
                 tableSection("Ceo_Season_History_Ceo",
                              {"id", "season", "team_id", "objective_id", "objective_completed",
                               "league_type", "ended", "matches", "wins", "loses", "cups", "score"},
                              rows) +
                     tableSection("Character_Bio", {"id", "Name"}, {{"3", name}}));
        sheet("character_bio_id")->Value = 3;
        sheet("ceo_level")->Value = 4;
        sheet("ceo_level_experience")->Value = 35;
        startClub();
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        auto* root = engine::GameObject::create("Profile");
        root->transform().setParent(&canvas->transform(), false);
        screen = root->addComponent<ui::UICEOInfoCEO>();
        toolkit::expandOnto(layout::infoCeoLayout(), *root);
        screen->FillData();
    }
    // Passing true takes in inactive boxes as well; the cases rely on the result being in season
    // order.
    std::vector<ui::UICEOInfoCEOHistoryBox*> boxes() const {
        return screen->gameObject().getComponentsInChildren<ui::UICEOInfoCEOHistoryBox>(true);
    }
    // An unbound label gives a readable mismatch in the expectation instead of a null dereference.
    static std::string text(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->text() : "<none>";
    }

    ui::UICEOInfoCEO* screen = nullptr;
};

TEST_F(InfoCeoTest, TheHeaderShowsNameLevelAndExperience) {
    open({}, "<b>Ana</b>");
    // Typed by the player: its tags are shown, not applied.
    EXPECT_EQ(screen->ceoNameText->text(), "<noparse><</noparse>b>Ana<noparse><</noparse>/b>");
    EXPECT_EQ(screen->levelText->text(), "4");
    EXPECT_FLOAT_EQ(screen->expSlider->maxValue(), 100.0f);
    EXPECT_FLOAT_EQ(screen->expSlider->value(), 35.0f);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(InfoCeoTest, EachScoreSubtractsTheSumOfTheEarlierSeasons) {
    // 10 - 0 = 10, 25 - 10 = 15 and 40 - (10 + 25) = 5. Subtracting just the previous season would
    // turn the last one into +15.
    open({{.season = 1, .score = 10}, {.season = 2, .score = 25}, {.season = 3, .score = 40}});
    std::vector<std::string> scores, seasons;
    for (auto* box : boxes()) {
        scores.push_back(text(box->scoreText));
        seasons.push_back(text(box->seasonText));
    }
    EXPECT_EQ(scores, (std::vector<std::string>{"+10", "+15", "+5"}));
    EXPECT_EQ(seasons, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(screen->_hb.get(), boxes().front());
}

TEST_F(InfoCeoTest, ScoresBelowTheEarlierSumKeepTheirSignAndZeroHasNone) {
    // 20 - 30 gives -10, and 50 - (30 + 20) gives exactly 0, which carries no plus sign.
    open({{.season = 1, .score = 30}, {.season = 2, .score = 20}, {.season = 3, .score = 50}});
    std::vector<std::string> scores;
    for (auto* box : boxes())
        scores.push_back(text(box->scoreText));
    EXPECT_EQ(scores, (std::vector<std::string>{"+30", "-10", "0"}));
}

TEST_F(InfoCeoTest, WinRateAndRecordByMatchesPlayed) {
    struct Case {
        int wins, matches;
        const char* rate;
    };
    // The rate is cut, not rounded: 2 of 3 is 66.67 percent and reads 66%. With no matches there
    // is nothing to divide by, so a dash stands in.
    for (const Case& c :
         {Case{1, 3, "33%"}, Case{2, 3, "66%"}, Case{0, 0, "-"}, Case{4, 4, "100%"}}) {
        SCOPED_TRACE(c.rate);
        freshCase();
        open({{.season = 1, .wins = c.wins, .matches = c.matches}});
        auto* box = boxes().at(0);
        EXPECT_EQ(text(box->winRateText), c.rate);
        // Despite its name this label holds the matches played: 1 win in 3 shows 3 here and 1 in
        // winsText.
        EXPECT_EQ(text(box->matchWonText), std::to_string(c.matches));
        EXPECT_EQ(text(box->winsText), std::to_string(c.wins));
        EXPECT_EQ(text(box->defeatsText), std::to_string(c.matches - c.wins));
    }
}

TEST_F(InfoCeoTest, ARunningSeasonShowsNoScoreAndItsObjectiveNoVerdict) {
    open({{.season = 1, .score = 10, .objectiveMet = true},
          {.season = 2, .ended = false, .score = 12},
          {.season = 3, .score = 30}});
    auto list = boxes();
    // The objective comes first and the verdict in parentheses; the season still running has no
    // parentheses at all.
    EXPECT_EQ(text(list[0]->objectiveText), "met (met)");
    EXPECT_EQ(text(list[1]->scoreText), "-");
    EXPECT_EQ(text(list[1]->objectiveText), "met");
    // The running season's score still counts for the later ones.
    EXPECT_EQ(text(list[2]->scoreText), "+8");
    EXPECT_EQ(text(list[2]->objectiveText), "met (not met)");
}

TEST_F(InfoCeoTest, TheClubAndItsDivisionAreShownAndAMissingDivisionIsLogged) {
    // Capturing starts before open, because the error is logged while the boxes are filled.
    engine::LogCapture log;
    open({{.season = 1}, {.season = 2, .league = ""}});
    auto list = boxes();
    EXPECT_EQ(text(list[0]->teamNameText), "Club");
    EXPECT_EQ(text(list[0]->leagueText), "Pro League Second Division");
    EXPECT_TRUE(list[0]->leagueImage->enabled());
    EXPECT_EQ(text(list[1]->leagueText), "");
    EXPECT_FALSE(list[1]->leagueImage->enabled());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "history.league_type NULL"));
}

TEST_F(InfoCeoTest, AMissingRowHidesItsBox) {
    open({{.season = 1}});
    auto* box = boxes().at(0);
    // The box was filled from a real row first, so it is this call that switches it off.
    box->Init(nullptr, 0);
    EXPECT_FALSE(box->gameObject().activeSelf());
}

TEST(InfoCeoTalentBox, EachStatusSetsTransparencyButtonAndMarkers) {
    struct Case {
        int status;
        float alpha;
        bool interactable, owned, available;
    };
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::GameObject& root = toolkit::expand(layout::infoCeoTalentBoxLayout(), *canvas);
    auto* box = root.getComponent<ui::UICEOInfoCEOTalentsPanelTalentBox>();
    ASSERT_NE(box, nullptr);
    // The numbers land as points, maximum stars and current stars, in that order; 5000 points are
    // abbreviated to 5K.
    box->Init(nullptr, nullptr, 5000, 5, 2, 0);
    EXPECT_EQ(box->pointsText->text(), "5K");
    EXPECT_FLOAT_EQ(box->maxStarsSlider->value(), 5.0f);
    EXPECT_FLOAT_EQ(box->currentStarsSlider->value(), 2.0f);
    // One box goes through the statuses in turn, so each has to undo the one before: going from 2
    // to 3 must switch the button and the available marker off as well as the owned marker on.
    for (const Case& c : {Case{0, 0.2f, false, false, false}, Case{1, 1, false, false, false},
                          Case{2, 1, true, false, true}, Case{3, 1, false, true, false}}) {
        SCOPED_TRACE(c.status);
        box->ShowStatusTalent(c.status);
        EXPECT_FLOAT_EQ(box->contentAlpha->alpha, c.alpha);
        EXPECT_EQ(box->addPointButton->interactable(), c.interactable);
        EXPECT_EQ(box->ownedBox->activeSelf(), c.owned);
        EXPECT_EQ(box->availableBox->activeSelf(), c.available);
    }
    // Any other status leaves the box as it was.
    box->ShowStatusTalent(7);
    // The loop ended on status 3, which left the owned marker on; a fallback to status 0 would
    // have cleared it.
    EXPECT_TRUE(box->ownedBox->activeSelf());
}

}  // namespace
