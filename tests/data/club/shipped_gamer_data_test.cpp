/*
 * Loads the default game data before each test and holds it to what the code expects of it. Some
 * tests look for named fields without a row and compare values that must stand in a certain order.
 * Others follow the rows outward, to healing tasks, icons, language texts and groups of names. A
 * failure can therefore come from an edit to the data as well as from a change in code, and most
 * checks add the key or id concerned to their message.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/catalogs/food_talents.h"
#include "data/catalogs/gamer_states.h"
#include "data/catalogs/injuries_bans.h"
#include "data/catalogs/random_names.h"
#include "data/club/balance.h"
#include "data/club/condition_chances.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

// The shipped game data holds every row the code binds by name, with values the rules can use.
namespace DB {
namespace {

class ShippedGamerData : public ::testing::Test {
  protected:
    // The shipped texts, loaded anew for each test (the test runner empties the hub between
    // tests).
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Resources::setRoot({});
        DAO::loadDefaultEst();
    }

    // The keys of the table's named fields that the data leaves empty.
    template <class Table>
    static std::vector<std::string> unbound(TableSlot<Table>& table) {
        std::vector<std::string> missing;
        // An unloaded table is reported as a pseudo key. Returning an empty list instead would
        // read as "nothing missing" and let the test pass.
        if (!table.holdsTable()) return {"<table not loaded>"};
        // A field converts to false when no row was bound to it, yet still knows its key, so the
        // result can name what is missing.
        for (const auto* field : table->namedRows())
            if (!*field) missing.push_back(field->key());
        return missing;
    }
};

using Keys = std::vector<std::string>;

// Comparing with an empty list, instead of testing a flag, makes a failure print the missing keys
// of that table.
TEST_F(ShippedGamerData, EveryNamedRowIsPresent) {
    EXPECT_EQ(unbound(DAO::Ceo_GameBalance), Keys{});
    EXPECT_EQ(unbound(DAO::Ceo_GameBalance_Match), Keys{});
    EXPECT_EQ(unbound(DAO::Ceo_GameBalance_Progression), Keys{});
    EXPECT_EQ(unbound(DAO::GameBalance), Keys{});
    EXPECT_EQ(unbound(DAO::KYN_Balance), Keys{});
    EXPECT_EQ(unbound(DAO::Ceo_List_Gamer_States), Keys{});
    EXPECT_EQ(unbound(DAO::Ceo_List_Gamer_States_Special), Keys{});
    EXPECT_EQ(unbound(DAO::Ceo_List_Injurys), Keys{});
    EXPECT_EQ(unbound(DAO::Ceo_List_Bans), Keys{});
    EXPECT_EQ(unbound(DAO::Ceo_List_Team_Food), Keys{});
    EXPECT_EQ(unbound(DAO::Ceo_List_Gamer_State_History), Keys{});
    EXPECT_EQ(unbound(DAO::Ceo_Gamers_Ban_Lession_Chances), Keys{});
    EXPECT_EQ(unbound(DAO::List_Injurys), Keys{});
    EXPECT_EQ(unbound(DAO::Randonmatic_Avatar_Names), Keys{});
    EXPECT_EQ(unbound(DAO::Randonmatic_Nick_Female), Keys{});
    EXPECT_EQ(unbound(DAO::Randonmatic_Nick_Male), Keys{});
    EXPECT_EQ(unbound(DAO::Randonmatic_Team_Names), Keys{});
    EXPECT_EQ(unbound(DAO::Randonmatic_Team_Prefix), Keys{});
}

TEST_F(ShippedGamerData, LeagueValuesAreWholePositiveNumbers) {
    // Zero fails as well as a negative value. The value is read from the bound row, so each field
    // needs its row, which EveryNamedRowIsPresent checks.
    for (const auto* field : DAO::KYN_Balance->namedRows())
        EXPECT_GT(field->row()->value, 0) << field->key();
}

TEST_F(ShippedGamerData, HoursAndRangesFitTheirRules) {
    const auto& b = *DAO::Ceo_GameBalance;
    // An hour runs from 0 up to but not including 24, so midnight has to be written as 0.
    for (const auto* hour : {&b.gb_Daysleep_Time_punishment_End, &b.gb_Daysleep_Time_Wakeup,
                             &b.gb_Daysleep_Time_Windows}) {
        EXPECT_GE(hour->value(), 0.0f) << hour->key();
        EXPECT_LT(hour->value(), 24.0f) << hour->key();
    }
    // The three hours must follow each other strictly within one day: the end of the punishment,
    // then waking up, then the windows.
    EXPECT_LT(b.gb_Daysleep_Time_punishment_End.value(), b.gb_Daysleep_Time_Wakeup.value());
    EXPECT_LT(b.gb_Daysleep_Time_Wakeup.value(), b.gb_Daysleep_Time_Windows.value());
    // The tiers need different minimum levels, while the skill range below may shrink to a single
    // value.
    EXPECT_LT(b.gb_midtier_gamers_min_level.value(), b.gb_toptier_gamers_min_level.value());
    EXPECT_LE(b.gb_Freeagents_Creation_Min_Skill.value(),
              b.gb_Freeagents_Creation_Max_Skill.value());
    const auto& m = *DAO::Ceo_GameBalance_Match;
    EXPECT_LE(m.gb_Match_Chance_min.value(), m.gb_Match_Chance_max.value());
    EXPECT_LE(m.gb_Match_Chance_max.value(), 100.0f);
    const auto& p = *DAO::Ceo_GameBalance_Progression;
    // The ages used for generating gamers must lie within the overall age limits, so a new gamer
    // cannot start outside them. Equal limits are allowed.
    EXPECT_LE(p.gb_gamer_min_age.value(), p.gb_gamer_generation_min_age.value());
    EXPECT_LE(p.gb_gamer_generation_max_age.value(), p.gb_gamer_max_age.value());
    EXPECT_LE(p.gb_renew_min_years.value(), p.gb_renew_max_years.value());
}

TEST_F(ShippedGamerData, ConditionCatalogsFitTheirRules) {
    // A healing method names its task as plain text, so a misspelt name in the data shows up only
    // through a comparison with this set.
    std::set<std::string> tasks{"INDIVIDUAL_OutHouse", "INDIVIDUAL_GoToFisio",
                                "INDIVIDUAL_SpeechPsycologist", "INDIVIDUAL_TalkCEO",
                                "INDIVIDUAL_Relax"};
    for (const char* state : {"OnFire", "Stressed", "Nervous", "Angry", "Depressed"}) {
        auto methods = CCeo_List_Gamer_States_SpecialDAO::GetHealingMethods(state);
        // The result is dereferenced in the loop below, so a state without methods has to end the
        // test here.
        ASSERT_TRUE(methods) << state;
        for (const auto& m : *methods) {
            EXPECT_TRUE(tasks.count(m.contextual_option)) << state << " " << m.contextual_option;
            EXPECT_GE(m.value_option, 0) << state;
            EXPECT_LE(m.value_option, 100) << state;
            EXPECT_GT(m.time_option, 0) << state;
        }
    }
    // Both maxima start at 0, so an empty catalog fails the checks for 99 below instead of passing
    // unnoticed. Only the highest chance of each list counts there; single rows may be lower.
    int maxInjury = 0, maxBan = 0;
    for (const auto& injury : *DAO::Ceo_List_Injurys->fill()) {
        EXPECT_LE(injury->recovery_time_min, injury->recovery_time_max) << injury->id;
        maxInjury = std::max(maxInjury, injury->chance);
    }
    for (const auto& ban : *DAO::Ceo_List_Bans->fill()) {
        EXPECT_GT(ban->ban_time, 0) << ban->id;
        maxBan = std::max(maxBan, ban->Chance);
    }
    EXPECT_GE(maxInjury, 99);
    EXPECT_GE(maxBan, 99);
    // Talents 1 to 9 must all exist; further ids would not fail.
    for (int id = 1; id <= 9; ++id)
        EXPECT_TRUE(DAO::Ceo_List_Captain_Talents->getByid(id)) << id;
    EXPECT_FALSE(DAO::Ceo_List_Team_Food->fillBytype(1).empty());
    EXPECT_FALSE(DAO::Ceo_List_Team_Food->fillBytype(2).empty());
}

// Each named ban and injury keys its own icon; a shift between the two lists would show the
// wrong picture.
TEST_F(ShippedGamerData, IconMapsKeyEachNamedBanAndInjury) {
    using Icons = std::map<std::string, base::TSResourceEntry>;
    // Whole maps are compared, so a missing, an extra or a swapped entry fails alike.
    EXPECT_EQ(CCeo_My_TeamMembers_StateDAO::BanIcons(),
              (Icons{{"Ban_bad_Languague_Heavy", {"BanIcons/_ui_sprite_bad_language_heavy"}},
                     {"Ban_Cheats_Heavy", {"BanIcons/_ui_sprite_cheats_heavy"}},
                     {"Ban_Drugs_Heavy", {"BanIcons/_ui_sprite_drugs_heavy"}},
                     {"Ban_Insult_Heavy", {"BanIcons/_ui_sprite_insult_heavy"}},
                     {"Ban_bad_Languague_Light", {"BanIcons/_ui_sprite_bad_language_light"}},
                     {"Ban_Cheats_Light", {"BanIcons/_ui_sprite_cheats_light"}},
                     {"Ban_Drugs_Light", {"BanIcons/_ui_sprite_drugs_light"}},
                     {"Ban_Insult_Light", {"BanIcons/_ui_sprite_insult_light"}}}));
    // Keys and picture names are matched letter by letter and do not always agree, as in
    // Epicondylitis and epicondytitis. Changing the spelling on one side only makes this fail.
    EXPECT_EQ(
        CCeo_My_TeamMembers_StateDAO::InjuryIcons(),
        (Icons{{"Bursitis", {"InjuryIcons/_ui_sprite_injury_bursitis"}},
               {"Cervical_spondylosis", {"InjuryIcons/_ui_sprite_injury_cervical_sponndylosis"}},
               {"Epicondylitis", {"InjuryIcons/_ui_sprite_injury_epicondytitis"}},
               {"Quervain_syndrome", {"InjuryIcons/_ui_sprite_injury_quervain_syndrome"}},
               {"Tendinitis", {"InjuryIcons/_ui_sprite_injury_tendinitis"}}}));
}

TEST_F(ShippedGamerData, EveryTextKeyOfTheCatalogsHasBothLanguages) {
    auto table = engine::Resources::loadText("locales/locales");
    ASSERT_TRUE(table);
    std::set<std::string> texts;
    size_t start = 0;
    while (start < table->size()) {
        size_t end = table->find('\n', start);
        // The last line may lack a newline; it then ends where the text ends.
        if (end == std::string::npos) end = table->size();
        std::string line = table->substr(start, end - start);
        start = end + 1;
        size_t a = line.find('\t');
        // A line without a tab has no second one either, so npos is passed on and the line is
        // skipped.
        size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        // A key counts only when the second cell is not empty and something follows the second
        // tab. In "k", tab, "x", tab, "y" the tabs stand at 1 and 3 and the length is 5, so it
        // counts; with "x" left out they stand at 1 and 2, and 2 > 2 fails. The languages are
        // taken by position here, not by the header.
        if (b != std::string::npos && b > a + 1 && b + 1 < line.size())
            texts.insert(line.substr(0, a));
    }
    std::vector<std::string> keys;
    for (const char* band : {"ambitious", "committed", "egocentric", "carefree", "unstable",
                             "lonely", "sensitive", "sociable"})
        keys.push_back(std::string("_common_gamer_personality_") + band);
    // An injury's locale is only a stem: the title and the description each add their ending. Bans
    // work the same way, while food and talents store complete keys.
    for (const auto& injury : *DAO::Ceo_List_Injurys->fill())
        for (const char* part : {"_title", "_desc"})
            keys.push_back(injury->locale + part);
    for (const auto& ban : *DAO::Ceo_List_Bans->fill())
        for (const char* part : {"_title", "_desc"})
            keys.push_back(ban->locale + part);
    for (const auto& food : *DAO::Ceo_List_Team_Food->fill())
        keys.push_back(food->locale);
    for (const auto& talent : *DAO::Ceo_List_Captain_Talents->fill()) {
        keys.push_back(talent->title_locale);
        keys.push_back(talent->desc_locale);
    }
    for (const auto& state : *DAO::Ceo_List_Gamer_States_Special->fill()) {
        // Healing methods are fetched for each row of the special states table, so each of them
        // has to have some, not only the five states named in the catalog test.
        auto options = CCeo_List_Gamer_States_SpecialDAO::GetHealingMethods(state->id.str());
        for (const auto& option : options.value())
            keys.push_back(option.locale_option);
    }
    // The loop goes on after a failure, so one run lists all the missing keys.
    for (const auto& key : keys)
        EXPECT_TRUE(texts.count(key)) << key;
}

TEST_F(ShippedGamerData, EveryNameGroupHasFirstNamesAndSurnames) {
    // The groups come from the surnames, so a country found only among the first names is not
    // looked at.
    std::set<int> groups;
    for (const auto& row : *DAO::Randonmatic_Human_Surnames->fill())
        groups.insert(row->country);
    ASSERT_GE(groups.size(), 10u);
    for (int group : groups) {
        // The parameter is generic because the same filter serves three tables with different row
        // types.
        auto ofGroup = [group](const auto& row) { return row.country == group; };
        auto males = DAO::Randonmatic_Human_Names_Male->FillData(ofGroup, nullptr, 0, false);
        auto females = DAO::Randonmatic_Human_Names_Females->FillData(ofGroup, nullptr, 0, false);
        auto surnames = DAO::Randonmatic_Human_Surnames->FillData(ofGroup, nullptr, 0, false);
        // Enough different full names for a world of several hundred gamers in any one group.
        EXPECT_GE(males.size() * surnames.size(), 400u) << group;
        // Each first name can go with each surname, so the product counts the combinations: 15
        // female names and 20 surnames just reach 300. A group without any first names gives 0 and
        // fails.
        EXPECT_GE(females.size() * surnames.size(), 300u) << group;
    }
}

}  // namespace
}  // namespace DB
