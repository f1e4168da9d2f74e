#pragma once

// A member's walk out of the house through the scene's exit point and his walk back in, shared
// by the free day and the time away.

namespace house {

class CEOTeamMember;

inline constexpr const char* kHouseEntryExitTrigger = "HOUSE_ENTRY_EXIT";
inline constexpr const char* kEntryVariable = "Entry";

// The camera glides to the exit point, the member is warped there and walks out.
void walkOutOfHouse(CEOTeamMember& member);
// The member is shown again, warped to the exit point, turned round and walks in.
void walkIntoHouse(CEOTeamMember& member);

}  // namespace house
