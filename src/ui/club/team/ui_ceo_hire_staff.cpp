/*
 * Fills the hiring screen with free candidates of one staff type and carries a chosen one through
 * confirmation to the hire. SetData must have set staffType before FillData, which reads it to
 * pick the candidates. A click on a card goes to ShowAreYouSure, whose accepted alert calls hire,
 * and hire ends by sending the close event to the player controller. Gamepad control runs beside
 * this: FocusIn starts a routine that holds the pad back while a tutorial is active, and FocusOut
 * cancels it.
 */
#include "ui/club/team/ui_ceo_hire_staff.h"

#include <string>

#include "base/events/base_event.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "data/characters/character_bio.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/console/console_focus.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/staff_card.h"

namespace ui {

namespace {

using core::LocaleManager;
using StaffRow = std::shared_ptr<DB::CCeo_Staff_State>;

// The flag travels in the close event for the controller to act on. With no game mode or no
// player, nothing is sent.
void sendClose(bool ok) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(ok));
}

// The club's own employee of the type, or none.
StaffRow currentEmployee(club::CEOStaffType type) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOStaffMember* member = team ? team->GetStaffByType(type, false) : nullptr;
    return member ? member->staffData : nullptr;
}

}  // namespace

// The pad is switched off before the base class opens the screen, and comes back only through
// FocusIn. Without a console manager the method stops early and the pad stays off.
void UICEOHireStaff::Open() {
    if (padNavigation) padNavigation->SetConsolePadActive(false);
    UIScreenBase::Open();
    ConsoleUIManager* console = ConsoleUIManager::Instance();
    if (!console) return;
    activateConsoleFocus(*console, *this, &UICEOHireStaff::FocusIn);
}

// Can run again on the same screen: boxes, candidates and click listeners are all replaced, not
// added to. Hidden boxes are searched too, because an earlier fill may have switched off a box
// that is needed now.
void UICEOHireStaff::FillData() {
    staffsBox.clear();
    for (UICEOCommonStaff* box : gameObject().getComponentsInChildren<UICEOCommonStaff>(true))
        staffsBox.emplace_back(box);
    candidates =
        club::GameMode_CEOMarket::GetFreeStaff(staffType, club::GameMode_CEO::GetHouseData());
    engine::Ref<UICEOHireStaff> self(this);
    engine::ui::Selectable* first = nullptr;
    for (size_t i = 0; i < staffsBox.size(); ++i) {
        UICEOCommonStaff* box = staffsBox[i].get();
        if (!box) continue;
        StaffRow candidate = i < candidates.size() ? candidates[i] : nullptr;
        // Box i stands for candidate i, with no closing up. If candidate 1 has no biography, box 1
        // is hidden and candidate 2 still appears in box 2.
        if (!candidate || !DB::DAO::Character_Bio->getByid(candidate->id_staff)) {
            box->gameObject().setActive(false);
            continue;
        }
        box->gameObject().setActive(true);
        box->Init(staffType, candidate);
        // A candidate is hired from the hiring screen: the card's own hire and fire stay hidden.
        for (engine::ui::Button* button : {box->hireWithoutStaffButton.get(),
                                           box->hireWithStaffButton.get(), box->fireButton.get()})
            if (button) button->gameObject().setActive(false);
        if (engine::ui::Button* whole = box->globalClickbutton.get()) {
            // Old listeners go first, or a refilled card would also ask about the candidate it
            // showed before. The new one holds its own pointer to the candidate, so it doesn't
            // depend on the candidates list staying unchanged.
            whole->onClick.removeAllListeners();
            whole->onClick.addListener([self, candidate] {
                if (self) self->ShowAreYouSure(candidate);
            });
            if (!first) first = whole;
        }
    }
    // Points at the first visible card that has a click button. With no such card it is set to
    // null, which also drops a selection left from an earlier fill.
    if (padNavigation) padNavigation->FirstSelected = engine::Ref<engine::ui::Selectable>(first);
}

