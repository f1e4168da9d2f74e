// The inbox: condition mails drawn by chance, the team-meeting and hero-rework mails, the
// inbox views and limit, and the scaling of random-mail answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/catalogs/heroes.h"
#include "data/club/sponsor_state.h"
#include "mail_fixture.h"

using namespace DB;

namespace {

// Each test fills in-memory mail tables through the fixture, asks a DAO to make or list mails,
// then reads the stored rows back. Chance is scripted: integers queued on the fixture's random
// source are consumed in order, so a queue must match the draws the code makes, step by step.
// Money, followers and alerts are read from the fixture's mail object. The inbox maximum comes
// from a small balance sheet loaded as text, which lets a test feed it fractions and negatives.
void loadBalance(const std::string& inboxMaximum) {
    DAO::Load(DAO::getDAOFromData("###Ceo_GameBalance\nid\tvalue\t\ngb_Emails_Inbox_Max\t" +
                                  inboxMaximum + "\t\n\n"));
}

}  // namespace

// A template is taken when its draw is at most its chance. With {1, 41, 70, 1}, template 1 fails
// as 41 > 40, template 2 passes on exactly 70, and the last 1 picks the variant. A failed draw
// moves on to the next template and never ends the walk.
TEST_F(MailTest, AConditionTemplateIsTakenOnItsOwnDrawAtMostItsChance) {
    struct Case {
        std::vector<int> draws;  // the shuffle's, one per template walked, then the variant
        int takenTemplate;       // 0: none
    };
    for (const Case& c :
         {Case{{1, 41, 70, 1}, 2}, Case{{1, 40, 1}, 1}, Case{{1, 41, 71}, 0}, Case{{0, 0, 1}, 2}}) {
        SCOPED_TRACE(c.takenTemplate);
        DAO::kyn_mail_data->clear();
        DAO::Template_KYN_Mails->clear();
        addMailTemplate(1, "NEW_MEMBER", 40);
        addMailTemplate(2, "NEW_MEMBER", 0);
        addMailTemplate(3, "RENEW", 100);
        // A leading draw of 0 makes the shuffle put template 2 first, and its chance is set to 0
        // for that case. The draw of 0 still takes it, because the comparison includes equality.
        DAO::Template_KYN_Mails->getByid(2)->chance = c.draws[0] == 1 ? 70 : 0;
        addNamedGamer(7, "Zed");
        for (int draw : c.draws)
            random->pushInt(draw);
        bool made =
            Ckyn_mail_dataDAO::checkPlayerActionsMails(DB::CEOMailConditionType::NEW_MEMBER, 7);
        EXPECT_EQ(made, c.takenTemplate != 0);
        auto mails = *DAO::kyn_mail_data->fill();
        ASSERT_EQ(mails.size(), c.takenTemplate != 0 ? 1u : 0u);
        if (c.takenTemplate) {
            EXPECT_EQ(mails.front()->template_id, c.takenTemplate);
        }
        // An empty queue proves that no draw was skipped. The RENEW template costs no draw even
        // though its chance is 100, so templates are filtered by condition before the walk.
        EXPECT_EQ(random->pendingInts(), 0u);
    }
}

TEST_F(MailTest, AConditionMailIsLocalisedStoredAndAnnounced) {
    setTexts({{"_m_title_2", "Welcome [pro_player_npc] to [pro_team_npc]"},
              {"_m_desc_2", "[player], [pro_player_npc] joins [pro_team_npc]"}});
    addMailTemplate(5, "NEW_MEMBER", 100, 2);
    addNamedGamer(7, "Zed");
    EventRecorder<DB::CEONewMailEvent> announced;
    // With a single matching template there is no shuffle draw: 100 passes the chance of 100, then
    // 2 picks the variant. That variant, not template id 5, ends the text keys _m_title_2 and
    // _m_desc_2.
    pushInts({100, 2});
    ASSERT_TRUE(
        Ckyn_mail_dataDAO::checkPlayerActionsMails(DB::CEOMailConditionType::NEW_MEMBER, 7));

    ASSERT_EQ(DAO::kyn_mail_data->count(), 1u);
    auto row = DAO::kyn_mail_data->fill()->front();
    EXPECT_EQ(row->title_localized, "Welcome Zed to Club");
    EXPECT_EQ(row->text_localized, "Alex, Zed joins Club");
    EXPECT_EQ(row->id_gamer, 7);
    EXPECT_EQ(row->template_id, 5);
    EXPECT_EQ(row->templateType, "NORMAL_MAIL");
    EXPECT_EQ(row->mail_type, "PLAYER");
    EXPECT_EQ(row->condition_type, "NEW_MEMBER");
    EXPECT_TRUE(row->isNew);
    EXPECT_FALSE(row->isCompleted);
    EXPECT_FLOAT_EQ(row->date, now());
    ASSERT_EQ(mail->alerts.size(), 1u);
    // The alert holds the same row object that the table returns, not an equal copy.
    EXPECT_EQ(mail->alerts.front(), row);
    EXPECT_EQ(announced.events.size(), 1u);
}

