// Seeded matches on the shipped balance, heroes and tactics replay exactly: a digest of every
// round's state, every gamer's totals and results, the lane statistics after each turn, every
// event the engine raises, every random draw and every log line is pinned per match. A change
// in any outcome, in the order of the draws or in what the screens are told changes a digest.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogs/hero_mastery.h"
#include "data/shipped_content.h"
#include "engine/core/log.h"
#include "match/kyn_match_ia_rival.h"
#include "match/match_fixture.h"

namespace {

using match::LaneFight;

// FNV-1a over the values folded in, in order.
class Digest {
  public:
    // Folds eight bytes, lowest first, so the result does not depend on the byte order of the
    // machine: 258 goes in as 2, 1 and six zeros. A plain int or bool argument would be ambiguous
    // between this overload and the float one, which is why callers cast to int64_t.
    void add(int64_t value) {
        for (int i = 0; i < 8; ++i) {
            // The byte is mixed in before the multiplication; the other order is a different hash
            // and would change every pinned digest.
            hash_ ^= static_cast<uint64_t>(value >> (8 * i)) & 0xffu;
            hash_ *= 0x100000001b3ull;
        }
    }
    // Folds the exact bit pattern, with no tolerance. A difference in the last bit of a stat
    // changes the digest, and 0 and -0 count as different values.
    void add(float value) { add(static_cast<int64_t>(std::bit_cast<uint32_t>(value))); }
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" differs
    // from "a" then "bc".
    void add(const std::string& text) {
        add(static_cast<int64_t>(text.size()));
        for (char c : text)
            add(static_cast<int64_t>(c));
    }
    // Enumerations go in by their numeric value, so renumbering an enumerator changes the digests
    // even if the match plays out the same.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void add(Enum value) { add(static_cast<int64_t>(value)); }
    uint64_t value() const { return hash_; }

  private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

// A missing hero is folded as -1 rather than skipped, so an empty slot still leaves its mark at
// its place in the list.
void fold(Digest& d, const match::HeroList& heroes) {
    d.add(static_cast<int64_t>(heroes.size()));
    for (const auto& hero : heroes)
        d.add(static_cast<int64_t>(hero ? hero->id : -1));
}

// Covers the totals, the skills with their remaining uses, and the flags carried from one turn to
// the next. A field added here changes every pinned digest, since each round ends up folding its
// gamers.
void fold(Digest& d, const match::MatchGamerTotalAttributes& g) {
    d.add(g.position);
    for (float v : {g.HeroAttack, g.HeroDefense, g.CoreAttack, g.CoreDefense, g.Initiative})
        d.add(v);
    d.add(static_cast<int64_t>(g.heroSkills.size()));
    for (const auto& skill : g.heroSkills) {
        d.add(skill.skillType);
        d.add(static_cast<int64_t>(skill.remainingUses));
    }
    for (bool flag : {g.isFirstAttackSinceDying, g.diedLastTime, g.lostTurretLastTurn})
        d.add(static_cast<int64_t>(flag));
    d.add(static_cast<int64_t>(g.gamerId));
    d.add(static_cast<int64_t>(g.heroId));
}

void fold(Digest& d, const match::GamerAttributesList& gamers) {
    d.add(static_cast<int64_t>(gamers.size()));
    for (const auto& gamer : gamers)
        fold(d, *gamer);
}

// Includes the quick attack flags and the run of consecutive attacks, which steer the next
// initiative and lane choice, so a drift shows here before it changes an outcome.
void fold(Digest& d, const match::MatchTeamRoundStats& s) {
    fold(d, s.gamerTotalAtts);
    for (const auto& skill : s.tacticSkills) {
        d.add(skill.skillType);
        d.add(static_cast<int64_t>(skill.remainingUses));
    }
    d.add(s.Initiative);
    d.add(static_cast<int64_t>(s.nextTurnQuickAttack));
    d.add(static_cast<int64_t>(s.currentConsecutiveAttacks));
    d.add(static_cast<int64_t>(s.nextTurnQuickAttackForceLane));
    d.add(s.nextTurnQuickAttackLane);
}

void fold(Digest& d, const match::LaneHitPoints& towers) {
    d.add(static_cast<int64_t>(towers.size()));
    for (const auto& [lane, hp] : towers) {
        d.add(lane);
        d.add(static_cast<int64_t>(hp));
    }
}

void fold(Digest& d, const match::MatchRoundResult& r) {
    // The flags are cast because the elements of a braced list in a range loop must all have the
    // same type.
    for (int v :
         {static_cast<int>(r.myTeamWin), r.myNexusMaxHP, r.rivalNexusMaxHP, r.myNexusHP,
          r.rivalNexusHP, r.myKills, r.rivalKills, r.consecutiveLaneMisses, r.dragonHP,
          static_cast<int>(r.myTeamHasDragonBuff), static_cast<int>(r.rivalTeamHasDragonBuff),
          r.attackCounter, r.remainingBuffDuration})
        d.add(static_cast<int64_t>(v));
    // Looping over pointers avoids copying the result lists, since a braced list would hold copies
    // of its elements.
    for (const auto* results : {&r.myTeamResult, &r.rivalTeamResult})
        for (const auto& g : *results)
            for (int v : {g.idgamer, g.kills, g.deaths, g.assists})
                d.add(static_cast<int64_t>(v));
    for (const auto* towers :
         {&r.myTowersMaxHP, &r.rivalTowersMaxHP, &r.myTowersHP, &r.rivalTowersHP})
        fold(d, *towers);
    fold(d, *r.myStats);
    fold(d, *r.rivalStats);
}

void fold(Digest& d, const match::TeamGlobalStats& s) {
    for (int v : {s.HeroAttack, s.HeroDefense, s.CoreAttack, s.CoreDefense, s.Initiative})
        d.add(static_cast<int64_t>(v));
}

// A seeded source that folds every range asked of it and every value it gives.
class DigestingRandom : public engine::SeededRandomSource {
  public:
    // Only a reference to the digest is kept, so the digest must outlive every draw made through
    // this source.
    DigestingRandom(uint32_t seed, Digest& digest)
        : engine::SeededRandomSource(seed), digest_(digest) {}
    // The bounds are folded along with the value: asking for 0 to 10 instead of 0 to 9 is a change
    // even when both give the same number. The value itself comes unaltered from the seeded
    // source.
    int range(int minInclusive, int maxExclusive) override {
        int value = engine::SeededRandomSource::range(minInclusive, maxExclusive);
        for (int v : {minInclusive, maxExclusive, value})
            digest_.add(static_cast<int64_t>(v));
        return value;
    }
    float range(float minInclusive, float maxInclusive) override {
        float value = engine::SeededRandomSource::range(minInclusive, maxInclusive);
        for (float v : {minInclusive, maxInclusive, value})
            digest_.add(v);
        return value;
    }

