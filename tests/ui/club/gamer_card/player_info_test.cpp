// The gamer card: the actions an own gamer's card allows or turns down by the club's rules, the
// card of another team's gamer and of a free agent, the progression discovery and the hire.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/club/ceo_gamer_events.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/game_mode_ceo_history.h"
#include "club/gamer_card_rules.h"
#include "core/screens/gamer_requests.h"
#include "data/club/fame_levels.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "player_info_fixture.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panel_sell.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"
#include "ui/framework/gui_manager_screens.h"
#include "ui/toolkit/bind_check.h"

namespace {

using club::GamerCardRules;
using ui::GUIType;
using ui::UICEOPlayerInfo;

// Opens the gamer card over rows written straight into the data tables, presses its buttons by
// invoking their events, and reads the result back from the alert, the visible panels and the same
// tables. The rule cases push one action each through a shared parameterised body. The
// GamerCardTest cases follow longer flows, such as a dismissal, a paid discovery, a change of tabs
// or a card opened by request. Gamer and contract rows have to be in place before the card opens,
// because it is filled from them.
enum class Action { Sell, Fire, Renew };

// One row of the rule table: the state to set up, the button to press and the answer expected. The
// relation is a float so that a case can sit half a point under the limit, at 39.5 against 40.
struct RuleCase {
    // Becomes the suffix of the test's name, so gtest requires it to be unique and made of
    // letters, digits and underscores.
    const char* name;
    int squad;
    int matches;
    float relation;
    int years;
    bool retiring;
    Action action;
    // The refusal's message key; none when the action goes ahead.
    const char* refusal;
};

class CardRulesTest : public PlayerInfoTest, public ::testing::WithParamInterface<RuleCase> {};

// Allowed and refused cases share the set-up and the press. A null refusal means the action goes
// ahead and leads on to the switch; any other value is checked first and returns early.
TEST_P(CardRulesTest, AnOwnGamersActionIsTurnedDownOrGoesAhead) {
    const RuleCase& c = GetParam();
    squad(c.squad);
    // The rows are edited before the card opens, so the case's state holds both when the card is
    // filled and when the button is pressed.
    state(kGamer)->matches_since_contract = c.matches;
    state(kGamer)->ceo_relationship = c.relation;
    DB::DAO::kyn_team_member->getByid_gamer(kGamer)->years = c.years;
    DB::DAO::Gamer_Data_Ceo->getByid(kGamer)->is_retiring = c.retiring;
    UICEOPlayerInfo* shownCard = open();
    ASSERT_NE(shownCard, nullptr);
    ASSERT_TRUE(shown(shownCard->myPlayerPanel.get()));
    // The last arm takes whatever is neither Sell nor Fire, so a new Action value needs an arm of
    // its own here as well as a case in the switch below.
    engine::ui::Button* button = c.action == Action::Sell   ? shownCard->sellButton.get()
                                 : c.action == Action::Fire ? shownCard->fireButton.get()
                                                            : shownCard->renewButton.get();
    button->onClick.invoke();

    if (c.refusal) {
        // The same argument is handed to each refusal text, which lets a case carry nothing but
        // its message key.
        const std::string number = core::LocaleManager::formatNumber(5);
        EXPECT_EQ(alertMessage(), message(c.refusal, {{"number", number}}));
        EXPECT_NE(card(), nullptr) << "a refusal leaves the card open";
        EXPECT_FALSE(shown(shownCard->sellPanel.get()));
        // The member row still names the club, so the refusal has not released the gamer behind
        // the alert.
        EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(kGamer)->id_team, kClub);
        return;
    }
    switch (c.action) {
        // The sell panel comes up beside the contract panel, the one the card opens on, and does
        // not replace it.
        case Action::Sell:
            EXPECT_EQ(alertMessage(), "");
            EXPECT_TRUE(shown(shownCard->sellPanel.get()));
            EXPECT_TRUE(shown(shownCard->contractPanel.get()));
            break;
        // Dismissal stops at a question. The 1,500 in its text is half of a 3,000 salary, and the
        // gamer leaves only once the alert is accepted.
        case Action::Fire:
            // Half the salary, asked first.
            EXPECT_EQ(alertMessage(),
                      message("ceo_alert_fire_player_desc",
                              {{"money", core::LocaleManager::formatMoney(1500, 0)}}));
            break;
        // The card is already gone right after the press, with no frame run in between and no
        // alert raised.
        case Action::Renew:
            EXPECT_EQ(alertMessage(), "");
            EXPECT_EQ(card(), nullptr) << "the card closes for the negotiation";
            break;
    }
}

