// The random mails: the weekly planning and its dates, the calendar entries and the arrival,
// the answers and their money, followers and relation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/club/ceo_cookie_events.h"
#include "data/catalogs/food_talents.h"
#include "data/club/sponsor_events.h"
#include "data/club/team_relation.h"
#include "data/league/mail_fixture.h"
#include "league/ceo_random_mail_generator.h"

using club::CEOCookieType;
using club::CEOQueueCookieEvent;
using club::FinancesType;
using core::CalendarDatePtr;
using core::CalendarDateType;
using core::CalendarEvent;
using core::LocaleManager;

using namespace DB;

// Follows random mails from the weekly plan to the answer, on small hand-made tables.
// checkMailGeneration writes mail rows and gives each a calendar entry whose extraId is the row's
// id; OnCalendarEvent announces the mails whose entries fall due; the performButton methods turn a
// row's amounts into followers, money or team relation. Tests either seed the random engine and
// check ranges, or queue a draw with pushInt and check an exact result. The answer tests use
// unsaved rows, because the button methods work on the row they are handed.
class RandomMailTest : public MailTest {
  protected:
    void SetUp() override {
        MailTest::SetUp();
        // The tests that expect a sender rely on this gamer: the planned mails must carry id 50
        // and the name Sender.
        addNamedGamer(50, "Sender");
    }

    static CTemplate_KYN_Mails_RandomPtr addRandomTemplate(int id, const std::string& trigger,
                                                           const std::string& house = "ALL") {
        auto row = std::make_shared<CTemplate_KYN_Mails_Random>();
        row->id = id;
        row->literal = DbString("_r" + std::to_string(id));
        row->literals_amount = 1;
        row->trigger = DbString(trigger);
        row->house_filter = DbString(house);
        row->money_button1 = -5;
        row->money_button1_min = -1000;
        row->money_button1_max = -10;
        row->fame_button1 = 3;
        DAO::Template_KYN_Mails_Random->save(row, false);
        return row;
    }

    static CTemplate_KYN_Mails_Team_RelationPtr addRelationTemplate(
        int id, const std::string& trigger, const std::string& house = "ALL") {
        auto row = std::make_shared<CTemplate_KYN_Mails_Team_Relation>();
        row->id = id;
        row->literal = DbString("_t" + std::to_string(id));
        row->literals_amount = 1;
        // Both buttons cost the same, so the relation test can press either one and expect the
        // same new amount.
        row->relation_button1 = -4;
        row->relation_button2 = -4;
        row->trigger = DbString(trigger);
        row->house_filter = DbString(house);
        DAO::Template_KYN_Mails_Team_Relation->save(row, false);
        return row;
    }

    std::vector<CalendarDatePtr> mailEntries() const {
        // Match days and other kinds of entry share this calendar, so mail entries have to be
        // filtered out by type.
        std::vector<CalendarDatePtr> entries;
        for (const auto& entry : clock->FutureCalendars)
            if (entry->eventType == CalendarDateType::CEO_RANDOM_MAIL) entries.push_back(entry);
        return entries;
    }

    league::CEORandomMailGenerator& generator() {
        return league::CEORandomMailGenerator::Instance();
    }
};

TEST_F(RandomMailTest, AWeekWithoutAMatchGivesThreeAnytimeMailsInTheComingDays) {
    addRandomTemplate(1, "ANYTIME");
    // No match is added, so this template has no occasion. A plan that used its trigger anyway
    // would fail the condition check below.
    addRandomTemplate(2, "PRE_MATCH");
    addRelationTemplate(1, "ANYTIME");
    addTeam(2);
    float today = std::floor(now());
    // The draws decide templates, days and hours, so the test checks limits that must hold for
    // several seeds instead of one exact plan.
    for (unsigned seed : {1u, 7u, 42u, 2026u}) {
        SCOPED_TRACE(seed);
        DAO::kyn_mail_data->clear();
        engine::Random::seed(seed);
        generator().checkMailGeneration();

        auto mails = *DAO::kyn_mail_data->fill();
        ASSERT_EQ(mails.size(), 3u);
        for (const auto& row : mails) {
            EXPECT_EQ(row->condition_type, "ANYTIME");
            float day = std::floor(row->date) - today;
            // The fraction of the date is the time of day: .5 gives 12 o'clock. It comes out of a
            // float, hence the small tolerance at both ends.
            float hour = (row->date - std::floor(row->date)) * 24;
            EXPECT_GE(day, 0);
            EXPECT_LE(day, 5);
            EXPECT_GE(hour, 10 - 1e-3);
            EXPECT_LE(hour, 21 + 1e-3);
            EXPECT_EQ(row->id_gamer, 50);
            EXPECT_EQ(row->remitent, "Sender");
            if (row->templateType == "TEAM_RELATION_MAIL") {
                // A relation mail keeps the id of the other team in extra_id, and team 2 is the
                // one added here.
                EXPECT_EQ(row->extra_id, 2);
            }
        }
        auto entries = mailEntries();
        // The test clears the mail table between seeds but not the calendar, so three entries on
        // each pass also show that those of the previous pass do not pile up.
        ASSERT_EQ(entries.size(), 3u);
        for (const auto& row : mails) {
            bool scheduled = false;
            // The calendar stores the mail id as text, which is why the number is converted before
            // the comparison.
            for (const auto& entry : entries)
                scheduled = scheduled || entry->extraId == std::to_string(row->id);
            EXPECT_TRUE(scheduled) << row->id;
        }
    }
}