  private:
    Digest& digest_;
};

// Listens to every event of the match engine and folds its type and fields; after each
// recomputation and at the end of each turn it folds the four lanes' statistics as the match
// screens read them.
class EventDigest {
  public:
    // The numbers are tags that go into the digest before each event's fields. They must stay
    // distinct and unchanged, or the pins of the cases that listen no longer match.
    explicit EventDigest(Digest& digest) : d_(digest) {
        listen<match::CEOMatchTurnPassedEvent>(1);
        listen<match::CEOMatchLaneAttackEvent>(2);
        listen<match::CEOMatchUITurnFinishedEvent>(3);
        listen<match::CEOMatchHeroSkillUsedEvent>(4);
        listen<match::CEOMatchTacticSkillUsedEvent>(5);
        listen<match::CEOMatchRefreshIACommands>(6);
        listen<match::CEOMatchRefreshPlayerCommands>(7);
        listen<match::CEOMatchStatsRecalculedEvent>(8);
        listen<match::CEOMatchLogIniciativeEvent>(9);
        listen<match::CEOMatchLogLaneChosenEvent>(10);
        listen<match::CEOMatchLogLaneAttackEvent>(11);
        listen<match::CEOMatchLogAttackResultEvent>(12);
        listen<match::CEOMatchLogGamerDeadEvent>(13);
        listen<match::CEOMatchLogLaneDamageEvent>(14);
        listen<match::CEOMatchLogBuildingDamageEvent>(15);
        listen<match::CEOSponsorChallengeScoreEvent>(16);
        listen<match::CEOMatchFinished>(17);
    }
    // The event manager holds this object's address, so each listener has to be removed before the
    // object goes away.
    ~EventDigest() {
        for (auto& remove : removals_)
            remove();
    }
    // A copy would carry removal functions that point at the original object and would take away
    // its listeners.
    EventDigest(const EventDigest&) = delete;
    EventDigest& operator=(const EventDigest&) = delete;

    // One handler serves all the event types. The tag separates events whose fields are alike, and
    // overload resolution picks the matching fields function, so an event type without one does
    // not compile.
    template <class Event>
    void on(Event& e) {
        d_.add(static_cast<int64_t>(tagOf<Event>()));
        fields(e);
    }

