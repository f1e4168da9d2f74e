/*
 * Fills the club calendar: a grid of day boxes, a tooltip for league matches and a panel for
 * proposing friendlies. FillData spawns the boxes once, and RefreshThisMonthCalendar then gathers
 * matches, friendlies, sponsor events and free days and hands each box one CalendarDataGroup, from
 * which the box picks what to show. Boxes report the pointer to the screen, which drives the
 * tooltip, and a click on a free day opens the friendly panel, which writes an accepted match
 * straight back into its box. Items are assigned to days by whole day numbers, not by exact times.
 */
#include "ui/club/calendar/ui_ceo_calendar.h"

#include <algorithm>
#include <string>

#include "assets/ts_resources_catalog.h"
#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_events.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "data/league/kyn_league_type.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "league/friendlies/ceo_friendly_match_manager.h"
#include "league/kyn_tournament_generator.h"
#include "league/kyn_tournament_info.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using core::LocaleManager;
using Events = core::GameMode_EventManager;

namespace {

int dayNumber(float time) {
    // Game time counts days, and the cast drops the time of day: 41.0 and 41.9 both give day 41.
    // Matches, friendlies and sponsor events find their box by this number.
    return static_cast<int>(time);
}

int dayNumber(const core::GameDate& date) {
    return dayNumber(core::ScheduleManager::GetDateToTime(date));
}

core::GameDate gameNow() {
    return core::ScheduleManager::GetTimeToDate(core::ScheduleManager::CurrentTime());
}

// The time of day of a game time, to the nearest minute: a friendly stored for 22:00 as a
// 32-bit day count reads a few seconds early.
std::string hourOf(float time) {
    const core::GameDate date = core::ScheduleManager::GetTimeToDate(time);
    // For example, 21:59:55 becomes 22:00:25 and shows as 22:00, while an exact 22:00:00 becomes
    // 22:00:30 and shows the same.
    return LocaleManager::formatHour(date.addSeconds(30));
}

int clubTeamId() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    // Without a club the id is 0, which showTeam also takes to mean no team.
    return club ? club->TeamId() : 0;
}

engine::Color named(const std::string& key) {
    GameMode_GUIManager* manager = UI::Get();
    // White leaves an image's own colours unchanged when there is no GUI manager to ask.
    return manager ? manager->GetGUIColor(key) : engine::Color::white();
}

void colored(const engine::Ref<engine::ui::Text>& label, const std::string& text,
             const std::string& colorKey) {
    setText(label, text);
    if (label) label->color = named(colorKey);
}

void tint(const engine::Ref<engine::ui::Image>& image, const std::string& colorKey) {
    if (image) image->color = named(colorKey);
}

std::optional<DB::KYNLeagueType> leagueTypeOf(const DB::Ckyn_league_match_data& match) {
    auto league = DB::DAO::kyn_league_data->getByid(match.idLeague);
    // A match whose league row is missing has no type, and the callers then leave the competition
    // blank instead of failing.
    if (!league) return std::nullopt;
    return parseEnum<DB::KYNLeagueType>(league->type.str(), true);
}

// The division icon of the type; none for the other competitions.
std::shared_ptr<const engine::ui::Sprite> divisionIcon(std::optional<DB::KYNLeagueType> type) {
    if (!type) return nullptr;
    const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
    auto icon = icons.find(*type);
    return icon != icons.end() ? resourceSprite(icon->second.path) : nullptr;
}

void showCompetition(std::optional<DB::KYNLeagueType> type,
                     const engine::Ref<engine::ui::Text>& name,
                     const engine::Ref<engine::ui::Image>& image) {
    setText(name, type ? league::KYNTournamentInfo::getLeagueName(*type) : std::string());
    if (!image) return;
    image->sprite = divisionIcon(type);
    // An image without a sprite would be drawn as a plain rectangle, so it is switched off when
    // the competition has no icon.
    image->setEnabled(image->sprite != nullptr);
}