// The cases stand on both sides of each limit: squad 5 and 6, matches 4 and 5, relation 39.5 and
// 40, years 2 and 1. In a refused case only one field is past its limit while the others keep
// passing values, so the message can come from one rule alone. Keep that when adding a case.
INSTANTIATE_TEST_SUITE_P(
    GamerCard, CardRulesTest,
    ::testing::Values(RuleCase{"FiveGamersCannotSell", 5, 5, 60, 1, false, Action::Sell,
                               "_ceo_mail_sell_player_limited_team_players"},
                      RuleCase{"FiveGamersCannotDismiss", 5, 5, 60, 1, false, Action::Fire,
                               "ceo_alert_no_fire_player_low_players_desc"},
                      RuleCase{"SixGamersSellAfterEnoughMatches", 6, 5, 60, 1, false, Action::Sell,
                               nullptr},
                      RuleCase{"SixGamersDismiss", 6, 5, 60, 1, false, Action::Fire, nullptr},
                      RuleCase{"OneMatchShortCannotSell", 6, 4, 60, 1, false, Action::Sell,
                               "_ceo_player_info_sell_not_enough_games_played"},
                      RuleCase{"RelationAtTheThresholdAndOneYearRenew", 6, 5, 40, 1, false,
                               Action::Renew, nullptr},
                      RuleCase{"RelationBelowTheThresholdCannotRenew", 6, 5, 39.5f, 1, false,
                               Action::Renew, "ceo_alert_renew_low_relationship_desc"},
                      RuleCase{"TwoYearsLeftCannotRenew", 6, 5, 60, 2, false, Action::Renew,
                               "ceo_alert_renew_too_many_years_desc"},
                      RuleCase{"RetiringCannotRenew", 6, 5, 60, 1, true, Action::Renew,
                               "_ui_ceo_player_retire_no_renew_desc"}),
    [](const auto& info) { return std::string(info.param.name); });

class GamerCardTest : public PlayerInfoTest {};

TEST_F(GamerCardTest, ABenchGamerCannotBeRenewedFromTheCard) {
    squad(6);
    // The positions step over the boundary: 5 can still be renewed, 6 and 7 cannot.
    for (auto [position, renewable] : {std::pair{5, true}, {6, false}, {7, false}}) {
        SCOPED_TRACE(position);
        DB::DAO::Gamer_Data_Ceo->getByid(kGamer)->current_position = position;
        UICEOPlayerInfo* shownCard = open();
        ASSERT_NE(shownCard, nullptr);
        EXPECT_EQ(shownCard->renewButton->interactable(), renewable);
        // The rule is asked directly as well, so the button and canRenewFromPosition cannot drift
        // apart unnoticed.
        EXPECT_EQ(GamerCardRules::canRenewFromPosition(*shownCard->gamerDataCeo), renewable);
    }
}

TEST_F(GamerCardTest, AConfirmedDismissalFreesTheGamerClosesTheCardAndRefillsTheClubScreen) {
    squad(6);
    UICEOPlayerInfo* shownCard = open();
    ASSERT_NE(shownCard, nullptr);
    shownCard->fireButton->onClick.invoke();
    ASSERT_NE(alert(), nullptr);
    // Cancelling must leave both the membership and the card untouched; the same button then asks
    // again below.
    alert()->OnbuttonCancel();
    EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(kGamer)->id_team, kClub);
    ASSERT_NE(card(), nullptr);

    shownCard->fireButton->onClick.invoke();
    alert()->OnButtonAccept();
    engine::Runtime::get().runFrames(2);
    // The member row is kept and its team becomes 0, the value that also marks a free agent in the
    // hire cases.
    EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(kGamer)->id_team, 0);
    EXPECT_EQ(card(), nullptr);
    EXPECT_TRUE(gui->IsGUILoaded(GUIType::CEO_TEAM));
}