  private:
    // Gives each event type one static number of its own, shared by all instances of this class
    // and set when a listener is registered.
    template <class Event>
    static int& tagOf() {
        static int tag = 0;
        return tag;
    }
    template <class Event>
    void listen(int tag) {
        tagOf<Event>() = tag;
        core::GameMode_EventManager::AddListener<Event>(this, &EventDigest::on<Event>);
        // The lambda keeps the event type that the list cannot express, so the destructor can
        // remove every listener without knowing its type.
        removals_.emplace_back([this] {
            core::GameMode_EventManager::RemoveListener<Event>(this, &EventDigest::on<Event>);
        });
    }

    // Lanes are read in a fixed order, and a lane that has no statistics at the moment adds
    // nothing.
    void laneStats() {
        auto* stats = match::KYNMatchStatsManager::Instance();
        for (LaneFight lane : {LaneFight::TOP_LANE, LaneFight::MID_LANE, LaneFight::BOTTOM_LANE,
                               LaneFight::DRAGON_LANE})
            if (auto s = stats->getCurrentLaneStats(lane)) fold(d_, *s);
    }

    // Folds the whole round as it stands when the event is raised. The same rounds are folded
    // again after the match, so changes made in between count as well.
    void fields(match::CEOMatchTurnPassedEvent& e) { fold(d_, *e.roundResult); }
    void fields(match::CEOMatchLaneAttackEvent& e) {
        d_.add(static_cast<int64_t>(e.myTeam));
        d_.add(e.lane);
    }
    void fields(match::CEOMatchUITurnFinishedEvent&) { laneStats(); }
    void fields(match::CEOMatchHeroSkillUsedEvent& e) {
        d_.add(static_cast<int64_t>(e.heroId));
        d_.add(e.skillType);
        d_.add(e.phase);
    }
    void fields(match::CEOMatchTacticSkillUsedEvent& e) {
        d_.add(static_cast<int64_t>(e.idTeam));
        d_.add(e.skillType);
        d_.add(e.phase);
        d_.add(static_cast<int64_t>(e.isActiveNextTurn));
        d_.add(static_cast<int64_t>(e.hasBeenUsedUp));
    }
    // These two events add no fields, but their tags are still folded, so their number and their
    // place among the other events are pinned.
    void fields(match::CEOMatchRefreshIACommands&) {}
    void fields(match::CEOMatchRefreshPlayerCommands&) {}
    void fields(match::CEOMatchStatsRecalculedEvent&) { laneStats(); }
    void fields(match::CEOMatchLogIniciativeEvent& e) {
        d_.add(e.phase);
        d_.add(static_cast<int64_t>(e.iniciativeResult));
        d_.add(static_cast<int64_t>(e.iWon));
    }
    void fields(match::CEOMatchLogLaneChosenEvent& e) {
        d_.add(e.phase);
        d_.add(e.lane);
    }
    void fields(match::CEOMatchLogLaneAttackEvent& e) {
        d_.add(e.phase);
        fold(d_, e.attackHeroes);
        fold(d_, e.defendHeroes);
        d_.add(static_cast<int64_t>(e.totalAttack));
        d_.add(static_cast<int64_t>(e.totalDefense));
    }
    void fields(match::CEOMatchLogAttackResultEvent& e) {
        d_.add(e.phase);
        d_.add(static_cast<int64_t>(e.result));
    }
    void fields(match::CEOMatchLogGamerDeadEvent& e) {
        d_.add(e.phase);
        fold(d_, e.deadHeroes);
        fold(d_, e.defendingHeroes);
    }
    void fields(match::CEOMatchLogLaneDamageEvent& e) {
        d_.add(e.phase);
        fold(d_, e.attackHeroes);
        fold(d_, e.defendHeroes);
        d_.add(static_cast<int64_t>(e.totalDamage));
        d_.add(static_cast<int64_t>(e.totalDefense));
    }
    void fields(match::CEOMatchLogBuildingDamageEvent& e) {
        d_.add(e.phase);
        d_.add(static_cast<int64_t>(e.damage));
        fold(d_, e.attackingGamers);
        d_.add(e.lane);
    }
    void fields(match::CEOSponsorChallengeScoreEvent& e) { d_.add(e.type); }
    void fields(match::CEOMatchFinished&) {}