// Chooses between two alerts by whether the club already employs someone of this type. Without
// one, the text gives the candidate's salary; with one, it gives the cost of dismissing the
// present employee. Declining does nothing, so the screen stays open with its cards unchanged.
void UICEOHireStaff::ShowAreYouSure(const StaffRow& candidate) {
    GameMode_GUIManager* gui = UI::Get();
    if (!gui || !candidate) return;
    auto bio = DB::DAO::Character_Bio->getByid(candidate->id_staff);
    const std::string name = bio ? bio->Name.str() : std::string();
    engine::Ref<UICEOHireStaff> self(this);
    StaffRow previous = currentEmployee(staffType);
    auto nothing = [](bool) {};
    if (!previous) {
        gui->ShowCEOAlert(
            LocaleManager::getLiteral("ceo_hire_staff_confirmation_title"),
            LocaleManager::getLiteral(
                "ceo_hire_staff_confirmation_desc",
                {{"staffName", name},
                 {"staffSalary", LocaleManager::formatMoney(candidate->salary, 0)}}),
            true,
            [self, candidate](bool) {
                if (self) self->hire(candidate, false);
            },
            nothing);
        return;
    }
    const int cost = club::GameMode_CEOTeam::GetFireStaffCost(*previous);
    gui->ShowCEOAlert(
        LocaleManager::getLiteral("ceo_alert_hire_new_employee_title"),
        LocaleManager::getLiteral(
            "ceo_alert_hire_new_employee_desc",
            {{"staffName", name},
             {"money", LocaleManager::formatMoney(static_cast<float>(cost), 0)}}),
        true,
        [self, candidate](bool) {
            if (self) self->hire(candidate, true);
        },
        nothing);
}

// Runs when an alert is accepted. The firePrevious flag was fixed when the question was asked, but
// the employee is looked up again here, so one who has left meanwhile is not fired.
void UICEOHireStaff::hire(const StaffRow& candidate, bool firePrevious) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) {
        engine::Log::error("UICEOHireStaff sin GameMode_CEOTeam");
        return;
    }
    // Firing comes before hiring because the employee is found by type alone: after the hire, the
    // same lookup could return the newcomer.
    if (firePrevious)
        if (StaffRow previous = currentEmployee(staffType)) team->FireStaff(previous);
    team->HireStaff(candidate, true);
    // A first hire may lead on to the sponsors; a replacement goes back to the club.
    sendClose(!firePrevious);
}

// A wait still running is stopped before a new one starts, so repeated focus calls leave a single
// routine to switch the pad on.
void UICEOHireStaff::FocusIn() {
    if (padNavigation) padNavigation->SetConsolePadActive(false);
    if (tutorialWait_) stopRoutine(tutorialWait_);
    tutorialWait_ = startRoutine(waitForTutorial());
}

engine::Routine UICEOHireStaff::waitForTutorial() {
    for (;;) {
        // Waiting before the first test means the routine can't finish inside startRoutine. Its
        // reset of tutorialWait_ therefore comes after FocusIn has stored the handle, and a
        // finished routine leaves no stale handle behind.
        co_await engine::endOfFrame();
        ConsoleUIManager* console = ConsoleUIManager::existing();
        if (!console || !console->IsActiveTutorial()) break;
    }
    tutorialWait_ = 0;
    if (padNavigation) padNavigation->SetConsolePadActive(true);
}

// Stopping the wait matters as much as switching the pad off: a routine left running would turn
// the pad on again after focus had gone.
void UICEOHireStaff::FocusOut() {
    if (tutorialWait_) stopRoutine(tutorialWait_);
    tutorialWait_ = 0;
    if (padNavigation) padNavigation->SetConsolePadActive(false);
}

void UICEOHireStaff::onDestroy() {
    UIScreenBase::onDestroy();
    // Console focus is given up only if this screen holds it, so destroying the screen late
    // doesn't take focus from another one.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
}

}  // namespace ui
