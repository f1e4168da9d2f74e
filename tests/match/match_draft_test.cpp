// The computer's draft: bans by recommendation or by the least-banned position, picks by the
// recommended hero or the two best of the position, whole drafts, and the screens'
// pre-selection.

#include <set>

#include "data/catalogs/hero_mastery.h"
#include "match/kyn_match_heroes_pre_selection.h"
#include "match/match_fixture.h"

using core::GameMode_EventManager;

namespace {

// The helpers build heroes and gamers in the shared tables, and each test hands the simulator
// explicit lists of banned and remaining heroes. Hero ids carry the position, so a failing check
// can be read from the id alone.
class DraftTest : public MatchTest {
  protected:
    // A hero with lane flags and the four values equal to `value` (attack set apart).
    static DB::CCeo_List_HeroesPtr flagged(int id, std::initializer_list<int> positions,
                                           float attack = 10) {
        // Position 0 matches none of the lanes in hero(), so the row starts without a flag and the
        // loop sets just those listed.
        auto row = hero(id, 0);
        for (int p : positions) {
            // The comparison binds tighter than |=, so a flag once set stays set: {1, 4} gives a
            // hero both Top and Jungler.
            row->Top |= p == 1;
            row->Mid |= p == 2;
            row->Bot_Carry |= p == 3;
            row->Jungler |= p == 4;
            row->Bot_Support |= p == 5;
        }
        // The other three values keep the 10 from hero(), so attack alone tells two such heroes
        // apart.
        row->attack = attack;
        return row;
    }

    // `perPosition` heroes for each position: ids position*100 + 1 ...
    static match::HeroList catalog(int perPosition) {
        match::HeroList heroes;
        // Grouping by position fixes the indexes the tests rely on: hero i of a position sits at
        // (position - 1) * perPosition + i - 1. With three per position index 2 is hero 103, with
        // two per position index 3 is hero 202.
        for (int position = 1; position <= 5; ++position)
            for (int i = 1; i <= perPosition; ++i)
                heroes.push_back(flagged(position * 100 + i, {position}));
        return heroes;
    }

    // A set drops repeated ids, so comparing its size with the expected count also proves the
    // heroes distinct.
    static std::set<int> ids(const match::HeroList& heroes) {
        std::set<int> out;
        for (const auto& h : heroes)
            out.insert(h->id);
        return out;
    }

    // The next rival's gamer at the position, with mastery experience on that hero.
    void rivalFavours(int position, const DB::CCeo_List_HeroesPtr& favourite) {
        // The same numbering as side(2): position 1 is gamer 21 of team 2.
        int gamer = 20 + position;
        if (!DB::DAO::Gamer_Data_Ceo->getByid(gamer)) addGamer(gamer, 2, 50, position, position);
        DB::CCeo_Gamer_DomainDAO::getDomain(gamer, favourite->id)->domain_exp_points = 300;
    }
};

TEST_F(DraftTest, SixBansOfFortyHeroesAreDistinctAndLeaveThirtyFour) {
    auto heroes = catalog(8);
    for (const char* chance : {"0", "50", "100"}) {
        SCOPED_TRACE(chance);
        setBalance({{"gb_ia_ban_hero_chance", chance}});
        // Reseeding for each chance keeps a case independent of how many draws the one before it
        // used.
        engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(7));
        auto setup = match::KYNMatchSimulator::calculeBans(heroes);
        EXPECT_EQ(ids(setup.bannedHeroes).size(), 6u);
        EXPECT_EQ(setup.remainingHeroes.size(), 34u);
        // The sizes alone would miss a banned hero left in the list while another was dropped, so
        // each ban is looked up.
        for (const auto& ban : setup.bannedHeroes)
            EXPECT_EQ(ids(setup.remainingHeroes).count(ban->id), 0u);
        EXPECT_TRUE(setup.myHeroPicks.empty() && setup.rivalHeroPicks.empty());
    }
}

