/*
 * Passes two requests from lower layers to the HUD's widgets: a new mail goes straight to the mail
 * toast's own announcement, while the meeting notice looks for the card column on the open HUD_CEO
 * screen and is dropped when there is none.
 */
#include "ui/club/hud/hud_message_ports.h"

#include "base/club/ceo_types.h"
#include "base/ui/gui_type.h"
#include "ui/club/hud/hud_mails.h"
#include "ui/club/hud/hud_notifications.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void HudMailAlert::SetNewMail(const std::shared_ptr<DB::Ckyn_mail_data>& mail) {
    UICEOHUD_MailAlert::SetNewMail(mail);
}

void HudMeetingNotice::showMeetingNotification() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || !manager->IsScreenOpen(GUIType::HUD_CEO)) return;
    CanvasLoader* hud = manager->GetGUI(GUIType::HUD_CEO);
    // The column is looked up on each call instead of being kept, so no reference outlives a
    // closed HUD.
    auto* notifications =
        hud ? hud->gameObject().getComponentInChildren<UICEOHUD_Notifications>(true) : nullptr;
    if (notifications) notifications->ShowNotification(club::CEONotificationType::CEO_MEETING);
}

}  // namespace ui
