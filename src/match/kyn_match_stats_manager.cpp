/*
 * Turns the gamers' attributes of both teams into lane statistics seen from the club's side: kill
 * chance and base damage, each for attack and defence. Init takes the round's teams and starts
 * listening for turns; Finish undoes that and destroys the object. On each passed turn OnNewTurn
 * sums the gamers by lane and keeps the commands and dragon buffs of that moment, and
 * getCurrentLaneStats works a lane out from them when it is first asked for, then serves the
 * cached result. Aggressivity is held twice per side: provisional values take effect on the
 * current ones through applyMatchConfigurationsRound. The simulator supplies the formulas and the
 * dragon state.
 */
#include "match/kyn_match_stats_manager.h"

#include <algorithm>
#include <span>

#include "base/events/event_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/club/balance.h"
#include "engine/core/runtime.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "match/match_tables.h"

namespace match {

using core::GameMode_EventManager;

using Balance = DB::CCeo_GameBalance_MatchDAO;
using DB::truncToInt;

namespace {

// The lanes that have statistics of their own.
constexpr LaneFight kStatLanes[] = {LaneFight::TOP_LANE, LaneFight::MID_LANE,
                                    LaneFight::BOTTOM_LANE, LaneFight::DRAGON_LANE};

engine::Ref<KYNMatchStatsManager>& instanceRef() {
    static engine::Ref<KYNMatchStatsManager> instance;
    return instance;
}

// 1.0 is the neutral command: attack is multiplied by a and defence by 2 - a, so both stay
// unchanged.
KYNMatchStatsManager::AggressivityMap balancedLanes() {
    return {{LaneFight::TOP_LANE, 1.0f},
            {LaneFight::MID_LANE, 1.0f},
            {LaneFight::BOTTOM_LANE, 1.0f},
            {LaneFight::DRAGON_LANE, 1.0f}};
}

// The dragon lane has no entry, as focus is weighed among the three tower lanes.
KYNMatchStatsManager::FocusMap unfocusedLanes() {
    return {{LaneFight::TOP_LANE, false},
            {LaneFight::MID_LANE, false},
            {LaneFight::BOTTOM_LANE, false}};
}

// Fills the map with its defaults on first use, so an unset optional means "no command given yet".
// The reference points into the optional and dies when ResetAllComands resets it.
template <class Map, class Make>
Map& orDefault(std::optional<Map>& map, Make make) {
    if (!map) map.emplace(make());
    return *map;
}

bool playsLane(const MatchGamerTotalAttributes& gamer, std::span<const DB::CEOPosition> positions) {
    return std::find(positions.begin(), positions.end(), gamer.position) != positions.end();
}

// Integer totals of one side in one lane. The modifiers change them in place and truncate at each
// step, so the order of calls affects the result and no modifier may be applied twice.
struct Sums {
    int heroAttack = 0;
    int heroDefense = 0;
    int coreAttack = 0;
    int coreDefense = 0;

