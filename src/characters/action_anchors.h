#pragma once

// The places where a house character sits, stands or lies: which idle it plays there, what it
// holds and on which hook, and how often it takes a short break from the idle.

#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "characters/pawn_prop_anchor.h"
#include "data/ports/club_port.h"
#include "engine/core/object.h"

namespace house {

VANTARO_ENUM(SofaActionTrigger, int, SOFA_IDLE_1 = 0, SOFA_IDLE_2 = 1, SOFA_IDLE_3 = 2,
             SOFA_IDLE_4 = 3, SOFA_IDLE_5 = 4);
VANTARO_ENUM(ActionTriggerRelax, int, RELAX_IDLE_1 = 0, RELAX_IDLE_2 = 1, RELAX_IDLE_3 = 2,
             RELAX_IDLE_4 = 3, RELAX_IDLE_5 = 4);
VANTARO_ENUM(ActionTriggerBoardGame, int, BOARDGAME_IDLE_C = 0, BOARDGAME_IDLE_L = 1,
             BOARDGAME_IDLE_R = 2, BOARDGAME_IDLE_KNEE = 3, BOARDGAME_IDLE_FLOOR = 4);
VANTARO_ENUM(ActionTriggerConsoleGame, int, CONSOLEGAME_IDLE_1 = 0, CONSOLEGAME_IDLE_2 = 1,
             CONSOLEGAME_IDLE_3 = 2, CONSOLEGAME_IDLE_4 = 3, CONSOLEGAME_IDLE_5 = 4);
VANTARO_ENUM(ActionTriggerChatCeo, int, CHATCEO_IDLE_1 = 0);
VANTARO_ENUM(ActionTriggerChatCoach, int, CHATCOACH_IDLE_1 = 0);
VANTARO_ENUM(ActionTriggerChatMarket, int, CHATMARKET_IDLE_1 = 0);
VANTARO_ENUM(ActionTriggerChatPsycho, int, CHATPSYCHO_IDLE_1 = 0);
VANTARO_ENUM(ActionTriggerIndividual, int, INDIVIDUAL_COACH_IDLE_1 = 0, INDIVIDUAL_COACH_IDLE_2 = 1,
             INDIVIDUAL_COACH_IDLE_3 = 2);
VANTARO_ENUM(ActionTriggerStaff, int, PSYCHOSTAFF_CHAT_IDLE = 0, PSYCHOSTAFF_TABLE_IDLE = 1,
             MARKETSTAFF_CHAT_IDLE = 2, MARKETSTAFF_TABLE_IDLE = 3, CEOSTAFF_CHAT_IDLE = 4,
             CEOSTAFF_TABLE_IDLE = 5, COACHSTAFF_CHAT_IDLE = 6, COACHSTAFF_TABLE_IDLE = 7);
VANTARO_ENUM(ActionTriggerMarketing, int, MARKET_IDLE_1 = 0, MARKET_IDLE_2 = 1, MARKET_IDLE_3 = 2,
             MARKET_IDLE_4 = 3, MARKET_IDLE_5 = 4);
VANTARO_ENUM(ActionTriggerIniciative, int, COACHMEETING_IDLE_1 = 0, COACHMEETING_IDLE_2 = 1,
             COACHMEETING_IDLE_3 = 2, COACHMEETING_IDLE_4 = 3, COACHMEETING_IDLE_5 = 4);
VANTARO_ENUM(ActionTriggerRelaxGroup, int, RELAXGROUP_IDLE_1 = 0, RELAXGROUP_IDLE_2 = 1,
             RELAXGROUP_IDLE_3 = 2, RELAXGROUP_IDLE_4 = 3, RELAXGROUP_IDLE_5 = 4);
VANTARO_ENUM(ActionTriggerStudy, int, STUDY_IDLE_1 = 0, STUDY_IDLE_2 = 1, STUDY_IDLE_3 = 2,
             STUDY_IDLE_4 = 3, STUDY_IDLE_5 = 4);
VANTARO_ENUM(ActionTriggerTraining, int, TRAINING_IDLE_1 = 0, TRAINING_IDLE_2 = 1,
             TRAINING_IDLE_3 = 2, TRAINING_IDLE_4 = 3, TRAINING_IDLE_5 = 4);
VANTARO_ENUM(ActionTriggerDinner, int, DINNER_IDLE_1 = 0, DINNER_IDLE_2 = 1, DINNER_IDLE_3 = 2,
             DINNER_IDLE_4 = 3, DINNER_IDLE_5 = 4);
VANTARO_ENUM(ActionTriggerNightSleep, int, SLEEP_IDLE_1 = 0, SLEEP_IDLE_2 = 1, SLEEP_IDLE_3 = 2,
             SLEEP_IDLE_4 = 3, SLEEP_IDLE_5 = 4);
VANTARO_ENUM(DisobeingActionTrigger, int, MOOD_ANGRY = 0, MOOD_STRESSED = 1, MOOD_DEPRESSED = 2,
             MOOD_NERVOUS = 3);

// The break timing every anchor hands to the character's movement controller.
class ActionAnchorBase : public engine::Component {
  public:
    float timeBetweenBreaks = 5;
    float timeBetweenBreaks_Variation = 2;
};

// An anchor with an idle trigger of its kind, an object to hold and the hook to hold it on.
template <class Trigger>
class TriggerActionAnchor : public ActionAnchorBase {
  public:
    Trigger actionTrigger{};
    // The asset the character creates and holds while here; empty for none.
    std::string prefabToInstantiate;
    characters::PawnPropAnchor pawnAnchor = characters::PawnPropAnchor::None;
};

class SofaActionsAnchor : public TriggerActionAnchor<SofaActionTrigger> {};
class ActionsAnchorRelax : public TriggerActionAnchor<ActionTriggerRelax> {};
class ActionsAnchorBoardGame : public TriggerActionAnchor<ActionTriggerBoardGame> {};
class ActionsAnchorConsoleGame : public TriggerActionAnchor<ActionTriggerConsoleGame> {};
class ActionsAnchorChatCeo : public TriggerActionAnchor<ActionTriggerChatCeo> {};
class ActionsAnchorChatCoach : public TriggerActionAnchor<ActionTriggerChatCoach> {};
class ActionsAnchorChatMarket : public TriggerActionAnchor<ActionTriggerChatMarket> {};
class ActionsAnchorChatPsycho : public TriggerActionAnchor<ActionTriggerChatPsycho> {};
class ActionsAnchorStaff : public TriggerActionAnchor<ActionTriggerStaff> {};
class TaskGroupteamAnchor_Hype : public TriggerActionAnchor<ActionTriggerMarketing> {};
class TaskGroupteamAnchor_Iniciative : public TriggerActionAnchor<ActionTriggerIniciative> {};
class TaskGroupteamAnchor_Rest : public TriggerActionAnchor<ActionTriggerRelaxGroup> {};
class TaskGroupteamAnchor_Scouting : public TriggerActionAnchor<ActionTriggerStudy> {};
class TaskNightAnchor_Eat : public TriggerActionAnchor<ActionTriggerDinner> {};

// A member's place at a staff talk; the chair it sits on.
class ActionsAnchorIndividualSpeech : public ActionAnchorBase {
  public:
    ActionTriggerIndividual actionTrigger = ActionTriggerIndividual::INDIVIDUAL_COACH_IDLE_1;
    engine::Ref<engine::GameObject> chairReference;
    characters::PawnPropAnchor pawnAnchor = characters::PawnPropAnchor::None;
};

// A training seat; the chair it sits on.
class TaskGroupteamAnchor_Training : public ActionAnchorBase {
  public:
    ActionTriggerTraining actionTrigger = ActionTriggerTraining::TRAINING_IDLE_1;
    engine::Ref<engine::GameObject> chairReference;
    characters::PawnPropAnchor pawnAnchor = characters::PawnPropAnchor::None;
};

// A bed: no held object, no hook.
class TaskNightAnchor_Sleep : public ActionAnchorBase {
  public:
    ActionTriggerNightSleep actionTrigger = ActionTriggerNightSleep::SLEEP_IDLE_1;
};

// Office places and the staff's living places; the animator parameters of a meeting.
class MettingOfficeActionAnchor : public TriggerActionAnchor<ActionTriggerStaff> {
  public:
    static constexpr const char* MEETING_CONFLICT_AVATAR = "meet_conflicts_avatar_is";
    static constexpr const char* MEETING_MOOD_TYPE = "meet_mood_state_is";
    static constexpr const char* MEETING_MOOD_AVATAR = "meet_mood_avatar_is";
    static constexpr const char* MEETING_GIFT_AVATAR = "meet_gif_avatar_is";
};

class RelaxActionAnchor : public ActionAnchorBase {
  public:
    std::string prefabToInstantiate;
    characters::PawnPropAnchor pawnAnchor = characters::PawnPropAnchor::None;
    int index = 0;
};

// A quarrel place; the member on the first one is the fighter the animator flag names.
class DiscussionActionAnchor : public ActionAnchorBase {
  public:
    static constexpr const char* DISCUSSION_ANIMATOR_VARIABLE = "FIGHTER_A";
    std::string prefabToInstantiate;
    characters::PawnPropAnchor pawnAnchor = characters::PawnPropAnchor::None;
};

class DisobeingActionAnchor : public ActionAnchorBase {
  public:
    std::string prefabToInstantiate;
    characters::PawnPropAnchor pawnAnchor = characters::PawnPropAnchor::None;
    int index = 0;
    // The sit-out idle of a mood; moods without one sit out angry, with a warning.
    static DisobeingActionTrigger getTriggerForMood(DB::ClubMember::MoodState mood);
};

class WaitingOutsideActionAnchor : public ActionAnchorBase {
  public:
    std::string prefabToInstantiate;
    characters::PawnPropAnchor pawnAnchor = characters::PawnPropAnchor::None;
    int index = 0;
};

// Where a special visitor stands and where the camera looks at him.
class AnchorsSpecialCharacter : public engine::Component {
  public:
    engine::Ref<engine::GameObject> cameraAnchor;
    engine::Ref<engine::GameObject> characterAnchor;
};

// The special visitors' places of a house: at the door, or one of several drawn at random.
class AnchorsSpecialCharacters : public engine::Component {
  public:
    engine::Ref<AnchorsSpecialCharacter> doorCameraAnchor;
    std::vector<engine::Ref<AnchorsSpecialCharacter>> randomAnchorList;
};

}  // namespace house