// A team's name and, when it arrives, its logo; without a team row nothing.
void showTeam(int teamId, const engine::Ref<engine::ui::Text>& name,
              const engine::Ref<engine::ui::Image>& image,
              const engine::Ref<engine::ui::Text>& level = {}) {
    // Id 0 skips the lookup and takes the same path as an unknown team: the texts are cleared and
    // the logo hidden, because a reused box may still show the team of another month.
    auto team = teamId ? DB::DAO::kyn_team_data->getByid(teamId) : nullptr;
    if (!team) {
        setPlainText(name, "");
        setText(level, "");
        if (image) image->setEnabled(false);
        return;
    }
    // Club names may be typed by the player: plain text.
    setPlainText(name, DB::Ckyn_team_dataDAO::getTeamName(*team));
    setText(level, LocaleManager::formatNumber(DB::Ckyn_team_dataDAO::getTeamLevel(*team, true)));
    // Hidden until the callback below delivers the logo, so that the previous team's logo does not
    // stand beside the new name.
    if (image) image->setEnabled(false);
    // The callback may run after this function has returned, so it holds its own reference, by
    // value, and checks that the image still exists.
    engine::Ref<engine::ui::Image> target = image;
    DB::Ckyn_team_dataDAO::getTeamIcon(*team, [target](int, DB::LeagueSpritePtr logo) {
        if (!target) return;
        target->sprite = widgets::toSprite(logo);
        target->setEnabled(true);
    });
}

void showResult(int winner, const engine::Ref<engine::ui::Text>& state,
                const engine::Ref<engine::ui::Image>& glow) {
    // Callers pass a decided match, as a winner of 0 would come out as a loss here. Whoever else
    // won, the club lost: there is no draw.
    const bool won = winner == clubTeamId();
    colored(state, LocaleManager::getLiteral(won ? "_ceo_match_win" : "_ceo_match_lose"),
            won ? "positive_result" : "negative_result");
    tint(glow, won ? "ceo_calendar_match_win" : "ceo_calendar_match_lose");
}

void showRound(int round, const engine::Ref<engine::ui::Text>& state,
               const engine::Ref<engine::ui::Image>& glow) {
    colored(state, LocaleManager::getLiteral("_ui_ceo_jornada") + " " + std::to_string(round),
            "ceo_highlight_blue");
    tint(glow, "ceo_calendar_match_future");
}

}  // namespace

// --- Day box ---

void UICEOCalendarGridBox::Init(UICEOCalendar* screen, const CalendarDataGroup& group,
                                bool fromThisMonth) {
    parent = engine::Ref<UICEOCalendar>(screen);
    dataGroup = group;
    // One reading of the clock is kept for the whole setup, so that the today mark and the choice
    // between past and future cannot disagree.
    now = gameNow();
    // Boxes are reused from month to month, so both panels and the old click handler are cleared
    // first. The branches below only switch on what they need.
    setShown(matchPanel, false);
    setShown(eventPanel, false);
    if (thisButton) thisButton->onClick.removeAllListeners();
    // The order is a ranking: a day with both a league match and a friendly shows the league
    // match. A day with nothing on it can offer a friendly, and otherwise the box is disabled.
    if (dataGroup.matchData)
        InitMatch();
    else if (dataGroup.eventDATA)
        InitEvent();
    else if (dataGroup.friendlyMatch)
        InitFriendlyMatch(dataGroup.friendlyMatch);
    else if (dataGroup.friendlyAvailable)
        InitFriendlyAvailable();
    else
        InitEmpty();
    // The year is compared as well, since the same day of the year comes round again when the
    // player pages twelve months on.
    setShown(actualDayGo,
             dataGroup.date.dayOfYear() == now.dayOfYear() && dataGroup.date.year() == now.year());
    setText(dayText, LocaleManager::formatNumber(dataGroup.date.day()));
    if (auto* group = getComponent<engine::ui::CanvasGroup>())
        group->alpha = fromThisMonth ? 1.0f : 0.3f;
}

