/*
 * Puts the club HUD's notification cards, its cookies and the banner of people waiting in front of
 * small hand-made clubs and checks what they show. The club fixtures load their rows first, start
 * the club after that, and leave it to SetUp or the test to build one widget tree from a layout
 * and call Init on it. From there a test changes data and raises an event or calls a refresh, then
 * reads the widget's fields directly. Where time matters it moves only by the frames and seconds
 * helpers, so the expected moments are exact.
 */
#include <string>
#include <vector>

#include "base/club/ceo_cookie_events.h"
#include "base/club/ceo_team_events.h"
#include "base/util/enum_util.h"
#include "club/club_team_fixture.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "core/screens/hud_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/canvas.h"
#include "hud_test_time.h"
#include "ui/club/hud/hud_message_layouts.h"
#include "ui/club/hud/hud_people_waiting.h"
#include "ui/framework/screen_fixture.h"
#include "ui/framework/widgets/card_controls.h"

namespace {

using club::CEONotificationType;
using Events = core::GameMode_EventManager;

using hud_test::frames;
using hud_test::seconds;

// A club of one starter on a salary of 1000 (the season's only expense) who eats a meal of 15 a
// day, so a week's diet costs 105; no sponsor.
class HudMoneyTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // The two food tables are joined by the id "pasta": the first gives its cost, the second
        // makes it gamer 1's meal. Both rows are needed for the weekly 7 * 15 = 105.
        loadClub({{1, kClub, 1}},
                 tableSection("Ceo_List_Team_Food", {"id", "cost"}, {{"pasta", "15"}}) +
                     tableSection("Ceo_Gamer_Food", {"id", "id_gamer", "id_food"},
                                  {{"1", "1", "pasta"}}));
        startClub();
    }
    // Kept out of SetUp because the second test needs a club without this row. Call it before
    // Init, which already decides whether the money card shows.
    static void unlockLeagues() {
        load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "LEAGUES"}}));
    }
    // Writes the balance in place, so a card already on screen has to be refreshed before its
    // state is checked.
    void setMoney(float money) { data->GetPlayerMoney()->Value = money; }
};

TEST_F(HudMoneyTest, TheCardShowsWhenAQuarterOfTheCostsAndTheWeeksDietOutrunTheMoney) {
    // Both parts of the need are pinned first: if the fixture's salary or meal changes, the test
    // stops here instead of failing on a puzzling 355 further down.
    ASSERT_FLOAT_EQ(club::GameMode_Finances::Get()->calculeTotalExpenses(), 1000);
    ASSERT_FLOAT_EQ(club::GameMode_Finances::Get()->calculeWeeklyDietExpenses(), 105);
    unlockLeagues();
    auto* list = cards::build<ui::UICEOHUD_Notifications>(layout::notificationsLayout());
    ui::UICEOHUD_NotificationItem* card = list->card(CEONotificationType::MONEY_OUT);
    // need = 1000 / 4 + 105 = 355.
    struct Step {
        float money;
        bool shown;
        bool completing;
    };
    // The rows run in order on one card and each starts from the state the last one left. At 355
    // the card is still shown because 300 had shown it, so moving that row to the front would test
    // something else.
    const Step steps[] = {
        {300, true, false},  // short: shown with the whole need
        {355, true, false},  // exactly enough: nothing changes
        {356, false, true},  // more than enough: completes
    };
    // Init itself must show the card, so the balance is already short by then: 300 is under 355.
    setMoney(steps[0].money);
    list->Init();
    ASSERT_TRUE(card->isActive);
    // The card's maximum is the whole need of 355, not the 55 that is lacking.
    EXPECT_FLOAT_EQ(card->maxProgress, 355);
    EXPECT_EQ(card->progressText->text(),
              core::LocaleManager::getLiteral("_ui_ceo_notification_money_out_desc",
                                              {{"amount", "355"}}));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.money);
        setMoney(step.money);
        list->refreshNotification(CEONotificationType::MONEY_OUT);
        EXPECT_EQ(card->isActive, step.shown);
        // Pure green on the slider is the sign of completion, so the comparison must be false in
        // the first two steps and true only at 356.
        EXPECT_EQ(card->sliderImg->color == engine::Color(0, 1, 0, 1), step.completing);
    }
}

