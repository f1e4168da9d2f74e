#pragma once

// Requests of the day's flow: the time lapses, the tutorial panels and the office meetings.

#include <functional>
#include <string>

#include "base/club/ceo_types.h"
#include "base/ui/gui_type.h"
#include "data/catalogs/mission_types.h"
#include "data/hub/table_fwd.h"

namespace engine {
class Component;
}  // namespace engine

namespace core {

// A team task's time lapse: the real seconds it counts, from one game time to another. It opens
// without its span, and only when it is not loaded.
struct TaskTimeLapseRequest {
    float duration = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_TIME_LAPSE;
};

// The pre-season's time lapse: the real seconds it counts, from one game time to another.
struct SeasonTimeLapseRequest {
    float duration = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_TIME_LAPSE_SEASON;
};

// The tutorial panel of a mission's tutorial.
struct TutorialRequest {
    DB::CEOMissionTutorial tutorial{};
    static constexpr ui::GUIType screen = ui::GUIType::CEO_TUTORIAL;
};

// A talk with members on the meeting screen: the member, the other member of a discussion (or
// none), the meeting's type, and the gift a waiting gift brings (or none).
struct MemberMeetingRequest {
    DB::CGamer_Data_CeoPtr gamer;
    DB::CGamer_Data_CeoPtr otherGamer;
    club::CEOMeetingType type{};
    DB::CTemplate_KYN_Mails_Special_GifsPtr gift;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_OFFICE_MEETING;
};

// A special character's talk on the meeting screen: its texts, the gamer it is about, the
// visiting character, and the answer it gives back (the option the player picked).
struct StoryMeetingRequest {
    std::string dialoguePlayer;
    std::string dialogueNpc;
    std::string answer1;
    std::string answer2;
    DB::CGamer_Data_CeoPtr gamer;
    std::string characterName;
    engine::Component* visitor = nullptr;
    std::function<void(int option)> answer;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_OFFICE_MEETING;
};

// The club creation screen; the tutorial's own copy creates the CEO too.
struct ClubCreationRequest {
    static constexpr ui::GUIType screen = ui::GUIType::CEO_CREATE_TEAM;
};
struct TutorialClubCreationRequest {
    static constexpr ui::GUIType screen = ui::GUIType::CEO_CREATE_TEAM_TUTORIAL;
};

}  // namespace core