void UICEOCalendarGridBox::showRival(int rivalId) {
    showTeam(rivalId, rightTeamName, rightTeamImage);
}

void UICEOCalendarGridBox::InitMatch() {
    const DB::Ckyn_league_match_data& match = *dataGroup.matchData;
    const auto type = leagueTypeOf(match);
    showCompetition(type, competitionNameText, competitionImage);
    if (leagueTypeDecal && type) leagueTypeDecal->color = named("KYNLeagueType_" + enumName(*type));
    const int club = clubTeamId();
    // The rival is the side that is not the club. With club 7, a match of 7 against 12 gives 12,
    // and so does 12 against 7. If the club plays on neither side the result is 0 and the rival is
    // left blank.
    const int rival = match.idTeam1 == club   ? match.idTeam2
                      : match.idTeam2 == club ? match.idTeam1
                                              : 0;
    showRival(rival);
    // A fixture of today that is not decided yet shows its round, as a later one does.
    if (match.idTeamWinner != 0)
        showResult(match.idTeamWinner, stateText, glowImage);
    else if (dayNumber(dataGroup.date) >= dayNumber(now))
        showRound(match.round, stateText, glowImage);
    else
        setText(stateText, "");
    if (thisButton) thisButton->setInteractable(true);
    setShown(matchPanel, true);
}

void UICEOCalendarGridBox::InitEvent() {
    const DB::CCeo_Sponsor_Event& event = *dataGroup.eventDATA;
    auto kind = DB::DAO::Ceo_List_Sponsors_Events->getByid(event.id_event);
    auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(event.id_sponsor);
    // The hour comes from the event's own time, because the box's date stands for the day as a
    // whole.
    setText(hourText, hourOf(event.time));
    setText(eventNameText, LocaleManager::getLiteral("_ui_esponsor_event_title"));
    setText(descriptionText, kind ? LocaleManager::getLiteral(kind->locale.str()) : std::string());
    // The full time is compared here, not the day number, so an event of today changes colour once
    // its hour has passed.
    colored(assistText, sponsor ? LocaleManager::getLiteral(sponsor->name.str()) : std::string(),
            event.time > core::ScheduleManager::GetDateToTime(now) ? "ceo_calendar_match_future"
                                                                   : "ceo_calendar_match_lose");
    if (thisButton) thisButton->setInteractable(true);
    setShown(eventPanel, true);
}

void UICEOCalendarGridBox::InitFriendlyMatch(const DB::Ckyn_friendly_match_dataPtr& friendly) {
    // The friendly panel also calls this on a box that was set up as free, when a proposal is
    // accepted. The click handler and the free flag are therefore dropped here, or the day could
    // be offered a second time.
    if (thisButton) thisButton->onClick.removeAllListeners();
    setShown(eventPanel, false);
    dataGroup.friendlyMatch = friendly;
    dataGroup.friendlyAvailable = false;
    setText(competitionNameText, LocaleManager::getLiteral("_ui_ceo_friendly_match"));
    // Friendlies belong to no league, so the icon left by an earlier league match is removed.
    if (competitionImage) {
        competitionImage->sprite = nullptr;
        competitionImage->setEnabled(false);
    }
    tint(leagueTypeDecal, "Friendly_Match");
    // Without a friendly the box stops here and its match panel stays hidden.
    if (!friendly) return;
    showRival(friendly->id_rival_team);
    if (friendly->idTeamWinner != 0)
        showResult(friendly->idTeamWinner, stateText, glowImage);
    else if (friendly->date > core::ScheduleManager::GetDateToTime(now)) {
        colored(stateText, hourOf(friendly->date), "ceo_highlight_blue");
        tint(glowImage, "ceo_calendar_match_future");
    }
    if (thisButton) thisButton->setInteractable(true);
    setShown(matchPanel, true);
}

