/*
 * Drives the pre-season HUD: player and staff costs, the day bar and calendar, the menu buttons
 * and the play/stop control. FillData registers the listeners and fills everything; afterwards
 * events keep single parts current, with ticks moving the bar, new days rebuilding the calendar
 * and money changes rewriting the balance. countingTime holds the player's request for time to
 * run: OnTimeButton flips it and sends an event, and this code never moves the clock itself. The
 * salary and house panels fill themselves through Init, which fillCosts calls again on each
 * refresh.
 */
#include "ui/club/preseason/ui_ceo_hud_preseason.h"

#include <algorithm>
#include <cmath>

#include "base/club/ceo_team_events.h"
#include "base/club/ceo_types.h"
#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/houses.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/seasons.h"
#include "data/league/teams.h"
#include "engine/ui/selectable.h"
#include "match/ceo_game_info.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/hud/club_screen_requests.h"
#include "ui/club/preseason/preseason_calendar.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;
// Highest current_position that counts as a starter: 5 goes to the main boxes, 6 to the
// substitutes.
constexpr int kStarterPositions = 5;
// Upper end of both staff sliders, so the house's limit and the member's quality can be compared
// on one scale.
constexpr int kStaffLevels = 5;
constexpr const char* kTrainingLoop = "Players/marvek_audio_fx_players_train";
// The drawn place of a staff role that nobody holds.
constexpr const char* kNotHiredIcon = "StaffSkills/staff_not_hired";

std::string money(float amount) {
    return core::LocaleManager::formatMoney(amount, 0);
}

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Without a club this gives -1, which the salaries panel passes to its contract lookup like any
// other id.
int clubTeamId() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    auto team = club ? club->KynTeam() : nullptr;
    return team ? team->id.get() : -1;
}

// On the same day scale as the pre-season's start_date, so the two can be subtracted; the fraction
// of a day is what moves the bar between midnights.
float nowInDays() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    return clock ? core::ScheduleManager::GetDateToTime(clock->CurrentDate()) : 0;
}

// The portrait comes through a callback that may run after the panel is gone, so it holds Refs and
// tests them on arrival. Owner needs an isActive member, and it has to be true before the request
// is made or the portrait is dropped; both Init methods that call this set it first.
template <class Owner>
void requestPortrait(int id, engine::ui::Image* image, Owner* owner) {
    if (!image) return;
    characters::Photocall::GetPhoto(
        id,
        [target = engine::Ref<engine::ui::Image>(image),
         from = engine::Ref<Owner>(owner)](std::shared_ptr<const engine::ui::Sprite> portrait) {
            // Dropped once the box is disabled or the image is gone.
            if (target && from && from->isActive) target->sprite = std::move(portrait);
        },
        false, false, characters::PhotocallPoseTypes::IDLE);
}

// With 5 boxes and 3 gamers, boxes 0 to 2 are filled, 3 and 4 are hidden and their placeholders
// shown. Gamers beyond the last box are left out. The entries are dereferenced unchecked, so the
// list must hold no null.
template <class Box>
void fillBoxes(const std::vector<engine::Ref<Box>>& boxes,
               const std::vector<engine::Ref<engine::GameObject>>& placeholders,
               const std::vector<DB::CGamer_Data_CeoPtr>& gamers) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const bool filled = i < gamers.size();
        if (boxes[i]) {
            if (filled) boxes[i]->Init(*gamers[i]);
            boxes[i]->gameObject().setActive(filled);
            // Box::Init switches this image on by itself, so an unfilled box has to switch it off
            // again explicitly.
            if (!filled && boxes[i]->naturalPositionImage)
                boxes[i]->naturalPositionImage->gameObject().setActive(false);
        }
        if (i < placeholders.size()) show(placeholders[i], !filled);
    }
}

}  // namespace

// --- Salary box ---