TEST_F(GamerCardTest, TheSellPanelsCloseClosesTheCard) {
    squad(6);
    UICEOPlayerInfo* shownCard = open();
    ASSERT_NE(shownCard, nullptr);
    shownCard->sellButton->onClick.invoke();
    ASSERT_TRUE(shown(shownCard->sellPanel.get()));
    // This is the sell panel's own close button, yet the whole card has to go, not just the panel.
    shownCard->sellPanel->closeButton->onClick.invoke();
    engine::Runtime::get().runFrames(2);
    EXPECT_EQ(card(), nullptr);
}

TEST_F(GamerCardTest, AnotherTeamsGamerShowsHisTeamAndTheFameTheClubLacksForHisTier) {
    struct Case {
        int team;
        const char* tier;
        bool hireable;
    };
    // The tier decides, not the team: LowTier can be hired from another team and as a free agent,
    // while MidTier and TopTier ask for more fame than the club has.
    for (const Case& c : {Case{kOtherTeam, "LowTier", true}, Case{kOtherTeam, "MidTier", false},
                          Case{0, "LowTier", true}, Case{0, "TopTier", false}}) {
        SCOPED_TRACE(std::string(c.tier) + " of team " + std::to_string(c.team));
        // Gamer 7 is added again in each pass. Clearing the members first keeps the team of the
        // previous pass from lingering when he returns as a free agent.
        DB::DAO::kyn_team_member->clear();
        addGamer(7, c.team, 2, c.tier);
        UICEOPlayerInfo* shownCard = open(7);
        ASSERT_NE(shownCard, nullptr);
        EXPECT_FALSE(shown(shownCard->myPlayerPanel.get()));
        EXPECT_EQ(shown(shownCard->externalPlayerPanel.get()), c.hireable);
        // The two panels exclude each other: either the hire is offered or the missing fame is
        // explained.
        EXPECT_EQ(shown(shownCard->notEnoughFamePanel.get()), !c.hireable);
        if (!c.hireable) {
            // Only the refused tiers get here, so a two-way choice is enough: MidTier needs the
            // level "nacional" and TopTier needs "mundial".
            auto level = DB::DAO::Ceo_List_Fame_Levels->getByid(
                std::string(c.tier) == "MidTier" ? "nacional" : "mundial");
            EXPECT_EQ(shownCard->notEnoughFameText->text(),
                      core::LocaleManager::getLiteral(
                          "_ui_hire_required_fame",
                          {{"fame", DB::CCeo_List_Fame_LevelsDAO::getFameLevelName(*level)}}));
        }
        auto* logoButton = shownCard->teamLogo->gameObject().getComponent<engine::ui::Button>();
        if (c.team == 0) {
            EXPECT_EQ(shownCard->teamName->text(),
                      core::LocaleManager::getLiteral("_ui_gamer_free_player"));
            // Without a team there is no emblem to show or to open, so the image is off and its
            // button does not react.
            EXPECT_FALSE(shownCard->teamLogo->enabled());
            EXPECT_FALSE(logoButton->interactable());
        } else {
            EXPECT_EQ(shownCard->teamName->text(), "North Wolves");
            // The emblem opens the team's information.
            EXPECT_TRUE(logoButton->interactable());
            // Exactly one listener: a handler registered twice while the card is filled would show
            // up here as 2.
            EXPECT_EQ(logoButton->onClick.listenerCount(), 1u);
        }
        // The card is closed and a frame is run so that the next pass opens its own card instead
        // of meeting this one.
        shownCard->CloseScreen();
        engine::Runtime::get().runFrames(1);
    }
}

