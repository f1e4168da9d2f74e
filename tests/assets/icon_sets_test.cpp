/*
 * Checks which catalog icon or sound each game value selects, by comparing the names of the
 * returned handles. Lookups that can fail return a pointer, and null is one of the expected
 * results; the others return a reference and answer unknown values with a default icon. Expected
 * names are spelled as the catalog has them, oddities included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/icon_sets.h"

namespace {

using assets::IconSets;
using assets::ResourceHandle;

// Gives null a printable name, so a missing icon can be compared and reported like a found one.
std::string nameOf(const ResourceHandle* handle) {
    return handle ? handle->Name() : "(none)";
}

TEST(IconSets, PicksTheEntryOfEachValue) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // Keys must match letter for letter: Ban_bad_Languague_Light finds an icon, while the regular
    // spelling of the same word finds none. Class numbers start at 0, so 0 gives sprite_class_01
    // and 5 is past the end; position numbers start at 1, so 0 gives nothing. An address-of sign
    // marks the lookups that return a reference, such as the activity lookup, where an unknown
    // value falls back to the Relax_Cry icon.
    const std::vector<Case> cases{
        {nameOf(IconSets::BanIcon("Ban_bad_Languague_Light")), "_ui_sprite_bad_language_light"},
        {nameOf(IconSets::BanIcon("Ban_bad_Language_Light")), "(none)"},
        {nameOf(IconSets::ClassIcon(0)), "sprite_class_01"},
        {nameOf(IconSets::ClassIcon(4)), "sprite_class_05"},
        {nameOf(IconSets::ClassIcon(5)), "(none)"},
        {nameOf(IconSets::ConferenceIcon("Global")), "sprite_conference_america"},
        {nameOf(IconSets::ConferenceIcon("Cont_Europe")), "(none)"},
        {nameOf(&IconSets::TierIcon("GOLDEN")), "sprite_golden_progression_icon"},
        {nameOf(&IconSets::TierIcon("")), "sprite_unknown_progression_icon"},
        {nameOf(&IconSets::ActivityIcon("Shrink")), "sprite_ico_Gamer_Task_SpeechPsycologist"},
        {nameOf(&IconSets::ActivityIcon("Nothing")), "sprite_ico_Gamer_Task_Relax_Cry"},
        {nameOf(IconSets::InjuryIcon("Cervical_spondylosis")),
         "_ui_sprite_injury_cervical_sponndylosis"},
        {nameOf(IconSets::MoodIcon("OnFire")), "(none)"},
        {nameOf(&IconSets::StatusIcon("Mood_Sad")), "sprite_mood_icon_sad"},
        {nameOf(&IconSets::StatusIcon("Mood_Normal")), "gamer_status_waiting_ceo_talk"},
        {nameOf(&IconSets::StatusIcon("Injuried")), "gamer_status_injuried"},
        {nameOf(IconSets::NotificationIcon("TALK_CEO")), "gamer_status_waiting_ceo_talk"},
        {nameOf(IconSets::NotificationIcon("HERO_LEVEL")), "(none)"},
        {nameOf(IconSets::PositionIcon(1)), "sprite_position_01"},
        {nameOf(IconSets::PositionIcon(0)), "(none)"},
        {nameOf(IconSets::LaneIcon("DRAGON_LANE")), "sprite_position_04"},
        {nameOf(&IconSets::SkillIcon("CoreAttack")), "Skills_Gamers_NA"},
        {nameOf(&IconSets::SkillIcon("CoreDefense")), "Skills_Gamers_ND"},
        {nameOf(IconSets::RoleIcon("BENCH")), "sprite_role_bench"},
        {nameOf(IconSets::LeagueIcon("LeagueBronze")), "kyn_leaguebronce"},
        {nameOf(IconSets::TrophyIcon("LeagueGold")), "kyn_halvren_trophy"},
        {nameOf(IconSets::TrophyIcon("ProLeagueFinalPlayoff")),
         "kyn_proleague_1st_division_trophy"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(IconSets, InitiativeStepsRunTheOtherWayForTheRival) {
    struct Case {
        float chance;
        const char* own;
        const char* rival;
    };
    // Each lower bound belongs to its step: 70 is already VeryHigh and 69.9 only High, 40 is still
    // Low and 39.9 Very_Low. The rival's column mirrors the steps around Mid, so 50 gives both
    // sides the same icon. The con_ and icon_ prefixes differ between entries and are part of the
    // names.
    const std::vector<Case> cases{{70, "icon_iniciative_VeryHigh", "icon_iniciative_Very_Low"},
                                  {69.9f, "icon_iniciative_High", "con_iniciative_Low"},
                                  {50, "con_iniciative_Mid", "con_iniciative_Mid"},
                                  {40, "con_iniciative_Low", "icon_iniciative_High"},
                                  {39.9f, "icon_iniciative_Very_Low", "icon_iniciative_VeryHigh"}};
    for (const Case& c : cases) {
        EXPECT_EQ(IconSets::InitiativeIcon(c.chance, true).Name(), c.own) << c.chance;
        EXPECT_EQ(IconSets::InitiativeIcon(c.chance, false).Name(), c.rival) << c.chance;
    }
}

TEST(IconSets, FootstepsPlayInNumberOrder) {
    std::vector<std::string> names;
    for (ResourceHandle* step : IconSets::Footsteps())
        names.push_back(step->Name());
    // Comparing the whole list checks the count as well as the order.
    EXPECT_EQ(names, (std::vector<std::string>{"Audio_Footstep01", "Audio_Footstep02",
                                               "Audio_Footstep03", "Audio_Footstep04"}));
}

}  // namespace