void UICEOHUD_Pretemporada_SalaryPlayers_Box::Init(const DB::CGamer_Data_Ceo& gamer) {
    isActive = true;
    setPlainText(levelText, core::LocaleManager::formatNumber(
                                DB::CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, false), 0));
    // A gamer with no contract row shows a salary of 0 and no renewal mark.
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    setPlainText(salaryText, money(contract ? contract->salary : 0));
    // Marks a contract with exactly one year left; at two years the mark is hidden.
    show(needRenewGO, contract && contract->years == 1);
    requestPortrait(gamer.id.get(), gamerImage.get(), this);
    if (naturalPositionImage) {
        naturalPositionImage->gameObject().setActive(true);
        naturalPositionImage->sprite =
            namedSprite(match::CEOGameInfo::GetPositionSprite(gamer.natural_position).path);
    }
}

// --- Salaries panel ---

void UICEOHUD_Pretemporada_SalaryPlayers::Init() {
    // Walks the team's contracts, fetches the gamer of each and splits them by current_position,
    // the place they hold now. ShowGamers then orders each group by natural_position, a different
    // field, so a starter's box need not match the place he plays.
    std::vector<DB::CGamer_Data_CeoPtr> starters, substitutes;
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(clubTeamId())) {
        auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        // Skipping contracts whose gamer is not found also keeps nulls out of the sort and of
        // fillBoxes, neither of which checks for them.
        if (!gamer) continue;
        (gamer->current_position <= kStarterPositions ? starters : substitutes).push_back(gamer);
    }
    ShowGamers(std::move(starters), std::move(substitutes));
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    // The total is asked of the finances and not summed from the boxes, so gamers that found no
    // box do not distort it.
    setPlainText(totalSalaryGamers, money(finances ? finances->calculeSeasonGamersExpenses() : 0));
}

// Takes the lists by value because it sorts them. The sort is stable, so gamers sharing a natural
// position stay in the order they came in: positions 3, 1, 3 become 1, 3, 3 with the first 3 still
// ahead of the second.
void UICEOHUD_Pretemporada_SalaryPlayers::ShowGamers(
    std::vector<DB::CGamer_Data_CeoPtr> starters, std::vector<DB::CGamer_Data_CeoPtr> substitutes) {
    auto byPosition = [](const DB::CGamer_Data_CeoPtr& a, const DB::CGamer_Data_CeoPtr& b) {
        return a->natural_position < b->natural_position;
    };
    std::stable_sort(starters.begin(), starters.end(), byPosition);
    std::stable_sort(substitutes.begin(), substitutes.end(), byPosition);
    fillBoxes(mainGamers, emptyMainGamers, starters);
    fillBoxes(substituteGamers, emptySubstituteGamers, substitutes);
}

// --- House panel ---

