/*
 * Fills a pop-up that shows one team member's mood and offers up to three ways to treat it. Init
 * finds the member, moves the panel to the anchor of their line-up place, then sets the caption,
 * the bar and the buttons from the member's state and a table row for the mood. Clicking a button
 * goes to choose, which takes the money if no hired staff covers the task, gives the member the
 * task and sends a stop event to the manager's controller. The member found by Init is shared by
 * all later steps, so Init comes first.
 */
#include "ui/club/hud/hud_gamer_info.h"

#include <memory>

#include "assets/resource_handle.h"
#include "base/events/base_event.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/gamer_states.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using club::CEOTimerTask;
using core::LocaleManager;
using MoodState = house::CEOTeamMember::MoodState;

namespace {

// The mood's icon into the image; a mood without one hides it.
void moodIcon(engine::ui::Image* image, const std::string& mood) {
    if (!image) return;
    assets::ResourceHandle* icon = house::CEOTeamMember::GetMoodStateSprite(mood);
    if (!icon) {
        image->sprite = nullptr;
        setShown(image, false);
        return;
    }
    // The image is shown again before the icon is set, because an earlier mood without an icon may
    // have hidden it.
    setShown(image, true);
    widgets::setIcon(image, icon->Path());
}

// These four moods have table rows of their own and a strength that the bar shows; Init treats the
// rest through the OnFire row.
bool isSpecial(MoodState mood) {
    return mood == MoodState::Stressed || mood == MoodState::Nervous || mood == MoodState::Angry ||
           mood == MoodState::Depressed;
}

}  // namespace

// Returns early if the member or their data is missing, which leaves the widgets as they were;
// choose and the info button check member again for that reason.
void UICEOHUD_GamerInfo::Init(int gamerId) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    member = team ? team->GetTeamMemberById(gamerId) : nullptr;
    if (!member || !member->GamerDataCEO) {
        engine::Log::warning("The mood pop-up has no club member " + std::to_string(gamerId));
        return;
    }
    // A gamer off the line-up (or beyond the anchors) keeps the panel where it is.
    int slot = member->LineupPosition() - 1;
    // Line-up positions count from 1 and anchors from 0, so position 3 uses anchors[2], and
    // position 0 gives -1 and is skipped.
    if (panelGO && slot >= 0 && slot < static_cast<int>(anchors.size()) && anchors[slot]) {
        // The panel keeps its local values when it changes parent, and the zeroed position then
        // puts it right on the anchor.
        panelGO->transform().setParent(&anchors[slot]->transform(), false);
        panelGO->transform().localPosition = {};
    }
    if (avatarBox) avatarBox->Init(member->GamerDataCEO, 0);
    widgets::setLabel(skillPoints.get(),
                      std::to_string(member->GamerDataCEO->unspent_skill_points));

    DB::CCeo_My_TeamMembers_StatePtr state = member->MyState();
    const MoodState mood = member->Mood_State();
    // Writes the caption into the member's state itself, not into a copy of the text, so the state
    // keeps it after the pop-up closes.
    if (state && mood == MoodState::Normal)
        state->special_mood_locale =
            DB::DbString(LocaleManager::getLiteral("_ui_gamer_state_solution_onfire"));
    // A mood set without words of its own (tired, sick, sad) is told by the mood's description.
    std::string caption = state ? state->special_mood_locale.str() : std::string();
    if (caption.empty())
        caption = house::CEOTeamMember::GetMoodDescription(member->GamerDataCEO->Mood_State.str());
    widgets::setLabel(localeText.get(), caption);

    if (infoGamerButton) {
        // Init runs for one member after another on the same widgets, so old listeners go first or
        // a click would open the card several times.
        infoGamerButton->onClick.removeAllListeners();
        infoGamerButton->onClick.addListener(this, &UICEOHUD_GamerInfo::OnClickInfoGamerButton);
    }
    if (buttonsParent) buttonsParent->setActive(true);

    const float specialValue = state ? state->special_mood_value : 0;
    // The row is found by the mood's enum name; moods outside the special four share the OnFire
    // row.
    auto row = DB::DAO::Ceo_List_Gamer_States_Special->getByid(
        DB::DbString(isSpecial(mood) ? enumName(mood) : std::string("OnFire")));
    // Without a row there are no solutions to list, so the buttons are hidden and the bar and mood
    // icons keep their earlier content.
    if (!row) {
        if (buttonsParent) buttonsParent->setActive(false);
        return;
    }
    // A special mood shows its own strength and a normal one what is left: a value of 30 gives 30
    // when Angry and 70 when Normal. OnFire fills the bar, and the remaining moods empty it.
    float barValue = isSpecial(mood)             ? specialValue
                     : mood == MoodState::Normal ? 100 - specialValue
                     : mood == MoodState::OnFire ? 100
                                                 : 0;
    if (valueSlider) {
        valueSlider->setRange(0, 100);
        // The bar only displays here, so its change listeners are not called.
        valueSlider->setValueWithoutNotify(barValue);
    }
    fillStates();
    const std::vector<UICEOHUD_GamerInfoRowAction*> rows = [this] {
        std::vector<UICEOHUD_GamerInfoRowAction*> out;
        for (const auto& ref : rowButtons)
            out.push_back(ref.get());
        return out;
    }();
    // Buttons and table options are paired by position; a missing or empty button reference drops
    // its option without moving the others.
    if (rows.size() > 0 && rows[0])
        fillButton(*rows[0], row->contextual_option_01.str(), row->time_option_01,
                   row->value_option_01, row->money_option_01, row->locale_option_01.str());
    if (rows.size() > 1 && rows[1])
        fillButton(*rows[1], row->contextual_option_02.str(), row->time_option_02,
                   row->value_option_02, row->money_option_02, row->locale_option_02.str());
    if (rows.size() > 2 && rows[2])
        fillButton(*rows[2], row->contextual_option_03.str(), row->time_option_03,
                   row->value_option_03, row->money_option_03, row->locale_option_03.str());
    const bool nothingToOffer = mood == MoodState::OnFire || mood == MoodState::Bored ||
                                mood == MoodState::Tired || mood == MoodState::Sad ||
                                mood == MoodState::Sick;
    // This comes after fillButton because that call may have made the buttons clickable again.
    if (nothingToOffer) {
        for (UICEOHUD_GamerInfoRowAction* action : rows)
            if (action && action->button) action->button->setInteractable(false);
        if (buttonsParent) buttonsParent->setActive(false);
    }
}

