/*
 * Checks that the shipped tables behind the house, the weekly event deck, the missions with their
 * tutorials, and the special visitors fit together. Most of the work is following ids stored as
 * text or numbers from one table into another and making sure a row is there. Other checks guard
 * rules the tables cannot enforce themselves, such as tip numbering without gaps or one mission
 * per tutorial. Loops set a scoped trace where a bare failure would not tell which row was at
 * fault.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/localization/locale_manager.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/special_characters.h"
#include "data/catalogs/special_stories.h"
#include "data/catalogs/tutorial_tips.h"
#include "data/club/club_state_fixture.h"
#include "data/club/houses.h"
#include "data/club/structures.h"
#include "data/club/weekly_events.h"
#include "data/shipped_content.h"
#include "engine/core/resources.h"

namespace DB {
namespace {

// Used to turn upper-case mission ids into text keys. The cast to unsigned char is needed because
// std::tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The shipped game data, new-game state and texts (English, Spanish by key).
class ShippedHouseContent : public ShippedContent<ClubStateTest> {};

TEST_F(ShippedHouseContent, EveryHouseHasItsSixStructuresAndTheLastEvolvesThemAll) {
    auto& catalog = *DAO::Ceo_List_Structures;
    const char* tasks[] = {"team_communication", "team_marketing", "team_analisys",
                           "team_sleep",         "team_rest",      "team_scouting"};
    // The scene name is the lookup key, from HOUSE_CEO_1 to HOUSE_CEO_5. House 5 goes through the
    // same checks, so it too needs an upgrade for each structure.
    for (int house = 1; house <= 5; ++house) {
        std::string scene = "HOUSE_CEO_" + std::to_string(house);
        SCOPED_TRACE(scene);
        auto row = DAO::Ceo_List_Structures_Upgrades->getByscene_type(scene);
        ASSERT_TRUE(row);
        // Each pair holds the base id and the upgraded id. The pairs stand in the same order as
        // the task names above and are matched by index, so k = 3 is team_sleep in both. Reorder
        // the two arrays together or not at all.
        int ids[][2] = {{row->levelbase_computers, row->levelupdate_computers},
                        {row->levelbase_hype, row->levelupdate_hype},
                        {row->levelbase_Iniciativa, row->levelupdate_Iniciativa},
                        {row->levelbase_night_sleep, row->levelupdate_night_sleep},
                        {row->levelbase_rest, row->levelupdate_rest},
                        {row->levelbase_scouting, row->levelupdate_scouting}};
        for (int k = 0; k < 6; ++k) {
            auto base = catalog.getByid(ids[k][0]);
            auto upgraded = catalog.getByid(ids[k][1]);
            ASSERT_TRUE(base && upgraded) << tasks[k];
            EXPECT_EQ(base->team_task_id, tasks[k]);
            EXPECT_EQ(upgraded->team_task_id, tasks[k]);
            // An upgrade must be strictly better than its base; an equal effect would have the
            // player pay for nothing.
            EXPECT_GT(upgraded->effect, base->effect);
            EXPECT_GT(upgraded->price, 0);
            expectText(base->locale.str());
            expectText(upgraded->locale.str());
        }
    }
    // This is the table of the saved state, not the catalog used above: a new game starts with no
    // structure rows.
    EXPECT_TRUE(DAO::Ceo_Structures->fill()->empty());
}

TEST_F(ShippedHouseContent, TheDeckHoldsEveryKindAndVisits) {
    auto& deck = *DAO::CEO_List_Weekly_Events;
    // The loop goes over the addresses of the deck's named row pointers. A pointer is null when
    // its row is absent, so the ASSERT comes before the amount is read.
    for (auto* row :
         {&deck.CONFLICT, &deck.GIFT_REQUEST, &deck.NERVOUS, &deck.STRESSED, &deck.DEPRESSED,
          &deck.BAN, &deck.INJURY, &deck.SPECIAL_CHARACTERS, &deck.STRUCTURE_BREAK}) {
        ASSERT_TRUE(*row);
        EXPECT_GT((*row)->amount_in_deck, 0) << (*row)->id;
    }
    // Nine rows for the nine pointers above. A new kind of event has to be added to both places,
    // or its amount in the deck goes unchecked.
    EXPECT_EQ(deck.fill()->size(), 9u);
}

TEST_F(ShippedHouseContent, TheStoryChainNamesRealMissionsAndNumbersItsTips) {
    auto& missions = *DAO::Ceo_List_Missions;
    // The named ids come from the code and the rows from the data, so this catches a mission that
    // the code refers to but the table lacks.
    for (const char* id : CCeo_List_MissionsDAO().namedRowIds())
        EXPECT_TRUE(missions.getByid(DbString(id))) << id;
    EXPECT_TRUE(missions.GO_TO_TOURNAMENT);
    // Accepts digits only: "12" passes, while an empty text, "-5" and "2.5" do not.
    auto isWhole = [](const DbString& text) {
        return !text.empty() && text.str().find_first_not_of("0123456789") == std::string::npos;
    };
    std::set<std::string> tutorials;
    for (const auto& m : *missions.fill()) {
        SCOPED_TRACE(m->id.str());
        // The set's insert reports false for a text it already holds, which exposes a tutorial
        // opened by two missions. NONE is left out because many missions may share it.
        if (m->trigger_tutorial != "NONE") {
            EXPECT_TRUE(tutorials.insert(m->trigger_tutorial.str()).second)
                << "a second mission opens " << m->trigger_tutorial;
        }
        EXPECT_TRUE(parseEnum<DB::CEOMissionType>(m->mission_type.str()));
        EXPECT_TRUE(parseEnum<DB::CEOMissionTrigger>(m->trigger_type.str()));
        // What trigger_value means depends on the trigger type: here it is a mission id, while for
        // TIME below it is a positive number and house_number must name an existing row.
        if (m->trigger_type == "COMPLETE_MISSION") {
            EXPECT_TRUE(missions.getByid(m->trigger_value));
        }
        if (m->trigger_type == "TIME") {
            EXPECT_GT(parsefloat(m->trigger_value.str()), 0.0f);
            EXPECT_TRUE(DAO::Ceo_List_HousesTeams->getByid(m->house_number));
        }
        std::pair<const DbString*, const DbString*> slots[] = {
            {&m->objective_type1, &m->objective_value1},
            {&m->objective_type2, &m->objective_value2},
            {&m->objective_type3, &m->objective_value3}};
        // An unused slot is skipped along with its value. A COMPLETE_MISSION slot holds a mission
        // id, and all other types hold a whole-number target.
        for (auto [type, value] : slots) {
            if (*type == "NONE") continue;
            if (*type == "COMPLETE_MISSION") {
                auto awaited = missions.getByid(*value);
                ASSERT_TRUE(awaited);
                // An awaited mission is measured by its first slot, so that slot needs a numeric
                // target; one that itself awaits a mission would fail here.
                EXPECT_TRUE(isWhole(awaited->objective_value1));
                // It has to run while this mission waits, not start once it is done.
                EXPECT_NE(awaited->trigger_value, m->id);
            } else {
                EXPECT_TRUE(isWhole(*value));
            }
        }
        // GO_TO_TOURNAMENT, for example, needs the text _ui_ceo_mission_go_to_tournament_title.
        expectText("_ui_ceo_mission_" + lower(m->id.str()) + "_title");
    }

    // Collects the order numbers of each tutorial, so that the numbering can be judged once all
    // tips are read.
    std::map<std::string, std::set<int>> steps;
    for (const auto& tip : *DAO::Ceo_List_Tutorial_Tips->fill()) {
        steps[tip->tutorial.str()].insert(tip->order);
        EXPECT_TRUE(missions.getBytrigger_tutorial(tip->tutorial.str())) << tip->tutorial;
        expectText(tip->locale.str());
    }
    for (const auto& [tutorial, orders] : steps) {
        // Starting at 1 and ending at the count means no step is missing or doubled. Two tips both
        // numbered 2 after a 1 would pass as a set of {1, 2}, while 1, 2, 4 fails with 4 against
        // 3.
        EXPECT_EQ(*orders.begin(), 1) << tutorial;
        EXPECT_EQ(*orders.rbegin(), static_cast<int>(orders.size())) << tutorial;
    }
}

TEST_F(ShippedHouseContent, VisitorsEffectsAndStoriesFitTogether) {
    auto& visitors = *DAO::Ceo_List_Special_Characters;
    // Each visitor id known to the code needs a row, and its anchor must be one of the two
    // accepted words.
    for (const char* id : CCeo_List_Special_CharactersDAO().namedRowIds()) {
        auto row = visitors.getByid(DbString(id));
        ASSERT_TRUE(row) << id;
        EXPECT_TRUE(row->anchor_type == "door" || row->anchor_type == "random") << id;
        expectText(row->name_locale.str());
    }
    EXPECT_EQ(visitors.fill()->size(), 12u);

    auto& effects = *DAO::Ceo_List_Special_Characters_Effects;
    for (const char* id : CCeo_List_Special_Characters_EffectsDAO().namedRowIds()) {
        auto row = effects.getByid(DbString(id));
        ASSERT_TRUE(row) << id;
        auto type = CCeo_List_Special_Characters_EffectsDAO::typeOf(*row);
        ASSERT_TRUE(type) << id;
        std::string name(enumNameView(*type));
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The amounts are factors around 1: a bonus must be strictly above it and a debuff
        // strictly below.
        if (name.rfind("BONUS_", 0) == 0) {
            EXPECT_GT(row->amount, 1.0f) << id;
        }
        if (name.rfind("DEBUFF_", 0) == 0) {
            EXPECT_LT(row->amount, 1.0f) << id;
        }
        // Holds in both directions: a timed effect needs a duration, and an effect that is not
        // timed must not have one.
        EXPECT_EQ(CCeo_List_Special_Characters_EffectsDAO::isTimed(*type), row->duration > 0) << id;
        expectText(row->title_locale.str());
        expectText(row->descr_locale.str());
    }

    // Gathered over all stories, because a single story need not have these results but at least
    // one must lead to each of them.
    bool gamerOut = false, broken = false;
    for (const auto& story : *DAO::Ceo_List_Special_Characters_Histories->fill()) {
        SCOPED_TRACE(story->id);
        EXPECT_TRUE(visitors.getByid(story->owner_id));
        for (const DbString* result :
             {&story->result_1a, &story->result_1b, &story->result_2a, &story->result_2b}) {
            // A story may leave a result empty; only a filled one has to name an existing effect.
            if (!result->empty()) {
                EXPECT_TRUE(effects.getByid(*result)) << *result;
            }
            gamerOut |= *result == "GAMER_OUT";
            broken |= *result == "BROKEN_STRUCTURE";
        }
        EXPECT_GE(story->house_unlock, 1);
        for (const DbString* key :
             {&story->dialogue_player, &story->dialogue_npc, &story->answer_locale_1,
              &story->answer_locale_2, &story->result_locale_1, &story->result_locale_2})
            expectText(key->str());
    }
    EXPECT_TRUE(gamerOut);
    EXPECT_TRUE(broken);
}

}  // namespace
}  // namespace DB