void UICEOHUD_Pretemporada_House::Init() {
    isActive = true;
    // Loaded on the first Init and kept, since every later refill may need it again.
    if (!notHiredIcon) notHiredIcon = namedSprite(kNotHiredIcon);
    // Init runs on every cost refresh and from its own event handler; removing first keeps one
    // registration, where adding alone could leave several.
    Events::RemoveListener<club::CEOStaffHiredFiredEvent>(
        this, &UICEOHUD_Pretemporada_House::OnStaffHiredFired);
    Events::AddListener<club::CEOStaffHiredFiredEvent>(
        this, &UICEOHUD_Pretemporada_House::OnStaffHiredFired);

    auto house = club::GameMode_CEO::GetHouseData();
    // One staff role with its widgets and the highest level the house allows, so a single loop can
    // fill all roles. Without a house the limit is 0.
    struct Row {
        club::CEOStaffType type;
        engine::Ref<engine::ui::Image> image;
        engine::Ref<engine::ui::Slider> maxLevel, level;
        engine::Ref<engine::ui::Text> salary;
        int houseMax;
    };
    const Row rows[] = {
        {club::CEOStaffType::Coach, coachImage, maxLevelCoach, currentLevelCoach, salaryCoach,
         house ? house->coach_max_level : 0},
        {club::CEOStaffType::Shrink, psychologistImage, maxLevelPsychologist,
         currentLevelPsychologist, salaryPsychologist, house ? house->shrink_max_level : 0},
        {club::CEOStaffType::Marketing, publicRelationsImage, maxLevelPublicRelations,
         currentLevelPublicRelations, salaryPublicRelations,
         house ? house->marketing_max_level : 0}};
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    for (const Row& row : rows) {
        // The range is set before the values, which are meant on a scale of 0 to 5: a house limit
        // of 3 with a member of quality 2 puts the sliders at 3 and 2.
        for (const auto& slider : {row.maxLevel, row.level})
            if (slider) slider->setRange(0, kStaffLevels);
        if (row.maxLevel) row.maxLevel->setValue(static_cast<float>(row.houseMax));
        house::CEOStaffMember* member = club ? club->GetStaffByType(row.type, false) : nullptr;
        // A member without staffData counts as a free place, because salary and portrait both come
        // from that row.
        if (member && member->staffData) {
            if (row.level) row.level->setValue(static_cast<float>(club->GetStaffQuality(row.type)));
            setPlainText(row.salary, money(member->staffData->salary));
            requestPortrait(member->staffData->id_staff, row.image.get(), this);
        } else {
            if (row.level) row.level->setValue(0);
            setPlainText(row.salary, money(0));
            if (row.image) row.image->sprite = notHiredIcon;
        }
    }
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    // Kept in a variable because it is shown alone and again inside the total: a rent of 1000 and
    // staff costs of 500 show as 1000 and 1500. Without finances both read 0.
    const float rent = finances ? finances->calculeSeasonHouseExpenses() : 0;
    setPlainText(rentText, money(rent));
    setPlainText(totalText, money(rent + (finances ? finances->calculeSeasonStaffExpenses() : 0)));
}

// The event's content is not read; the whole panel is filled again from the club's current staff.
void UICEOHUD_Pretemporada_House::OnStaffHiredFired(club::CEOStaffHiredFiredEvent&) {
    Init();
}

// The listener is bound to this object, so it must go before the object does.
void UICEOHUD_Pretemporada_House::onDestroy() {
    Events::RemoveListener<club::CEOStaffHiredFiredEvent>(
        this, &UICEOHUD_Pretemporada_House::OnStaffHiredFired);
}

// --- The screen ---

std::vector<engine::Ref<engine::ui::Button>> UICEOHUD_Pretemporada::menu() const {
    return {teamButton,          fichajesButton,    competitionButton,
            currentLeagueButton, changeHouseButton, lineupButton};
}

void UICEOHUD_Pretemporada::FillData() {
    using S = UICEOHUD_Pretemporada;
    Events::AddListener<core::TimeTickEvent>(this, &S::OnTimeTick);
    Events::AddListener<core::TimeNewDayEvent>(this, &S::OnNewDay);
    Events::AddListener<club::CEOExitGenericGUIStateEvent>(this, &S::OnExitGenericGUI);
    Events::AddListener<club::CEORefreshGUIEvent>(this, &S::OnRefreshGUI);
    initTime();
    bindMenuButtons();
    fillCosts();
    // The button closures hold this Ref and test it, so a press after the screen is gone does
    // nothing.
    engine::Ref<S> self(this);
    for (const auto& button : {playTimeButton, stopTimeButton}) {
        if (!button) continue;
        button->onClick.removeAllListeners();
        // Both buttons share one handler: it toggles, and only one of them is visible at a time.
        button->onClick.addListener([self] {
            if (self) self->OnTimeButton();
        });
    }
    // The play button shows; the player's request stays as it was.
    if (playTimeButton) playTimeButton->gameObject().setActive(true);
    if (stopTimeButton) stopTimeButton->gameObject().setActive(false);
    setPlainText(nextDayText, core::LocaleManager::getLiteral("_ui_ceo_preseason_pause_time"));
    // OnMoneyChanged ignores its event and reads the balance from the data manager, so an empty
    // event is enough for the first fill.
    core::DataMoneyChangedEvent unused(0);
    OnMoneyChanged(unused);
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    setPlainText(teamLevelText,
                 core::LocaleManager::formatNumber(club ? club->TeamLevelNoPenalties() : 0));
    if (auto team = club ? club->KynTeam() : nullptr)
        widgets::requestTeamEmblem(*team, teamIcon.get());
    Events::AddListener<core::DataMoneyChangedEvent>(this, &S::OnMoneyChanged);
    // A refill keeps the one loop: the flow stops a single source when the season starts.
    if (core::SoundManager* sound = core::SoundManager::Instance();
        sound && !sound->isLooping(kTrainingLoop))
        sound->PlaySound2D(kTrainingLoop, core::SoundManager_SoundLayer::GuiFx, true);
}