TEST_F(MailTest, ARandomStarterIsPickedOnlyAmongTheClubsStarters) {
    addMailTemplate(1, "MAX_FOLLOWERS_HOUSE", 100);
    addNamedGamer(11, "Bench", 1, 7);
    addNamedGamer(12, "Starter", 1, 2);
    // The bench gamer is stored first, so a starter draw of 0 would return gamer 11 if position 7
    // counted. The id expected below is 12, which shows the list is narrowed to starters before
    // the draw.
    pushInts({0, 0, 1});
    ASSERT_TRUE(Ckyn_mail_dataDAO::checkPlayerActionsMails(
        DB::CEOMailConditionType::MAX_FOLLOWERS_HOUSE, -1));
    EXPECT_EQ(DAO::kyn_mail_data->fill()->front()->id_gamer, 12);

    // Without a starter no mail is made.
    DAO::kyn_team_member->clear();
    EXPECT_FALSE(Ckyn_mail_dataDAO::checkPlayerActionsMails(
        DB::CEOMailConditionType::MAX_FOLLOWERS_HOUSE, -1));
    EXPECT_EQ(DAO::kyn_mail_data->count(), 1u);
}

TEST_F(MailTest, ASponsorEventMailNamesNoGamerAndCarriesTheSponsor) {
    setTexts({{"_m_title_1", "[pro_player_npc]|[pro_team_npc]"}});
    addMailTemplate(1, "NO_EVENT", 100);
    addNamedGamer(9, "Zed");
    CCeo_Sponsor_State sponsor;
    // The sponsor and a gamer share id 9 on purpose. The mail's id_gamer then holds the sponsor's
    // id, and a lookup by that id would find Zed; the title must keep [pro_player_npc] unreplaced
    // while the team tag is filled in.
    sponsor.id_sponsor = 9;
    ASSERT_TRUE(Ckyn_mail_dataDAO::checkPlayerActionsMailsSponsorEvent(
        DB::CEOMailConditionType::NO_EVENT, sponsor));
    auto row = DAO::kyn_mail_data->fill()->front();
    EXPECT_EQ(row->id_gamer, 9);
    EXPECT_EQ(row->title_localized, "[pro_player_npc]|Club");
}

TEST_F(MailTest, TheInboxLimitKeepsTheNewestArrivedMailsAndTheNewOne) {
    struct Case {
        const char* maximum;
        size_t arrivedAfter;
    };
    // The maximum is cut to a whole number, so 20.9 acts as 20, and it never falls below one: 0
    // and -3 both leave a single arrived mail, the one just made.
    for (const Case& c : {Case{"20", 20}, Case{"20.9", 20}, Case{"0", 1}, Case{"-3", 1}}) {
        SCOPED_TRACE(c.maximum);
        DAO::kyn_mail_data->clear();
        DAO::Template_KYN_Mails->clear();
        loadBalance(c.maximum);
        addMailTemplate(1, "LOW_RELATION", 100);
        std::vector<Ckyn_mail_dataPtr> old;
        // Dates run from now - 20 up to now - 1, so old.front() is the oldest. The generated mail
        // makes 21 arrived ones, and a maximum of 20 therefore removes exactly old.front() and
        // keeps old[1].
        for (int i = 20; i >= 1; --i)
            old.push_back(addMail(now() - static_cast<float>(i)));
        auto scheduled = addMail(now() + 1);
        auto made = Ckyn_mail_dataDAO::generateMail(DAO::Template_KYN_Mails->getByid(1), 7, 1);

        auto arrived = Ckyn_mail_dataDAO::getLastMails();
        size_t stored = DAO::kyn_mail_data->count();
        EXPECT_EQ(stored, c.arrivedAfter + 1);  // the scheduled mail stays uncounted
        EXPECT_TRUE(DAO::kyn_mail_data->getByid(made->id));
        EXPECT_TRUE(DAO::kyn_mail_data->getByid(scheduled->id));
        if (c.arrivedAfter == 20) {
            EXPECT_FALSE(DAO::kyn_mail_data->getByid(old.front()->id));  // the oldest goes
            EXPECT_TRUE(DAO::kyn_mail_data->getByid(old[1]->id));
        }
    }
}

