/*
 * Covers the offers a manager gets from other teams, first as plain functions and then on their
 * screen. The club's id picks a pool of teams, a random draw takes one to four offers out of it,
 * and the screen makes a box for each; choosing a box fills the preview. The draw uses the
 * engine's shared random generator, so a test that depends on it seeds the generator first. The
 * club id and the seed both have to be set before the screen opens, because the boxes are there as
 * soon as it does.
 */
#include "ui/club/new_club/ui_ceo_team_offers.h"

#include <algorithm>
#include <set>
#include <string>

#include "../../console/pad_fixture.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/teams.h"
#include "engine/core/random.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "support/ui_input.h"
#include "ui/club/new_club/ui_ceo_select_team.h"
#include "ui/framework/canvas_loader.h"

namespace {

using ui::OfferedTeam;

// The ids run from 100 upwards, so the only team in a pool of one is 100.
std::vector<OfferedTeam> poolOf(int size) {
    std::vector<OfferedTeam> pool;
    for (int i = 0; i < size; ++i) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = 100 + i;
        pool.push_back(team);
    }
    return pool;
}

TEST(TeamOfferDraws, AnEmptyPoolOffersNoneAndAPoolOfOneOffersOne) {
    engine::Random::seed(7);
    std::vector<OfferedTeam> empty;
    EXPECT_TRUE(ui::drawTeamOffers(empty).empty());
    // Fifty seeds let the extra draws succeed in some runs; with the pool already empty they must
    // still add nothing. The first offer comes whatever the seed.
    for (uint32_t seed = 0; seed < 50; ++seed) {
        engine::Random::seed(seed);
        std::vector<OfferedTeam> one = poolOf(1);
        auto offers = ui::drawTeamOffers(one);
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0]->id, 100);
        EXPECT_TRUE(one.empty());
    }
}

TEST(TeamOfferDraws, TheExtraDrawsSucceedAboutFortyFiveTwentyAndFivePercent) {
    engine::Random::seed(2024);
    // The fixed seed makes the shares repeatable, and 10000 openings keep them close to the
    // expected values.
    constexpr int kOpenings = 10000;
    // Indexed by the number of offers, 0 to 4. The assertions on the size come before the count,
    // so the index stays inside the array.
    int byCount[5] = {};
    int extras = 0;
    for (int i = 0; i < kOpenings; ++i) {
        std::vector<OfferedTeam> pool = poolOf(12);
        auto offers = ui::drawTeamOffers(pool);
        ASSERT_GE(offers.size(), 1u);
        ASSERT_LE(offers.size(), 4u);
        // Offers are taken out of the pool, not copied: three offers leave nine of the twelve.
        EXPECT_EQ(pool.size() + offers.size(), 12u);
        ++byCount[offers.size()];
        extras += static_cast<int>(offers.size()) - 1;
    }
    // One offer alone: 0.55 x 0.80 x 0.95; the mean of the extras: 0.45 + 0.20 + 0.05.
    EXPECT_NEAR(byCount[1] / double(kOpenings), 0.418, 0.02);
    EXPECT_NEAR(extras / double(kOpenings), 0.70, 0.03);
    // All three extras together: 0.45 x 0.20 x 0.05 = 0.0045, about 45 openings in 10000.
    EXPECT_NEAR(byCount[4] / double(kOpenings), 0.0045, 0.003);
}

TEST(TeamOfferDraws, DivisionOneIsTheFirstDivisionAndEveryOtherTheSecond) {
    EXPECT_STREQ(ui::offerCompetitionKey(1), "ProLeague1stDivision");
    EXPECT_STREQ(ui::offerCompetitionKey(2), "ProLeague2ndDivision");
    // Division 4 stands for those past the second, which share its key.
    EXPECT_STREQ(ui::offerCompetitionKey(4), "ProLeague2ndDivision");
}

// The club in Challenger; another Challenger team, a Diamond one and a Gold one.
class TeamOffersTest : public PadTest {
  protected:
    static constexpr int kClub = 9201, kRival = 9202, kDiamond = 9203, kGold = 9204;

