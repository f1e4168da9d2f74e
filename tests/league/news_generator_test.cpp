// The news feed: top-up and pruning, the time and condition tests, the priority order, the
// league kinds drawn from decided matches, and club news.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/catalogs/random_names.h"
#include "data/league/mail_fixture.h"
#include "data/league/news.h"
#include "data/league/news_templates.h"
#include "data/world/countries.h"
#include "league/kyn_news_generator.h"

using namespace DB;

// Fills the news feed from hand-made templates and checks which template may be used when, and
// what the finished item says. checkCreateNews prunes old rows and tops the feed up, and
// getLastNews returns the newest part of it. Other tests take the steps apart: isTimeCandidate and
// isConditionCandidate judge a template, generateRandomNews picks one by priority, and the
// generators for team, player, staff and club news put names into its texts. Templates and news
// share the static DAO tables, so a test's rows must be in place before the generator is called.
class NewsTest : public MailTest {
  protected:
    static CTemplate_KYN_NewsPtr addNewsTemplate(int id, const std::string& type,
                                                 const std::string& condition, int priority,
                                                 int daysBetween = 0) {
        auto row = std::make_shared<CTemplate_KYN_News>();
        row->id = id;
        row->name = DbString("_n" + std::to_string(id) + "_t");
        row->desc = DbString("_n" + std::to_string(id) + "_d");
        // With a single literal the text number can only be 1, so template 21 takes its title from
        // the key _n21_t1 and template 13 its description from _n13_d1.
        row->literals_amount = 1;
        row->news_type = DbString(type);
        row->condition_type = DbString(condition);
        row->priority = priority;
        row->days_between_news = daysBetween;
        DAO::Template_KYN_News->save(row, false);
        return row;
    }

    static Ckyn_news_dataPtr addNews(int templateId, float date) {
        auto row = std::make_shared<Ckyn_news_data>();
        row->template_id = templateId;
        row->date = date;
        // The id is left unset here, unlike in the templates, and the row is saved with true;
        // callers read row->id afterwards.
        DAO::kyn_news_data->save(row, true);
        return row;
    }

    // A name of the name group 7.
    template <class Row, class Table>
    static void addName(Table& table, const char* name) {
        auto row = std::make_shared<Row>();
        // A fixed id is enough because each table gets a single name. A second name in the same
        // table would need its own id.
        row->id = 1;
        row->name = DbString(name);
        row->country = 7;
        table->save(row, false);
    }

    static std::vector<float> feedDates() {
        std::vector<float> dates;
        for (const auto& item : *DAO::kyn_news_data->fill())
            dates.push_back(item->date);
        // The table's order says nothing about dates, so they are sorted before being compared
        // with an ascending list.
        std::sort(dates.begin(), dates.end());
        return dates;
    }
};

TEST_F(NewsTest, AnEmptyFeedGetsTenDailyItemsAndAnEleventhAtTheLastDay) {
    // The eleventh, made at now - 2, needs a template not used since: the second priority's.
    addNewsTemplate(30, "GAMES", "NONE", 1);
    addNewsTemplate(31, "GAMES", "NONE", 2);
    league::KYNNewsGenerator::checkCreateNews();
    std::vector<float> expected;
    for (int d = 10; d >= 1; --d)
        expected.push_back(now() - static_cast<float>(d));
    // The last day occurs twice, so the ascending list ends in two equal dates: ten items from now
    // - 10 to now - 1, then one more at now - 1.
    expected.push_back(now() - 1);
    auto dates = feedDates();
    // Of the eleven items one comes from the second template, which leaves ten for template 30.
    EXPECT_EQ(DAO::kyn_news_data->fillBytemplate_id(31).size(), 1u);
    ASSERT_EQ(dates.size(), expected.size());
    for (size_t i = 0; i < dates.size(); ++i)
        EXPECT_NEAR(dates[i], expected[i], 1e-3) << i;
}

TEST_F(NewsTest, PruningRemovesOnlyItemsBeforeTenDaysAgo) {
    // Exactly ten days old still belongs to the feed, while 0.01 day more does not. The pair pins
    // down which side of the limit is kept.
    auto stays = addNews(30, now() - 10);
    auto goes = addNews(30, now() - 10.01f);
    // The test adds no template, so the top-up has nothing to draw from and the later checks see
    // the pruning alone.
    for (int i = 0; i < 8; ++i)
        addNews(30, now() - 0.5f);
    league::KYNNewsGenerator::checkCreateNews();
    EXPECT_TRUE(DAO::kyn_news_data->getByid(stays->id));
    EXPECT_FALSE(DAO::kyn_news_data->getByid(goes->id));
}