    Digest& d_;
    std::vector<std::function<void()>> removals_;
};

// Both sides train; the rival plans its lane commands with the computer's rules.
class ReplayPreparation : public match::MatchPreparationPort {
  public:
    explicit ReplayPreparation(int rivalTactic) : rivalTactic_(rivalTactic) {}
    // Fixed bonuses, 7 for the rival and 9 for the club, take the place of training. They feed the
    // gamers' stats, so changing either one moves the digests.
    int relativeStatBonus(bool rival) override { return rival ? 7 : 9; }
    int unlockedStatBonus(bool) override { return 0; }
    int rivalTacticId() override { return rivalTactic_; }
    // The rival's planner gets the round first; rivalCalculeCommands then lets it choose its
    // commands through the same shared instance.
    void rivalInitRound(const match::MatchRoundResultPtr& round) override {
        match::KYNMatchIARival::Instance()->InitRound(round);
    }
    void rivalCalculeCommands() override { match::KYNMatchIARival::Instance()->CalculeCommands(); }
    void checkClearRoundResults(match::MatchCEOResult&) override {}

  private:
    int rivalTactic_;
};

// One match to replay. The table fills the fields by position, so a field inserted in the middle
// shifts all the values after it.
struct ReplayCase {
    uint32_t seed;
    int clubSkill;
    int rivalSkill;
    size_t clubPick;  // each gamer plays the pick-th shipped hero of his lane
    size_t rivalPick;
    int clubTactic;
    int rivalTactic;
    int masteryLevel;  // of every gamer on his hero
    bool listened;     // every event heard and the lane statistics read after each turn
    bool analysed;     // a league fixture behind the match, so its lane analysis is counted
    uint64_t digest;
};

class MatchReplayDigestTest : public ShippedContent<MatchTest> {
  protected:
    // Builds a side of five gamers, one for each position, with ids made from the team and
    // position: team 9001 gets 90011 to 90015. A skill of 60 gives 63, 66, 69, 72 and 75, so no
    // two gamers of a side are equal.
    match::MatchSide shippedSide(int teamId, int skill, size_t pick, int tacticId, int mastery) {
        match::MatchSide s;
        s.team = DB::DAO::kyn_team_data->getByid(teamId);
        // The ten cases share the two team ids, so a team added by an earlier case is used again.
        if (!s.team) s.team = addTeam(teamId);
        s.tactic = DB::DAO::Ceo_Tactics_Qor->getByid(tacticId);
        for (int position = 1; position <= 5; ++position) {
            int id = teamId * 10 + position;
            // The gamer must be stored before the lookup below can find it.
            addGamer(id, teamId, skill + 3 * position, position, position);
            auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(id);
            auto heroes = DB::CCeo_List_HeroesDAO::getHeroesByPosition(position);
            // Adding the position shifts the pick from lane to lane, and the remainder wraps it
            // around the end of the list. With pick 7, position 5 and ten heroes the index is 12
            // mod 10, which is 2. The list must not be empty.
            auto hero = (*heroes)[(pick + static_cast<size_t>(position)) % heroes->size()];
            // Mastery is kept as experience points, so the level is turned into the total it
            // requires.
            DB::CCeo_Gamer_DomainDAO::getDomain(id, hero->id)->domain_exp_points =
                DB::CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(mastery);
            s.gamers.push_back(gamer);
            s.picks.emplace_back(id, hero);
        }
        return s;
    }