void UICEOHUD_Pretemporada::fillCosts() {
    if (salaryPlayersPanel) salaryPlayersPanel->Init();
    if (houseExpensesPanel) houseExpensesPanel->Init();
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    // Comes from the finances and not from the two panels, so it is right even when a panel is not
    // wired.
    setPlainText(totalExpensesText, money(finances ? finances->calculeTotalExpenses() : 0));
}

// Puts the control back to "play" along with the costs. No CEOInterSeasonTimeEvent is sent, so
// this changes the buttons and the stored request, not the flow of time. OnRefreshGUI, by
// contrast, keeps the request.
void UICEOHUD_Pretemporada::Refresh() {
    fillCosts();
    countingTime = false;
    showTimeButtons();
}

void UICEOHUD_Pretemporada::showTimeButtons() {
    if (playTimeButton) playTimeButton->gameObject().setActive(!countingTime);
    if (stopTimeButton) stopTimeButton->gameObject().setActive(countingTime);
}

// Flips the request before anything else, so buttons and event agree on the new value: from false,
// the stop button appears and the event carries true.
void UICEOHUD_Pretemporada::OnTimeButton() {
    countingTime = !countingTime;
    showTimeButtons();
    club::CEOInterSeasonTimeEvent event(countingTime);
    Events::TriggerEvent(event);
}

void UICEOHUD_Pretemporada::initTime() {
    core::GameMode_DataManager* data = core::DM::Get();
    // Looked up by the current season, and null when there is no data manager or no row for it;
    // every later use has to allow for that.
    preseasonData =
        data ? DB::DAO::kyn_pre_season_data->getByedition(data->getCurrentSeason()) : nullptr;
    if (timeBarSlider) {
        // Without a pre-season row the bar stands at the start of a 13-day pre-season.
        constexpr float kDefaultDays = 13;
        // The bar counts days since the start and not dates: with start 100 and end 113 the range
        // is 0 to 13, and day 104.5 puts it at 4.5.
        timeBarSlider->setRange(
            0, preseasonData ? preseasonData->end_date - preseasonData->start_date : kDefaultDays);
        timeBarSlider->setValue(preseasonData ? nowInDays() - preseasonData->start_date : 0);
    }
    // Found among the children on every call and filled again, since this also runs on each new
    // day.
    topCalendar = engine::Ref<UICEOHUD_PreSeasonCalendar>(
        gameObject().getComponentInChildren<UICEOHUD_PreSeasonCalendar>(true));
    if (topCalendar) topCalendar->Init();
}

void UICEOHUD_Pretemporada::enableMenuButtons() {
    for (const auto& button : menu())
        if (button) button->setInteractable(true);
}