TEST_F(RandomMailTest, MatchAndSponsorMailsAreDatedAroundTheirMoment) {
    addRandomTemplate(1, "PRE_MATCH");
    addRandomTemplate(2, "POST_MATCH");
    addRandomTemplate(3, "PRE_SPONSOR_EVENT");
    addRandomTemplate(4, "POST_SPONSOR_EVENT");
    addTeam(2);
    // The offsets in the cases below are parts of a day: 0.125 is three hours before or after the
    // match, and 1/24 is one hour before or after the sponsor event.
    float match = now() + 2.5f;
    addMatch(1, 1, 2, match);
    auto event = std::make_shared<CCeo_Sponsor_Event>();
    event->time = now() + 4;
    event->calendar_created = 1;
    DAO::Ceo_Sponsor_Event->save(event, true);

    auto triggers = generator().getCandidateTriggersForWeek();
    // The five are ANYTIME, two around the match and two around the sponsor event.
    EXPECT_EQ(triggers.size(), 5u);

    struct Case {
        DB::CEORandomMailTrigger trigger;
        float date;
    };
    for (const Case& c :
         {Case{DB::CEORandomMailTrigger::PRE_MATCH, match - 0.125f},
          Case{DB::CEORandomMailTrigger::POST_MATCH, match + 0.125f},
          Case{DB::CEORandomMailTrigger::PRE_SPONSOR_EVENT, now() + 4 - 1.0f / 24},
          Case{DB::CEORandomMailTrigger::POST_SPONSOR_EVENT, now() + 4 + 1.0f / 24}}) {
        DAO::kyn_mail_data->clear();
        // A value pushed for a trigger that does not draw it would stay queued and answer some
        // later draw instead.
        bool matchTrigger = c.trigger == DB::CEORandomMailTrigger::PRE_MATCH ||
                            c.trigger == DB::CEORandomMailTrigger::POST_MATCH;
        if (matchTrigger) random->pushInt(1);  // no team relation (sponsor mails never draw it)
        generator().generateMail(c.trigger, DB::CEOMailType::NONE, nullptr, 0, "",
                                 DB::CEOMailConditionType::NO_EVENT);
        ASSERT_EQ(DAO::kyn_mail_data->count(), 1u) << enumName(c.trigger);
        auto row = DAO::kyn_mail_data->fill()->front();
        EXPECT_NEAR(row->date, c.date, 1e-4) << enumName(c.trigger);
        EXPECT_EQ(row->templateType, "RANDOM_MAIL");
        // The template ids follow the enum, starting at one: PRE_MATCH has the value 0 and so must
        // give _r1_1. The last digit is the number of the literal, of which there is one.
        EXPECT_EQ(row->text_localized,
                  "_r" + std::to_string(static_cast<int>(c.trigger) + 1) + "_1");
    }
}

TEST_F(RandomMailTest, TheMatchTriggersNeedAMatchLessThanSevenDaysAway) {
    addTeam(2);
    // Exactly seven days is already too far, which leaves ANYTIME alone; 6.99 days brings in the
    // triggers before and after the match.
    auto next = addMatch(1, 1, 2, now() + 7);
    EXPECT_EQ(generator().getCandidateTriggersForWeek().size(), 1u);
    // The change is made on the row the table holds, so the generator sees the new date without
    // another save.
    next->date = now() + 6.99f;
    EXPECT_EQ(generator().getCandidateTriggersForWeek().size(), 3u);
}

