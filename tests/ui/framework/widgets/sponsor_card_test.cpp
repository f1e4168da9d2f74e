/*
 * Checks the sponsor card against contracts, catalogue offers and blocked slots. The fixture
 * builds one card on the club fixture and puts a counting object in place of the club screen, so a
 * request for the staff tab can be read as a number. Most tests place the club in its league,
 * prepare a sponsor or contract row, call Init and compare texts, colours and markers. The league
 * place has to be set before Init, because the card works out its objective and texts during that
 * call. Expected texts come from the same localization and money formatting calls, which keeps the
 * tests independent of the language.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "card_controls.h"
#include "club_cards_fixture.h"
#include "core/localization/locale_manager.h"
#include "engine/core/log.h"
#include "engine/ui/utf8_case.h"
#include "support/stand_in.h"
#include "ui/framework/widgets/club_team_screen_port.h"
#include "ui/framework/widgets/sponsor_card.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/toolkit/bind_check.h"

namespace {

using core::LocaleManager;
using ui::UICEOCommonSponsor;

// The club screen as far as the card reaches it: how often its staff tab was asked for.
class CountingTeamScreen : public ui::ClubTeamScreenPort {
  public:
    void ShowStaffTab() override { ++staffTabs; }
    int staffTabs = 0;
};

class SponsorCardTest : public ClubCardsTest {
  protected:
    void SetUp() override {
        ClubCardsTest::SetUp();
        // The base set-up may have stopped at a failed ASSERT, which returns from that function
        // alone; the card must not be built then.
        if (HasFatalFailure()) return;
        card = cards::build<UICEOCommonSponsor>(layout::sponsorCardLayout());
        ASSERT_NE(card, nullptr);
        // The pointer kept here is for reading the counter; the object itself was handed over in a
        // shared_ptr.
        screen = standIn<ui::ClubTeamScreenPort>(std::make_shared<CountingTeamScreen>());
    }
    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object->activeSelf();
    }

    // The binds of the parts the set-up builds.
    toolkit::BindCheck binds;
    UICEOCommonSponsor* card = nullptr;
    CountingTeamScreen* screen = nullptr;
};

TEST_F(SponsorCardTest, LayoutLandsEveryBind) {
    // With no binds recorded, the list of unlanded ones would be empty as well and the next check
    // would prove nothing.
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
}

// The requirement is 60 percent and meeting it exactly is enough: 6 of 10 succeeds, 5 of 10 fails.
// The percentage is cut and not rounded, so 2 of 3 reads 66%. With no match played there is no
// division by zero: the card shows 0% and neither marker.
TEST_F(SponsorCardTest, WinRateAgainstTheRequirementShowsItsMarker) {
    struct Case {
        int played, won;
        const char* text;
        const char* colour;  // none: markers hidden
        bool success;
    };
    const Case cases[] = {{10, 6, "60%", "positive_result", true},
                          {10, 5, "50%", "negative_result", false},
                          {3, 2, "66%", "positive_result", true},
                          {0, 0, "0%", nullptr, false}};
    placeClub(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        card->Init(contract(1, true, c.played, c.won));
        EXPECT_EQ(card->currentWinrateText->text(), c.text);
        EXPECT_EQ(card->winrateObjectiveText->text(),
                  "60" + LocaleManager::getLiteral("_ui_common_winrate"));
        // The colour is left unchecked in this case, since a null key stands for "no verdict yet"
        // and there is nothing to look up.
        if (!c.colour) {
            EXPECT_FALSE(shown(card->winrateSuccessGO));
            EXPECT_FALSE(shown(card->winrateFailedGO));
            continue;
        }
        EXPECT_EQ(card->currentWinrateText->color, color(c.colour));
        EXPECT_EQ(shown(card->winrateSuccessGO), c.success);
        EXPECT_EQ(shown(card->winrateFailedGO), !c.success);
    }
}

// Place 2 reads as promotion and place 8 as the last one that still keeps the division. At 9 and
// 12 no objective is met, so the text is empty, its colour negative and the failed markers show,
// while the caption stays visible.
TEST_F(SponsorCardTest, CurrentObjectiveFollowsTheLeaguePlace) {
    struct Case {
        int place;
        const char* locale;  // none: no objective is met there
        bool met;
    };
    // The main contract asks to stay in the division (8th or better).
    const Case cases[] = {{2, "_ui_objetive_sponsors_promote", true},
                          {8, "_ui_objetive_sponsors_keep_division", true},
                          {9, nullptr, false},
                          {12, nullptr, false}};
    auto main = contract(1, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        placeClub(c.place);
        // Makes sure that the fixture really put the club in this place; otherwise a wrong card
        // text would be blamed on the card.
        ASSERT_EQ(team->GetCurrentPositionInLeague(), c.place);
        // A leftover text is planted so that the empty result at places 9 and 12 proves that Init
        // clears the field and does not merely leave it alone.
        card->currentObjectiveText->setText("stale");
        card->Init(main);
        EXPECT_EQ(card->currentObjectiveText->text(),
                  c.locale ? engine::ui::toUpperInvariant(LocaleManager::getLiteral(c.locale))
                           : std::string());
        EXPECT_EQ(card->currentObjectiveText->color,
                  color(c.met ? "positive_result" : "negative_result"));
        EXPECT_EQ(shown(card->goodRelationshipObjectiveImage), c.met);
        EXPECT_EQ(shown(card->badRelationshipObjectiveImage), !c.met);
        EXPECT_EQ(shown(card->mainObjectiveSuccessGO), c.met);
        EXPECT_EQ(shown(card->mainObjectiveFailedGO), !c.met);
        EXPECT_TRUE(shown(card->currentObjectiveCaption));
    }
    // A secondary sponsor sets no objective: neither the place met nor its caption shows.
    card->Init(contract(2, false));
    EXPECT_FALSE(shown(card->currentObjectiveCaption));
    // Checked through the hierarchy, because the text may be hidden by a parent while its own flag
    // is still on.
    EXPECT_FALSE(card->currentObjectiveText->gameObject().activeInHierarchy());
}

TEST_F(SponsorCardTest, WeeklyRelationChangeAndPrize) {
    placeClub(1);
    // A secondary contract with one win in four matches. The row is shared with the card, so the
    // test changes it in place and calls Init again to have it read anew.
    auto state = contract(2, false, 4, 1);
    state->events_assisted = 3;
    state->events_created = 5;
    struct Case {
        int change;
        const char* text;
        const char* colour;  // none: the colour it had
    };
    for (const Case& c : {Case{3, "+3", "positive_result"}, Case{-2, "-2", "negative_result"},
                          Case{0, "0", nullptr}}) {
        SCOPED_TRACE(c.text);
        // A colour set by hand before each Init. For a change of 0 the card must leave it as it
        // is, so this exact value has to come back.
        engine::Color before{0.1f, 0.2f, 0.3f, 1};
        card->relationshipWeekDifferenceText->color = before;
        state->this_week_relationship_difference = c.change;
        card->Init(state);
        EXPECT_EQ(card->relationshipWeekDifferenceText->text(), c.text);
        EXPECT_EQ(card->relationshipWeekDifferenceText->color, c.colour ? color(c.colour) : before);
    }
    // Events attended over events created, from the two counts set above.
    EXPECT_EQ(card->eventsRateText->text(), "3/5");
    // The test sets no relation itself; 55 is what a contract from the helper shows.
    EXPECT_EQ(card->relationslider->value(), 55);
    // With seasonPrizeWeek left as built, the season's sum is followed by the weekly sum in
    // brackets.
    EXPECT_EQ(card->seasonPrizeText->text(),
              LocaleManager::formatMoney(40000, 0) + " (" + LocaleManager::formatMoney(10000, 0) +
                  "/" + LocaleManager::getLiteral("_ui_common_week") + ")");
    // The flag takes effect at the next Init, so the card has to be filled again before the weekly
    // part disappears.
    card->seasonPrizeWeek = false;
    card->Init(state);
    EXPECT_EQ(card->seasonPrizeText->text(), LocaleManager::formatMoney(40000, 0));
    EXPECT_FALSE(state->is_main_sponsor);
    EXPECT_EQ(card->objectiveText->text(), "") << "secondary cards leave the objective alone";
}

// The relation bar is red only from the bad relation down: 60 to 70 is a good relation.
TEST_F(SponsorCardTest, RelationBarIsRedOnlyWhenTheRelationIsBad) {
    placeClub(1);
    auto state = contract(2, false, 4, 1);
    // The colour sits on the image of the slider's fill, so that image is read and not the slider.
    auto* fill = card->relationslider->fillRect->gameObject().getComponent<engine::ui::Image>();
    ASSERT_NE(fill, nullptr);
    // The edge lies between 30 and 31: 30 is still red, 31 already positive. The ends 0 and 100
    // are checked too.
    for (auto [relation, colour] :
         {std::pair{0.0f, "negative_result"}, std::pair{30.0f, "negative_result"},
          std::pair{31.0f, "positive_result"}, std::pair{65.0f, "positive_result"},
          std::pair{100.0f, "positive_result"}}) {
        SCOPED_TRACE(relation);
        state->team_relation = relation;
        card->Init(state);
        EXPECT_EQ(fill->color, color(colour));
    }
}

// The offer's text depends on the objective of the main contract already signed and on the
// division. Objective 2 reads as top three in LeagueChallenger but as winning the league in
// LeagueGold, and objective 3 reads as winning the league in LeagueChallenger too.
TEST_F(SponsorCardTest, TopThreeObjectiveInTheChallengerDivision) {
    struct Case {
        const char* division;
        int mainObjective;
        const char* expected;
    };
    const Case cases[] = {
        {"LeagueChallenger", 2, "_ui_objetive_sponsors_top_three"},
        {"LeagueChallenger", 3, "_ui_objetive_sponsors_win_league"},
        {"LeagueGold", 2, "_ui_objetive_sponsors_win_league"},
        // No main sponsor signed yet: the offer's own objective, and no error line.
        {"LeagueChallenger", 0, "_ui_objetive_sponsors_win_league"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.division) + " " + std::to_string(c.mainObjective));
        // The contract signed in the previous case would otherwise still be the club's main one
        // and decide this case's text.
        DB::DAO::Ceo_Sponsor_State->clear();
        // Sponsor 3 holds the contract while sponsor 1 makes the offer, so the two objectives
        // cannot be mixed up. With 0 nothing is signed.
        if (c.mainObjective != 0) contract(3, true, 0, 0, c.mainObjective);
        placeClub(2, c.division);
        // Opened after the rows and the league are prepared, so the error count covers building
        // and filling the offer card alone.
        engine::LogCapture log;
        auto* offer = cards::build<UICEOCommonSponsor>(layout::sponsorCardLayout());
        // Sponsor 1's own objective is to win the league.
        offer->Init(DB::DAO::Ceo_List_Sponsors->getByid(1), true);
        EXPECT_EQ(offer->objectiveText->text(), LocaleManager::getLiteral(c.expected));
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    }
}

// The season's results pay a main contract the objective money it was signed with: its card
// shows that amount, and an offer what signing it now would give.
TEST_F(SponsorCardTest, ObjectiveBonusIsTheSignedAmountOnceTheContractRuns) {
    placeClub(3);
    auto main = contract(2, true);
    // Written straight into the contract row, so the card has to show the stored amount and not
    // one worked out from the sponsor.
    main->bonus_main_objective = 12345;
    card->Init(main);
    EXPECT_EQ(card->mainObjectiveBonusText->text(), LocaleManager::formatMoney(12345, 0));

    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    ASSERT_NE(team, nullptr);
    auto* offer = cards::build<UICEOCommonSponsor>(layout::sponsorCardLayout());
    offer->Init(DB::DAO::Ceo_List_Sponsors->getByid(2), true);
    // The offer is compared with the team's own calculation, so the card and the amount granted on
    // signing cannot drift apart unnoticed.
    EXPECT_EQ(offer->mainObjectiveBonusText->text(),
              LocaleManager::formatMoney(team->GetSponsorObjectiveAccomplishedMoney(2), 0));
}

// The same sponsor is offered twice. As main sponsor it gives a season sum of 40000 and a win rate
// bonus of 2400, as secondary sponsor half of each: 20000 and 1200.
TEST_F(SponsorCardTest, CatalogOffersAsMainOrSecondary) {
    placeClub(3);
    auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(2);
    // Without the weekly part the text is just the season's sum, which can be compared directly.
    card->seasonPrizeWeek = false;
    card->Init(sponsor, true);
    EXPECT_TRUE(shown(card->activePanel));
    EXPECT_FALSE(shown(card->disabledPanel));
    EXPECT_EQ(card->seasonPrizeText->text(), LocaleManager::formatMoney(40000, 0));
    EXPECT_EQ(card->winrateBonusText->text(), LocaleManager::formatMoney(2400, 0));
    EXPECT_EQ(card->matchBonusText->text(), LocaleManager::formatMoney(700, 0));
    // Stops here when no sprite was found, because the next line reads its name through the
    // pointer.
    ASSERT_NE(card->sponsorImage->sprite, nullptr);
    EXPECT_EQ(card->sponsorImage->sprite->name, "Sponsors/Sprite_Sponsor_Pro_02");

    auto* secondary = cards::build<UICEOCommonSponsor>(layout::sponsorCardLayout());
    secondary->seasonPrizeWeek = false;
    secondary->Init(sponsor, false);
    EXPECT_EQ(secondary->seasonPrizeText->text(), LocaleManager::formatMoney(20000, 0));
    EXPECT_EQ(secondary->winrateBonusText->text(), LocaleManager::formatMoney(1200, 0));

    // Init also accepts a contract, so the empty pointer is given its type to pick the catalogue
    // form. An empty sponsor must turn a card that was already filled back to its disabled panel.
    secondary->Init(std::shared_ptr<DB::CCeo_List_Sponsors>(), false);
    EXPECT_FALSE(shown(secondary->activePanel));
    EXPECT_TRUE(shown(secondary->disabledPanel));
}

// A blocked slot shows its reason on the disabled panel, and the second argument decides whether
// the hire button appears beside it.
TEST_F(SponsorCardTest, BlockedSlotLeadsToTheStaffTabOnlyWhenItMayHire) {
    card->InitAsBlocked("ceo_sponsor_no_mkt_2_stars", false);
    EXPECT_FALSE(shown(card->activePanel));
    EXPECT_TRUE(shown(card->disabledPanel));
    EXPECT_FALSE(card->hireButton->gameObject().activeSelf());
    EXPECT_EQ(card->blockedByStaffText->text(),
              LocaleManager::getLiteral("ceo_sponsor_no_mkt_2_stars"));

    card->InitAsBlocked("ceo_sponsor_no_mkt_4_stars", true);
    // The button has to be visible through all its parents before it is pressed, or the press
    // would test something a player cannot reach.
    ASSERT_TRUE(card->hireButton->gameObject().activeInHierarchy());
    card->hireButton->press();
    EXPECT_EQ(screen->staffTabs, 1);
    EXPECT_EQ(team->GetActiveSponsors().size(), 0u) << "the card changes no game state";
}

TEST_F(SponsorCardTest, KeyboardAndPadsReachTheHireButtonAndTheTooltipToggle) {
    card->InitAsBlocked("_ui_matchresult_sponsor_unavailable", true);
    cards::useKeyboard();
    // One frame between building the card and the first Tab, so that the navigation works on the
    // finished card.
    engine::Runtime::get().frame();
    ASSERT_TRUE(cards::tabTo("Hire"));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(screen->staffTabs, 1);

    cards::useGamepad(true);
    // The card's pads are switched on after gamepad control is; the accept event raised next has
    // to reach the hire button through them.
    cards::switchOnPads(*card);
    input::InputEventManager::OnAceptar.raise();
    // The counter runs on over the whole test: one request from the keyboard, one from the pad.
    EXPECT_EQ(screen->staffTabs, 2);

    // A filled card: its info button toggles the tooltip, by Tab and Return or by the pad.
    card->Init(contract(1, true, 2, 1));
    // Init has changed the card from a blocked to a filled one, so the pads are switched on again
    // for the controls it has now.
    cards::switchOnPads(*card);
    // Gives the toggle a known start. The pad's action then shows the tooltip, and Return on the
    // same button hides it again.
    card->_tooltip->setActive(false);
    input::InputEventManager::OnAction01.raise();
    EXPECT_TRUE(card->_tooltip->activeSelf());
    cards::useGamepad(false);
    ASSERT_TRUE(cards::tabTo("Info"));
    cards::press(engine::KeyCode::Return);
    EXPECT_FALSE(card->_tooltip->activeSelf());
}

}  // namespace