void UICEOCalendarGridBox::InitFriendlyAvailable() {
    if (engine::ui::Button* button = thisButton.get()) {
        button->setInteractable(true);
        // Init has already removed the old listeners, so one click opens the panel once.
        button->onClick.addListener(this, &UICEOCalendarGridBox::OnOpenFriendlyPanel);
    }
}

void UICEOCalendarGridBox::InitEmpty() {
    if (thisButton) thisButton->setInteractable(false);
}

void UICEOCalendarGridBox::OnOpenFriendlyPanel() {
    UICEOCalendar* screen = parent.get();
    // The flag is tested again at the click, since the box may have taken a friendly after the
    // handler was added.
    if (!screen || !screen->friendlyPanel || !dataGroup.friendlyAvailable) return;
    // The panel gets the box as well as the day, so that it can redraw this one day after an
    // acceptance without refreshing the month.
    screen->friendlyPanel->Init(dayNumber(dataGroup.date), this);
}

void UICEOCalendarGridBox::onPointerEnter(engine::ui::PointerEventData& data) {
    // The pointer's horizontal position goes along because the tooltip chooses its side of the box
    // by it.
    if (parent) parent->ShowTooltipInfo(this, data.position.x);
}

void UICEOCalendarGridBox::onPointerExit(engine::ui::PointerEventData&) {
    if (parent) parent->HideTooltipInfo();
}

// --- Tooltip ---

void UICEOCalendarGridBoxTooltip::Show(UICEOCalendarGridBox* box, float pointerX) {
    // The time and the box are stored first because InitData and the functions it calls work from
    // these two fields.
    now = gameNow();
    origin = engine::Ref<UICEOCalendarGridBox>(box);
    if (!box || !box->dataGroup.matchData) return;
    const auto type = leagueTypeOf(*box->dataGroup.matchData);
    // Future matches of multi-match competitions get no tooltip; once their day has come they are
    // treated like the rest.
    if (type && league::KYNTournamentGenerator::isMultiMatchType(*type) &&
        now < box->dataGroup.date)
        return;
    // The tooltip goes on the side that has more room. On a screen 1920 wide, a pointer at 500 is
    // left of 960, so the box's right marker is used; at 1400 it is the left one.
    const bool leftHalf = pointerX < engine::ui::Screen::width() / 2.0f;
    const auto& anchor = leftHalf ? box->tooltipAnchorRight : box->tooltipAnchorLeft;
    if (anchor) transform().setPosition(anchor->transform().position());
    // Filled before it is activated, so the previous match's data does not flash up.
    InitData();
    gameObject().setActive(true);
}

void UICEOCalendarGridBoxTooltip::Hide() {
    gameObject().setActive(false);
}

void UICEOCalendarGridBoxTooltip::InitData() {
    if (!origin) return;
    if (origin->dataGroup.matchData)
        InitDataMatch();
    else if (origin->dataGroup.eventDATA)
        InitDataEvent();
}

void UICEOCalendarGridBoxTooltip::InitDataEvent() {
    setText(typeText, LocaleManager::getLiteral("_ui_common_event"));
}