TEST_F(GamerCardTest, TheDiscoveryPriceGoesByTierAndAnUnknownTierCosts2000) {
    struct Case {
        const char* tier;
        float price;
    };
    // Legend has no price of its own and takes the fallback of 2,000, which lies between MidTier's
    // 1,500 and TopTier's 4,000. An unknown tier is therefore neither free nor an error.
    for (const Case& c : {Case{"LowTier", 500}, Case{"MidTier", 1500}, Case{"TopTier", 4000},
                          Case{"Legend", 2000}}) {
        SCOPED_TRACE(c.tier);
        auto gamer = addGamer(7, kOtherTeam, 2, c.tier);
        // The rule and the card's label are held to the same number. For MidTier, discoverPrice
        // gives 1500 and the label reads formatMoney(1500, 0).
        EXPECT_EQ(GamerCardRules::discoverPrice(*gamer), static_cast<int>(c.price));
        UICEOPlayerInfo* shownCard = open(7);
        ASSERT_NE(shownCard, nullptr);
        EXPECT_TRUE(shown(shownCard->unknownProgressionGO.get()));
        EXPECT_FALSE(shown(shownCard->discoveredProgressionGO.get()));
        EXPECT_EQ(shownCard->discoverProgressionPriceText->text(),
                  core::LocaleManager::formatMoney(c.price, 0));
    }
}

// Keeps the ids in order of arrival, so a test can tell no event, one event and a repeated event
// apart.
struct DiscoveryListener {
    std::vector<int> gamers;
    void heard(club::CEOProgressionDiscoveredEvent& e) { gamers.push_back(e.idGamer); }
};

TEST_F(GamerCardTest, ADiscoveryPaysShowsTheProgressionAndTheContinueLeavesTheCardOpen) {
    // Money is booked once the story has opened the salaries.
    load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
    mode->gameObject().addComponent<club::GameMode_CEOHistory>();
    addGamer(7, kOtherTeam, 2, "MidTier");
    DiscoveryListener listener;
    core::GameMode_EventManager::AddListener<club::CEOProgressionDiscoveredEvent>(
        &listener, &DiscoveryListener::heard);
    UICEOPlayerInfo* shownCard = open(7);
    ASSERT_NE(shownCard, nullptr);

    // Too little money: turned down, nothing changes.
    sheet("money")->Value = 1000;
    shownCard->discoverProgressionButton->onClick.invoke();
    EXPECT_EQ(alertMessage(), core::LocaleManager::getLiteral("_ui_common_enough_money"));
    EXPECT_FALSE(shownCard->gamerDataCeo->progression_known);
    EXPECT_TRUE(listener.gamers.empty());
    // The refusal's alert is taken down by hand, so the second press starts from the card alone.
    gui->DisableGUI(GUIType::CEO_ALERT);

    sheet("money")->Value = 10000;
    shownCard->discoverProgressionButton->onClick.invoke();
    engine::Runtime::get().runFrames(2);
    // 10,000 less the price of 1,500 leaves 8,500, so the price was booked once.
    EXPECT_FLOAT_EQ(sheet("money")->Value, 8500);
    EXPECT_TRUE(DB::DAO::Gamer_Data_Ceo->getByid(7)->progression_known);
    EXPECT_TRUE(shown(shownCard->discoveredProgressionGO.get()));
    EXPECT_FALSE(shown(shownCard->unknownProgressionGO.get()));
    // A single entry shows both that the refused press sent nothing and that the paid one sent its
    // event once.
    EXPECT_EQ(listener.gamers, std::vector<int>{7});
    ASSERT_TRUE(gui->IsScreenOpen(GUIType::CEO_GAMER_PROGRESSION_INFO));
    auto* popup = dynamic_cast<ui::UICEOProgressionAlertPopup*>(
        gui->GetGUI(GUIType::CEO_GAMER_PROGRESSION_INFO)->screen.get());
    ASSERT_NE(popup, nullptr);
    popup->continueButton->onClick.invoke();
    engine::Runtime::get().runFrames(2);
    EXPECT_FALSE(gui->IsScreenOpen(GUIType::CEO_GAMER_PROGRESSION_INFO));
    // The pointer is compared, not just tested for null: the card under the popup must be the one
    // opened at the start.
    EXPECT_EQ(card(7), shownCard);
    core::GameMode_EventManager::RemoveListener<club::CEOProgressionDiscoveredEvent>(
        &listener, &DiscoveryListener::heard);
}