    // Each value is truncated before it is added: two gamers with 10.5 give 20, not 21.
    void add(const MatchGamerTotalAttributes& gamer) {
        heroAttack += truncToInt(gamer.HeroAttack);
        heroDefense += truncToInt(gamer.HeroDefense);
        coreAttack += truncToInt(gamer.CoreAttack);
        coreDefense += truncToInt(gamer.CoreDefense);
    }
    // Shifts weight between attack and defence. With a = 1.5, an attack of 100 becomes 150 and a
    // defence of 100 becomes 50; a = 0.5 does the reverse.
    void aggressivity(float a) {
        heroAttack = truncToInt(a * static_cast<float>(heroAttack));
        coreAttack = truncToInt(a * static_cast<float>(coreAttack));
        heroDefense = truncToInt((2 - a) * static_cast<float>(heroDefense));
        coreDefense = truncToInt((2 - a) * static_cast<float>(coreDefense));
    }
    void scale(float m) {
        heroAttack = truncToInt(static_cast<float>(heroAttack) * m);
        heroDefense = truncToInt(static_cast<float>(heroDefense) * m);
        coreAttack = truncToInt(static_cast<float>(coreAttack) * m);
        coreDefense = truncToInt(static_cast<float>(coreDefense) * m);
    }
    // Integer averages; a side without gamers in the lane averages 0.
    void average(size_t count) {
        if (count == 0) {
            *this = {};
            return;
        }
        // The count is made signed first; dividing an int by a size_t would be done in unsigned
        // arithmetic and spoil a negative sum.
        auto n = static_cast<int>(count);
        heroAttack /= n;
        heroDefense /= n;
        coreAttack /= n;
        coreDefense /= n;
    }
};

// The commands and dragon buffs that weigh on a lane's sums.
struct LaneBonuses {
    float aggressivity = 1;
    bool myDragon = false;
    bool rivalDragon = false;
    // Empty means the rival's command is left out of the calculation, which then gives the same
    // figures as a neutral 1.
    std::optional<float> rivalAggressivity;
};

// The sums of the team's gamers who play the lane, and how many they are.
size_t laneSums(const MatchTeamRoundStatsPtr& stats, LaneFight lane, Sums& sums) {
    // Without round stats the side counts as having nobody in the lane, and the caller's sums stay
    // at zero.
    if (!stats) return 0;
    auto positions = CEOGameInfo::lanePositions(lane);
    size_t count = 0;
    for (const auto& gamer : stats->gamerTotalAtts)
        if (playsLane(*gamer, positions)) {
            sums.add(*gamer);
            ++count;
        }
    return count;
}

}  // namespace

// Looks for a manager already in the scene before creating one, so the two ways of getting one end
// in the same object. The reference is kept until Finish or onDestroy clears it.
KYNMatchStatsManager* KYNMatchStatsManager::Instance() {
    auto& ref = instanceRef();
    if (!ref) {
        auto* found = engine::Runtime::get().findObjectOfType<KYNMatchStatsManager>();
        if (!found)
            found = engine::GameObject::create("KYNMatcStatsManager")
                        ->addComponent<KYNMatchStatsManager>();
        ref = engine::Ref<KYNMatchStatsManager>(found);
    }
    return ref.get();
}

KYNMatchStatsManager::AggressivityMap& KYNMatchStatsManager::LaneAggresivity() {
    return orDefault(laneAggresivity_, balancedLanes);
}
KYNMatchStatsManager::AggressivityMap& KYNMatchStatsManager::ProvisionalLaneAggresivity() {
    return orDefault(provisionalLaneAggresivity_, balancedLanes);
}
KYNMatchStatsManager::FocusMap& KYNMatchStatsManager::LaneFocus() {
    return orDefault(laneFocus_, unfocusedLanes);
}
KYNMatchStatsManager::AggressivityMap& KYNMatchStatsManager::RivalLaneAggresivity() {
    return orDefault(rivalLaneAggresivity_, balancedLanes);
}
KYNMatchStatsManager::AggressivityMap& KYNMatchStatsManager::RivalProvisionalLaneAggresivity() {
    return orDefault(rivalProvisionalLaneAggresivity_, balancedLanes);
}
KYNMatchStatsManager::FocusMap& KYNMatchStatsManager::RivalLaneFocus() {
    return orDefault(rivalLaneFocus_, unfocusedLanes);
}

// Takes the round's stats as the base that the lane calculations read; until then both sides count
// as empty. The listener added here is removed by Finish, so the two calls belong in pairs.
void KYNMatchStatsManager::Init(const MatchRoundResult& round) {
    myTeamStatsBase = round.myStats;
    rivalTeamStatsBase = round.rivalStats;
    GameMode_EventManager::AddListener<CEOMatchTurnPassedEvent>(this,
                                                                &KYNMatchStatsManager::OnNewTurn);
}

void KYNMatchStatsManager::Finish() {
    GameMode_EventManager::RemoveListener<CEOMatchTurnPassedEvent>(
        this, &KYNMatchStatsManager::OnNewTurn);
    // The shared reference is cleared only when it points to this object, so finishing an older
    // manager does not drop a newer one.
    if (instanceRef().get() == this) instanceRef().reset();
    engine::destroy(&gameObject());
}

// Covers destruction that does not come through Finish, such as the object being removed on its
// own; after Finish the reference is already cleared and nothing happens.
void KYNMatchStatsManager::onDestroy() {
    if (instanceRef().get() == this) instanceRef().reset();
}

// Forgets commands and focus of both sides; the next access rebuilds neutral lanes without focus.
// Lane statistics already cached are not touched, which is the job of resetLaneStats.
void KYNMatchStatsManager::ResetAllComands() {
    laneAggresivity_.reset();
    provisionalLaneAggresivity_.reset();
    laneFocus_.reset();
    rivalLaneAggresivity_.reset();
    rivalProvisionalLaneAggresivity_.reset();
    rivalLaneFocus_.reset();
}

// Copies the provisional aggressivity of the four lanes over the current one, for both sides. The
// provisional values stay as they are, so a command goes on applying in later rounds until it is
// changed or reset.
void KYNMatchStatsManager::applyMatchConfigurationsRound() {
    auto apply = [](AggressivityMap& current, AggressivityMap& provisional) {
        for (LaneFight lane : kStatLanes)
            current[lane] = provisional[lane];
    };
    AggressivityMap& mine = LaneAggresivity();
    apply(mine, ProvisionalLaneAggresivity());
    AggressivityMap& rival = RivalLaneAggresivity();
    apply(rival, RivalProvisionalLaneAggresivity());
}

void KYNMatchStatsManager::resetLaneStats() {
    // The turn's sums go together with the cached results; if they stayed, the next request would
    // bring back the statistics just dropped.
    pending_.reset();
    topLaneStats.reset();
    midLaneStats.reset();
    botLaneStats.reset();
    jungleLaneStats.reset();
}

namespace {

// Clears the tower lanes before setting one, so at most one of them has focus. Passing false
// therefore removes any focus: with TOP focused, setting MID to false leaves no lane focused.
// Returns the value passed in.
bool setFocus(KYNMatchStatsManager::FocusMap& focus, LaneFight lane, bool value) {
    for (LaneFight tower : kTowerLanes)
        focus[tower] = false;
    focus[lane] = value;
    return value;
}

bool anyFocus(KYNMatchStatsManager::FocusMap& focus) {
    return focus[LaneFight::TOP_LANE] || focus[LaneFight::MID_LANE] ||
           focus[LaneFight::BOTTOM_LANE];
}

// Falls back to BOTTOM when no lane has focus, so this answer alone cannot tell "bottom" from
// "none"; anyFocus makes that difference.
LaneFight focused(KYNMatchStatsManager::FocusMap& focus) {
    if (focus[LaneFight::TOP_LANE]) return LaneFight::TOP_LANE;
    if (focus[LaneFight::MID_LANE]) return LaneFight::MID_LANE;
    return LaneFight::BOTTOM_LANE;
}

}  // namespace

bool KYNMatchStatsManager::setLaneFocus(LaneFight lane, bool focus) {
    return setFocus(LaneFocus(), lane, focus);
}
bool KYNMatchStatsManager::setRivalLaneFocus(LaneFight lane, bool focus) {
    return setFocus(RivalLaneFocus(), lane, focus);
}
bool KYNMatchStatsManager::getLaneFocus(LaneFight lane) {
    return LaneFocus()[lane];
}
bool KYNMatchStatsManager::getRivalLaneFocus(LaneFight lane) {
    return RivalLaneFocus()[lane];
}
bool KYNMatchStatsManager::isAnyLaneSeleted() {
    return anyFocus(LaneFocus());
}
bool KYNMatchStatsManager::isRivalAnyLaneSeleted() {
    return anyFocus(RivalLaneFocus());
}
LaneFight KYNMatchStatsManager::getLaneSelected() {
    return focused(LaneFocus());
}
LaneFight KYNMatchStatsManager::getRivalLaneSelected() {
    return focused(RivalLaneFocus());
}

namespace {

// The lane statistics of both sides' sums over `mine` and `rival` gamers, under the lane's
// commands and dragon buffs when `bonuses` are given.
TeamGlobalStats statsOfSums(Sums& player, size_t mine, Sums& other, size_t rival,
                            const LaneBonuses* bonuses) {
    // Commands and buffs act on the totals, before averaging, which keeps more precision. A sum of
    // 7 over two gamers at 1.5 gives 10, then 5; averaging first would give 3, then 4.
    if (bonuses) {
        player.aggressivity(bonuses->aggressivity);
        float buff = match_tables::value(&Balance::gb_Match_dragon_buff_multiplier);
        if (bonuses->myDragon) player.scale(buff);
        if (bonuses->rivalDragon) other.scale(buff);
        if (bonuses->rivalAggressivity) other.aggressivity(*bonuses->rivalAggressivity);
    }
    player.average(mine);
    other.average(rival);

    TeamGlobalStats stats;
    // Attack figures are the club's chance and damage against the rival's defence. Defence figures
    // are 100 minus what the rival achieves against the club: a rival kill chance of 35 gives a
    // HeroDefense of 65.
    stats.HeroAttack =
        KYNMatchSimulator::calculeMatchKillChance(player.heroAttack, other.heroDefense);
    stats.HeroDefense =
        100 - KYNMatchSimulator::calculeMatchKillChance(other.heroAttack, player.heroDefense);
    stats.CoreAttack = KYNMatchSimulator::calculeMatchBaseDmg(player.coreAttack, other.coreDefense);
    stats.CoreDefense =
        100 - KYNMatchSimulator::calculeMatchBaseDmg(other.coreAttack, player.coreDefense);
    return stats;
}

// The commands and buffs on the lane as they stand now.
LaneBonuses currentBonuses(LaneFight lane, bool provisionalAggresivity, bool withRivalAggresivity) {
    // Both Instance calls create their object if the scene has none, so working out bonuses can
    // add objects to the scene.
    auto* manager = KYNMatchStatsManager::Instance();
    auto* engineObject = KYNMatchSimulator::Instance();
    LaneBonuses bonuses;
    bonuses.aggressivity = provisionalAggresivity ? manager->ProvisionalLaneAggresivity()[lane]
                                                  : manager->LaneAggresivity()[lane];
    bonuses.myDragon = engineObject->IHaveDragon();
    bonuses.rivalDragon = engineObject->RivalHasDragon();
    if (withRivalAggresivity) bonuses.rivalAggressivity = manager->RivalLaneAggresivity()[lane];
    return bonuses;
}

TeamGlobalStats statsOfSums(LaneFight lane, Sums& player, size_t mine, Sums& other, size_t rival,
                            bool withbonuses, bool provisionalAggresivity,
                            bool withRivalAggresivity) {
    // Without bonuses the lane and both aggressivity flags have no effect.
    if (!withbonuses) return statsOfSums(player, mine, other, rival, nullptr);
    LaneBonuses bonuses = currentBonuses(lane, provisionalAggresivity, withRivalAggresivity);
    return statsOfSums(player, mine, other, rival, &bonuses);
}

}  // namespace

namespace {

// The index in kStatLanes of the lane the position plays; none for a position outside them.
std::optional<size_t> laneIndexOf(DB::CEOPosition position) {
    // The numbers must follow the order of kStatLanes, because OnNewTurn uses them to index the
    // pending lanes. They must also agree with CEOGameInfo::lanePositions, which calculeLaneStats
    // uses, or the two paths would group gamers differently.
    switch (position) {
        case DB::CEOPosition::Top:
            return 0;
        case DB::CEOPosition::Mid:
            return 1;
        case DB::CEOPosition::Bot_Carry:
        case DB::CEOPosition::Bot_Support:
            return 2;
        case DB::CEOPosition::Jungler:
            return 3;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The turn's sums of both sides by lane, with the commands and buffs as they stood; a lane
// drops out once worked out.
struct KYNMatchStatsManager::PendingTurn {
    struct Lane {
        Sums player, other;
        size_t mine = 0, rival = 0;
        LaneBonuses bonuses;
    };
    // Each lane is optional on its own, so one can be worked out and dropped while the others
    // still wait.
    std::optional<Lane> lanes[std::size(kStatLanes)];
};

// Defined here, where PendingTurn is complete: the unique_ptr holding it needs the full type to
// delete it.
KYNMatchStatsManager::KYNMatchStatsManager() = default;
KYNMatchStatsManager::~KYNMatchStatsManager() = default;

// Counts every gamer in the lists whatever his position; the lane only selects which commands
// apply. The entries must not be null.
TeamGlobalStats KYNMatchStatsManager::calculeStats(LaneFight lane, const GamerAttributesList& mine,
                                                   const GamerAttributesList& rival,
                                                   bool withbonuses, bool provisionalAggresivity,
                                                   bool withRivalAggresivity) {
    Sums player, other;
    for (const auto& gamer : mine)
        player.add(*gamer);
    for (const auto& gamer : rival)
        other.add(*gamer);
    return statsOfSums(lane, player, mine.size(), other, rival.size(), withbonuses,
                       provisionalAggresivity, withRivalAggresivity);
}

TeamGlobalStats KYNMatchStatsManager::calculeLaneStats(LaneFight lane, bool withBonuses,
                                                       bool useProvisionalAggresivity,
                                                       bool useRivalAgressivity) {
    Sums player, other;
    size_t mine = laneSums(myTeamStatsBase, lane, player);
    size_t rival = laneSums(rivalTeamStatsBase, lane, other);
    return statsOfSums(lane, player, mine, other, rival, withBonuses, useProvisionalAggresivity,
                       useRivalAgressivity);
}

// Shows the lane as if the club had given no aggressivity command: the club's value is set back to
// neutral 1, while the rival's command and both dragon buffs still count.
TeamGlobalStats KYNMatchStatsManager::laneStatsWithoutClubCommands(LaneFight lane) {
    Sums player, other;
    size_t mine = laneSums(myTeamStatsBase, lane, player);
    size_t rival = laneSums(rivalTeamStatsBase, lane, other);
    LaneBonuses bonuses = currentBonuses(lane, false, true);
    bonuses.aggressivity = 1;
    return statsOfSums(player, mine, other, rival, &bonuses);
}

// Compares two line-ups before there are round stats, building each gamer's totals from his hero
// and his side's preparation bonus. Null gamers are skipped, and the rest are averaged as one
// group rather than by lane.
TeamGlobalStats KYNMatchStatsManager::calculeLaneStats(
    const std::vector<DB::CGamer_Data_CeoPtr>& attackingGamers,
    const std::vector<DB::CCeo_List_HeroesPtr>& attackingHeroes,
    const std::vector<DB::CGamer_Data_CeoPtr>& defendingGamers,
    const std::vector<DB::CCeo_List_HeroesPtr>& defendingHeroes) {
    GamerAttributesList player, rival;
    int playerBonus = base::port<MatchPreparationPort>().relativeStatBonus(false);
    int rivalBonus = base::port<MatchPreparationPort>().relativeStatBonus(true);
    // Gamers without a hero of their own index are left out of the preview.
    for (size_t i = 0; i < attackingGamers.size() && i < attackingHeroes.size(); ++i)
        if (attackingGamers[i])
            player.push_back(KYNMatchSimulator::calculeGamerTotalAtts(
                *attackingGamers[i], attackingHeroes[i].get(), true, playerBonus));
    for (size_t i = 0; i < defendingGamers.size() && i < defendingHeroes.size(); ++i)
        if (defendingGamers[i])
            rival.push_back(KYNMatchSimulator::calculeGamerTotalAtts(
                *defendingGamers[i], defendingHeroes[i].get(), false, rivalBonus));
    // The lane passed is arbitrary: with bonuses off it is not read.
    return calculeStats(LaneFight::TOP_LANE, player, rival, false, false, false);
}

// Any lane without a slot of its own shares the top lane's, which is why getCurrentLaneStats
// checks the lane before it writes to the slot.
TeamGlobalStatsPtr& KYNMatchStatsManager::cachedLane(LaneFight lane) {
    switch (lane) {
        case LaneFight::MID_LANE:
            return midLaneStats;
        case LaneFight::BOTTOM_LANE:
            return botLaneStats;
        case LaneFight::DRAGON_LANE:
            return jungleLaneStats;
        default:
            return topLaneStats;
    }
}

TeamGlobalStatsPtr KYNMatchStatsManager::getCurrentLaneStats(LaneFight lane) {
    const auto* known = std::find(std::begin(kStatLanes), std::end(kStatLanes), lane);
    auto& cached = cachedLane(lane);
    // For a lane without statistics of its own nothing is worked out; the slot is returned as it
    // stands, which may be null.
    if (known == std::end(kStatLanes)) return cached;
    auto index = static_cast<size_t>(known - std::begin(kStatLanes));
    if (pending_ && pending_->lanes[index]) {
        PendingTurn::Lane& turn = *pending_->lanes[index];
        TeamGlobalStats stats =
            statsOfSums(turn.player, turn.mine, turn.other, turn.rival, &turn.bonuses);
        // statsOfSums has scaled and averaged these sums in place, so a second run would apply
        // everything again. Dropping the lane sends later requests to the cache until the next
        // turn. The reference `turn` is dead from here on.
        pending_->lanes[index].reset();
        // A screen still holding last turn's stats keeps them; otherwise they are written over.
        if (cached && cached.use_count() == 1)
            *cached = stats;
        else
            cached = std::make_shared<TeamGlobalStats>(stats);
        return cached;
    }
    // Reached with no turn waiting, for example before the first one or after resetLaneStats. The
    // lane is then worked out from the base teams with the club's current command and the dragon
    // buffs, leaving the rival's aggressivity out.
    if (!cached)
        cached = std::make_shared<TeamGlobalStats>(calculeLaneStats(lane, true, false, false));
    return cached;
}

// Returns the round's own object, not a copy, for the first gamer in that position; null when the
// team is not set or nobody plays there.
MatchGamerTotalAttributesPtr KYNMatchStatsManager::getTeamPositionStats(DB::CEOPosition position,
                                                                        bool myTeam) {
    const auto& base = myTeam ? myTeamStatsBase : rivalTeamStatsBase;
    if (!base) return nullptr;
    for (const auto& gamer : base->gamerTotalAtts)
        if (gamer->position == position) return gamer;
    return nullptr;
}

// Averages one side's attack or defence in a lane from the values as they are now, bypassing the
// turn's sums and the cache. Example: sum 210 for two gamers at aggressivity 1.5 gives 315 / 2 =
// 157 in attack, and 105 / 2 = 52 in defence.
int KYNMatchStatsManager::calculateTotalAttackLaneValues(LaneFight lane, bool isDamagePhase,
                                                         bool iAttack, bool calculatingAttack) {
    // The club is meant when it attacks and attack is asked for, or when it defends and defence is
    // asked for; in the two mixed cases the gamers are the rival's.
    bool player = iAttack == calculatingAttack;
    const auto& team = player ? myTeamStatsBase : rivalTeamStatsBase;
    if (!team) return 0;
    auto positions = CEOGameInfo::lanePositions(lane);
    int sum = 0;
    int count = 0;
    for (const auto& gamer : team->gamerTotalAtts) {
        if (!playsLane(*gamer, positions)) continue;
        ++count;
        float value = isDamagePhase ? (calculatingAttack ? gamer->CoreAttack : gamer->CoreDefense)
                                    : (calculatingAttack ? gamer->HeroAttack : gamer->HeroDefense);
        sum += truncToInt(value);
    }
    // Leaves before the division below, which would otherwise be by zero.
    if (count == 0) return 0;
    auto* engineObject = KYNMatchSimulator::Instance();
    if (player ? engineObject->IHaveDragon() : engineObject->RivalHasDragon())
        sum = truncToInt(static_cast<float>(sum) *
                         match_tables::value(&Balance::gb_Match_dragon_buff_multiplier));

    float factor;
    // The factor belongs to the side whose gamers were summed: its aggressivity when it attacks, 2
    // minus its aggressivity when it defends.
    if (iAttack)
        factor = calculatingAttack ? LaneAggresivity()[lane] : 2 - RivalLaneAggresivity()[lane];
    else
        factor = calculatingAttack ? RivalLaneAggresivity()[lane] : 2 - LaneAggresivity()[lane];
    int value = truncToInt(static_cast<float>(sum) * factor);
    return value / count;
}

// An event without a round leaves the last teams and sums in place. Otherwise the bases are
// replaced too, since a new round brings new stats objects.
void KYNMatchStatsManager::OnNewTurn(CEOMatchTurnPassedEvent& e) {
    if (!e.roundResult) return;
    myTeamStatsBase = e.roundResult->myStats;
    rivalTeamStatsBase = e.roundResult->rivalStats;
    // The turn's statistics are worked out when first asked for (nothing asks in a match played
    // without screens), from what the lanes hold now: the gamers' totals change as turns go.
    if (!pending_) pending_ = std::make_unique<PendingTurn>();
    auto* engineObject = KYNMatchSimulator::Instance();
    const bool myDragon = engineObject->IHaveDragon(), rivalDragon = engineObject->RivalHasDragon();
    AggressivityMap& mine = LaneAggresivity();
    AggressivityMap& rival = RivalLaneAggresivity();
    // emplace starts each lane afresh, discarding sums nobody asked for last turn, and copies the
    // commands and buffs, so later changes do not alter this turn's figures. It also guarantees
    // that every lane exists when addTeam dereferences it.
    for (size_t i = 0; i < std::size(kStatLanes); ++i)
        pending_->lanes[i].emplace().bonuses = {mine[kStatLanes[i]], myDragon, rivalDragon,
                                                rival[kStatLanes[i]]};
    // Adds each gamer to his lane in a single pass over the team. Bot_Carry with 60 and
    // Bot_Support with 41 leave a sum of 101 and a count of 2, averaged later to 50 if the
    // commands are neutral and there is no buff.
    auto addTeam = [&](const MatchTeamRoundStatsPtr& team, bool mine) {
        if (!team) return;
        for (const auto& gamer : team->gamerTotalAtts) {
            std::optional<size_t> lane = laneIndexOf(gamer->position);
            if (!lane) continue;
            PendingTurn::Lane& pending = *pending_->lanes[*lane];
            (mine ? pending.player : pending.other).add(*gamer);
            ++(mine ? pending.mine : pending.rival);
        }
    };
    addTeam(myTeamStatsBase, true);
    addTeam(rivalTeamStatsBase, false);
    // Raised last, so a listener that asks for lane statistics in response finds both teams' sums
    // complete.
    GameMode_EventManager::TriggerEvent(CEOMatchStatsRecalculedEvent());
}

}  // namespace match