TEST_F(MailTest, TheLastMailsAreTheTenNewestArrived) {
    for (int i = 0; i < 11; ++i)
        addMail(now() - static_cast<float>(i));
    // This mail is dated an hour ahead. It would lead the list if future dates counted; instead
    // the list starts at now, and of the eleven arrived mails the one at now - 10 drops out.
    addMail(now() + 1.0f / 24.0f);
    auto last = Ckyn_mail_dataDAO::getLastMails();
    ASSERT_EQ(last.size(), 10u);
    EXPECT_FLOAT_EQ(last.front()->date, now());
    EXPECT_FLOAT_EQ(last.back()->date, now() - 9);
}

TEST_F(MailTest, TheActionButtonShowsOnlyForAnOpenMailInAPopup) {
    Ckyn_mail_data row;
    EXPECT_TRUE(Ckyn_mail_dataDAO::hasToShowButton(row, true));
    EXPECT_FALSE(Ckyn_mail_dataDAO::hasToShowButton(row, false));
    row.isCompleted = true;
    EXPECT_FALSE(Ckyn_mail_dataDAO::hasToShowButton(row, true));
}

TEST_F(MailTest, ATeamMeetingMailDrawsTitleAndTextVariantsApart) {
    setTexts({{"_m_title_2", "From [pro_player_npc]"},
              {"_m_desc_1", "[player], [team_name] meets [pro_team_npc]"}});
    auto meeting = addMailTemplate(4, "FIRST_TEAM_MEETING", 100, 2);
    addTeam(30)->name = DbString("Rivals");
    addNamedGamer(31, "Kai", 30, 1);
    // The template is handed over directly, so no chance is drawn. The first number picks the
    // title and the second the text, giving _m_title_2 with _m_desc_1.
    pushInts({2, 1});
    auto row = Ckyn_mail_dataDAO::generateTeamRelationMail(meeting, 30, 31);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title_localized, "From Kai");
    EXPECT_EQ(row->text_localized, "Alex, Rivals meets Club");
    EXPECT_EQ(row->extra_id, 30);
    EXPECT_EQ(row->id_gamer, 31);
    EXPECT_EQ(mail->alerts.size(), 1u);
}

TEST_F(MailTest, TheHeroReworkMailListsTheHeroesAndIsSignedByTheStudio) {
    DAO::Load(DAO::getDAOFromData("###Ceo_List_Heroes\nid\tloca_name\t\n1\t_h1\t\n2\t_h2\t\n\n"));
    setTexts({{"_h1", "Ash"}, {"_h2", "Brim"}, {"_m_desc_1", "[player]: [heroes]"}});
    auto rework = addMailTemplate(6, "RESET_HERO_DOMAIN", 100);
    // The names follow the order of the ids passed in, not the catalog order: {2, 1} gives "Brim,
    // Ash".
    auto row = Ckyn_mail_dataDAO::generateHeroReworkMail(rework, {2, 1});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text_localized, "Alex: Brim, Ash");
    EXPECT_EQ(row->id_gamer, 66666);
}

TEST_F(MailTest, AnswersScaleToTheClubsMoneyAndFollowers) {
    struct MoneyCase {
        float money, percent, expected;
    };
    // The share is rounded to whole tens, with halves going to the even ten: 10 percent of 1250 is
    // 125 and gives 120, while 135 from 1350 gives 140. 1234.5 gives 1230. Zero money stays 0, as
    // there is no minimum.
    for (const MoneyCase& c :
         {MoneyCase{1250, 10, 120}, MoneyCase{12345, 10, 1230}, MoneyCase{1350, 10, 140},
          MoneyCase{0, 10, 0}, MoneyCase{1000, -10, -100}}) {
        mail->money = c.money;
        EXPECT_FLOAT_EQ(CTemplate_KYN_Mails_RandomDAO::GetPercentMoney(c.percent), c.expected)
            << c.money << " " << c.percent;
    }
    struct FollowerCase {
        int followers;
        float percent;
        int expected;
    };
    // Followers have a minimum step of one in the direction of the percentage: 1 percent of 30 is
    // 0.3 and gives 1, and -1 percent gives -1. Even a club with 0 followers gains 1. A percentage
    // of 0 is the case that yields 0. Above the minimum the fraction is lost, so 2.5 gives 2.
    for (const FollowerCase& c :
         {FollowerCase{250, 1, 2}, FollowerCase{30, 1, 1}, FollowerCase{30, -1, -1},
          FollowerCase{1000, -5, -50}, FollowerCase{0, 1, 1}, FollowerCase{0, 0, 0}}) {
        mail->followers = c.followers;
        EXPECT_EQ(CTemplate_KYN_Mails_RandomDAO::GetPercentFollowers(c.percent), c.expected)
            << c.followers << " " << c.percent;
    }
}
