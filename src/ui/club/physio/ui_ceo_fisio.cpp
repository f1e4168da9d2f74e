/*
 * Shows what an outside treatment costs in money and time, and sends the gamer away if it is
 * accepted. Init stores the gamer and wires the buttons, ShowData reads the balance figures and
 * works out four checks, and onAccept goes by those stored results without working them out again.
 * ShowData therefore has to run before accept can succeed: until then the flags are false and
 * accept ends in the money alert. Both buttons finish by sending the player a close event rather
 * than calling CloseScreen.
 */
#include "ui/club/physio/ui_ceo_fisio.h"

#include <memory>
#include <string>

#include "base/house/staff_events.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace ui {

namespace {

using core::LocaleManager;

void bind(const engine::Ref<engine::ui::Button>& button, UICEOFisio* screen,
          void (UICEOFisio::*handler)()) {
    if (engine::ui::Button* target = button.get()) {
        // Init may run again on the same screen, so old listeners go first; otherwise one press
        // would call the handler several times.
        target->onClick.removeAllListeners();
        target->onClick.addListener(screen, handler);
    }
}

// The flow's show-member-screen state closes the screen on it.
void sendPlayerClose() {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
}

void focusOn(engine::GameObject* target) {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(target);
}

void alert(const char* key) {
    if (GameMode_GUIManager* manager = UI::Get())
        manager->ShowCEOAlert("", key, false, nullptr, nullptr);
}

}  // namespace

void UICEOFisio::Init(DB::CGamer_Data_CeoPtr _gamer) {
    gamer = std::move(_gamer);
    bind(acceptButton, this, &UICEOFisio::onAccept);
    bind(cancelButton, this, &UICEOFisio::onCancel);
}

void UICEOFisio::Open() {
    UIScreenBase::Open();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        engine::Ref<UICEOFisio> self(this);
        // The callback holds a Ref and tests it when it runs, since the screen or its button may
        // be gone by then.
        console->ActivateConsoleUI(&gameObject(), [self] {
            if (self && self->acceptButton) focusOn(&self->acceptButton->gameObject());
        });
    }
}

void UICEOFisio::CloseScreen(bool raiseCloseEvent) {
    // Console control is given up only if this screen holds it, so closing does not switch off
    // another screen's.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEOFisio::ShowData() {
    if (avatarBox) avatarBox->Init(gamer);
    auto& balance = DB::DAO::Ceo_GameBalance;
    const float hoursAway = balance->gb_doctor_lessions_time.value();
    price = balance->gb_doctor_lessions_price.value();
    // The balance value is in hours, while the text and the leave event take days: 36 hours become
    // 1.5.
    duration = hoursAway / 24;
    reduction = balance->gb_doctor_lessions_improve.value();
    setText(priceText, LocaleManager::formatMoney(price, 0));
    setText(durationText, LocaleManager::formatTimeLeft(duration, true));
    setText(reductionText, LocaleManager::formatNumber(reduction, 0) + "%");

    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    // A missing finance or schedule object leaves its checks false, so the treatment is refused
    // rather than let through.
    isEnoughMoney = finances && finances->CanPay(price);
    isEnoughTimeMatch = clock && hoursAway <= clock->GetFreeHoursAvailableUntilNextMatch();
    isEnoughTimeEndDay = clock && hoursAway <= clock->GetFreeHoursAvailableUntilDinner();
    isEnoughTimeSponsorEvent =
        clock && hoursAway <= clock->GetFreeHoursAvailableUntilNextSponsorEvent();
    setShown(alertImage, !(isEnoughMoney && isEnoughTimeMatch && isEnoughTimeEndDay &&
                           isEnoughTimeSponsorEvent));
}

void UICEOFisio::onAccept() {
    // Only the first failed check is reported, money before time.
    if (!isEnoughMoney) {
        alert("_ui_common_enough_money");
    } else if (!isEnoughTimeMatch) {
        alert("_ui_common_enough_time");
    } else if (!isEnoughTimeEndDay) {
        alert("_ui_common_enough_time_end_day");
    } else if (!isEnoughTimeSponsorEvent) {
        alert("_ui_common_enough_time_sponsor_event");
    } else {
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        house::CEOTeamMember* member =
            team && gamer ? team->GetTeamMemberById(gamer->id.get()) : nullptr;
        // With no team, gamer or member found, no event goes to a member and the screen just
        // closes.
        if (member) {
            member->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
            member->ManageEvent(std::make_shared<house::TMLeaveHomeEvent>(duration));
        }
    }
    // Reached after an alert too, so a refused treatment also closes the pop-up.
    sendPlayerClose();
}

void UICEOFisio::onCancel() {
    sendPlayerClose();
}

}  // namespace ui