TEST_F(GamerCardTest, HireCanBePressedOnceWhateverTheMarketAnswered) {
    addGamer(7, kOtherTeam, 2, "LowTier");
    UICEOPlayerInfo* shownCard = open(7);
    ASSERT_NE(shownCard, nullptr);
    ASSERT_TRUE(shownCard->hireButton->interactable());
    shownCard->hireButton->onClick.invoke();
    // The market's reply is not looked at, since the press alone has to disable the button and
    // rule out a second offer.
    EXPECT_FALSE(shownCard->hireButton->interactable());
}

TEST_F(GamerCardTest, TheTabsShowTheSkillsTheContractAndTheStatistics) {
    squad(6);
    // Created before the card opens, so that it is there while the card's parts are bound.
    toolkit::BindCheck binds;
    UICEOPlayerInfo* shownCard = open();
    ASSERT_NE(shownCard, nullptr);
    // With no binds recorded the list of unlanded ones would be empty too, so the count is checked
    // first to give the next check a meaning.
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    // The contract opens the card.
    EXPECT_TRUE(shown(shownCard->contractPanel.get()));
    // heroesButton is the toggle of the contract tab, which is why it is on when the card opens.
    EXPECT_TRUE(shownCard->heroesButton->isOn());
    // Only the new toggle is set; the panel of the tab before it has to disappear by itself. The
    // test goes from the contract to the skills, the statistics and back, so each panel is seen
    // both appearing and giving way.
    shownCard->skillsButton->setIsOn(true);
    EXPECT_TRUE(shown(shownCard->skills.get()));
    EXPECT_FALSE(shown(shownCard->contractPanel.get()));
    shownCard->statsButton->setIsOn(true);
    EXPECT_TRUE(shown(shownCard->stats.get()));
    EXPECT_FALSE(shown(shownCard->skills.get()));
    shownCard->heroesButton->setIsOn(true);
    EXPECT_TRUE(shown(shownCard->contractPanel.get()));
    EXPECT_FALSE(shown(shownCard->stats.get()));
}

// The flow shows the card by type and hands it the gamer once open.
TEST_F(GamerCardTest, TheCardTheFlowShowsIsFilledWithItsGamer) {
    squad(6);
    ui::GUIManagerScreens screens;
    // The request carries just an id. Gamer 3 is one of the squad of six, so the card must end up
    // showing the panel for an own gamer.
    screens.open(core::GamerCardRequest{3});
    engine::Runtime::get().runFrames(1);
    ui::CanvasLoader* loader = nullptr;
    // The card is searched for by its type among the stacked screens. The loop would keep the last
    // match, and the size check at the end makes sure there was just one screen to find.
    for (const auto& copy : gui->StackableOpenGUIs())
        if (copy && copy->screen && copy->screen->guiType == GUIType::CEO_PLAYER_INFO)
            loader = copy.get();
    auto* shownCard = dynamic_cast<UICEOPlayerInfo*>(loader ? loader->screen.get() : nullptr);
    ASSERT_NE(shownCard, nullptr);
    ASSERT_NE(shownCard->gamerDataCeo, nullptr);
    EXPECT_EQ(shownCard->gamerDataCeo->id.get(), 3);
    EXPECT_TRUE(shown(shownCard->myPlayerPanel.get()));
    EXPECT_EQ(gui->StackableOpenGUIs().size(), 1u);
}

}  // namespace