void UICEOCalendarGridBoxTooltip::InitDataMatch() {
    const DB::Ckyn_league_match_data& match = *origin->dataGroup.matchData;
    const core::GameDate boxDate = origin->dataGroup.date;
    setText(typeText, LocaleManager::getLiteral("_ui_common_match"));
    showCompetition(leagueTypeOf(match), competitionName, competitionImage);
    setText(positionTitle, LocaleManager::getLiteral("_ui_ceo_jornada"));
    setText(positionText, std::to_string(match.round));
    showTeam(match.idTeam1, leftTeamName, leftTeamImage, leftLevelText);
    showTeam(match.idTeam2, rightTeamName, rightTeamImage, rightLevelText);
    setShown(resultPanel, true);
    // The box's date decides, not the match's, so once the day has begun the tooltip shows the
    // result or the round.
    if (now < boxDate) {
        colored(stateText, LocaleManager::formatHour(boxDate), "ceo_highlight_blue");
        tint(glowImage, "ceo_calendar_match_future");
        // The difference is cut to whole days: from 12.4 to 15.0 is 2.6, shown as 2 days.
        const float days =
            static_cast<float>(dayNumber(core::ScheduleManager::GetDateToTime(boxDate) -
                                         core::ScheduleManager::GetDateToTime(now)));
        setText(timeLeftText, LocaleManager::formatTimeLeft(days, true));
    } else {
        // The tooltip is reused, so a countdown left from a future match has to be cleared.
        setText(timeLeftText, "");
        if (match.idTeamWinner != 0)
            showResult(match.idTeamWinner, stateText, glowImage);
        else
            showRound(match.round, stateText, glowImage);
    }
    setText(dateText, LocaleManager::formatDateLongWithHour(boxDate));
}

// --- Friendly proposal panel ---

void UICEOCalendarFriendlyPanel::Init(int day, UICEOCalendarGridBox* box) {
    time = day;
    calendarGridBox = engine::Ref<UICEOCalendarGridBox>(box);
    // A choice made on an earlier opening must not carry over to a new day, so the selection is
    // dropped and the send button stays disabled until onTeamSelected gets a team.
    teamSelected = nullptr;
    if (engine::ui::Button* button = closeButton.get()) {
        // The panel is opened many times with the same buttons; without this, handlers would pile
        // up and one click would send several proposals.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOCalendarFriendlyPanel::onClosePanel);
    }
    if (engine::ui::Button* button = sendProposalButton.get()) {
        button->setInteractable(false);
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOCalendarFriendlyPanel::onSendProposal);
    }
    setShown(panelGO, true);
    fillRows();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(panelGO ? panelGO.get() : &gameObject());
}

void UICEOCalendarFriendlyPanel::fillRows() {
    teams = league::CEOFriendlyMatchManager::Instance().getAvailableTeamsForDay(time);
    // Rows are made as needed and kept for later openings, so the list grows to the largest number
    // of teams seen so far. Without a list or a template no rows are made.
    while (boxList.size() < teams.size() && listContent && teamBox) {
        engine::GameObject* copy = teamBox.instantiate(listContent->transform());
        auto* row = copy ? copy->getComponentInChildren<UICEOCalendarTeamRelation>(true) : nullptr;
        // Stopping matters here: the list did not grow, so another turn of the loop would fail the
        // same way without end.
        if (!row) break;
        boxList.emplace_back(row);
    }
    for (size_t i = 0; i < boxList.size(); ++i) {
        UICEOCalendarTeamRelation* row = boxList[i].get();
        if (!row) continue;
        const bool used = i < teams.size();
        // Surplus rows are hidden, not destroyed. With five rows and three teams, rows 0 to 2 are
        // filled and rows 3 and 4 switched off.
        row->gameObject().setActive(used);
        if (!used) continue;
        row->Init(teams[i], this);
        row->Setup();
    }
}

void UICEOCalendarFriendlyPanel::onTeamSelected(const DB::Ckyn_team_dataPtr& team) {
    // A null team clears the choice: the highlights go off and the send button is disabled.
    // Otherwise rows are compared by team id, so a different object for the same team still counts
    // as a match.
    teamSelected = team;
    for (const auto& row : boxList)
        if (row)
            setShown(row->selectedGO, team && row->team && row->team->id.get() == team->id.get());
    if (sendProposalButton) sendProposalButton->setInteractable(team != nullptr);
}

