/*
 * Maps game values, given as names or numbers, to entries of the resource catalog. Lookups by name
 * pass a table of names and catalog accessors to pick, which compares exactly, capitals included;
 * class and position numbers use a switch, and initiative a scale of limits. Functions that return
 * a pointer give null for a value they do not know, so the caller must check it, while the name
 * lookups that return a reference fall back to a default icon.
 */
#include "assets/icon_sets.h"

#include <initializer_list>
#include <utility>

#include "assets/ts_resources_catalog.h"

namespace assets {
namespace {

using R = TSResources;
using Pair = std::pair<std::string_view, ResourceHandle& (*)()>;

// Scans from the top and returns at the first match, so a repeated key would never be reached. The
// table holds function pointers, so only the matching entry's accessor is called. The result
// points at the handle that accessor refers to, not into the table, which is gone after the call.
ResourceHandle* pick(std::string_view value, std::initializer_list<Pair> table) {
    for (const Pair& pair : table)
        if (pair.first == value) return &pair.second();
    return nullptr;
}

}  // namespace

// Light and heavy bans of one kind have separate rows, with no fallback from one to the other. The
// keys must keep the exact letters of the ids; a key spelt otherwise would give null for that ban.
ResourceHandle* IconSets::BanIcon(std::string_view banId) {
    using B = R::BanIcons;
    return pick(banId, {{"Ban_Insult_Light", &B::_ui_sprite_insult_light},
                        {"Ban_bad_Languague_Heavy", &B::_ui_sprite_bad_language_heavy},
                        {"Ban_Drugs_Light", &B::_ui_sprite_drugs_light},
                        {"Ban_Cheats_Light", &B::_ui_sprite_cheats_light},
                        {"Ban_bad_Languague_Light", &B::_ui_sprite_bad_language_light},
                        {"Ban_Drugs_Heavy", &B::_ui_sprite_drugs_heavy},
                        {"Ban_Insult_Heavy", &B::_ui_sprite_insult_heavy},
                        {"Ban_Cheats_Heavy", &B::_ui_sprite_cheats_heavy}});
}

// Classes count from 0 but the sprites from 01, so class 0 shows sprite_class_01 and class 4 shows
// sprite_class_05.
ResourceHandle* IconSets::ClassIcon(int heroClass) {
    using C = R::ClassIcons;
    switch (heroClass) {
        case 0:
            return &C::sprite_class_01();
        case 1:
            return &C::sprite_class_02();
        case 2:
            return &C::sprite_class_03();
        case 3:
            return &C::sprite_class_04();
        case 4:
            return &C::sprite_class_05();
        default:
            return nullptr;
    }
}

// "Global" has a capital while the four regions are in lower case, so "global" returns null.
ResourceHandle* IconSets::ConferenceIcon(std::string_view conference) {
    using C = R::Conference;
    return pick(conference, {{"asia_oceania", &C::sprite_conference_asia_oceania},
                             {"east_europe", &C::sprite_conference_east_europe},
                             {"west_europe", &C::sprite_conference_west_europe},
                             {"america", &C::sprite_conference_america},
                             {"Global", &C::sprite_conference_america}});
}

ResourceHandle& IconSets::TierIcon(std::string_view progression) {
    using T = R::GamerTierIcons;
    ResourceHandle* icon = pick(progression, {{"BRONZE", &T::sprite_bronze_progression_icon},
                                              {"SILVER", &T::sprite_silver_progression_icon},
                                              {"GOLDEN", &T::sprite_golden_progression_icon}});
    return icon ? *icon : T::sprite_unknown_progression_icon();
}

// One table covers activities and staff alike. Because the fallback is also the entry for "Cry",
// the crying icon does not tell a caller whether the name was known.
ResourceHandle& IconSets::ActivityIcon(std::string_view activity) {
    using A = R::Gamer_Individual_Tasks;
    ResourceHandle* icon = pick(activity, {{"Coach", &A::sprite_ico_Gamer_Task_SpeechCoach},
                                           {"FreeDay", &A::sprite_ico_Gamer_Task_OutHouse_FreeDay},
                                           {"IceCream", &A::sprite_ico_Gamer_Task_Relax_IceCream},
                                           {"Music", &A::sprite_ico_Gamer_Task_Relax_Music},
                                           {"PuchSack", &A::sprite_ico_Gamer_Task_Relax_PuchSack},
                                           {"CEO", &A::sprite_ico_Gamer_Task_TalkCEO},
                                           {"Family", &A::sprite_ico_Gamer_Task_OutHouse_Family},
                                           {"Massage", &A::sprite_ico_Gamer_Task_OutHouse_Massage},
                                           {"Yoga", &A::sprite_ico_Gamer_Task_Relax_Yoga},
                                           {"Shrink", &A::sprite_ico_Gamer_Task_SpeechPsycologist},
                                           {"Gym", &A::sprite_ico_Gamer_Task_OutHouse_Gym},
                                           {"Pizza", &A::sprite_ico_Gamer_Task_OutHouse_Pizza},
                                           {"Cry", &A::sprite_ico_Gamer_Task_Relax_Cry},
                                           {"Loud", &A::sprite_ico_Gamer_Task_Relax_Loud},
                                           {"Pushups", &A::sprite_ico_Gamer_Task_Relax_Pushups}});
    return icon ? *icon : A::sprite_ico_Gamer_Task_Relax_Cry();
}

ResourceHandle* IconSets::InjuryIcon(std::string_view injury) {
    using I = R::InjuryIcons;
    return pick(injury, {{"Epicondylitis", &I::_ui_sprite_injury_epicondytitis},
                         {"Bursitis", &I::_ui_sprite_injury_bursitis},
                         {"Tendinitis", &I::_ui_sprite_injury_tendinitis},
                         {"Quervain_syndrome", &I::_ui_sprite_injury_quervain_syndrome},
                         {"Cervical_spondylosis", &I::_ui_sprite_injury_cervical_sponndylosis}});
}

// Expects the bare mood: "Sad" matches, "Mood_Sad" returns null. StatusIcon cuts the prefix off
// first and relies on the null for moods without an icon.
ResourceHandle* IconSets::MoodIcon(std::string_view mood) {
    using M = R::MoodIcons;
    return pick(mood, {{"Bored", &M::sprite_mood_icon_bored},
                       {"Sad", &M::sprite_mood_icon_sad},
                       {"Sick", &M::sprite_mood_icon_sick},
                       {"Nervous", &M::sprite_mood_icon_nervous},
                       {"Stressed", &M::sprite_mood_icon_stressed},
                       {"Tired", &M::sprite_mood_icon_tired},
                       {"Depressed", &M::sprite_mood_icon_depressed},
                       {"Angry", &M::sprite_mood_icon_angry}});
}

// Tries the moods first, then the plain statuses, then the default. "Mood_Sad" is cut to "Sad" and
// gives the sad icon; a mood without an entry, say "Mood_Happy", matches in neither table and ends
// at the waiting-for-a-talk icon, as does an empty status.
ResourceHandle& IconSets::StatusIcon(std::string_view status) {
    using S = R::StatusIcons;
    constexpr std::string_view moodPrefix = "Mood_";
    // substr clamps the length, so a status shorter than the five characters just compares
    // unequal. After a match the cut at five cannot pass the end; "Mood_" alone leaves an empty
    // mood.
    if (status.substr(0, moodPrefix.size()) == moodPrefix)
        if (ResourceHandle* mood = MoodIcon(status.substr(moodPrefix.size()))) return *mood;
    ResourceHandle* icon = pick(status, {{"Banned", &S::gamer_status_ban},
                                         {"Level_Heroes", &S::gamer_status_heroup},
                                         {"Injuried", &S::gamer_status_injuried},
                                         {"Level_Skills", &S::gamer_status_skillsup}});
    return icon ? *icon : S::gamer_status_waiting_ceo_talk();
}

// The last row borrows from StatusIcons, which works because the accessors of both groups have the
// same signature. It gives the same icon StatusIcon falls back to.
ResourceHandle* IconSets::NotificationIcon(std::string_view type) {
    using N = R::NotificationIcons;
    return pick(type, {{"ZONE_DAMAGE", &N::_ui_notificacion_zone_damage},
                       {"NEW_EVENT", &N::_ui_notification_event},
                       {"GAMER_BAN", &N::_ui_notification_ban},
                       {"FOLLOWERS", &N::_ui_notification_max_followers},
                       {"GAMER_RENEW", &N::_ui_notification_ceo_renew},
                       {"GAMER_INJURY", &N::_ui_notification_injury},
                       {"SIGNING", &N::_ui_notification_signing},
                       {"GAMER_RETIRE", &N::_ui_notification_ceo_retire_gamer},
                       {"SKILL_POINTS", &N::_ui_notification_skill_points},
                       {"CEO_MEETING", &N::_ui_notification_ceo_meeting},
                       {"MONEY_OUT", &N::_ui_notification_money_out},
                       {"TALK_CEO", &R::StatusIcons::gamer_status_waiting_ceo_talk}});
}

// Positions match their sprite numbers directly, so 1 shows sprite_position_01. Zero returns null,
// unlike in ClassIcon.
ResourceHandle* IconSets::PositionIcon(int position) {
    using P = R::Positions;
    switch (position) {
        case 1:
            return &P::sprite_position_01();
        case 2:
            return &P::sprite_position_02();
        case 3:
            return &P::sprite_position_03();
        case 4:
            return &P::sprite_position_04();
        case 5:
            return &P::sprite_position_05();
        default:
            return nullptr;
    }
}

// Lanes share the sprites of positions 1 to 4, so "TOP_LANE" gives the same icon as
// PositionIcon(1). No lane name leads to sprite_position_05.
ResourceHandle* IconSets::LaneIcon(std::string_view lane) {
    using P = R::Positions;
    return pick(lane, {{"TOP_LANE", &P::sprite_position_01},
                       {"MID_LANE", &P::sprite_position_02},
                       {"BOTTOM_LANE", &P::sprite_position_03},
                       {"DRAGON_LANE", &P::sprite_position_04}});
}

ResourceHandle& IconSets::SkillIcon(std::string_view skillType) {
    using S = R::Skills_Gamers;
    ResourceHandle* icon = pick(skillType, {{"HeroDefense", &S::Skills_Gamers_DF},
                                            {"HeroAttack", &S::Skills_Gamers_AT},
                                            {"CoreAttack", &S::Skills_Gamers_NA}});
    return icon ? *icon : S::Skills_Gamers_ND();
}

ResourceHandle* IconSets::RoleIcon(std::string_view role) {
    using T = R::TeamRoles;
    return pick(role, {{"CAPTAIN", &T::sprite_role_captain},
                       {"STARTER", &T::sprite_role_starter},
                       {"BENCH", &T::sprite_role_bench}});
}

// Turns the chance into an index from 0, the highest step, to 4, the lowest. The limits are
// inclusive: 65 gives step 1, which is High for the own team and, as 4 - 1 = 3, Low for the rival.
// Step 2, from 50 to just under 60, is its own mirror and looks the same for both.
ResourceHandle& IconSets::InitiativeIcon(float chance, bool ownTeam) {
    using I = R::TeamIniciativa_Icons;
    // Highest step first; the rival reads the same steps the other way round.
    ResourceHandle* steps[] = {&I::icon_iniciative_VeryHigh(), &I::icon_iniciative_High(),
                               &I::con_iniciative_Mid(), &I::con_iniciative_Low(),
                               &I::icon_iniciative_Very_Low()};
    // The tests run from the top down, so each needs only a lower limit. A change in the number of
    // steps has to touch these limits, the array and the 4 in the mirror together.
    int step = chance >= 70 ? 0 : chance >= 60 ? 1 : chance >= 50 ? 2 : chance >= 40 ? 3 : 4;
    return *steps[ownTeam ? step : 4 - step];
}

ResourceHandle& IconSets::HiddenInitiativeIcon() {
    return R::TeamIniciativa_Icons::icon_iniciative_hidden();
}

// Knows only the six "League..." types. Others, such as "CorvelCup", return null here although
// TrophyIcon has a trophy for them.
ResourceHandle* IconSets::LeagueIcon(std::string_view leagueType) {
    using L = R::kyn_league_icons;
    return pick(leagueType, {{"LeagueBronze", &L::kyn_leaguebronce},
                             {"LeagueSilver", &L::kyn_leaguesilver},
                             {"LeagueGold", &L::kyn_leaguegold},
                             {"LeaguePlatinum", &L::kyn_leagueplatinum},
                             {"LeagueDiamond", &L::kyn_leaguediamond},
                             {"LeagueChallenger", &L::kyn_leaguechallenger}});
}

// Several types share a trophy, so it cannot tell them apart: "LeagueGold" has its own league icon
// but the same trophy as "HalvrenLeague". Each stage of a competition needs a row of its own,
// since pick does not match on prefixes.
ResourceHandle* IconSets::TrophyIcon(std::string_view leagueType) {
    using T = R::kyn_league_trophies;
    return pick(leagueType, {{"ProLeague1stDivision", &T::kyn_proleague_1st_division_trophy},
                             {"ProLeagueFinalLeague", &T::kyn_proleague_1st_division_trophy},
                             {"ProLeagueFinalPlayoff", &T::kyn_proleague_1st_division_trophy},
                             {"ProLeague2ndDivision", &T::kyn_proleague_2nd_division_trophy},
                             {"CorvelCup", &T::kyn_corvel_trophy},
                             {"HalvrenGroup", &T::kyn_halvren_trophy},
                             {"HalvrenLeague", &T::kyn_halvren_trophy},
                             {"HalvrenPlayoff", &T::kyn_halvren_trophy},
                             {"LeagueBronze", &T::kyn_halvren_trophy},
                             {"LeagueSilver", &T::kyn_halvren_trophy},
                             {"LeagueGold", &T::kyn_halvren_trophy},
                             {"LeaguePlatinum", &T::kyn_halvren_trophy},
                             {"LeagueDiamond", &T::kyn_halvren_trophy},
                             {"LeagueChallenger", &T::kyn_halvren_trophy},
                             {"OstrelQualifiers", &T::kyn_ostrel_trophy},
                             {"OstrelLeague", &T::kyn_ostrel_trophy},
                             {"OstrelFinalPlayoff", &T::kyn_ostrel_trophy},
                             {"QuenthQualifiers", &T::kyn_quenth_trophy},
                             {"QuenthLeague", &T::kyn_quenth_trophy},
                             {"QuenthFinalPlayoff", &T::kyn_quenth_trophy}});
}

// The array is built on the first call and later calls return the same one, so the reference stays
// valid while the program runs. Callers cannot swap its entries, but the handles they point to are
// not const.
const std::array<ResourceHandle*, 4>& IconSets::Footsteps() {
    using P = R::Audio::Player;
    static const std::array<ResourceHandle*, 4> steps{
        &P::Audio_Footstep01(), &P::Audio_Footstep02(), &P::Audio_Footstep03(),
        &P::Audio_Footstep04()};
    return steps;
}

}  // namespace assets