    // Plays one case from start to end and returns its digest. All cases run in the same test
    // body, so whatever an earlier match left behind and this one reads has to be set again before
    // the first draw.
    uint64_t play(const ReplayCase& c) {
        Digest d;
        // Must be the id of the club's side built below.
        matchClub->clubTeam = 9001;
        matchClub->chance = 55;
        standIn<match::MatchPreparationPort>(std::make_shared<ReplayPreparation>(c.rivalTactic));
        auto clubSide = shippedSide(9001, c.clubSkill, c.clubPick, c.clubTactic, c.masteryLevel);
        auto rivalSide =
            shippedSide(9002, c.rivalSkill, c.rivalPick, c.rivalTactic, c.masteryLevel);
        // The match data is static, so the cases without analysis set it to null rather than keep
        // the data of the case before.
        match::KYNMatchSimulator::matchData =
            c.analysed ? std::make_shared<match::CEOMatchData>(addMatch(-1, 9001, 9002, 5),
                                                               match::CEOMatchType::LEAGUE_MATCH)
                       : nullptr;
        // Lanes and dice left over from the previous match would change both the outcome and the
        // number of draws.
        simulator->laneAttacks.reset();
        simulator->iniciativeDices.reset();
        // Installed after the sides are built, so draws made during preparation neither enter the
        // digest nor shift the seeded sequence.
        engine::Random::setSource(std::make_unique<DigestingRandom>(c.seed, d));
        // Listeners exist only in the cases that ask for them. Being declared after the digest,
        // this object is destroyed first and removes its listeners while the digest still exists.
        std::optional<EventDigest> events;
        if (c.listened) events.emplace(d);

        // The capture has to be in place before the match starts, or its first log lines would be
        // missed.
        engine::LogCapture log;
        auto result = simulator->playMatch(clubSide, rivalSide, nullptr);

        d.add(static_cast<int64_t>(result.rounds.size()));
        for (const auto& round : result.rounds)
            fold(d, *round);
        // Without match data there is no lane analysis, and nothing is folded for it.
        if (const auto& data = match::KYNMatchSimulator::matchData)
            for (const auto* team : {&data->analysis.playerTeam, &data->analysis.rivalTeam})
                for (const auto* lane :
                     {&team->topAnalysis, &team->midAnalysis, &team->botAnalysis})
                    for (int v : {lane->attacksAmount, lane->attacksWon, lane->nexusDamage})
                        d.add(static_cast<int64_t>(v));
        d.add(static_cast<int64_t>(simulator->IHaveDragon()));
        d.add(static_cast<int64_t>(simulator->RivalHasDragon()));
        // The dice still in the bag are folded in order, so a changed shuffle shows even if the
        // match ended before they were drawn. A bag that was never filled adds nothing.
        for (bool dice : simulator->iniciativeDices.value_or(std::vector<bool>{}))
            d.add(static_cast<int64_t>(dice));
        for (LaneFight lane : simulator->laneAttacks.value_or(std::vector<LaneFight>{}))
            d.add(lane);
        // The lane settings in the statistics manager are folded as they stand after the last
        // turn.
        for (const auto* map : {&stats->LaneAggresivity(), &stats->RivalLaneAggresivity(),
                                &stats->RivalProvisionalLaneAggresivity()})
            for (const auto& [lane, value] : *map) {
                d.add(lane);
                d.add(value);
            }
        for (const auto& [lane, focus] : stats->RivalLaneFocus()) {
            d.add(lane);
            d.add(static_cast<int64_t>(focus));
        }
        // The captured lines come last, each with its level and full text, so rewording a log
        // message also changes the digest.
        for (const auto& line : log.lines()) {
            d.add(line.level);
            d.add(line.text);
        }
        return d.value();
    }
};

// Writes the value the way the table does, so the actual value in a failure message can be
// compared with the pin at a glance. The text needs 18 characters and a terminator, which fit in
// the 24.
std::string hex(uint64_t value) {
    char text[24];
    // The cast matches the format on platforms where uint64_t is a different type from unsigned
    // long long.
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The first two cases play the same seed, sides and tactics and differ only in listening and
// analysis, so one match is pinned both with and without observers. Their digests differ because
// the first one also folds the events and the lane analysis.
TEST_F(MatchReplayDigestTest, SeededMatchesReplayTheirPinnedDigests) {
    const ReplayCase cases[] = {
        {2024, 60, 58, 0, 1, 1, 2, 4, true, true, 0x73c8c1561d68e2afull},
        {2024, 60, 58, 0, 1, 1, 2, 4, false, false, 0x6511ba5d73dd7986ull},
        {7, 45, 70, 2, 0, 3, 4, 4, true, false, 0x50d85dc61fdeae74ull},
        {11, 70, 45, 1, 3, 5, 6, 2, true, true, 0x152f0f0bae7889f3ull},
        {13, 55, 55, 3, 2, 7, 8, 4, true, true, 0x4a9064da3d15cd1bull},
        {17, 55, 55, 4, 5, 9, 1, 1, false, true, 0x9ef75f267e2b464full},
        {19, 80, 40, 5, 4, 2, 9, 4, true, false, 0xda38d329eca39483ull},
        {23, 40, 80, 6, 7, 4, 3, 4, false, false, 0xd058369cc2fb37f4ull},
        {29, 62, 61, 7, 6, 6, 5, 3, true, true, 0xa87b4c33153e2912ull},
        {31, 50, 52, 8, 9, 8, 7, 4, true, true, 0x644ec4e8f9c1b460ull},
    };
    // A mismatch does not stop the loop, so a single run reports every case that changed, with its
    // seed and tactics.
    for (const auto& c : cases)
        EXPECT_EQ(hex(play(c)), hex(c.digest))
            << "seed " << c.seed << ", tactics " << c.clubTactic << "/" << c.rivalTactic;
}

}  // namespace