TEST_F(NewsTest, WithNoDrawableTemplateTheTopUpStops) {
    // Both templates are of kinds that the condition test refuses, so templates exist but none can
    // be drawn. The top-up has to give up here; retrying until an item appears would never end.
    addNewsTemplate(101, "HIRE", "CEO_MODE", 9);
    addNewsTemplate(7, "PLAYER", "WIN_MATCH", 1);
    league::KYNNewsGenerator::checkCreateNews();
    EXPECT_EQ(DAO::kyn_news_data->count(), 0u);
    EXPECT_TRUE(league::KYNNewsGenerator::getLastNews(5).empty());
}

TEST_F(NewsTest, ATemplateReturnsOnlyAfterItsDaysBetweenNews) {
    auto spaced = addNewsTemplate(40, "GAMES", "NONE", 1, 3);
    // The newest use counts: 50 + 3 = 53, so 52.9 is too early and 53 itself is allowed. Counting
    // from the older item at 40 would already allow 43. The newer item is saved first, so the
    // order of the rows does not help.
    addNews(40, 50);
    addNews(40, 40);
    EXPECT_FALSE(league::KYNNewsGenerator::isTimeCandidate(*spaced, 52.9f));
    EXPECT_TRUE(league::KYNNewsGenerator::isTimeCandidate(*spaced, 53));
    // A template without any news is free at once, even at date 0, where no earlier use could lie
    // three days back.
    EXPECT_TRUE(
        league::KYNNewsGenerator::isTimeCandidate(*addNewsTemplate(41, "GAMES", "NONE", 1, 3), 0));
}

TEST_F(NewsTest, PrioritiesAreTriedFromTheLowestThroughGaps) {
    addNewsTemplate(40, "GAMES", "NONE", 1, 5);
    // Used one day ago with a rest of five days, so template 40 blocks priority 1. Priorities 2
    // and 3 have no template, and the search must carry on through them to 4.
    addNews(40, now() - 1);
    addNewsTemplate(50, "GAMES", "NONE", 4);
    auto item = league::KYNNewsGenerator::generateRandomNews(now());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->template_id, 50);
    // The item is in the table as well as returned, so the caller need not save it.
    EXPECT_TRUE(DAO::kyn_news_data->getByid(item->id));
}

TEST_F(NewsTest, MatchNewsDrawOnlyFromDecidedMatchesOutsideTheClub) {
    setTexts({{"_n21_t1", "[pro_team_npc_1] beats [pro_team_npc_2]"}});
    auto teamNews = addNewsTemplate(21, "TEAM", "WIN_MATCH", 1);
    addTeam(2);
    addTeam(3);
    addMatch(1, 2, 3, now() - 0.5f);     // undecided
    addMatch(1, 1, 2, now() - 0.5f, 1);  // the club's own
    EXPECT_FALSE(league::KYNNewsGenerator::isConditionCandidate(*teamNews));
    EXPECT_FALSE(league::KYNNewsGenerator::generateTeamNews(*teamNews));

    // Team 3 wins although it is the second team of the match. The title therefore shows that the
    // first placeholder stands for the winner and the second for the loser, not for the order in
    // the row.
    addMatch(1, 2, 3, now() - 1.5f, 3);
    ASSERT_TRUE(league::KYNNewsGenerator::isConditionCandidate(*teamNews));
    auto item = league::KYNNewsGenerator::GenerateNewsForType(*teamNews);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title_localized, "Team 3 beats Team 2");
    EXPECT_EQ(item->news_type, "TEAM");
    EXPECT_EQ(item->template_id, 21);
}

TEST_F(NewsTest, TheConditionTestFollowsItsRuleOrder) {
    struct Case {
        int id;
        const char* type;
        const char* condition;
        bool eligible;
    };
    // The rows are never saved, so the method judges the fields it is handed. Id, type and
    // condition all matter: PRO_LEAGUE passes with NONE but not with END_TOURNAMENT, and PLAYER 9
    // passes with LOSE_MATCH although the test adds no match.
    for (const Case& c :
         {Case{3, "PRO_LEAGUE", "NONE", true}, Case{3, "PRO_LEAGUE", "END_TOURNAMENT", false},
          Case{30, "HIRE", "CEO_MODE", false}, Case{30, "GAMES", "WIN_MATCH", false},
          Case{30, "SEASON", "PRO_LEAGUE_DIVISION_UP", false},
          Case{7, "PLAYER", "WIN_MATCH", false}, Case{9, "PLAYER", "LOSE_MATCH", true}}) {
        CTemplate_KYN_News row;
        row.id = c.id;
        row.news_type = DbString(c.type);
        row.condition_type = DbString(c.condition);
        EXPECT_EQ(league::KYNNewsGenerator::isConditionCandidate(row), c.eligible)
            << c.id << c.type;
    }
}

