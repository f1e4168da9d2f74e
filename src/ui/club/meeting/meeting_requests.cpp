/*
 * Connects the core's meeting requests to the office meeting screen. Each handler first shows the
 * screen through shownMeeting, then passes the request's data to the Init form that fits it. Where
 * no meeting screen is loaded, the request ends without effect.
 */
#include "ui/club/meeting/meeting_requests.h"

#include "core/screens/dayflow_requests.h"
#include "engine/core/object.h"
#include "ui/club/meeting/ui_ceo_meeting.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

namespace {

// Works for both request types because it reads only their screen field. ShowGUI has to come
// first, as loadedScreen then looks up that same screen; the result may be null.
template <class Request>
UICEOMeeting* shownMeeting(const Request& r) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(r.screen);
    return loadedScreen<UICEOMeeting>(r.screen);
}

}  // namespace

void addMeetingRequests(ScreenRequestHandlers& handlers) {
    // The talk takes its form from what it is about: two gamers, a gift or one gamer.
    handlers.on<core::MemberMeetingRequest>([](const core::MemberMeetingRequest& r) {
        UICEOMeeting* meeting = shownMeeting(r);
        if (!meeting) return;
        if (r.otherGamer)
            meeting->Init(r.gamer, r.otherGamer, r.type);
        else if (r.type == club::CEOMeetingType::WAITING_GIFT)
            meeting->Init(r.gamer, r.type, r.gift);
        else
            meeting->Init(r.gamer, r.type);
    });
    handlers.on<core::StoryMeetingRequest>([](const core::StoryMeetingRequest& r) {
        if (UICEOMeeting* meeting = shownMeeting(r))
            meeting->Init(r.dialoguePlayer, r.dialogueNpc, r.answer1, r.answer2, r.answer, r.gamer,
                          r.characterName, r.visitor ? &r.visitor->gameObject() : nullptr);
    });
}

}  // namespace ui