TEST_F(HudMoneyTest, TheCardNeverShowsBeforeTheLeaguesAreUnlocked) {
    // With no money at all the need of 355 is far from met, which leaves the locked leagues as the
    // only reason for a hidden card.
    setMoney(0);
    auto* list = cards::build<ui::UICEOHUD_Notifications>(layout::notificationsLayout());
    list->Init();
    // Init and the refresh event are two ways to the same decision; neither may show the card.
    Events::TriggerEvent(club::CEORefreshNotificationEvent(CEONotificationType::MONEY_OUT, 0));
    EXPECT_FALSE(list->card(CEONotificationType::MONEY_OUT)->gameObject().activeSelf());
}

// Five starters; gamer 1's contract ends this year.
class HudRenewTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // Only gamer 1's row has a fourth value, which sets his contract apart from the other
        // four, so the renewal card must count 1.
        loadClub({{1, kClub, 1, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}});
        startClub();
        clock = startClockAt(0);
    }
    void setDay(int day) {
        // Days count from 1, so setDay(15) adds 14 to the start date. A failed ASSERT leaves only
        // this helper and the calling test runs on.
        clock->setCurrentDate(core::GameDate::startDate().addDays(day - 1));
        ASSERT_EQ(clock->CurrentDate().day(), day);
    }
    core::ScheduleManager* clock = nullptr;
};

TEST_F(HudRenewTest, RenewalsShowFromTheFifteenthOfTheMonth) {
    auto* list = cards::build<ui::UICEOHUD_Notifications>(layout::notificationsLayout());
    ui::UICEOHUD_NotificationItem* card = list->card(CEONotificationType::GAMER_RENEW);
    // The last day without the card. Init and a later refresh are both tried, since either could
    // show it too early.
    setDay(14);
    list->Init();
    EXPECT_FALSE(card->gameObject().activeSelf());
    list->refreshNotification(CEONotificationType::GAMER_RENEW);
    EXPECT_FALSE(card->gameObject().activeSelf());

    setDay(15);
    list->refreshNotification(CEONotificationType::GAMER_RENEW);
    EXPECT_TRUE(card->isActive);
    EXPECT_EQ(card->progressText->text(),
              core::LocaleManager::getLiteral("_ui_ceo_notification_gamer_renew_desc",
                                              {{"amount", "1"}}));
    // Nobody retires.
    list->refreshNotification(CEONotificationType::GAMER_RETIRE);
    EXPECT_FALSE(list->card(CEONotificationType::GAMER_RETIRE)->gameObject().activeSelf());
}

// A club whose manager meets team 8 (relation 50).
class HudCookiesTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}},
                 tableSection("Ceo_Team_Relation", {"id", "idTeam", "amount", "week_meetings"},
                              {{"1", "8", "50", "0"}}));
        startClub();
        // Names team 8 as the one being met; it has to match idTeam in the relation row above and
        // the id sent with the meeting cookie.
        sheet("ceo_current_team_metting_id")->Value = 8;
        panel = cards::build<ui::UICEOHUD_CookiesPanel>(layout::cookiesPanelLayout());
        panel->Init();
    }
    ui::UICEOHUD_CookiesPanel* panel = nullptr;
};

TEST_F(HudCookiesTest, ThreeCookiesOfOneFrameShowAtZeroFourAndEightSeconds) {
    // All three are raised before any frame runs, so the first shows at once and the other two
    // have to queue.
    for (int id : {1, 2, 3})
        Events::TriggerEvent(
            club::CEOQueueCookieEvent(club::CEOCookieType::IndividualTaskEnd, id, ""));
    // When the gamer panel is shown, per quarter of a second, over 12 s.
    std::string timeline;
    // Each turn samples before it moves time, so character i stands for i / 4 seconds and 48 of
    // them cover 12 s.
    for (int i = 0; i < 48; ++i) {
        timeline += panel->gamerPanel->gameObject().activeSelf() ? '#' : '.';
        frames(1);
    }
    // Twelve marks are 3 s on screen and four dots the 1-s gap, so the cookies begin at characters
    // 0, 16 and 32, which is 0, 4 and 8 s.
    EXPECT_EQ(timeline, "############....############....############....");
    EXPECT_TRUE(panel->pendingCookies.empty());
    // With the queue empty and the last gap over, the handle is back to 0, meaning that no show
    // routine is left running.
    EXPECT_EQ(panel->showCoroutine, 0u);
}

