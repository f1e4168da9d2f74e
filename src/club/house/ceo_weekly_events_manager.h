#pragma once

// The weekly happenings of the club: a shuffled deck of cards kept in the saved game, drawn a few
// cards a week against the club's situation; member happenings are pinned to one member at an
// afternoon of the coming days and applied once due.

#include <optional>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace house {

class CEOTeamMember;

class CEOWeeklyEventsManager : public engine::Component {
  public:
    VANTARO_NESTED_ENUM(WeeklyEventType, int, NONE = 0, CONFLICT = 1, GIFT_REQUEST = 2, NERVOUS = 3,
                        STRESSED = 4, DEPRESSED = 5, BAN = 6, INJURY = 7, SPECIAL_CHARACTERS = 8,
                        STRUCTURE_BREAK = 9);
    using Card = DB::CCeo_Remaining_Weekly_EventsPtr;

    // Failed cards within one draw before the deck is thrown away.
    static constexpr int kMaxFailures = 10;
    // Relations with the manager below this are low.
    static constexpr float kLowRelation = 40;
    // Days of league matches that count as the last ones.
    static constexpr float kLastMatchesDays = 7.0f;

    // The scene's manager, made on first use.
    static CEOWeeklyEventsManager* Instance();

    // The week's draw. After one start-over that fails again, the week keeps what it drew.
    void CheckWeeklyEvents();
    // Appends one full deck (table order) and shuffles the whole deck.
    void generateEventsDeck();
    bool isValidCandidate(const Card& card);
    // Uses up the card at `index` of the deck.
    void storeWeeklyEvent(const Card& card, int index);
    void setMemberWeeklyEventPending(WeeklyEventType kind);

    // Members not in a special mood and with no mood happening pending.
    std::vector<CEOTeamMember*> getCandidatesforMoodEvent();
    static std::vector<CEOTeamMember*> getLowRelations(const std::vector<CEOTeamMember*>& members);
    // More than one of the club's league matches of the last days not won.
    static bool areLastMatchesLost();

    // Members 1 to 5 of the team are examined, in that order.
    bool isMemberWeeklyEventTime();
    CEOTeamMember* getMemberCurrentEvent();
    // Applies the first due happening (one per call); always false.
    bool hasToShowTeamMemberEventPopup();
    // With no member, the first one with a due happening.
    void processTeamMemberEvent(CEOTeamMember* member);
    bool checkShowPopup(CEOTeamMember*) { return false; }

    // The deck still to draw, or none before the first draw.
    std::optional<std::vector<Card>> remainingEvents;
    std::vector<WeeklyEventType> selectedTypes;
    const std::vector<std::string> moodEvents = {"DEPRESSED", "NERVOUS", "STRESSED", "CONFLICT",
                                                 "GIFT_REQUEST"};

  private:
    // One pass of the draw; false when it ran out of tries.
    bool drawWeek(int amount);
    void discardDeck();
    bool isMoodEvent(const std::string& kind) const;
    static bool isDue(CEOTeamMember& member, float now);
};

}  // namespace house