TEST_F(NewsTest, PlayerNewsWithoutMembersFallsBackToAnExistingGamer) {
    setTexts({{"_n9_t1", "[pro_player_npc] of [pro_team_npc]"}});
    auto playerNews = addNewsTemplate(9, "PLAYER", "NONE", 1);
    addTeam(2);
    addNamedGamer(77, "Loner");
    // Clearing the memberships after the gamer is added leaves no team with members to pick from.
    // Gamer 77 and Team 2 are then named together without a contract between them.
    DAO::kyn_team_member->clear();
    auto item = league::KYNNewsGenerator::generatePlayerNews(*playerNews);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id_gamer, 77);
    EXPECT_EQ(item->title_localized, "Loner of Team 2");
}

TEST_F(NewsTest, StaffNewsNameAPersonFromTheNameLists) {
    setTexts({{"_n13_d1", "[pro_team_coach] coaches [pro_team_npc]"}});
    auto staffNews = addNewsTemplate(13, "STAFF", "NONE", 1);
    addTeam(2);
    auto country = std::make_shared<CCeo_List_Countries>();
    country->id = 1;
    // Names are found through default_names and not through the country's own id: the country is
    // 1, while the name rows carry 7.
    country->default_names = 7;
    DAO::Ceo_List_Countries->save(country, false);
    addName<CRandonmatic_Human_Names_Male>(DAO::Randonmatic_Human_Names_Male, "Ole");
    addName<CRandonmatic_Human_Names_Females>(DAO::Randonmatic_Human_Names_Females, "Anja");
    addName<CRandonmatic_Human_Surnames>(DAO::Randonmatic_Human_Surnames, "Holm");
    // Whether the male or the female list is used is left to chance, so the draw is repeated and
    // either first name is accepted.
    for (int i = 0; i < 10; ++i) {
        auto item = league::KYNNewsGenerator::generateStaffNews(*staffNews);
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->text_localized == "Ole Holm coaches Team 2" ||
                    item->text_localized == "Anja Holm coaches Team 2")
            << item->text_localized.str();
    }
}

TEST_F(NewsTest, ClubNewsCarryTheClubTypeTheManagersNameAndNoTemplate) {
    setTexts({{"_n101_d1", "[player] signs [pro_player_npc] for [pro_team_npc]"}});
    auto hire = addNewsTemplate(101, "HIRE", "CEO_MODE", 9);
    addNamedGamer(12, "Zed", 1, 1);
    // The template is handed over directly. Its kind, HIRE with CEO_MODE, is one the random top-up
    // refuses, so such news come about through this call.
    auto item = league::KYNNewsGenerator::generateCEONews(hire, 12);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->news_type, "CEO_MODE");
    EXPECT_EQ(item->template_id, 0);
    EXPECT_EQ(item->id_gamer, 12);
    EXPECT_FLOAT_EQ(item->date, now());
    EXPECT_EQ(item->text_localized, "Alex signs Zed for Club");
    // Finding the item under template 0 shows that it was saved, and that it does not count as a
    // use of template 101.
    EXPECT_EQ(DAO::kyn_news_data->fillBytemplate_id(0).size(), 1u);
}

TEST_F(NewsTest, TheLastNewsAreNewestFirstAndCutToTheAskedSize) {
    addNewsTemplate(30, "GAMES", "NONE", 1);
    addNewsTemplate(31, "GAMES", "NONE", 2);
    // Nothing calls checkCreateNews here, so the eleven items show that getLastNews tops up the
    // feed itself.
    auto all = league::KYNNewsGenerator::getLastNews(100);
    ASSERT_EQ(all.size(), 11u);
    // The comparison is strict, which lets the two items of the last day stand side by side in
    // either order.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto& a, const auto& b) { return a->date > b->date; }));
    EXPECT_EQ(league::KYNNewsGenerator::getLastNews(7).size(), 7u);
}
