#pragma once

#include <array>
#include <string_view>

#include "assets/resource_handle.h"

namespace assets {

// Which catalog entry shows which value of the game. Values are given by their names as the
// game's enumerations and tables spell them; none means the value has no icon.
class IconSets {
  public:
    // Ban ids of the ban table ("Ban_Insult_Light", "Ban_bad_Languague_Heavy", ...).
    static ResourceHandle* BanIcon(std::string_view banId);
    // Hero class numbers 0 to 4.
    static ResourceHandle* ClassIcon(int heroClass);
    // Conferences; `Global` shows the america icon.
    static ResourceHandle* ConferenceIcon(std::string_view conference);
    // Progression types; an unknown progression or a type without icon gets the unknown icon.
    static ResourceHandle& TierIcon(std::string_view progression);
    // Relax and out-of-house activities and staff types; no match gets the crying icon.
    static ResourceHandle& ActivityIcon(std::string_view activity);
    // Row names of the injury list.
    static ResourceHandle* InjuryIcon(std::string_view injury);
    static ResourceHandle* MoodIcon(std::string_view mood);
    // Gamer statuses: moods ("Mood_Sad") show their mood icon, a status without an icon of
    // its own the waiting-for-a-talk icon.
    static ResourceHandle& StatusIcon(std::string_view status);
    // HUD notification types; `TALK_CEO` shows the waiting-for-a-talk status icon.
    static ResourceHandle* NotificationIcon(std::string_view type);
    // Position numbers 1 to 5.
    static ResourceHandle* PositionIcon(int position);
    static ResourceHandle* LaneIcon(std::string_view lane);
    // Skill types; any other than the three named gets the core-defence icon.
    static ResourceHandle& SkillIcon(std::string_view skillType);
    static ResourceHandle* RoleIcon(std::string_view role);
    // By the club's relative initiative attack chance, for the own team or for the rival.
    static ResourceHandle& InitiativeIcon(float chance, bool ownTeam);
    static ResourceHandle& HiddenInitiativeIcon();
    // League types.
    static ResourceHandle* LeagueIcon(std::string_view leagueType);
    static ResourceHandle* TrophyIcon(std::string_view leagueType);
    // The four footstep clips in the order 01, 02, 03, 04.
    static const std::array<ResourceHandle*, 4>& Footsteps();
};

}  // namespace assets
