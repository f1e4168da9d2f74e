#pragma once

// The HUD's message parts as the layers below reach them: the mail toast's announcement and the
// meeting notification.

#include "data/club/meeting_notice_port.h"
#include "data/league/mail_ports.h"

namespace ui {

class HudMailAlert : public DB::MailAlertPort {
  public:
    void SetNewMail(const std::shared_ptr<DB::Ckyn_mail_data>& mail) override;
};

// Shows the CEO_MEETING card of the open club HUD; nothing while no HUD is open.
class HudMeetingNotice : public DB::MeetingNoticePort {
  public:
    void showMeetingNotification() override;
};

}  // namespace ui