void UICEOCalendarFriendlyPanel::onSendProposal() {
    if (!teamSelected) return;
    auto friendly =
        league::CEOFriendlyMatchManager::Instance().sendFriendlyMatchRequest(*teamSelected, time);
    // A missing answer counts as a refusal, just like one with request_accepted unset.
    const bool accepted = friendly && friendly->request_accepted;
    if (GameMode_GUIManager* manager = UI::Get())
        manager->ShowCEOAlert(
            "_ui_esponsor_event_06",
            accepted ? "_ui_friendly_match_accept_match" : "_ui_friendly_match_refuse_match", false,
            [](bool) {}, nullptr);
    // The box is redrawn only on acceptance; after a refusal the day stays free for another
    // proposal. The panel closes in either case.
    if (accepted && calendarGridBox) calendarGridBox->InitFriendlyMatch(friendly);
    onClosePanel();
}

void UICEOCalendarFriendlyPanel::onClosePanel() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(panelGO ? panelGO.get() : &gameObject());
    setShown(panelGO, false);
}

// --- Screen ---

void UICEOCalendar::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        // The console manager may call back after the screen is gone, so the lambda holds a
        // reference it can test and not a bare this.
        engine::Ref<UICEOCalendar> self(this);
        console->ActivateConsoleUI(&gameObject(), [self] {
            if (self) self->DefaultFocusSelection();
        });
    }
    UIScreenBase::Open();
}

void UICEOCalendar::CloseScreen(bool raiseCloseEvent) {
    // Undoes the registration made in Open with the same object, before the base class closes the
    // screen.
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEOCalendar::FillData() {
    tooltip = engine::Ref<UICEOCalendarGridBoxTooltip>(
        gameObject().getComponentInChildren<UICEOCalendarGridBoxTooltip>(true));
    // The backdrop covers the whole screen, so the friendly panel must be hidden before the player
    // can use the calendar.
    if (friendlyPanel) setShown(friendlyPanel->panelGO, false);
    if (tooltip) tooltip->Hide();
    // The boxes have to exist before the refresh below, which fills the ones it finds and creates
    // none.
    spawnBoxes();
    const core::GameDate today = gameNow();
    // Starting on the first keeps month steps exact. From 31 January, a step of one month has no
    // matching day in February; from 1 January it is plainly 1 February.
    watchingMonthDate = core::GameDate(today.year(), today.month(), 1);
    RefreshThisMonthCalendar();
    if (engine::ui::Button* button = prevButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOCalendar::PreviousMonth);
    }
    if (engine::ui::Button* button = nextButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOCalendar::NextMonth);
    }
}

void UICEOCalendar::spawnBoxes() {
    // Later calls keep the boxes already made. Spawning again would append a second set below the
    // first.
    if (!gridParent || !gridBoxes.empty()) return;
    for (int i = 0; i < kBoxes; ++i) {
        engine::Log::info(std::string("Loading ") + UICEOCalendarGridBox::kLogName);
        engine::GameObject* copy =
            assets::TSResources::CEOMode::UICEOCalendar::GUI_CEO_Calendar_GridBox().Instantiate(
                &gridParent->transform());
        auto* box = copy ? copy->getComponentInChildren<UICEOCalendarGridBox>(true) : nullptr;
        if (!box) {
            engine::Log::error("GUI_CEO_Calendar_GridBox has no UICEOCalendarGridBox");
            // The boxes made so far are kept, and the refresh goes by their actual number, so a
            // short grid still works.
            return;
        }
        gridBoxes.emplace_back(box);
    }
}

void UICEOCalendar::ShowData() {
    // Remembers that the opened event was sent, so that onDestroy sends the closed event only as
    // its counterpart.
    announced_ = true;
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_CALENDAR, true));
}

void UICEOCalendar::onDestroy() {
    if (announced_)
        Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_CALENDAR, false));
    announced_ = false;
    UIScreenBase::onDestroy();
}

