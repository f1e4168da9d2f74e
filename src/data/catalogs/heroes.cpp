/*
 * Answers questions about the hero and skill catalogs: which heroes fit a lane, which lane a hero
 * belongs to, which hero a gamer prefers, and which texts and icons to show. Rows come from the
 * hub's tables and texts from the text port, so both must be in place before these lookups run. A
 * lane column counts as set only when it holds exactly 1.
 */
#include "data/catalogs/heroes.h"

#include <string>

#include "base/util/list_sort.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/ceo_position.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using core::ListSort;

namespace DB {

namespace {

// Compares the ids instead of subtracting them, so no pair of ids can overflow the result.
void sortById(CCeo_List_HeroesDAO::List& list) {
    ListSort::sort(list, [](const CCeo_List_HeroesPtr& a, const CCeo_List_HeroesPtr& b) {
        return a->id < b->id ? -1 : (b->id < a->id ? 1 : 0);
    });
}

}  // namespace

CCeo_List_HeroesDAO::List CCeo_List_HeroesDAO::fillByLane(int position) const {
    // The cast is valid for any int, and a number outside the five lanes lands in default, so
    // callers need no range check.
    switch (static_cast<DB::CEOPosition>(position)) {
        case DB::CEOPosition::Top:
            return fillByTop(1);
        case DB::CEOPosition::Mid:
            return fillByMid(1);
        case DB::CEOPosition::Bot_Carry:
            return fillByBot_Carry(1);
        case DB::CEOPosition::Jungler:
            return fillByJungler(1);
        case DB::CEOPosition::Bot_Support:
            return fillByBot_Support(1);
        default:
            return {};
    }
}

CCeo_List_HeroesDAO::ListPtr CCeo_List_HeroesDAO::getHeroesByPosition(int position) {
    auto& table = DAO::Ceo_List_Heroes;
    if (position >= 1 && position <= 5) {
        auto list = std::make_shared<List>(table->fillByLane(position));
        sortById(*list);
        return list;
    }
    // Where fillByLane gives nothing for position 0, this path gives the table's whole shared
    // list, so callers must not add or remove entries in it.
    auto shared = table->fill();
    sortById(*shared);
    return shared;
}

// The order of the tests decides for a hero with several lanes: Mid and Jungler both 1 gives 2.
// Bot_Support is not read, so a hero without any lane flag also gets 5, although playsPosition
// denies that lane.
int CCeo_List_HeroesDAO::getHeroPosition(const CCeo_List_Heroes& hero) {
    if (hero.Top == 1) return 1;
    if (hero.Mid == 1) return 2;
    if (hero.Bot_Carry == 1) return 3;
    if (hero.Jungler == 1) return 4;
    return 5;
}

bool CCeo_List_HeroesDAO::playsPosition(const CCeo_List_Heroes& hero, CEOPosition position) {
    switch (position) {
        case CEOPosition::Top:
            return hero.Top == 1;
        case CEOPosition::Mid:
            return hero.Mid == 1;
        case CEOPosition::Bot_Carry:
            return hero.Bot_Carry == 1;
        case CEOPosition::Jungler:
            return hero.Jungler == 1;
        case CEOPosition::Bot_Support:
            return hero.Bot_Support == 1;
        default:
            return false;
    }
}

std::string CCeo_List_HeroesDAO::getHeroName(const CCeo_List_Heroes& hero) {
    return base::port<DB::TextPort>().getLiteral(hero.loca_name.str());
}

std::string CCeo_List_HeroesDAO::getHeroDescription(const CCeo_List_Heroes& hero) {
    return base::port<DB::TextPort>().getLiteral(hero.loca_name.str() + "_desc");
}

CCeo_List_HeroesPtr CCeo_List_HeroesDAO::GetPreferredHeroForCurrentPosition(
    const CGamer_Data_Ceo& gamer) {
    // Stays 1 when the position is none of the five lanes, so such a gamer never reaches the
    // random pick below.
    int id = 1;
    switch (static_cast<DB::CEOPosition>(gamer.current_position)) {
        case DB::CEOPosition::Top:
            id = gamer.favourite_hero_top;
            break;
        case DB::CEOPosition::Mid:
            id = gamer.favourite_hero_mid;
            break;
        case DB::CEOPosition::Bot_Carry:
            id = gamer.favourite_hero_bot;
            break;
        case DB::CEOPosition::Jungler:
            id = gamer.favourite_hero_jungler;
            break;
        case DB::CEOPosition::Bot_Support:
            id = gamer.favourite_hero_support;
            break;
        default:
            break;
    }
    // The pick is not stored on the gamer, so a later call may give another hero. A positive id
    // that the table lacks is not replaced.
    if (id <= 0) id = engine::Random::Range(1, 20);
    return DAO::Ceo_List_Heroes->getByid(id);
}

// Builds the path from the number alone, without looking the skill up: skill 7 ends in "_07"
// whether or not it has a row.
base::TSResourceEntry CCeo_List_Hero_SkillsDAO::GetIcon(int skillId) {
    return {"Skills_Heroes/ico_heroes_skill_" + iconNumber(skillId)};
}

namespace {

// Returns null after the warning, so both text getters test the row before they read its locale.
CCeo_List_Hero_SkillsPtr heroSkill(int skillId) {
    auto row = DAO::Ceo_List_Hero_Skills->getByid(skillId);
    if (!row) engine::Log::warning("Hero skill not found: " + std::to_string(skillId));
    return row;
}

}  // namespace

std::string CCeo_List_Hero_SkillsDAO::GetSkillName(int skillId) {
    auto skill = heroSkill(skillId);
    return skill ? base::port<DB::TextPort>().getLiteral(skill->locale.str()) : std::string();
}

std::string CCeo_List_Hero_SkillsDAO::GetSkillDesc(int skillId) {
    auto skill = heroSkill(skillId);
    return skill ? base::port<DB::TextPort>().getLiteral(skill->locale.str() + "_desc")
                 : std::string();
}

}  // namespace DB
