/*
 * Shares screen names as plain strings that the steps pass to the driver to find, press and read
 * screens at run time, so a misspelt name still compiles.
 */
#pragma once

// The screens the play-throughs press on, by the names their canvases carry.

namespace play_through {

inline constexpr const char* kTeamChoice = "UIMainSelectTeam";
inline constexpr const char* kTitleMenu = "CEO_MAIN_MENU";
inline constexpr const char* kCreator = "CHARACTER_CREATION";
inline constexpr const char* kNamePanel = "CHARACTER_CREATION_NAME";
// The background list in pressTheOnlyWayOn repeats this string as a literal, so the two must
// change together.
inline constexpr const char* kHud = "HUD_CEO";
inline constexpr const char* kDaySummary = "CEO_DAY_SUMMARY";
inline constexpr const char* kVisitorBanner = "CEO_PEOPLE_WAITING";
inline constexpr const char* kContextMenu = "CONTEXTUAL";
inline constexpr const char* kCeoAlert = "CEO_ALERT";
inline constexpr const char* kMeeting = "CEO_OFFICE_MEETING";
inline constexpr const char* kNegotiation = "CEO_SALARY_NEGOTIATION";

}  // namespace play_through