    void SetUp() override {
        PadTest::SetUp();
        if (HasFatalFailure()) return;
        addTeam(kClub, "LeagueChallenger");
        addTeam(kRival, "LeagueChallenger");
        addTeam(kDiamond, "LeagueDiamond");
        addTeam(kGold, "LeagueGold");
    }
    static void addTeam(int id, const char* division) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = id;
        team->name = DB::DbString("Team " + std::to_string(id));
        team->conference = DB::DbString("west_europe");
        team->current_division = DB::DbString(division);
        DB::DAO::kyn_team_data->save(team, false);
    }
    // The sheet holds the id as a float; ids of this size, 424242 included, are exact in one.
    static void clubIs(int id) {
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value =
            static_cast<float>(id);
    }
    ui::UICEOTeamOffers* open() {
        manager->ShowGUI(ui::GUIType::CEO_TEAM_OFFER);
        for (int i = 0; i < 3; ++i)
            engine::Runtime::get().frame();
        return dynamic_cast<ui::UICEOTeamOffers*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_TEAM_OFFER, "")));
    }
};

TEST_F(TeamOffersTest, ThePoolIsTheOtherTeamsOfTheClubsDivisionAndTheOneBelow) {
    std::vector<int> ids;
    for (const auto& team : ui::teamOfferPool(kClub))
        ids.push_back(team->id);
    // Sorted because the order of the pool isn't part of the rule. The club itself and the Gold
    // team, two divisions down, must be missing.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{kRival, kDiamond}));
    // An id that no team has gives an empty pool.
    EXPECT_TRUE(ui::teamOfferPool(424242).empty());
}

TEST_F(TeamOffersTest, AnOfferBoxShowsItsCompetitionAndChoosingItFillsThePreview) {
    clubIs(kClub);
    engine::Random::seed(3);
    ui::UICEOTeamOffers* screen = open();
    ASSERT_TRUE(screen && screen->teamInfo);
    ASSERT_FALSE(screen->teamboxes.empty());
    // Nothing is previewed until an offer is chosen.
    EXPECT_EQ(screen->teamInfo->team, nullptr);
    // How many boxes there are depends on the draw, so each one is checked against its own team
    // and not against a fixed list.
    for (auto& box : screen->teamboxes) {
        ASSERT_TRUE(box && box->team);
        EXPECT_TRUE(box->gameObject().activeInHierarchy());
        EXPECT_EQ(box->teamName->text(), box->team->name.str());
        EXPECT_EQ(box->compName->text(), box->team->id == kRival ? "Challenger" : "Diamond");
        box->selectButton->onClick.invoke();
        EXPECT_EQ(screen->selectedTeam, box->team);
        EXPECT_EQ(screen->teamInfo->team, box->team);
        EXPECT_EQ(screen->teamInfo->teamNameText->text(), box->team->name.str());
    }
}

TEST_F(TeamOffersTest, WithoutAClubTeamNoBoxIsMadeAndNextDoesNothing) {
    // No team has this id, so the pool is empty and there is nothing to draw.
    clubIs(424242);
    ui::UICEOTeamOffers* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->teamboxes.empty());
    screen->OnNextButton();
    EXPECT_EQ(screen->selectedTeam, nullptr);
}

TEST_F(TeamOffersTest, TheOffersAndNextAreReachedByKeyboardAndChosenByThePad) {
    clubIs(kClub);
    engine::Random::seed(3);
    ui::UICEOTeamOffers* screen = open();
    ASSERT_TRUE(screen && !screen->teamboxes.empty());
    ASSERT_TRUE(ui_input::useKeyboard());
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        ui_input::press(engine::KeyCode::Tab);
        seen.insert(ui_input::focused());
    }
    EXPECT_TRUE(seen.count("Choose"));
    EXPECT_TRUE(seen.count("Next"));
    gamepad(true);
    // The focus goes straight to the first offer, as Tab has already shown it can be reached, and
    // the pad's A must choose that box's team.
    manager->SetFocus(&screen->teamboxes[0]->selectButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(screen->selectedTeam, screen->teamboxes[0]->team);
}

}  // namespace
