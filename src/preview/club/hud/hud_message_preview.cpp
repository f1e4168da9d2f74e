#include "preview/club/hud/hud_message_preview.h"

#include <memory>
#include <vector>

#include "base/club/ceo_cookie_events.h"
#include "base/club/ceo_types.h"
#include "base/events/event_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/special_characters.h"
#include "data/hub/dao.h"
#include "data/league/mails.h"
#include "engine/core/runtime.h"
#include "engine/ui/selectable.h"
#include "ui/club/hud/hud_lineup_layouts.h"
#include "ui/club/hud/hud_message_layouts.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace vantaro {
namespace {

using club::CEONotificationType;

// Three unread mails, the first a hire mail from the gamer.
DB::Ckyn_mail_dataPtr fixtureMails(int gamerId) {
    DB::Ckyn_mail_dataPtr first;
    for (int id = 1; id <= 3; ++id) {
        auto mail = std::make_shared<DB::Ckyn_mail_data>();
        mail->id = id;
        mail->isNew = true;
        mail->mail_type = DB::DbString(id == 1 ? "HIRE" : "NEWS");
        mail->templateType = DB::DbString("NORMAL_MAIL");
        mail->id_gamer = gamerId;
        mail->title_localized = DB::DbString(id == 1 ? "Contract signed" : "League news");
        DB::DAO::kyn_mail_data->save(mail, false);
        if (!first) first = mail;
    }
    return first;
}

struct ShownCard {
    CEONotificationType type;
    float current;
    float max;
};

// The line-up column: the house's members where the game has them, else the gamers of the data
// who play each position (the fixture gamer for the rest); one with points to spend, one with a
// contract to renew.
void fillLineup(ui::UICEOHUD_TeamGroup& lineup, int gamerId) {
    lineup.Init();
    for (size_t k = 0; k < lineup.teamMembers.size(); ++k) {
        ui::UICEOHUD_TeamMember* box = lineup.teamMembers[k].get();
        if (!box || box->teamMember || k >= lineup.teamMemberAvatarBoxList.size()) continue;
        const int position = static_cast<int>(k) + 1;
        DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->findFirstIf(
            [position](const auto& row) { return row.current_position == position; });
        if (!gamer) gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
        if (auto* card = lineup.teamMemberAvatarBoxList[k].get()) card->Init(gamer, 0);
        if (k == 1 && box->skillUpButton) box->skillUpButton->gameObject().setActive(true);
        if (k == 3 && box->renewButton) box->renewButton->gameObject().setActive(true);
    }
}

}  // namespace

void fillHudMessages(engine::Runtime& runtime, int gamerId) {
    DB::Ckyn_mail_dataPtr mail = fixtureMails(gamerId);

    if (auto* list = runtime.findObjectOfType<ui::UICEOHUD_Notifications>()) {
        list->Init();
        // Two injured starters, five unspent points, money short of 355, a sponsor event in
        // twelve hours and a contract to renew.
        const ShownCard cards[] = {{CEONotificationType::GAMER_INJURY, 0, 2},
                                   {CEONotificationType::SKILL_POINTS, 0, 5},
                                   {CEONotificationType::MONEY_OUT, 0, 355},
                                   {CEONotificationType::NEW_EVENT, 0.5f, 1},
                                   {CEONotificationType::GAMER_RENEW, 0, 1}};
        for (const ShownCard& card : cards)
            if (auto* item = list->card(card.type)) item->ShowDirect(card.current, card.max);
    }
    if (auto* box = runtime.findObjectOfType<ui::UICEOHUD_CEOMails>()) box->Init();
    if (auto* toast = runtime.findObjectOfType<ui::UICEOHUD_MailAlert>(true)) {
        ui::UICEOHUD_MailAlert::SetNewMail(mail);
        toast->Show();
    }
    if (auto* cookies = runtime.findObjectOfType<ui::UICEOHUD_CookiesPanel>()) {
        cookies->Init();
        core::GameMode_EventManager::TriggerEvent(
            club::CEOQueueCookieEvent(club::CEOCookieType::Mail, mail->id, ""));
    }
    if (auto* lineup = runtime.findObjectOfType<ui::UICEOHUD_TeamGroup>())
        fillLineup(*lineup, gamerId);
    if (auto* bonus = runtime.findObjectOfType<ui::UICEOHUD_BonusPanel>()) {
        // A day of faster training and half a day of a penalty on the hype.
        bonus->Init({DB::SpecialCharacterEffect("BONUS_TRAINING_24", 1.5f, 0, 1),
                     DB::SpecialCharacterEffect("DEBUFF_HYPE_24", 0.5f, -0.5f, 0.5f)});
    }
}

}  // namespace vantaro
