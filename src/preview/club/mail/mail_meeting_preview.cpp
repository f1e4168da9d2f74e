/*
 * Builds inbox and meeting screens out of fixture data. The inbox path writes three mails through
 * one helper into the mail table and only then asks the screen service for the inbox, so the rows
 * are stored before the screen is requested. The meeting path stores nothing: it looks up the
 * gamer and a gift template and passes both along inside the open request.
 */
#include "preview/club/mail/mail_meeting_preview.h"

#include <memory>
#include <string>

#include "base/club/ceo_types.h"
#include "base/ports/port_slot.h"
#include "base/ui/gui_type.h"
#include "core/localization/locale_manager.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "data/ports/session_port.h"

namespace vantaro {

namespace {

// Mails built here share their type, condition, sender and button effects; the arguments carry
// what sets one apart from another. The row is filled completely before it is saved.
void addMail(const char* templateType, const std::string& title, const std::string& body,
             float date, bool isNew, bool completed, int gamerId) {
    auto mail = std::make_shared<DB::Ckyn_mail_data>();
    mail->templateType = DB::DbString(templateType);
    mail->mail_type = DB::DbString("PLAYER");
    mail->condition_type = DB::DbString("MOOD");
    mail->title_localized = DB::DbString(title);
    mail->text_localized = DB::DbString(body);
    mail->remitent = DB::DbString("Marta Vidal");
    mail->date = date;
    mail->id_gamer = gamerId;
    mail->isNew = isNew;
    mail->isCompleted = completed;
    // A completed mail needs an answer on record, so it counts as answered with the first button;
    // an open one keeps an empty response.
    mail->responseType = DB::DbString(completed ? "Button1" : "");
    mail->money_button1 = -1500;
    mail->fame_button1 = 3;
    mail->fame_button2 = -1;
    DB::DAO::kyn_mail_data->save(mail, true);
}

}  // namespace

void openMailPreview(int gamerId) {
    // One reading of the clock serves all three mails, so their ages keep fixed distances: 0.05,
    // 1.2 and 3.5 before now.
    const float now = core::ScheduleManager::CurrentTime();
    using core::LocaleManager;
    // A renewal mail from the gamer, written as the league writes it.
    const auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    DB::ClubTeam* club = base::port<DB::ClubPort>().team();
    const auto clubTeam = club ? club->KynTeam() : nullptr;
    // A missing club, team or gamer leaves its label as empty text, so the mail is still written.
    const core::LocaleLabels labels = {
        {"pro_team_npc", clubTeam ? DB::Ckyn_team_dataDAO::getTeamName(*clubTeam) : ""},
        {"pro_player_npc", gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : ""},
        {"player", base::port<DB::SessionPort>().GetPlayerName()}};
    addMail("NORMAL_MAIL", LocaleManager::getLiteral("_mail_renew_title_1", labels),
            LocaleManager::getLiteral("_mail_renew_desc_1", labels), now - 0.05f, true, false,
            gamerId);
    addMail("RANDOM_MAIL", LocaleManager::getLiteral("_rmail_fan_meeting_1_title"),
            "_rmail_fan_meeting_1", now - 1.2f, true, false, gamerId);
    addMail("RANDOM_MAIL", LocaleManager::getLiteral("_rmail_charity_1_title"), "_rmail_charity_1",
            now - 3.5f, false, true, gamerId);
    core::screens().open(ui::GUIType::CEO_MAILS);
}

void openMeetingPreview(int gamerId) {
    auto gifts = DB::DAO::Template_KYN_Mails_Special_Gifs->fill();
    // With no gift templates in the table the request carries a null gift; otherwise the first one
    // is used.
    core::screens().open(core::MemberMeetingRequest{DB::DAO::Gamer_Data_Ceo->getByid(gamerId),
                                                    nullptr, club::CEOMeetingType::WAITING_GIFT,
                                                    gifts->empty() ? nullptr : gifts->front()});
}

}  // namespace vantaro