TEST_F(DraftTest, ARivalBanTakesThePositionWithFewestBans) {
    // At chance 0 the ban counts decide, which is what the cases below are built on.
    setBalance({{"gb_ia_ban_hero_chance", "0"}});
    auto top = flagged(1, {1});
    auto topJungler = flagged(2, {1, 4});
    auto mid = flagged(3, {2});
    auto carry = flagged(4, {3});
    // These three are needed only as rows of the hero table: the ban receives no list of free
    // heroes, just the banned ones.
    flagged(5, {4});
    flagged(6, {5});
    flagged(7, {3});
    // In the second case hero 2 counts for Top and Jungler, 3 for Mid and 4 for Bot_Carry, which
    // leaves Bot_Support as the only zero. Counted for Top alone, hero 2 would leave Jungler at
    // zero too, and Jungler comes first.
    struct Case {
        const char* what;
        match::HeroList banned;
        int position;
    } cases[] = {
        {"one Top and one Mid ban: Bot_Carry, first of the zero counts", {top, mid}, 3},
        {"a Top and Jungler hero counts for both", {topJungler, mid, carry}, 5},
        {"no bans: Top", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ban = match::KYNMatchSimulator::calculeRivalBan(c.banned);
        ASSERT_TRUE(ban);
        // The position is compared and not the id, as heroes 4 and 7 are both valid answers to the
        // first case.
        EXPECT_EQ(DB::CCeo_List_HeroesDAO::getHeroPosition(*ban), c.position);
    }
}

TEST_F(DraftTest, NoFreeHeroOfTheLeastBannedPositionGivesTheFirstCatalogHero) {
    setBalance({{"gb_ia_ban_hero_chance", "0"}});
    auto first = flagged(1, {1});
    // Hero 2 is free but a Top, and Top has one ban. The first position without bans is Mid, which
    // has no hero here, so the search comes up empty.
    flagged(2, {1});
    engine::LogCapture log;
    auto ban = match::KYNMatchSimulator::calculeRivalBan({first});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "NO EXISTE HEROE NO BANEADO???"));
    ASSERT_TRUE(ban);
    EXPECT_EQ(ban->id, 1);  // banned already, given all the same
}

TEST_F(DraftTest, APickIsOneOfTheTwoBestOfThePositionInTheSharedSortOrder) {
    // Equal attacks do not always keep their order. For 7, 7, 9 the first and last change places,
    // giving ids 3, 2, 1, so draw 1 is hero 2. For 7, 7, 9, 5 the 9 moves in front of both, giving
    // ids 3, 1, 2, 4, so draw 1 is hero 1.
    struct Case {
        const char* what;
        std::vector<float> attacks;  // Top heroes, ids 1, 2, ... in that order
        int draw;
        int picked;
    } cases[] = {
        {"9, 7, 7: the best", {9, 7, 7}, 0, 1},
        {"9, 7, 7: the first 7", {9, 7, 7}, 1, 2},
        {"7, 7, 9: three swaps put the second 7 second", {7, 7, 9}, 1, 2},
        {"7, 7, 9, 5: insertion keeps the first 7 second", {7, 7, 9, 5}, 1, 1},
        {"a single candidate", {4}, 0, 1},
    };
    addGamer(11, 1, 50, 1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Ids restart at 1 in each case, so heroes of a longer case must not stay behind for a
        // shorter one.
        DB::DAO::Ceo_List_Heroes->clear();
        match::HeroList remaining;
        for (size_t i = 0; i < c.attacks.size(); ++i)
            remaining.push_back(flagged(static_cast<int>(i) + 1, {1}, c.attacks[i]));
        remaining.push_back(flagged(50, {2}, 99));  // another position never counts
        pushInts({c.draw});
        auto pick = match::KYNMatchSimulator::IAPickHero(11, true, {}, remaining);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->id, c.picked);
    }
}

TEST_F(DraftTest, TheRecommendedHeroIsPickedWhileFreeAndBansAndTakenHeroesAreSkipped) {
    auto heroes = catalog(3);
    // The club's next match is against team 2, the team that gamer 21 is put in.
    nextMatch();
    rivalFavours(1, heroes[2]);  // Top 103
    // A copy, so that heroes[0] is still 101 after the erase below.
    match::HeroList remaining = heroes;
    EXPECT_EQ(match::KYNMatchSimulator::IAPickHero(21, false, {}, remaining)->id, 103);

    // Taken: the best two of the rest by attack (all equal: id order); 101 is banned.
    std::erase_if(remaining, [](const auto& h) { return h->id == 103; });
    // Of the Top heroes only 102 is left, so draw 0 has to give it.
    pushInts({0});
    EXPECT_EQ(match::KYNMatchSimulator::IAPickHero(21, false, {heroes[0]}, remaining)->id, 102);
}