void UICEOHUD_GamerInfo::fillStates() {
    const std::string mood = member->GamerDataCEO->Mood_State.str();
    moodIcon(normalIcon.get(), "Normal");
    widgets::setLabel(normalState.get(),
                      LocaleManager::getLiteral(house::CEOTeamMember::GetMoodName("Normal")));
    moodIcon(specialIcon.get(), mood);
    widgets::setLabel(specialState.get(),
                      LocaleManager::getLiteral(house::CEOTeamMember::GetMoodName(mood)));
}

void UICEOHUD_GamerInfo::fillButton(UICEOHUD_GamerInfoRowAction& row, const std::string& task,
                                    int time, int value, int money, const std::string& locale) {
    // The table marks an unused option with the name of None, and its button is hidden.
    if (task == enumName(CEOTimerTask::None)) {
        row.gameObject().setActive(false);
        return;
    }
    std::optional<CEOTimerTask> parsed = parseEnum<CEOTimerTask>(task, false);
    if (!parsed) {
        // An unknown task name in the table offers nothing.
        engine::Log::warning("The mood solution task " + task + " is unknown");
        row.gameObject().setActive(false);
        return;
    }
    // Hired means the task costs nothing; available also requires that the staff member is not
    // busy.
    const bool hired = IsStaffHired(*parsed);
    const bool available = hired && IsStaffAvailable(*parsed);
    row.gameObject().setActive(true);
    widgets::setLabel(row.buttonTitle.get(), LocaleManager::getLiteral(locale));
    // The price reads zero when the task is covered, just as choose then takes no money.
    widgets::setLabel(row.priceText.get(),
                      LocaleManager::formatMoneyShort(hired ? 0.0f : static_cast<float>(money), 0));
    // The table's time is in hours and the formatter takes days, so 12 becomes 0.5; choose turns
    // the same 12 into 720 minutes.
    widgets::setLabel(row.timeText.get(),
                      LocaleManager::formatTimeLeft(static_cast<float>(time) / 24, true));
    widgets::setLabel(row.valueText.get(),
                      LocaleManager::formatNumber(static_cast<float>(value), 0));
    if (!row.button) return;
    row.button->onClick.removeAllListeners();
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_DataManager* data = mode ? mode->DataManager() : nullptr;
    const float bank = data ? data->GetMoney() : 0;
    row.button->setInteractable(available || bank >= money || money == 0);
    // The listener runs long after this call, so it captures copies of the option's values; member
    // is read only at the click.
    const CEOTimerTask chosen = *parsed;
    row.button->onClick.addListener(
        [this, chosen, time, value, money, hired] { choose(chosen, time, value, money, hired); });
}

// The hired flag is the one found when the button was filled, so the charge agrees with the price
// the player saw.
void UICEOHUD_GamerInfo::choose(CEOTimerTask task, int time, int value, int money, bool hired) {
    if (!member) return;
    // The money is passed as a negative amount, so a price of 500 is booked as -500.
    if (!hired)
        if (club::GameMode_Finances* finances = club::GameMode_Finances::Get())
            finances->ProcesarMovimientoDeDinero(club::FinancesType::Entrenamiento,
                                                 -static_cast<float>(money), "", false, true);
    member->ChangeIndividualTask(task, static_cast<float>(time) * 60, static_cast<float>(value),
                                 "");
    club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get();
    // The conflict counts as resolved only while the RESOLVE_ANGRY mission is in progress and the
    // member is Angry at this point, after the task has been changed.
    if (member->Mood_State() == MoodState::Angry && story &&
        story->isInProgress(DB::CEOMissions::RESOLVE_ANGRY))
        core::GameMode_EventManager::TriggerEvent(club::CEOHistoryActionEvent(
            DB::CEOMissionObjective::EVENT_CONFLICT_RESOLVED, 1, true, false));
    // Sent last, when the payment and the new task are already in place.
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* manager = mode ? mode->PlayerCEO() : nullptr)
        manager->ManageEvent(std::make_shared<core::StopTaskEvent>());
}

void UICEOHUD_GamerInfo::OnClickInfoGamerButton() {
    if (member) core::screens().open(core::StackedGamerCardRequest{member->GetId()});
}

// Only the psychologist's talk needs staff. Every other task counts as hired, so it shows a zero
// price and choose never charges for it.
bool UICEOHUD_GamerInfo::IsStaffHired(CEOTimerTask task) {
    if (task != CEOTimerTask::INDIVIDUAL_SpeechPsycologist) return true;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team && team->GetStaffByType(club::CEOStaffType::Shrink, false);
}

// Without a psychologist the answer is true, so it means something only together with
// IsStaffHired, which fillButton checks first.
bool UICEOHUD_GamerInfo::IsStaffAvailable(CEOTimerTask task) {
    if (task != CEOTimerTask::INDIVIDUAL_SpeechPsycologist) return true;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOStaffMember* shrink =
        team ? team->GetStaffByType(club::CEOStaffType::Shrink, false) : nullptr;
    return !shrink || !shrink->IsBusy();
}

}  // namespace ui
