// The shipped mail and news content: a template for every condition and trigger the code
// raises, the news templates of the fixed roles, the sender of the hero-rework mail, and
// every text behind their keys in English and Spanish.

#include <gtest/gtest.h>

#include <string>

#include "data/characters/character_bio.h"
#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "data/league/news_templates.h"
#include "data/shipped_content.h"
#include "league_fixture.h"

using namespace DB;

using MailContentTest = ShippedContent<LeagueTest>;

// The names are written out because the code raises them as plain strings, so a new condition or
// trigger has to be added here by hand. Each failure prints its name, and EXPECT lets the loop go
// on, so one run lists every missing template.
TEST_F(MailContentTest, EveryRaisedConditionAndTriggerHasATemplate) {
    for (const char* condition :
         {"NEW_MEMBER", "REPEAT_POSITION", "TEAM_FULL", "RENEW", "LEAVE_TEAM",
          "MAX_FOLLOWERS_HOUSE", "RETIRING", "RENEW_LAST_YEAR", "NO_EVENT", "LOW_EVENT_RATE",
          "LOW_RELATION", "FIRST_TEAM_MEETING", "SECOND_TEAM_MEETING", "THIRD_TEAM_MEETING",
          "RESET_HERO_DOMAIN"})
        EXPECT_TRUE(DAO::Template_KYN_Mails->getBycondition_type(condition)) << condition;
    for (const char* trigger :
         {"PRE_MATCH", "POST_MATCH", "PRE_SPONSOR_EVENT", "POST_SPONSOR_EVENT", "ANYTIME"})
        EXPECT_FALSE(DAO::Template_KYN_Mails_Random->fillBytrigger(trigger).empty()) << trigger;
    // Needs at least one relation template whose house filter is exactly ALL.
    EXPECT_TRUE(DAO::Template_KYN_Mails_Team_Relation->findFirst(
        &CTemplate_KYN_Mails_Team_Relation::house_filter, "ALL"));
    EXPECT_GT(DAO::Template_KYN_Mails_States_Random->count(), 0u);
    EXPECT_GT(DAO::Template_KYN_Mails_Special_Gifs->count(), 0u);
    // The sender is a fixed id in the code, so its biography row must exist in the shipped data.
    EXPECT_TRUE(DAO::Character_Bio->getByid(Ckyn_mail_dataDAO::kHeroReworkSender));
}

// The finder returns the first row of a news type. If a row of the same type with another
// condition came earlier in the table, it would be found instead and the check on CEO_MODE would
// fail.
TEST_F(MailContentTest, ClubNewsComeFirstAndTheFeedNeverDrawsThem) {
    for (const char* type : {"HIRE", "PLAYER", "FIGHT", "TITULAR", "SUPLENTE", "TIRED"}) {
        auto found = DAO::Template_KYN_News->getBynews_type(type);
        ASSERT_TRUE(found) << type;
        EXPECT_EQ(found->condition_type, "CEO_MODE") << type;
    }
    for (const char* condition : {"WIN_MATCH", "LOSE_MATCH"})
        EXPECT_TRUE(DAO::Template_KYN_News->getBycondition_type(condition)) << condition;
    // These ids are looked up by number, so renumbering the news table breaks them even when the
    // texts stay the same.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 21})
        EXPECT_TRUE(DAO::Template_KYN_News->getByid(id)) << id;
}

// Builds each key from the template fields and checks that its text exists. Variants count from 1,
// so a name with two variants needs the endings 1 and 2, never 0.
TEST_F(MailContentTest, EveryTemplateKeyHasBothTexts) {
    for (const auto& row : *DAO::Template_KYN_Mails->fill())
        for (int n = 1; n <= row->literals_amount; ++n) {
            expectText(row->name.str() + std::to_string(n));
            expectText(row->desc.str() + std::to_string(n));
        }
    // Used as it stands, with the closing underscore and no number after it.
    expectText("_mail_leave_team_desc_");
    expectText("_ui_ceo_open_mails");
    // Each variant needs six texts, with the number between the literal and the suffix. Two
    // variants of a literal therefore check twelve keys, from literal_1_title to
    // literal_2_response2.
    auto expectAnswerTexts = [this](const std::string& literal, int variants) {
        for (int n = 1; n <= variants; ++n)
            for (const char* suffix :
                 {"_title", "_description", "_button1", "_button2", "_response1", "_response2"})
                expectText(literal + "_" + std::to_string(n) + suffix);
    };
    for (const auto& row : *DAO::Template_KYN_Mails_Random->fill())
        expectAnswerTexts(row->literal.str(), row->literals_amount);
    for (const auto& row : *DAO::Template_KYN_Mails_Team_Relation->fill())
        expectAnswerTexts(row->literal.str(), row->literals_amount);
    // State mails have no variants, so their keys carry no number.
    for (const auto& row : *DAO::Template_KYN_Mails_States_Random->fill()) {
        expectText(row->literal.str() + "_title");
        expectText(row->literal.str() + "_desc");
    }
    for (const auto& row : *DAO::Template_KYN_Mails_Special_Gifs->fill())
        expectText(row->literal.str());
    for (const auto& row : *DAO::Template_KYN_News->fill()) {
        // For news, an amount of 0 means a single text under the bare key. The numbered loop below
        // then runs zero times, so a row is checked in one form or the other.
        if (row->literals_amount == 0) {
            expectText(row->name.str());
            expectText(row->desc.str());
        }
        for (int n = 1; n <= row->literals_amount; ++n) {
            expectText(row->name.str() + std::to_string(n));
            expectText(row->desc.str() + std::to_string(n));
        }
    }
}