TEST_F(DraftTest, APositionBannedWholeFallsBackToAnyFreeHeroAndNoGamerTakesTheFirst) {
    auto heroes = catalog(2);
    addGamer(11, 1, 50, 1, 1);
    match::HeroList topBanned{heroes[0], heroes[1]};
    engine::LogCapture log;
    // The banned heroes are still in the list passed as remaining, so the pick itself has to leave
    // them out.
    auto pick = match::KYNMatchSimulator::IAPickHero(11, true, topBanned, heroes);
    ASSERT_TRUE(pick);
    EXPECT_NE(DB::CCeo_List_HeroesDAO::getHeroPosition(*pick), 1);
    EXPECT_EQ(ids(topBanned).count(pick->id), 0u);
    EXPECT_TRUE(log.containsPart("any free hero is picked"));

    EXPECT_EQ(match::KYNMatchSimulator::IAPickHero(-1, true, {}, heroes)->id, heroes.front()->id);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "Parece que todos ya han seleccionado! True"));
}

TEST_F(DraftTest, AllPicksGiveEveryGamerADistinctHeroOfHisPosition) {
    auto club = side(1);
    auto rival = side(3);
    // side() has saved a hero for each of its gamers. Clearing must come after both sides and
    // before catalog(), so that the table holds just the twenty heroes of the draft.
    DB::DAO::Ceo_List_Heroes->clear();
    auto heroes = catalog(4);
    engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(3));
    auto setup = match::KYNMatchSimulator::calculePicks(heroes, club.gamers, rival.gamers);
    ASSERT_EQ(setup.myHeroPicks.size(), 5u);
    ASSERT_EQ(setup.rivalHeroPicks.size(), 5u);
    EXPECT_EQ(setup.remainingHeroes.size(), 10u);
    // Both teams go into one list, so a hero picked by each of them would bring the count of ids
    // below ten.
    match::HeroList all = setup.myHeroPicks;
    all.insert(all.end(), setup.rivalHeroPicks.begin(), setup.rivalHeroPicks.end());
    EXPECT_EQ(ids(all).size(), 10u);
    // Pick i belongs to gamer i, and side() lists its gamers by position from 1 to 5.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(DB::CCeo_List_HeroesDAO::getHeroPosition(*setup.myHeroPicks[i]),
                  club.gamers[i]->current_position);
        EXPECT_EQ(DB::CCeo_List_HeroesDAO::getHeroPosition(*setup.rivalHeroPicks[i]),
                  rival.gamers[i]->current_position);
    }
}

TEST_F(DraftTest, ThePreSelectionShowsPicksFirstThenTheUncoveredRecommendations) {
    auto heroes = catalog(2);
    auto* selection = match::KYNMatchHeroesPreSelection::Instance();
    selection->Init();
    selection->Init();  // registered once all the same
    // With two heroes per position the even indexes are the first of each: 101, 201, 301, 401 and
    // 501.
    selection->myTacticHeroes = {heroes[0], heroes[2], heroes[4], heroes[6], heroes[8]};
    EXPECT_EQ(selection->getProvisionalHeroes(true), selection->myTacticHeroes);

    // Hero 202 is not recommended but shares its position with 201, so it goes to the front and
    // 201 drops out.
    auto mid = heroes[3];
    GameMode_EventManager::TriggerEvent(match::CEOMatchHeroSelectedEvent(mid, true));
    EXPECT_EQ(selection->myPickedHeroes.size(), 1u);
    EXPECT_EQ(selection->getProvisionalHeroes(true),
              (match::HeroList{mid, heroes[0], heroes[4], heroes[6], heroes[8]}));
    EXPECT_EQ(selection->getHeroesForPosition(DB::CEOPosition::Mid, true), mid);
    EXPECT_EQ(selection->getHeroesForPosition(DB::CEOPosition::Top, true), heroes[0]);
    EXPECT_TRUE(selection->isHeroPicked(mid, true));
    EXPECT_FALSE(selection->isHeroPicked(mid, false));

    // The false flag books hero 501 for the rival, so only the rival's Bot_Support counts as
    // picked.
    GameMode_EventManager::TriggerEvent(match::CEOMatchHeroSelectedEvent(heroes[8], false));
    EXPECT_TRUE(selection->hasRivalPickedHeroOfPosition(DB::CEOPosition::Bot_Support));
    EXPECT_FALSE(selection->hasRivalPickedHeroOfPosition(DB::CEOPosition::Mid));
}

}  // namespace