TEST_F(RandomMailTest, AnAnswerMovesFollowersAndMoneyOnce) {
    DAO::Load(
        DAO::getDAOFromData("###Ceo_List_Captain_Talents\nid\teffect_multiplier\t\n8\t1.5\t\n\n"));
    team.hasCaptain = true;
    team.captain.GamerDataCEO = addNamedGamer(60, "Cap");
    team.captain.GamerDataCEO->captain_talent_id = 8;
    // Money moves once this block is unlocked; the next test leaves it locked and gets followers
    // only.
    CCeo_HistoryBlocksDAO::unlockHistoryBlock("SALARIES");
    mail->followers = 100;

    Ckyn_mail_data row;
    row.templateType = DbString("RANDOM_MAIL");
    row.fame_button1 = 3;
    row.money_button1 = -500;
    league::CEORandomMailGenerator::performButton1Click(row);
    // The captain's talent multiplies the fame: 3 * 1.5 = 4.5, of which four whole followers
    // arrive.
    EXPECT_EQ(mail->followers, 104);
    ASSERT_EQ(clubMode->movements.size(), 1u);
    EXPECT_EQ(clubMode->movements.front().first, FinancesType::Bonus);
    // The money is booked with its sign and without the multiplier, so a cost is a negative
    // movement of the Bonus type.
    EXPECT_FLOAT_EQ(clubMode->movements.front().second, -500);
    EXPECT_EQ(row.responseType, "Button1");
    EXPECT_TRUE(row.isCompleted);

    // The first answer marked the row as completed. Neither the other button nor the same one may
    // pay again or change the stored response.
    league::CEORandomMailGenerator::performButton2Click(row);
    league::CEORandomMailGenerator::performButton1Click(row);
    EXPECT_EQ(mail->followers, 104);
    EXPECT_EQ(clubMode->movements.size(), 1u);
    EXPECT_EQ(row.responseType, "Button1");
}

TEST_F(RandomMailTest, WithSalariesLockedAnAnswerMovesOnlyFollowers) {
    mail->followers = 10;
    Ckyn_mail_data row;
    row.templateType = DbString("RANDOM_MAIL");
    row.fame_button2 = -2;
    row.money_button2 = 300;
    league::CEORandomMailGenerator::performButton2Click(row);
    // No captain is set up in this test, so the fame counts as it stands: 10 - 2 = 8.
    EXPECT_EQ(mail->followers, 8);
    EXPECT_TRUE(clubMode->movements.empty());
}

TEST_F(RandomMailTest, ATeamRelationAnswerCountsATypeChangeAndTheFirstQueuesACookie) {
    addRelationTemplate(3, "ANYTIME");
    for (bool first : {true, false}) {
        DAO::Ceo_Team_Relation->clear();
        auto relation = std::make_shared<CCeo_Team_Relation>();
        relation->idTeam = 2;
        // Four less makes 48, and the two amounts lie in different relation types, which the
        // change counter going up by one confirms.
        relation->amount = 52;
        DAO::Ceo_Team_Relation->save(relation, true);
        // Created anew on each pass and before the click, so it holds just the cookies of this
        // answer.
        EventRecorder<CEOQueueCookieEvent> cookies;
        // The relation rows are cleared for each pass but this counter runs on, so the check
        // compares with its value before the click.
        float changesBefore = sheet("ceo_team_relation_changes")->Value;

        Ckyn_mail_data row;
        row.templateType = DbString("TEAM_RELATION_MAIL");
        // The row itself has no relation amount. The answer looks it up in template 3 and applies
        // it to the team in extra_id.
        row.template_id = 3;
        row.extra_id = 2;
        first ? league::CEORandomMailGenerator::performButton1Click(row)
              : league::CEORandomMailGenerator::performButton2Click(row);
        EXPECT_EQ(relation->amount, 48);
        EXPECT_TRUE(relation->is_active);
        EXPECT_FLOAT_EQ(sheet("ceo_team_relation_changes")->Value, changesBefore + 1);
        // The second pass, through the other button, changes the type and the counter just the
        // same but queues no cookie.
        ASSERT_EQ(cookies.events.size(), first ? 1u : 0u);
        if (first) {
            EXPECT_EQ(cookies.events.front().type, CEOCookieType::TeamRelationDown);
            EXPECT_EQ(cookies.events.front().extravalue, "INDIFERENT");
        }
    }
}

