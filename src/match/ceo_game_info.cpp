/*
 * Translates match concepts such as lanes, positions, hero classes, skills and win chances into
 * the icons, texts and groupings that show them. It is a set of lookups without changing state:
 * icon tables are built on first use and then shared, and texts are fetched from the locale
 * manager by key at each call. Many keys and sprite names are assembled from numbers or enumerator
 * names, so these values are tied to the resource names. Unknown input mostly ends in a default
 * case or an empty result rather than an error.
 */
#include "match/ceo_game_info.h"

#include <cctype>
#include <cstdio>

#include "core/localization/locale_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/heroes.h"
#include "engine/core/log.h"

namespace match {

using core::LocaleManager;

namespace {

// The resource path is the group, a slash and the name, as in Positions/sprite_position_01.
base::TSResourceEntry entry(const std::string& group, const std::string& name) {
    return {group + "/" + name};
}

// A missing key gives an empty entry, so callers need no range check of their own. The shared
// table is not changed by the search.
template <class Key>
base::TSResourceEntry lookUp(const std::map<Key, base::TSResourceEntry>& table, Key key) {
    auto it = table.find(key);
    return it == table.end() ? base::TSResourceEntry{} : it->second;
}

// The shortest decimal form of a value: 12 shows as 12, 12.5 as 12.5.
std::string general(float value) {
    // This format keeps six significant digits, which hides float noise: 0.1 shows as 0.1, while
    // 1234.567 is shortened to 1234.57.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// The table is a local static, so the returned reference stays valid after the call. All lanes
// used by lanePositions have an icon here, and getLaneIcon relies on the TOP_LANE entry for its
// fallback.
const std::map<LaneFight, base::TSResourceEntry>& CEOGameInfo::LaneIcons() {
    static const std::map<LaneFight, base::TSResourceEntry> icons{
        {LaneFight::TOP_LANE, entry("Positions", "sprite_position_01")},
        {LaneFight::MID_LANE, entry("Positions", "sprite_position_02")},
        {LaneFight::BOTTOM_LANE, entry("Positions", "sprite_position_03")},
        {LaneFight::DRAGON_LANE, entry("Positions", "sprite_position_04")}};
    return icons;
}

const std::map<int, base::TSResourceEntry>& CEOGameInfo::PositionIcons() {
    static const std::map<int, base::TSResourceEntry> icons = [] {
        std::map<int, base::TSResourceEntry> table;
        // Positions count from 1 and match the sprite number directly. The fixed zero in the name
        // fits one-digit numbers.
        for (int position = 1; position <= 5; ++position)
            table[position] = entry("Positions", "sprite_position_0" + std::to_string(position));
        return table;
    }();
    return icons;
}

const std::map<int, base::TSResourceEntry>& CEOGameInfo::ClassIcons() {
    static const std::map<int, base::TSResourceEntry> icons = [] {
        std::map<int, base::TSResourceEntry> table;
        // Classes count from 0 but the sprites from 1, so class 0 uses sprite_class_01 and class 4
        // uses sprite_class_05.
        for (int heroClass = 0; heroClass <= 4; ++heroClass)
            table[heroClass] =
                entry("ClassIcons", "sprite_class_0" + std::to_string(heroClass + 1));
        return table;
    }();
    return icons;
}

const std::map<int, base::TSResourceEntry>& CEOGameInfo::PriorityIcons() {
    static const std::map<int, base::TSResourceEntry> icons{
        {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}};
    return icons;
}

std::string CEOGameInfo::GetPositionName(int position, bool shortName) {
    // Position 2 with shortName set gives the key _ui_common_position_moba_02_short. The number is
    // not checked.
    std::string key = "_ui_common_position_moba_0" + std::to_string(position);
    if (shortName) key += "_short";
    return LocaleManager::getLiteral(key);
}

// The reverse of lanePositions. Bot_Carry and Bot_Support both reach the default, since they share
// the bottom lane; a new position would land there too.
LaneFight CEOGameInfo::getPositionLane(DB::CEOPosition position) {
    switch (position) {
        case DB::CEOPosition::Top:
            return LaneFight::TOP_LANE;
        case DB::CEOPosition::Mid:
            return LaneFight::MID_LANE;
        case DB::CEOPosition::Jungler:
            return LaneFight::DRAGON_LANE;
        default:
            return LaneFight::BOTTOM_LANE;
    }
}

// The arrays are static because a span does not own its elements: with plain locals the caller
// would be left pointing at dead memory. The bottom lane is the one with two positions, the carry
// first.
std::span<const DB::CEOPosition> CEOGameInfo::lanePositions(LaneFight lane) {
    static constexpr DB::CEOPosition top[] = {DB::CEOPosition::Top};
    static constexpr DB::CEOPosition mid[] = {DB::CEOPosition::Mid};
    static constexpr DB::CEOPosition bottom[] = {DB::CEOPosition::Bot_Carry,
                                                 DB::CEOPosition::Bot_Support};
    static constexpr DB::CEOPosition jungle[] = {DB::CEOPosition::Jungler};
    switch (lane) {
        case LaneFight::TOP_LANE:
            return top;
        case LaneFight::MID_LANE:
            return mid;
        case LaneFight::BOTTOM_LANE:
            return bottom;
        case LaneFight::DRAGON_LANE:
            return jungle;
    }
    // Reached for a value outside the four lanes, which gives an empty span.
    return {};
}

// Copies the span into a vector that the caller owns and may reorder freely.
std::vector<DB::CEOPosition> CEOGameInfo::getPositionsForLane(LaneFight lane) {
    auto positions = lanePositions(lane);
    return {positions.begin(), positions.end()};
}

// The order of the tests decides for heroes with several flags: one marked for both Mid and
// Jungler counts as MID_LANE. A hero with none of the three flags goes to the bottom lane.
LaneFight CEOGameInfo::getHeroLane(const DB::CCeo_List_Heroes& hero) {
    if (hero.Top == 1) return LaneFight::TOP_LANE;
    if (hero.Mid == 1) return LaneFight::MID_LANE;
    if (hero.Jungler == 1) return LaneFight::DRAGON_LANE;
    return LaneFight::BOTTOM_LANE;
}

base::TSResourceEntry CEOGameInfo::getLaneIcon(LaneFight lane) {
    auto it = LaneIcons().find(lane);
    if (it != LaneIcons().end()) return it->second;
    // A lane without an icon is logged and shown with the top lane's icon, so the caller still
    // gets something to draw. The lookup by at cannot throw, as that key is in the table.
    engine::Log::warning("NO HAY LANE: " + enumName(lane));
    return LaneIcons().at(LaneFight::TOP_LANE);
}

// Positions outside 1 to 5 give an empty entry, without a log line.
base::TSResourceEntry CEOGameInfo::GetPositionSprite(int position) {
    return lookUp(PositionIcons(), position);
}

std::string CEOGameInfo::GetClassName(int heroClass) {
    // Classes 0 and 1 share a name, as do 4 and 5. Any other number outside 0 to 5 gives an empty
    // text without asking for a literal.
    switch (heroClass) {
        case 0:
        case 1:
            return LocaleManager::getLiteral("_ui_common_tank");
        case 2:
            return LocaleManager::getLiteral("_ui_common_melee");
        case 3:
            return LocaleManager::getLiteral("_ui_common_ranged");
        case 4:
        case 5:
            return LocaleManager::getLiteral("_ui_common_support");
        default:
            return "";
    }
}

std::string CEOGameInfo::GetLaneName(LaneFight lane) {
    switch (lane) {
        case LaneFight::TOP_LANE:
            return LocaleManager::getLiteral("_ui_common_lane_top");
        case LaneFight::MID_LANE:
            return LocaleManager::getLiteral("_ui_common_lane_mid");
        case LaneFight::BOTTOM_LANE:
            return LocaleManager::getLiteral("_ui_common_lane_bot");
        // The jungle has no case of its own: DRAGON_LANE gets its name here, together with any
        // value not listed.
        default:
            return LocaleManager::getLiteral("_ui_common_lane_jungle");
    }
}

base::TSResourceEntry CEOGameInfo::GetHeroClassSprite(int heroClass) {
    return lookUp(ClassIcons(), heroClass);
}

SheetSprite CEOGameInfo::GetHeroSprite(const DB::CCeo_List_Heroes& hero, bool portrait) {
    // One sheet per hero holds both pictures: index 1 is the portrait and index 0 the other one.
    // GetUnknownHeroSprite uses the same indexes, so the two can stand in for each other.
    return {{"HeroIcons/_ui_sprite_hero_" + DB::iconNumber(hero.id)}, portrait ? 1 : 0};
}

SheetSprite CEOGameInfo::GetUnknownHeroSprite(bool portrait) {
    return {{"HeroIcons/_ui_sprite_hero_UNKNOWN"}, portrait ? 1 : 0};
}

std::string CEOGameInfo::getHeroSkillsStringShort(const DB::CCeo_List_Heroes& hero) {
    // The last two labels differ from the field names: the support label goes with nexus_attack
    // and the protection label with nexus_defense. An attack of 12 and a defense of 8.5 appear as
    // 12 / 8.5, each right after its label.
    return LocaleManager::getLiteral("_ui_common_hero_attack_short") + general(hero.attack) +
           " / " + LocaleManager::getLiteral("_ui_common_hero_defense_short") +
           general(hero.defense) + " / " +
           LocaleManager::getLiteral("_ui_common_hero_support_short") + general(hero.nexus_attack) +
           " / " + LocaleManager::getLiteral("_ui_common_hero_protection_short") +
           general(hero.nexus_defense);
}

// The fourth skill is handled by the default, here and in getSkillDescription, so a skill added to
// the enum would show up as that one in both.
base::TSResourceEntry CEOGameInfo::getSkillIcon(CEOSkillType skill) {
    switch (skill) {
        case CEOSkillType::HeroDefense:
            return entry("Skills_Gamers", "Skills_Gamers_DF");
        case CEOSkillType::HeroAttack:
            return entry("Skills_Gamers", "Skills_Gamers_AT");
        case CEOSkillType::CoreAttack:
            return entry("Skills_Gamers", "Skills_Gamers_NA");
        default:
            return entry("Skills_Gamers", "Skills_Gamers_ND");
    }
}

std::string CEOGameInfo::getSkillName(CEOSkillType skill) {
    // The key uses the enumerator's number, so renumbering CEOSkillType would silently attach
    // names to other skills.
    return LocaleManager::getLiteral("_ui_gamer_skill_0" + std::to_string(static_cast<int>(skill)));
}

std::string CEOGameInfo::getSkillDescription(CEOSkillType skill) {
    switch (skill) {
        case CEOSkillType::HeroDefense:
            return LocaleManager::getLiteral("_ui_info_defense_desc");
        case CEOSkillType::HeroAttack:
            return LocaleManager::getLiteral("_ui_info_attack_desc");
        case CEOSkillType::CoreAttack:
            return LocaleManager::getLiteral("_ui_info_nexus_attack_desc");
        default:
            return LocaleManager::getLiteral("_ui_info_nexus_defense_desc");
    }
}

std::vector<DB::CEOPosition> CEOGameInfo::getPositionOrder() {
    // A fixed order with the support ahead of the carry, the opposite of the bottom lane in
    // lanePositions.
    return {DB::CEOPosition::Top, DB::CEOPosition::Jungler, DB::CEOPosition::Mid,
            DB::CEOPosition::Bot_Support, DB::CEOPosition::Bot_Carry};
}

// Sorts a win chance in percent into five levels. Upper bounds belong to the lower level: 30 is
// still VERY_DIFFICULT_MATCH, 30.5 is DIFFICULT_MATCH, 60 is EVEN_MATCH and 70 is EASY_MATCH. The
// tests must stay in rising order, because each relies on the earlier ones having failed.
CEOGameInfo::MatchPreparationType CEOGameInfo::calculeMatchPreparation(float winchance) {
    if (winchance <= 30) return MatchPreparationType::VERY_DIFFICULT_MATCH;
    if (winchance <= 40) return MatchPreparationType::DIFFICULT_MATCH;
    if (winchance <= 60) return MatchPreparationType::EVEN_MATCH;
    if (winchance <= 70) return MatchPreparationType::EASY_MATCH;
    return MatchPreparationType::VERY_EASY_MATCH;
}

// Builds the key from the enumerator's name in lower case: EVEN_MATCH becomes
// _ui_ceo_autoresolve_even_match. Renaming a level therefore needs a matching literal.
std::string CEOGameInfo::getMatchPreparationLocale(MatchPreparationType level) {
    std::string name = enumName(level);
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char may hold.
    for (auto& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return LocaleManager::getLiteral("_ui_ceo_autoresolve_" + name);
}

}  // namespace match