TEST_F(HudCookiesTest, TheMeetingEndCookieSignsTheRelationChange) {
    struct Case {
        int weekMeetings;
        const char* change;
    };
    auto relation = DB::DAO::Ceo_Team_Relation->getByidTeam(8);
    ASSERT_NE(relation, nullptr);
    // The event carries no amount, so the sign has to come from the week's meetings: with 0 the
    // change is +5, with 2 still +3, and with 3 it turns into -3.
    for (const Case c : {Case{0, "+5"}, Case{2, "+3"}, Case{3, "-3"}}) {
        SCOPED_TRACE(c.change);
        // Set before the event, because the cookie's text is read straight after it with no frame
        // in between.
        relation->week_meetings = c.weekMeetings;
        Events::TriggerEvent(club::CEOQueueCookieEvent(club::CEOCookieType::CeoMeetingEnd, 8, ""));
        ui::UICEOHUD_CookiesPanel_CEO& cookie = *panel->ceoPanel;
        EXPECT_TRUE(cookie.gameObject().activeSelf());
        EXPECT_TRUE(cookie.valueChangeText->gameObject().activeSelf());
        EXPECT_EQ(cookie.valueChangeText->text(), c.change);
        EXPECT_EQ(cookie.pointsText->text(), "50");
        EXPECT_FLOAT_EQ(cookie.relationSlider->value(), 50);
        // Longer than the 3 s of showing plus the 1-s gap, so the queue is idle and the next
        // case's cookie appears at once.
        seconds(4.5f);  // shown and gone
        ASSERT_FALSE(cookie.gameObject().activeSelf());
    }
}

// The banner of the visitors at the door, opened as the waiting state opens it.
class PeopleWaitingBannerTest : public ScreenTest {};

TEST_F(PeopleWaitingBannerTest, TheBannerSaysWhoWaitsAndKeepsItsTitleForNone) {
    using core::CEOPeopleWaitingType;
    const std::string gamers = core::LocaleManager::getLiteral("_ui_ceo_hud_waiting_gamers");
    const std::string special =
        core::LocaleManager::getLiteral("_ui_ceo_hud_waiting_special_character");
    // If both keys gave the same text, the cases below could not tell a kept title from a changed
    // one.
    ASSERT_NE(gamers, special);
    struct Case {
        CEOPeopleWaitingType type;
        std::string title;
    };
    // NONE keeps what the banner said before.
    const Case cases[] = {{CEOPeopleWaitingType::SPECIAL_CHARACTERS, special},
                          {CEOPeopleWaitingType::NONE, special},
                          {CEOPeopleWaitingType::NEGOTIATION, gamers}};
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.type));
        // The banner is not closed between cases: NONE needs the earlier title to keep, and
        // NEGOTIATION after it proves that an open banner can still change.
        core::screens().open(core::PeopleWaitingRequest{c.type});
        ui::CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_PEOPLE_WAITING);
        // A missing loader becomes a null pointer here, so the ASSERT below ends the test before
        // anything is read through it.
        auto* banner =
            dynamic_cast<ui::UICEOHUD_PeopleWaiting*>(loader ? loader->screen.get() : nullptr);
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(banner->IsOpen());
        EXPECT_EQ(banner->titleText->text(), c.title);
    }
    core::screens().close(ui::GUIType::CEO_PEOPLE_WAITING);
    EXPECT_FALSE(core::screens().isOpen(ui::GUIType::CEO_PEOPLE_WAITING));
}

}  // namespace
