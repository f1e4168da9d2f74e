/*
 * Follows the club's HUD messages through their life: notification cards, the mail toast and
 * badge, cookies and the bonus panel. Each test builds one of them from its layout over a club of
 * five starters, changes members, mails or effects in the data, and sets it going by Init, a
 * direct call or an event. The results are read from the widget's own fields. Timed behaviour is
 * stepped with the frames and seconds helpers, with checks placed shortly before and after the
 * moment that matters.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_cookie_events.h"
#include "base/club/ceo_team_events.h"
#include "club/club_team_fixture.h"
#include "core/events/time_events.h"
#include "data/characters/character_bio.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/mail_ports.h"
#include "data/league/mails.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "hud_test_time.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/hud/hud_message_layouts.h"
#include "ui/framework/widgets/card_controls.h"

namespace {

using club::CEONotificationType;
using Events = core::GameMode_EventManager;

using hud_test::frames;
using hud_test::seconds;

// A club of five starters (gamers 1 to 5) in its house.
class HudMessagesTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}});
        startClub();
    }
};

TEST_F(HudMessagesTest, InjuredStartersShowTheirCountAndTheHealedCardFadesOut) {
    auto* list = cards::build<ui::UICEOHUD_Notifications>(layout::notificationsLayout());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->notificationsGO.size(), 12u);
    // Two of the five are injured before Init, so the card must open by itself with a maximum of
    // 2.
    member(1)->MyState()->injury_id = DB::DbString("broken_wrist");
    member(2)->MyState()->injury_id = DB::DbString("sprain");
    list->Init();
    ui::UICEOHUD_NotificationItem* card = list->card(CEONotificationType::GAMER_INJURY);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->gameObject().activeSelf());
    EXPECT_EQ(card->gameObject().name(), "GAMER_INJURY");
    EXPECT_FLOAT_EQ(card->maxProgress, 2);
    EXPECT_FALSE(list->card(CEONotificationType::GAMER_BAN)->gameObject().activeSelf());

    // Another card shown after it, then one gamer heals: the card moves last with 1.
    member(3)->MyState()->ban_id = DB::DbString("red_card");
    list->refreshNotification(CEONotificationType::GAMER_BAN);
    member(1)->MyState()->injury_id = DB::DbString("");
    Events::TriggerEvent(club::CEORefreshNotificationEvent(CEONotificationType::GAMER_INJURY, 1));
    EXPECT_FLOAT_EQ(card->maxProgress, 1);
    // Sibling indexes start at 0, so the last child has the index childCount - 1.
    EXPECT_EQ(card->gameObject().transform().siblingIndex(),
              static_cast<int>(card->gameObject().transform().parent()->childCount()) - 1);

    // The last one heals: green bar at once, gone after the 0.1-s wait and the 3-s fade.
    member(2)->MyState()->injury_id = DB::DbString("");
    list->refreshNotification(CEONotificationType::GAMER_INJURY);
    // The flag drops as soon as the last gamer heals, while the object stays active until the fade
    // is over; the two must not be taken for each other.
    EXPECT_FALSE(card->isActive);
    ASSERT_TRUE(card->sliderImg);
    EXPECT_EQ(card->sliderImg->color, engine::Color(0, 1, 0, 1));
    // The card goes at 0.1 + 3 = 3.1 s: it must still be there at 2.75 s and be gone at 2.75 +
    // 0.75 = 3.5 s.
    seconds(2.75f);
    EXPECT_TRUE(card->gameObject().activeSelf());
    seconds(0.75f);
    EXPECT_FALSE(card->gameObject().activeSelf());
}

TEST_F(HudMessagesTest, ClicksWithNobodyToOpenLogTheirErrors) {
    auto* list = cards::build<ui::UICEOHUD_Notifications>(layout::notificationsLayout());
    list->Init();
    // The fixture has nobody injured and nobody waiting with a gift, so both clicks find no member
    // to open.
    const std::pair<CEONotificationType, const char*> cases[] = {
        {CEONotificationType::TALK_CEO, "No member IsWaitingForGift to talk"},
        {CEONotificationType::GAMER_INJURY, "CEONotificationType.GAMER_INJURY but no one INJURED!"},
    };
    for (const auto& [type, message] : cases) {
        SCOPED_TRACE(message);
        // A new capture for each case, so that a message logged by one click cannot satisfy the
        // check of the other.
        engine::LogCapture log;
        list->card(type)->onClickNotification();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, message));
    }
}

TEST_F(HudMessagesTest, TheZoneDamageClickOpensTheStructuresOnTheirUpgrades) {
    auto* list = cards::build<ui::UICEOHUD_Notifications>(layout::notificationsLayout());
    list->Init();
    std::vector<DB::CEOMissionObjective> raised;
    // The listener keeps a pointer to the vector outside it, so the objectives remain readable
    // after it has been removed.
    struct Listener {
        std::vector<DB::CEOMissionObjective>* raised;
        void on(club::CEOHistoryActionEvent& e) { raised->push_back(e.objective); }
    } listener{&raised};
    Events::AddListener<club::CEOHistoryActionEvent>(&listener, &Listener::on);
    list->card(CEONotificationType::ZONE_DAMAGE)->onClickNotification();
    // The listener lives on this function's stack, so it is taken off before the first ASSERT that
    // could return early; otherwise the event manager would keep a pointer to a dead object.
    Events::RemoveListener<club::CEOHistoryActionEvent>(&listener, &Listener::on);
    EXPECT_EQ(ui::ClubScreenTabs::infoHouse, ui::InfoHouseTabType::UPGRADES);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], DB::CEOMissionObjective::EVENT_BUTTON_BROKEN_STRUCTURE_SELECTED);
}

// A hire mail from gamer 1, with his biography.
DB::Ckyn_mail_dataPtr hireMail(int id) {
    // The biography is stored under id 1 to match the mail's id_gamer, which is how the toast
    // finds the sender's name. Calling this again saves the same biography and changes only the
    // mail.
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->id = 1;
    bio->Name = DB::DbString("Dani");
    bio->Nick = DB::DbString("Vex");
    bio->Surname = DB::DbString("Ortega");
    DB::DAO::Character_Bio->save(bio, false);
    auto mail = std::make_shared<DB::Ckyn_mail_data>();
    mail->id = id;
    mail->mail_type = DB::DbString("HIRE");
    mail->templateType = DB::DbString("NORMAL_MAIL");
    mail->id_gamer = 1;
    mail->title_localized = DB::DbString("Welcome aboard");
    DB::DAO::kyn_mail_data->save(mail, false);
    return mail;
}

TEST_F(HudMessagesTest, TheMailToastShowsTheSenderAndHidesFiveSecondsAfterTheLastMail) {
    auto* toast = cards::build<ui::UICEOHUD_MailAlert>(layout::mailAlertLayout());
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->gameObject().activeSelf());  // set up on enabling, nothing to announce
    // The first mail goes in through the port and the second through the class itself; both ways
    // must feed the same toast. Each time the mail is handed over before the event that announces
    // it.
    base::port<DB::MailAlertPort>().SetNewMail(hireMail(1));
    Events::TriggerEvent(DB::CEONewMailEvent());
    EXPECT_TRUE(toast->gameObject().activeSelf());
    // Put together as Name, Nick in single quotes, then Surname.
    EXPECT_EQ(toast->senderName->text(), "Dani 'Vex' Ortega");
    EXPECT_EQ(toast->subject->text(), "Welcome aboard");
    EXPECT_TRUE(toast->action1->gameObject().activeSelf());

    seconds(2);
    ui::UICEOHUD_MailAlert::SetNewMail(hireMail(2));
    Events::TriggerEvent(DB::CEONewMailEvent());
    // Now 2 + 4.5 = 6.5 s after the first mail but only 4.5 s after the second, so a visible toast
    // proves that the second mail started the five seconds again. One more second makes 5.5 and it
    // is gone.
    seconds(4.5f);
    EXPECT_TRUE(toast->gameObject().activeSelf());
    seconds(1);
    EXPECT_FALSE(toast->gameObject().activeSelf());
    // The counter is static and outlives this toast, so it has to be back at 0 for the next one.
    EXPECT_FLOAT_EQ(ui::UICEOHUD_MailAlert::showMailcounter, 0);
}

TEST_F(HudMessagesTest, TheMailBadgeShowsAtMostTenUnread) {
    // Twelve unread mails are two over the limit, so a badge that simply counted would say 12.
    for (int id = 1; id <= 12; ++id) {
        auto mail = std::make_shared<DB::Ckyn_mail_data>();
        mail->id = id;
        mail->isNew = true;
        DB::DAO::kyn_mail_data->save(mail, false);
    }
    auto* box = cards::build<ui::UICEOHUD_CEOMails>(layout::ceoMailsLayout());
    box->initMails();
    EXPECT_TRUE(box->mailNotificationImage->activeSelf());
    EXPECT_EQ(box->mailNotificationAmount->text(), "10");
}

TEST_F(HudMessagesTest, CookiesShowOneAtATimeAndWaitWhileTheClockStands) {
    auto* panel = cards::build<ui::UICEOHUD_CookiesPanel>(layout::cookiesPanelLayout());
    panel->Init();
    auto gamerShown = [&] { return panel->gamerPanel->gameObject().activeSelf(); };
    // Three equal cookies for the same gamer: they must queue one by one and not be merged into a
    // single one.
    for (int i = 0; i < 3; ++i)
        Events::TriggerEvent(
            club::CEOQueueCookieEvent(club::CEOCookieType::IndividualTaskEnd, 1, ""));
    EXPECT_TRUE(gamerShown());
    // Between the end of the first cookie at 3 s and the start of the second at 4 s.
    seconds(3.25f);
    EXPECT_FALSE(gamerShown());  // the gap
    seconds(0.75f);
    EXPECT_TRUE(gamerShown());  // the second at 4 s
    Events::TriggerEvent(core::TimeStopEvent());
    // Twice the 3 s a cookie normally stays, so only the stopped clock can be keeping it on
    // screen.
    seconds(6);
    EXPECT_TRUE(gamerShown());  // held while the clock stands
    Events::TriggerEvent(core::TimeStartEvent());
    // Half a second is enough after the restart: the cookie's 3 s ran out during the stop and only
    // its hiding was held back. Had the time been frozen as well, it would still be showing.
    seconds(0.5f);
    EXPECT_FALSE(gamerShown());
}

TEST_F(HudMessagesTest, TheGamerCookieShowsAMarkPerTwentyMoodPoints) {
    auto* panel = cards::build<ui::UICEOHUD_CookiesPanel>(layout::cookiesPanelLayout());
    ui::UICEOHUD_CookiesPanel_Gamer& cookie = *panel->gamerPanel;
    // A part of twenty counts as a whole mark: 45 / 20 = 2.25 gives 3, while 40 / 20 is exactly 2.
    // The higher value comes first, so the second Init on the same cookie must also hide a mark.
    const std::pair<float, int> cases[] = {{45, 3}, {40, 2}};
    for (const auto& [value, marks] : cases) {
        SCOPED_TRACE(value);
        member(1)->MyState()->special_mood_value = value;
        gamer(1)->Mood_State = DB::DbString("Stressed");
        cookie.Init(1);
        int shown = 0;
        for (const auto& mark : cookie.statusPoints)
            shown += mark->activeSelf();
        EXPECT_EQ(shown, marks);
        EXPECT_FALSE(cookie.gamerRestCompleted->activeSelf());
    }
}

TEST_F(HudMessagesTest, RebuildingTheBonusPanelLeavesOneBoxPerEffect) {
    auto* panel = cards::build<ui::UICEOHUD_BonusPanel>(layout::bonusPanelLayout());
    std::vector<DB::SpecialCharacterEffect> three(3, DB::SpecialCharacterEffect("x", 1, 0, 2));
    panel->Init(three);
    frames(1);
    // Goes from three effects to one on the same panel, so the boxes of the first Init have to be
    // removed and not just added to.
    panel->Init({DB::SpecialCharacterEffect("x", 1, 0, 2)});
    frames(1);
    EXPECT_EQ(panel->bonusBoxes.size(), 1u);
    // Two children: the one box and the template bonusBase, which stays under the same parent but
    // hidden.
    EXPECT_EQ(panel->bonusBase->gameObject().transform().parent()->childCount(), 2u);
    EXPECT_FALSE(panel->bonusBase->gameObject().activeSelf());
}

TEST_F(HudMessagesTest, APenaltyShowsItsIconInRed) {
    auto* panel = cards::build<ui::UICEOHUD_BonusPanel>(layout::bonusPanelLayout());
    DB::SpecialCharacterEffect effect("x", 1, 0, 2);
    // The type alone makes this a penalty; the constructor arguments are the same as in the test
    // above.
    effect.effectType = DB::SpecialCharacterEffectType::DEBUFF_TRAINING;
    panel->Init({effect});
    ui::UICEOHUD_BonusPanel_Box& box = *panel->bonusBoxes.at(0);
    // The effect is on training, so the training sprite is expected; the penalty shows in the red
    // title and the negative marker.
    EXPECT_EQ(box.icon->sprite, box.trainSprite);
    EXPECT_EQ(box.title->color, box.redColor);
    EXPECT_TRUE(box.negativeEffectGO->activeSelf());
    EXPECT_FALSE(box.positiveEffectGO->activeSelf());
}

}  // namespace
