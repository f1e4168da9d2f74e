#pragma once

// Requests of the sponsors' screens: the events and the match challenges.

#include "base/ui/gui_type.h"
#include "data/hub/table_fwd.h"

namespace core {

// A sponsor event's time lapse: the sponsor, the event's definition and the game-time span.
struct SponsorTimeLapseRequest {
    DB::CCeo_List_SponsorsPtr sponsor;
    DB::CCeo_List_Sponsors_EventsPtr event;
    float from = 0.0f;
    float to = 0.0f;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_TIME_LAPSE;
};

// The sponsor event's result, and whether the gamers went (0), declined (1) or could not go (any
// other value).
struct SponsorEventResultRequest {
    DB::CCeo_Sponsor_EventPtr event;
    int assistance = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_SPONSOR_EVENT_RESULT;
};

// The HUD's day prompts show the start of the sponsor event that is ready.
struct SponsorEventStartRequest {
    static constexpr ui::GUIType screen = ui::GUIType::HUD_CEO;
};

// The sponsor challenge panel of a match (the row may be none).
struct SponsorChallengeRequest {
    DB::CCeo_List_Sponsor_ChallengesPtr challenge;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_SPONSOR_CHALLENGE;
};

// The open challenge panel shows the challenge completed, with its prize.
struct SponsorChallengeCompletedRequest {
    float amount = 0.0f;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_SPONSOR_CHALLENGE;
};

}  // namespace core