TEST_F(RandomMailTest, EveryDueMailOfAStepIsAnnounced) {
    auto first = addMail(now() + 0.01f);
    auto second = addMail(now() + 0.02f);
    auto& mails = generator();
    // The event below is built from these entries, so a missing one would make the test announce
    // too little for the wrong reason.
    EXPECT_EQ(mailEntries().size(), 2u);
    EventRecorder<DB::CEONewMailEvent> announced;
    EventRecorder<CEOQueueCookieEvent> cookies;
    CalendarEvent due;
    // Both entries travel in one event, as when a single time step passes both dates. A handler
    // that stopped after the first would lose the second mail.
    for (const auto& entry : mailEntries())
        due.calendarDates.push_back(entry);
    mails.OnCalendarEvent(due);
    EXPECT_EQ(announced.events.size(), 2u);
    ASSERT_EQ(cookies.events.size(), 2u);
    EXPECT_EQ(mail->alerts.size(), 2u);
    EXPECT_EQ(cookies.events[0].type, CEOCookieType::Mail);
    // The sum of the ids is the same in either order, so the test does not depend on which mail is
    // announced first.
    EXPECT_EQ(cookies.events[0].extraId + cookies.events[1].extraId, first->id + second->id);
}

TEST_F(RandomMailTest, AffectedGamersAreAtMostTheMembersThereAre) {
    addNamedGamer(61, "One");
    // Both entries name gamer 61, so a request for two can give just one. Drawing until two
    // different gamers are found would never end.
    mail->memberIds = {{1, 61}, {3, 61}};
    auto gamers = generator().RandomizeAffectedGamers(2);
    ASSERT_EQ(gamers.size(), 1u);
    EXPECT_EQ(gamers.front()->id, 61);
}

TEST_F(RandomMailTest, TheTextsOfARandomMailCarryItsAmounts) {
    setTexts({{"_r1_1_description", "[remitent] to [player]: [money]"},
              {"_r1_1_response1", "[fame] and [money]"}});
    Ckyn_mail_data row;
    row.templateType = DbString("RANDOM_MAIL");
    // The row stores the bare key; the methods add _description or _response1 to reach the text.
    row.text_localized = DbString("_r1_1");
    row.remitent = DbString("Sender");
    row.money_button1 = -500;
    // Different from the first amount, so the description would show a wrong sum if it took the
    // second button's money.
    row.money_button2 = 200;
    row.fame_button1 = -3;
    EXPECT_EQ(league::CEORandomMailGenerator::getDescription(row),
              "Sender to Alex: " + LocaleManager::formatMoney(500, 0));
    // Fame keeps its minus sign in the text, while money is shown as a plain amount: -500 reads as
    // 500.
    EXPECT_EQ(league::CEORandomMailGenerator::getButton1Response(row),
              "-3 and " + LocaleManager::formatMoney(500, 0));
}

TEST_F(RandomMailTest, MoodNotesNeedTheSecondHouseChapterAndCarryTheNewState) {
    DAO::Load(DAO::getDAOFromData(
        "###Template_KYN_Mails_States_Random\nid\tliteral\tnew_state\t\n4\t_mood_sad\tSad\t\n\n"));
    setTexts({{"_mood_sad_title", "A bad week"}, {"_mood_sad_desc", "Feeling down"}});
    auto gamer = DAO::Gamer_Data_Ceo->getByid(50);
    auto note = [&] {
        random->pushInt(1);  // no team relation
        generator().generateMail(DB::CEORandomMailTrigger::ANYTIME,
                                 DB::CEOMailType::MOOD_STATE_CHANGE, gamer, 0, "",
                                 DB::CEOMailConditionType::NO_EVENT);
    };
    // This call uses the same arguments as the later one, so the locked chapter alone keeps the
    // mail from being written.
    note();
    EXPECT_EQ(DAO::kyn_mail_data->count(), 0u);

    CCeo_HistoryBlocksDAO::unlockHistoryBlock("HUD_HOUSE_2_INIT");
    note();
    ASSERT_EQ(DAO::kyn_mail_data->count(), 1u);
    auto row = DAO::kyn_mail_data->fill()->front();
    EXPECT_EQ(row->mail_type, "MOOD_STATE_CHANGE");
    // A mood note is stored as a normal mail although the random generator makes it, and its texts
    // are already resolved when saved.
    EXPECT_EQ(row->templateType, "NORMAL_MAIL");
    // The condition comes from the template's new_state and not from the NO_EVENT passed in.
    EXPECT_EQ(row->condition_type, "Sad");
    EXPECT_EQ(row->template_id, 4);
    EXPECT_EQ(row->title_localized, "A bad week");
    EXPECT_EQ(row->text_localized, "Feeling down");
    EXPECT_EQ(row->remitent, "Sender");
}