// A press enables the whole menu, disables the pressed button and opens its screen, so the greyed
// button marks where the player is. enableMenuButtons frees it when that screen's state ends. Old
// listeners are cleared first because this runs again on every new day.
void UICEOHUD_Pretemporada::bindMenuButtons() {
    struct Entry {
        engine::Ref<engine::ui::Button> button;
        GUIType screen;
    };
    const Entry entries[] = {{teamButton, GUIType::CEO_TEAM},
                             {fichajesButton, GUIType::CEO_MARKET},
                             {competitionButton, GUIType::CEO_WEB},
                             {currentLeagueButton, GUIType::CEO_PRESEASON_CURRENT_LEAGUE},
                             {changeHouseButton, GUIType::CEO_STRUCTURES},
                             {lineupButton, GUIType::CEO_PLAYERS}};
    engine::Ref<UICEOHUD_Pretemporada> self(this);
    for (const Entry& entry : entries) {
        if (!entry.button) continue;
        entry.button->onClick.removeAllListeners();
        // Button and screen are copied into the closure, because the entries array is gone by the
        // time of a press.
        entry.button->onClick.addListener([self, button = entry.button, screen = entry.screen] {
            if (!self) return;
            self->enableMenuButtons();
            if (button) button->setInteractable(false);
            // The tab is a static shared with the structures screen, so it is chosen before that
            // screen opens.
            if (screen == GUIType::CEO_STRUCTURES)
                ClubScreenTabs::infoHouse = InfoHouseTabType::INFO;
            openClubScreen(screen);
        });
    }
    if (pauseButton) {
        pauseButton->onClick.removeAllListeners();
        pauseButton->onClick.addListener([] {
            if (core::GameMode_Base* mode = core::GameMode_Base::Get()) mode->PauseGame();
        });
    }
}

void UICEOHUD_Pretemporada::OnTimeTick(core::TimeTickEvent&) {
    // Without a pre-season row the bar rests where initTime put it, as there is no start day to
    // count from.
    if (timeBarSlider && preseasonData)
        timeBarSlider->setValue(nowInDays() - preseasonData->start_date);
}

void UICEOHUD_Pretemporada::OnNewDay(core::TimeNewDayEvent&) {
    initTime();
    bindMenuButtons();
}

void UICEOHUD_Pretemporada::OnExitGenericGUI(club::CEOExitGenericGUIStateEvent&) {
    enableMenuButtons();
}

void UICEOHUD_Pretemporada::OnRefreshGUI(club::CEORefreshGUIEvent& e) {
    // The event names the screen it is meant for, and refreshes for other screens are ignored.
    if (e.gui != GUIType::HUD_CEO_INTERSEASON) return;
    // FillData always ends with the play button showing. If countingTime is true, the
    // showTimeButtons call after it swaps the stop button back in, so it has to come second.
    FillData();
    // Time may run while a negotiation ends: the buttons keep the player's request.
    showTimeButtons();
}

void UICEOHUD_Pretemporada::OnMoneyChanged(core::DataMoneyChangedEvent&) {
    core::GameMode_DataManager* data = core::DM::Get();
    // The fraction is cut before formatting, so 999.9 shows as 999 and never as money the club
    // does not have.
    setPlainText(teamMoneyText, money(std::trunc(data ? data->GetMoney() : 0)));
}

// Mirrors the AddListener calls of FillData one for one; a listener added there needs its removal
// here. The base class is destroyed last.
void UICEOHUD_Pretemporada::onDestroy() {
    using S = UICEOHUD_Pretemporada;
    Events::RemoveListener<core::TimeTickEvent>(this, &S::OnTimeTick);
    Events::RemoveListener<core::TimeNewDayEvent>(this, &S::OnNewDay);
    Events::RemoveListener<club::CEOExitGenericGUIStateEvent>(this, &S::OnExitGenericGUI);
    Events::RemoveListener<club::CEORefreshGUIEvent>(this, &S::OnRefreshGUI);
    Events::RemoveListener<core::DataMoneyChangedEvent>(this, &S::OnMoneyChanged);
    UIScreenBase::onDestroy();
}

}  // namespace ui
