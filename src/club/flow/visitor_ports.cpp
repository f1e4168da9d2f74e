/*
 * Answers requests for visitor screens by reporting the operation's name and ignoring the
 * arguments, so no screen opens from here.
 */
#include "club/flow/visitor_ports.h"

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/special_characters.h"
#include "data/league/mail_templates.h"
namespace club {

void NotBuiltVisitorScreensPort::initPeopleWaiting(core::CEOPeopleWaitingType) {
    base::notBuilt("UICEOHUD_PeopleWaiting.Init");
}
void NotBuiltVisitorScreensPort::initSalaryNegotiation(const DB::CGamer_Data_CeoPtr&, bool) {
    base::notBuilt("UICEONegotiation.Init");
}
// The callback is dropped without being called, so a caller gets no answer from this
// implementation.
void NotBuiltVisitorScreensPort::initStoryMeeting(const StoryMeeting&, std::function<void(int)>) {
    base::notBuilt("UICEOMeeting.Init");
}
// Reports the same name as the story meeting, so the log does not tell the two apart.
void NotBuiltVisitorScreensPort::initMemberMeeting(const DB::CGamer_Data_CeoPtr&,
                                                   const DB::CGamer_Data_CeoPtr&, CEOMeetingType,
                                                   const DB::CTemplate_KYN_Mails_Special_GifsPtr&) {
    base::notBuilt("UICEOMeeting.Init");
}

}  // namespace club