void UICEOCalendar::RefreshThisMonthCalendar() {
    core::GameMode_DataManager* data = core::DM::Get();
    // Without a data manager the season shows as 0.
    setText(dateText, LocaleManager::getLiteral("_ui_common_hud_season") + " " +
                          std::to_string(data ? data->getCurrentSeason() : 0));
    const int start = dayNumber(watchingMonthDate);
    auto monthMatches =
        DB::Ckyn_league_dataDAO::getMonthlyMatchesFromMyLeagues(watchingMonthDate, kBoxes);
    matches.assign(monthMatches.begin(), monthMatches.end());
    auto friendlies = DB::Ckyn_friendly_match_dataDAO::getFriendlyMatches();
    auto events = DB::CCeo_Sponsor_EventDAO::GetMonthlyEvents(watchingMonthDate);
    sponsorEvents.assign(events.begin(), events.end());
    const std::vector<int> freeDays =
        league::CEOFriendlyMatchManager::Instance().getAvailableFriendlyDays();

    // One index moves through the matches while the loop moves through the days, which relies on
    // the matches being in date order. With matches on days 10, 10 and 12, day 10 takes the first
    // and skips the second, day 11 finds none and day 12 takes the third.
    size_t nextMatch = 0;
    for (int i = 0; i < static_cast<int>(gridBoxes.size()); ++i) {
        // The day number and the date below advance together from the first of the month, so box i
        // stands for the same day in both.
        const int day = start + i;
        CalendarDataGroup group;
        group.date = watchingMonthDate.addDays(i);
        // Matches of days before the grid are passed over; only the day's first is shown.
        while (nextMatch < matches.size() &&
               (!matches[nextMatch] || dayNumber(matches[nextMatch]->date) < day))
            ++nextMatch;
        if (nextMatch < matches.size() && dayNumber(matches[nextMatch]->date) == day) {
            group.matchData = matches[nextMatch];
            while (nextMatch < matches.size() && dayNumber(matches[nextMatch]->date) == day)
                ++nextMatch;
        }
        // Friendlies are not limited to the month and need no order: the whole list is searched
        // for each day and the first hit is used.
        for (const auto& friendly : friendlies)
            if (friendly && dayNumber(friendly->date) == day) {
                group.friendlyMatch = friendly;
                break;
            }
        auto event = std::find_if(sponsorEvents.begin(), sponsorEvents.end(),
                                  [day](const auto& e) { return e && dayNumber(e->time) == day; });
        if (event != sponsorEvents.end()) {
            group.eventDATA = *event;
            // A used event is removed, which shortens the later searches. A second event on the
            // same day stays in the list but is not shown, since later boxes look for later days.
            sponsorEvents.erase(event);
        }
        // A day listed as free is offered only if the box has nothing else to show, because the
        // ranking in the box's Init puts the offer last.
        group.friendlyAvailable =
            !group.friendlyMatch && !group.matchData && !group.eventDATA &&
            std::find(freeDays.begin(), freeDays.end(), day) != freeDays.end();
        // Days outside the watched month are passed as false, and the box fades them.
        if (UICEOCalendarGridBox* box = gridBoxes[i].get())
            box->Init(this, group, group.date.month() == watchingMonthDate.month());
    }
}

void UICEOCalendar::NextMonth() {
    // The date stays on the first of the month, as FillData set it, so paging forward and back
    // returns to the same grid, and year ends are left to addMonths.
    watchingMonthDate = watchingMonthDate.addMonths(1);
    RefreshThisMonthCalendar();
}

void UICEOCalendar::PreviousMonth() {
    watchingMonthDate = watchingMonthDate.addMonths(-1);
    RefreshThisMonthCalendar();
}

void UICEOCalendar::ShowTooltipInfo(UICEOCalendarGridBox* box, float pointerX) {
    // The screen stands between box and tooltip, so that one tooltip serves all boxes; hovering
    // does nothing if the layout has none.
    if (tooltip) tooltip->Show(box, pointerX);
}

void UICEOCalendar::HideTooltipInfo() {
    if (tooltip) tooltip->Hide();
}

}  // namespace ui
