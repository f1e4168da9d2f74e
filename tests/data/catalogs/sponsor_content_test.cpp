/*
 * Checks the shipped sponsor, objective, event type and challenge rows for values in range and for
 * texts that exist. Each test fills a whole table through its DAO and walks it row by row, with
 * the row id in a SCOPED_TRACE so that a failure names its row. Text keys go through the fixture's
 * expectText. Links between tables are followed by id: a sponsor to its objective, the default
 * entry to its sponsor.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/localization/locale_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/club_state_fixture.h"
#include "data/hub/dao.h"
#include "data/league/kyn_league_type.h"
#include "data/shipped_content.h"
#include "engine/core/resources.h"

namespace DB {
namespace {

// The shipped game data and new-game state, and the shipped texts by key (English, Spanish).
class ShippedSponsorContent : public ShippedContent<ClubStateTest> {};

TEST_F(ShippedSponsorContent, EveryDivisionOffersEachObjective) {
    std::map<std::string, std::set<int>> objectivesByDivision;
    for (const auto& s : *DAO::Ceo_List_Sponsors->fill()) {
        SCOPED_TRACE(s->id);
        EXPECT_TRUE(parseEnum<DB::KYNLeagueType>(s->unlock_at_league.str()).has_value());
        EXPECT_GE(CCeo_List_SponsorsDAO::convertUnlockAtLeagueToInt(s->unlock_at_league), 100);
        EXPECT_NE(DAO::Ceo_List_Sponsors_Objectives->getByid(s->id_objective), nullptr);
        EXPECT_GT(s->seasson_money, 0);
        EXPECT_GT(s->objective_money, 0);
        EXPECT_GT(s->seasson_events, 0);
        EXPECT_GT(s->bonus_win_match, 0);
        EXPECT_GT(s->bonus_ratio, 0);
        // A share strictly between 0 and 1 keeps a secondary contract smaller than a main one: 10
        // events at 0.5 become 5.
        EXPECT_GT(s->secondary_multiplier, 0);
        EXPECT_LT(s->secondary_multiplier, 1);
        expectText(s->name.str());
        objectivesByDivision[s->unlock_at_league.str()].insert(s->id_objective);
    }
    // operator[] creates an empty set for a division without sponsors, so a gap shows up as a
    // failed comparison naming the division.
    for (const char* division : {"LeagueBronze", "LeagueSilver", "LeagueGold", "LeaguePlatinum",
                                 "LeagueDiamond", "LeagueChallenger"})
        EXPECT_EQ(objectivesByDivision[division], (std::set<int>{1, 2, 3, 4})) << division;
    for (int id = 1; id <= 4; ++id) {
        auto objective = DAO::Ceo_List_Sponsors_Objectives->getByid(id);
        ASSERT_NE(objective, nullptr) << id;
        expectText(objective->locale.str());
    }
    auto first = DAO::Ceo_List_Sponsor_Default->fill()->front();
    auto sponsor = DAO::Ceo_List_Sponsors->getByid(first->sponsorId);
    ASSERT_NE(sponsor, nullptr);
    EXPECT_EQ(sponsor->unlock_at_league, "LeagueBronze");
}

TEST_F(ShippedSponsorContent, EventTypesHaveConsistentRanges) {
    auto types = DAO::Ceo_List_Sponsors_Events->fill();
    ASSERT_GE(types->size(), 4u);
    for (const auto& t : *types) {
        SCOPED_TRACE(t->id);
        EXPECT_LE(t->start_hour_min, t->start_hour_max);
        EXPECT_GE(t->start_hour_min, 0);
        // The latest start plus the duration must stay within the day: starting at 20 for 4 hours
        // ends at 24 and passes, 5 hours would not.
        EXPECT_LE(t->start_hour_max + t->duration, 24);
        EXPECT_LT(t->followers_min, t->followers_max);
        EXPECT_GT(t->weight, 0);
        EXPECT_GT(t->duration, 0);
        expectText(t->locale.str());
    }
}

TEST_F(ShippedSponsorContent, ChallengesNameTheirTypeAndHaveTexts) {
    EXPECT_FALSE(DAO::Ceo_List_Sponsor_Challenges->fillByteam_rival_echelon(0).empty());
    for (const auto& c : *DAO::Ceo_List_Sponsor_Challenges->fill()) {
        SCOPED_TRACE(c->id);
        auto type = parseEnum<SponsorChallengeType>(c->challenge_type.str());
        // Ends the test at the first unknown type, because the next check dereferences the
        // optional.
        ASSERT_TRUE(type.has_value());
        EXPECT_NE(*type, SponsorChallengeType::NONE);
        EXPECT_GT(c->amount_required, 0);
        expectText(c->name.str());
        expectText(c->name.str() + "_desc");
    }
    for (const char* band : {"bad", "indiferent", "good", "excelent"})
        expectText(std::string("_ui_relation_team_npc_") + band);
}

}  // namespace
}  // namespace DB
