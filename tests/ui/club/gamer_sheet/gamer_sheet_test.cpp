/*
 * Tests the sheet tab by tab: which panel opens, what the overview shows for penalties, bans and
 * meetings, how a dismissal runs, and how skills, heroes and healing options change the figures. A
 * typical test changes the shared gamer or his member state, sets the static initial tab, opens
 * the sheet and compares texts, colours and visibility. The order matters, because panels are
 * filled on opening; a later change shows only after another fill, as where Init is called by
 * hand. Two tests at the end need no club and check the point scale and the order of refusals
 * directly.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "club/house/ceo_staff_member.h"
#include "core/localization/locale_manager.h"
#include "gamer_sheet_fixture.h"

namespace {

using Tabs = ui::PlayerInfoFullScreenTabs;

// Changes ASCII letters only and leaves other bytes as they are, so accented UTF-8 text keeps its
// accents in lower case.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// --- The sheet ---

TEST_F(GamerSheetTest, StatusWithoutSpecialMoodOpensTheOverview) {
    // The fixture's mood is Normal, so the status tab has nothing to show. The sheet must fall
    // back to the overview and lock the toggle, even though Status was asked for.
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Status;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentTab, Tabs::Overview);
    EXPECT_TRUE(shown(screen->overviewPanel.get()));
    EXPECT_FALSE(shown(screen->statusPanel.get()));
    EXPECT_FALSE(screen->statusToggle->interactable());
}

TEST_F(GamerSheetTest, ReopenedWithoutAnOpenerShowsStats) {
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Contract;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentTab, Tabs::Contract);
    screen->CloseScreen();
    // The close gets its frames before the sheet is opened again.
    engine::Runtime::get().runFrames(2);
    // The initial tab is not set again here. Contract served the first opening only, so this one
    // must come up on Stats.
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentTab, Tabs::Stats);
    EXPECT_TRUE(shown(screen->skillsPanel.get()));
}

TEST_F(GamerSheetTest, TogglesSwitchTheShownPanel) {
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    // Only the new tab's toggle is switched on; hiding the skills panel is left to the sheet.
    screen->heroesToggle->setIsOn(true);
    EXPECT_EQ(screen->currentTab, Tabs::Heroes);
    EXPECT_TRUE(shown(screen->heroesPanel.get()));
    EXPECT_FALSE(shown(screen->skillsPanel.get()));
}

// --- Overview ---

TEST_F(GamerSheetTest, PenalisedSkillsShowTheReducedValueAndTheLoss) {
    // Natural position 2 against current position 1 brings in the 0.8 debuff: 57 becomes 45.6,
    // shown as 46, and the loss is 46 - 57 = -11.
    gamer->current_position = 1;
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Overview;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    const ui::UICEOPlayerInfo_Overview& overview = *screen->overviewPanel;
    EXPECT_EQ(textOf(overview.skill1Text), "46");
    EXPECT_EQ(textOf(overview.skillAmount1Text), core::LocaleManager::formatNumberBonus(-11));
    EXPECT_TRUE(shown(overview.skillAmount1Text.get()));
    EXPECT_EQ(overview.skill1Text->color, gui->GetNegativeColor());
    EXPECT_TRUE(shown(overview.positionBadGO.get()));
}

TEST_F(GamerSheetTest, UnpenalisedSkillsHideTheAmounts) {
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Overview;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    // In his own position the skill keeps its full 57, so there is no loss to show.
    EXPECT_EQ(textOf(screen->overviewPanel->skill1Text), "57");
    EXPECT_FALSE(shown(screen->overviewPanel->skillAmount1Text.get()));
    EXPECT_TRUE(shown(screen->overviewPanel->positionOKGO.get()));
}

TEST_F(GamerSheetTest, AnExpiredBanIsClearedWhenTheOverviewFills) {
    // This is the record the sheet works on, so its clearing of the ban can be read from the same
    // pointer afterwards.
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(kGamer);
    state->ban_id = DB::DbString("insult_light");
    // A negative end date puts the ban in the past. Both fields are set before opening, because
    // the overview drops an expired ban while it fills.
    state->ban_end_date = -1.0f;
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Overview;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(screen->overviewPanel->noBansGO.get()));
    EXPECT_FALSE(shown(screen->overviewPanel->bannedGO.get()));
    EXPECT_TRUE(state->ban_id.str().empty());
}

// --- Contract ---

TEST_F(GamerSheetTest, ADismissalClosesTheSheetAndStopsTheTask) {
    // Adds five gamers under contract, ids 2 to 6, so that the club still has five others when
    // gamer 1 goes.
    for (int id = 2; id <= 6; ++id) {
        auto other = std::make_shared<DB::CGamer_Data_Ceo>();
        other->id = id;
        other->current_position = id;
        DB::DAO::Gamer_Data_Ceo->save(other, false);
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        contract->id = id;
        contract->id_gamer = id;
        contract->id_team = kClub;
        DB::DAO::kyn_team_member->save(contract, false);
    }
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Contract;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(shown(screen->contractPanel->myPlayerPanel.get()));
    screen->contractPanel->fireButton->onClick.invoke();
    ASSERT_NE(alert(), nullptr);
    // The fire button only raises a question; accepting it carries out the dismissal, and the
    // frames that follow let the sheet close.
    alert()->OnButtonAccept();
    engine::Runtime::get().runFrames(2);
    // The contract row is kept and set to team 0, not deleted, so it can still be found by gamer.
    EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(kGamer)->id_team, 0);
    EXPECT_FALSE(gui->IsScreenOpen(ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN));
    // Guards back(), which must not be called on an empty vector.
    ASSERT_FALSE(player->events.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<core::StopTaskEvent>(player->events.back()));
}

TEST_F(GamerSheetTest, APendingMeetingWithoutAFreeCeoNamesHimBusyAndOffersNoButton) {
    // No staff member is registered as CEO here, so nobody can hold the meeting and the overview
    // treats him as busy.
    DB::CCeo_My_TeamMembers_StateDAO::getMemberState(kGamer)->pending_office = true;
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Overview;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    const auto& overview = *screen->overviewPanel;
    EXPECT_TRUE(shown(overview.statusBadGO.get()));
    // The expected text is built from the same literals, so the test holds in any locale.
    EXPECT_EQ(textOf(overview.moodDescriptionText),
              core::LocaleManager::getLiteral(
                  "_ceo_individual_task_staff_busy",
                  {{"staff_name", core::LocaleManager::getLiteral("_ui_common_ceo")}}));
    EXPECT_FALSE(shown(overview.healMoodButton.get()));
    EXPECT_FALSE(screen->statusToggle->interactable());
    // A gamer in a normal mood shows the shipped mood balloon instead of a mood face.
    ASSERT_TRUE(overview.moodImage && overview.moodImage->sprite);
    EXPECT_TRUE(shown(overview.moodImage.get()));
    EXPECT_EQ(overview.moodImage->sprite->name, "MoodIcons/sprite_mood_balloon");
    // A sprite could carry the right name with no picture behind it, so the texture is checked as
    // well.
    EXPECT_NE(overview.moodImage->sprite->texture, nullptr);
}

TEST_F(GamerSheetTest, APendingMeetingIsOfferedOnlyWhileTheHouseCeoIsFree) {
    DB::CCeo_My_TeamMembers_StateDAO::getMemberState(kGamer)->pending_office = true;
    auto* ceo = engine::GameObject::create("CEO")->addComponent<house::CEOStaffMember>();
    // The overview finds the CEO through this staff slot, so he must be registered before the
    // sheet opens. He counts as free until setBusy() is called.
    team->_staffMembers.set(club::CEOStaffType::CEO, ceo);
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Overview;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    const auto& overview = *screen->overviewPanel;
    EXPECT_EQ(textOf(overview.moodDescriptionText),
              core::LocaleManager::getLiteral("_mood_state_meeting"));
    EXPECT_TRUE(shown(overview.healMoodButton.get()));
    // The button shows the literal in capitals.
    EXPECT_EQ(textOf(overview.healMoodButtonText),
              upper(core::LocaleManager::getLiteral("_ui_problems_button_meet")));
    EXPECT_FALSE(screen->statusToggle->interactable());
    // Busy, he is named and the button goes.
    ceo->setBusy();
    // Fills the overview again for the same gamer, so that it picks up the CEO's new state.
    screen->overviewPanel->Init(gamer);
    EXPECT_FALSE(shown(overview.healMoodButton.get()));
    EXPECT_EQ(textOf(overview.moodDescriptionText),
              core::LocaleManager::getLiteral(
                  "_ceo_individual_task_staff_busy",
                  {{"staff_name", core::LocaleManager::getLiteral("_ui_common_ceo")}}));
}

// --- Statistics ---

TEST_F(GamerSheetTest, MaxedSkillsShowNoUpButtons) {
    gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 100;
    // Points are left over on purpose: the up buttons must be hidden because all four skills stand
    // at 100, not because there is nothing to spend.
    gamer->unspent_skill_points = 3;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    const auto& skills = *screen->skillsPanel;
    EXPECT_TRUE(shown(skills.maxedPanel.get()));
    EXPECT_FALSE(shown(skills.notMaxedPanel.get()));
    for (auto* button : {skills.attackUpButton.get(), skills.defenseUpButton.get(),
                         skills.buildingDamageUpButton.get(), skills.buildingDefenseUpButton.get()})
        EXPECT_FALSE(shown(button));
}

// Lives outside the test because the listener is a plain function and cannot capture; the test
// sets it to zero before use.
int refreshes = 0;
// Other notification types pass through the same event, so only the one for skill points is
// counted.
void countRefresh(club::CEORefreshNotificationEvent& e) {
    if (e.type == club::CEONotificationType::SKILL_POINTS) ++refreshes;
}

TEST_F(GamerSheetTest, SpendingTheLastPointHidesTheButtonsAndRefreshesOnce) {
    gamer->unspent_skill_points = 1;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    refreshes = 0;
    // Added after the sheet is open, so refreshes raised by the opening do not count, and removed
    // right after the press, so the listener does not outlive the test.
    core::GameMode_EventManager::AddListener<club::CEORefreshNotificationEvent>(&countRefresh);
    screen->skillsPanel->attackUpButton->press();
    core::GameMode_EventManager::RemoveListener<club::CEORefreshNotificationEvent>(&countRefresh);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(gamer->Skill1, 58);
    EXPECT_EQ(textOf(screen->skillsPanel->attackBaseText), "58");
    EXPECT_FALSE(shown(screen->skillsPanel->attackUpButton.get()));
    // The last point went into attack, so the defence button must disappear too, though that skill
    // did not change.
    EXPECT_FALSE(shown(screen->skillsPanel->defenseUpButton.get()));
}

// --- Heroes ---

TEST_F(GamerSheetTest, ANegativeHeroStatisticLowersTheTotalInTheNegativeColour) {
    // The hero lowers attack by 3 and raises defence by 4. The gamer is in his own position, so no
    // debuff mixes in: 57 - 3 = 54 and 60 + 4 = 64.
    load(tableSection("Ceo_List_Heroes", {"id", "loca_name", "attack", "defense", "Mid"},
                      {{"7", "_hero_name_7", "-3", "4", "1"}}));
    gamer->pre_selected_hero = 7;
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Heroes;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    const auto& heroes = *screen->heroesPanel;
    EXPECT_EQ(textOf(heroes.attackTotalText), "54");
    EXPECT_EQ(textOf(heroes.attackHeroText), core::LocaleManager::formatNumberBonus(-3));
    EXPECT_EQ(heroes.attackTotalText->color, gui->GetNegativeColor());
    EXPECT_EQ(heroes.attackHeroText->color, gui->GetNegativeColor());
    EXPECT_EQ(textOf(heroes.defenseTotalText), "64");
    EXPECT_EQ(heroes.defenseTotalText->color, gui->GetPositiveColor());
}

// --- Status ---

TEST(GamerSheetStatus, MoodValueGivesPoints) {
    struct Case {
        float value;
        int points;
    };
    // A point stands for 20 and a started one counts in full, so 21 gives 2. The fraction is
    // dropped first: 80.5 counts as 80 and gives 4, not 5.
    for (const Case& c : {Case{100, 5}, Case{20, 1}, Case{21, 2}, Case{0, 0}, Case{80.5f, 4}})
        EXPECT_EQ(ui::UICEOPlayerInfo_Status::moodPoints(c.value), c.points) << c.value;
}

TEST(GamerSheetStatus, RefusalsComeInOrder) {
    using Item = ui::UICEOPlayerInfo_StatusHealItem;
    struct Case {
        // A lambda without captures converts to this plain pointer, so a case can carry its own
        // way of breaking the item.
        void (*spoil)(Item&);
        club::CEOTimerTask task;
        std::optional<std::string> message;
    };
    // The first four cases break two conditions at once, and the expected message names the one
    // that comes first, which proves the order: healing, money, staff, match time, end of day. The
    // psychologist cases go further: a sponsor event is named before the missing psychologist, and
    // hiring him removes the last refusal. Relax needs nobody hired.
    const Case cases[] = {
        {[](Item& i) { i.isHealing = true, i.isMoneyEnough = false; },
         club::CEOTimerTask::INDIVIDUAL_OutHouse, "_ceo_individual_task_still_doing"},
        {[](Item& i) { i.isMoneyEnough = false, i.isStaffAvailable = false; },
         club::CEOTimerTask::INDIVIDUAL_OutHouse, "_ui_common_enough_money"},
        {[](Item& i) { i.isStaffAvailable = false, i.isEnoughTimeMatch = false; },
         club::CEOTimerTask::INDIVIDUAL_TalkCEO, "_ceo_individual_task_staff_busy"},
        {[](Item& i) { i.isEnoughTimeMatch = false, i.isEnoughTimeEndDay = false; },
         club::CEOTimerTask::INDIVIDUAL_OutHouse, "_ui_common_enough_time"},
        {[](Item& i) { i.isEnoughTimeEndDay = false; }, club::CEOTimerTask::INDIVIDUAL_OutHouse,
         "_ui_common_enough_time_end_day"},
        {[](Item& i) { i.isEnoughTimeSponsorEvent = false; },
         club::CEOTimerTask::INDIVIDUAL_SpeechPsycologist, "_ui_common_enough_time_sponsor_event"},
        {[](Item&) {}, club::CEOTimerTask::INDIVIDUAL_SpeechPsycologist,
         "_ui_ceo_alert_psico_needed"},
        {[](Item& i) { i.isStaffHired = true; }, club::CEOTimerTask::INDIVIDUAL_SpeechPsycologist,
         std::nullopt},
        {[](Item&) {}, club::CEOTimerTask::INDIVIDUAL_Relax, std::nullopt},
    };
    for (const Case& c : cases) {
        Item item;
        // Starts with these conditions met, so a refusal comes from what the case spoils.
        // isStaffHired is left at its default, which the psychologist cases rely on.
        item.isMoneyEnough = item.isStaffAvailable = item.isEnoughTimeMatch =
            item.isEnoughTimeEndDay = item.isEnoughTimeSponsorEvent = true;
        item.task = c.task;
        c.spoil(item);
        EXPECT_EQ(item.refusal(), c.message) << c.message.value_or("none");
    }
}

TEST_F(GamerSheetTest, AUsedOptionChargesOnceAndMarksEveryOptionHealing) {
    // Money is booked once the salaries are unlocked.
    load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
    mode->gameObject().addComponent<club::GameMode_CEOHistory>();
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    auto& items = screen->statusPanel->itemList;
    // The test clicks the first option and then the second, so it needs two.
    ASSERT_GE(items.size(), 2u);
    // The price is 300, so the 1000 of the fixture must fall to 700.
    const ui::MoodHealingMethod option("_ceo_mood_option_outhouse_gym", 300, 2, 40,
                                       "INDIVIDUAL_OutHouse", "");
    for (auto& item : items)
        item->SetHealingMethodInfo(nullptr, option);
    // Makes sure that nothing stands in the way of the first click; otherwise unchanged money
    // would say nothing about charging.
    ASSERT_EQ(items[0]->refusal(), std::nullopt);
    items[0]->OnClickHeal();
    engine::Runtime::get().runFrames(2);
    EXPECT_FLOAT_EQ(sheet("money")->Value, 700);
    for (auto& item : items)
        EXPECT_TRUE(item->isHealing);
    // The second option is marked as healing as well, so this click must be refused and the money
    // must stay at 700.
    items[1]->OnClickHeal();
    engine::Runtime::get().runFrames(2);
    EXPECT_FLOAT_EQ(sheet("money")->Value, 700);
}

TEST_F(GamerSheetTest, AFreeOptionIsAffordableWithNoMoney) {
    // With no money and a price of 0 the two are equal, so the check must let equality pass.
    sheet("money")->Value = 0;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    auto& item = *screen->statusPanel->itemList.front();
    item.SetHealingMethodInfo(nullptr, ui::MoodHealingMethod("_ceo_mood_option_relax_yoga", 0, 1,
                                                             50, "INDIVIDUAL_Relax", ""));
    EXPECT_TRUE(item.isMoneyEnough);
    ASSERT_FALSE(item.healPointsGOList.empty());
    // Five points of 20: 50 heals two of them.
    EXPECT_TRUE(item.healPointsGOList[1]->activeSelf());
    EXPECT_FALSE(item.healPointsGOList[2]->activeSelf());
}

}  // namespace
