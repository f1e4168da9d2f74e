/*
 * Fills the club's end-of-week screen from the game's tables and tells the player's controller
 * when it closes or the schedule is asked for. FillData collects the boxes from the screen's own
 * object tree, and the fill methods then write to them by index, so the order of the boxes in the
 * tree decides what each one shows. Opening, enabling, disabling and destroying the screen all
 * pass through announce, which keeps the last announced state and sends the opened or closed
 * event.
 */
#include "ui/club/week_summary/ui_ceo_week_summary.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/time/game_date.h"
#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/fame_levels.h"
#include "data/club/finances.h"
#include "data/club/sponsor_state.h"
#include "data/club/stats_change_log.h"
#include "data/club/weekly_summary.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/league_context.h"
#include "data/league/teams.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "league/kyn_tournament_info.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/sponsor_card.h"

namespace ui {

namespace {

using core::LocaleManager;

// Above 0 the positive colour, below the negative one; 0 keeps the label's own.
void colourBySign(engine::ui::Text& text, float amount) {
    if (amount > 0)
        text.color = guiColor("positive_result");
    else if (amount < 0)
        text.color = guiColor("negative_result");
}

std::string numberText(int number) {
    return LocaleManager::formatNumber(static_cast<float>(number), 0);
}

bool isOneOf(std::string_view type, std::initializer_list<std::string_view> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Without a running mode or a club controller the event is dropped silently, so callers can't
// count on it having arrived.
void sendToPlayer(const core::BaseEventPtr& event) {
    if (core::GameMode_Base* mode = core::GM::Get())
        if (club::PlayerControllerCEO* controller = mode->PlayerCEO())
            controller->ManageEvent(event);
}

}  // namespace

// --- Gamer box ---

void UICEOWeekSummaryGamerBox::Init(const DB::CGamer_Data_CeoPtr& gamer) {
    // The reference is stored even when it is null, but the widgets then keep what they showed
    // before.
    gamerDataCEO = gamer;
    if (!gamer) return;
    if (auto* avatar = gameObject().getComponentInChildren<UICEOCommonGamerAvatarBox>(true))
        avatar->Init(gamer, 0);
    // Game time counts in days, so this is a rolling window of seven days up to now; it isn't tied
    // to the fixed anchors of WeekOf that the money uses.
    const float today = core::ScheduleManager::CurrentTime();
    int skill = 0, hero = 0;
    for (const auto& change :
         DB::CCeo_Stats_Change_LogDAO::FindAllStatsLog(gamer->id, today - 7, today)) {
        if (!change) continue;
        skill += change->skill_points_earned;
        hero += change->heroe_points_earned;
    }
    setPlainText(skillPointsText.get(), numberText(skill));
    setPlainText(heroPointsText.get(), numberText(hero));
    setShown(levelUpGo.get(), false);
    setShown(levelDownGo.get(), false);
}

// --- Competition box ---

void UICEOWeekSummaryCompetitionBox::Init(const DB::Ckyn_league_dataPtr& shown) {
    league = shown;
    gameObject().setActive(shown != nullptr);
    if (!shown) return;
    // A type that doesn't parse leaves the name and image untouched, while a known type without an
    // icon clears the sprite.
    if (auto type = parseEnum<DB::KYNLeagueType>(shown->type.str(), true)) {
        setPlainText(nameText.get(), league::KYNTournamentInfo::getLeagueName(*type));
        if (competitionImage) {
            const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
            auto found = icons.find(*type);
            competitionImage->sprite =
                found != icons.end() ? namedSprite(found->second.path) : nullptr;
        }
    }
    // The record is always the club's in this season's league of its division.
    core::GameMode_DataManager* data = core::DM::Get();
    const int teamId = DB::league_context::clubTeamId();
    auto team = DB::DAO::kyn_team_data->getByid(teamId);
    DB::Ckyn_league_dataPtr division;
    DB::Ckyn_league_teamPtr standing;
    // Two lookups in a row: the league whose type is the team's current division and whose edition
    // is this season, then the club's standing in it. The competition passed in plays no part, so
    // a cup's box shows the same wins and defeats as the division's box.
    if (team && data) {
        const int season = data->getCurrentSeason();
        division = DB::DAO::kyn_league_data->findFirstIf([&](const DB::Ckyn_league_data& row) {
            return row.type.str() == team->current_division.str() && row.edition == season;
        });
        if (division)
            standing = DB::DAO::kyn_league_team->findFirstIf([&](const DB::Ckyn_league_team& row) {
                return row.idLeague == division->id && row.idTeam == teamId;
            });
    }
    if (posText && division && team)
        setPlainText(posText.get(), DB::Ckyn_league_teamDAO::GetPositionLiteral(*division, *team));
    // When either lookup finds nothing the record reads 0 wins and 0 defeats; the place keeps its
    // old text if there is no division.
    const int wins = standing ? standing->wins : 0;
    const int defeats = standing ? standing->defeats : 0;
    setPlainText(winsText.get(), LocaleManager::getLiteral("ceo_week_resume_match_wins",
                                                           {{"number", numberText(wins)}}));
    setPlainText(defeatsText.get(), LocaleManager::getLiteral("ceo_week_resume_match_loses",
                                                              {{"number", numberText(defeats)}}));
}

// --- Economy box ---

void UICEOWeekSummaryEconomyBox::Init(const std::vector<DB::CCeo_FinancesPtr>& entries) {
    // The box keeps the entries it was given, nulls included; only the sum skips them.
    balance = entries;
    float sum = 0;
    for (const auto& entry : entries)
        if (entry) sum += entry->amount;
    SetMoney(sum);
}

void UICEOWeekSummaryEconomyBox::SetMoney(float amount) {
    if (!moneyText) return;
    moneyText->setText(LocaleManager::formatMoney(amount, 0));
    colourBySign(*moneyText, amount);
}

// --- Sponsors box ---

void UICEOWeekSummarySponsorsBox::Init() {
    // Without a team the list is empty, and Show then hides the whole secondary block.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    Show(team ? team->GetActiveSponsors() : std::vector<DB::CCeo_Sponsor_StatePtr>());
}

void UICEOWeekSummarySponsorsBox::Show(const std::vector<DB::CCeo_Sponsor_StatePtr>& active) {
    // Both cards start hidden, so a card that was filled earlier doesn't stay up when fewer
    // secondaries are active now.
    setShown(secondarySponsor1GO.get(), false);
    setShown(secondarySponsor2GO.get(), false);
    std::vector<std::shared_ptr<DB::CCeo_Sponsor_State>> secondaries;
    bool mainShown = false;
    for (const auto& state : active) {
        if (!state) continue;
        if (state->is_main_sponsor == 1) {
            // The flag is set even when there is no main card. Further main contracts are dropped;
            // they don't move to the secondary cards.
            if (!mainShown && mainSponsor) mainSponsor->Init(state);
            mainShown = true;
        } else {
            secondaries.push_back(state);
        }
    }
    if (secondaries.empty()) {
        setShown(secondarySponsorsGO.get(), false);
        return;
    }
    setShown(secondarySponsorsGO.get(), true);
    // The counts cover just the contracts that get a card: with 2, 1 and 4 assisted events in
    // three secondaries the label reads 3. A missing card widget doesn't take its contract out of
    // the sum.
    int assisted = 0, created = 0;
    const std::array<std::pair<UICEOCommonSponsor*, engine::GameObject*>, 2> cards = {
        std::pair{secondarySponsor1.get(), secondarySponsor1GO.get()},
        std::pair{secondarySponsor2.get(), secondarySponsor2GO.get()}};
    for (size_t i = 0; i < cards.size() && i < secondaries.size(); ++i) {
        if (cards[i].first) cards[i].first->Init(secondaries[i]);
        setShown(cards[i].second, true);
        assisted += secondaries[i]->this_week_events_assisted;
        created += secondaries[i]->this_week_events_created;
    }
    setPlainText(secondarySponsorsAssistedEventsText.get(), std::to_string(assisted));
    setPlainText(secondarySponsorsCreatedEventsText.get(), std::to_string(created));
}

// --- Screen ---

UICEOWeekSummary::Week UICEOWeekSummary::WeekOf(float time) {
    // The anchor is the last of the days 1, 8, 15 and 22 that has been reached. On the 17th it is
    // the 15th, so the week runs from the 8th at 10:12 to the 15th at 10:11; on the 3rd it starts
    // in the previous month. Only the day is compared, so early on the 15th the anchor already
    // lies later that same day.
    const core::GameDate today = core::ScheduleManager::GetTimeToDate(time);
    const int day = today.day();
    const int anchorDay = day < 8 ? 1 : day < 15 ? 8 : day < 22 ? 15 : 22;
    const core::GameDate anchor(today.year(), today.month(), anchorDay, 10, 12);
    const float anchorTime = core::ScheduleManager::GetDateToTime(anchor);
    // One minute as a fraction of a day. Ending that much before the anchor keeps neighbouring
    // weeks apart, as fillEconomy counts both ends: a row dated exactly at the anchor belongs to
    // the following week alone.
    const float minute = 1.0f / (24.0f * 60.0f);
    return {anchorTime - 7.0f, anchorTime - minute};
}

void UICEOWeekSummary::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
    UIScreenBase::Open();
    // Set after the base class has opened, so an onEnable that runs before this point announces
    // nothing; later ones do announce.
    opened_ = true;
    announce(true);
}

void UICEOWeekSummary::FillData() {
    gamersBox = gameObject().getComponentsInChildren<UICEOWeekSummaryGamerBox>(true);
    competitionsBox = gameObject().getComponentsInChildren<UICEOWeekSummaryCompetitionBox>(true);
    economiesBox = gameObject().getComponentsInChildren<UICEOWeekSummaryEconomyBox>(true);
    fillGamers();
    fillCompetitions();
    fillEconomy();
    fillFame();
    if (sponsorBox) sponsorBox->Init();
    if (schedulebutton) {
        // Removing the listener before adding it keeps a single one when FillData runs again;
        // otherwise one click would send the schedule event several times.
        schedulebutton->onClick.removeListener(this, &UICEOWeekSummary::OnSchedulebutton);
        schedulebutton->onClick.addListener(this, &UICEOWeekSummary::OnSchedulebutton);
    }
}

// Team positions start at 1, so box 0 shows position 1. A position without a member or gamer data
// leaves its box as it was.
void UICEOWeekSummary::fillGamers() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    for (size_t i = 0; i < gamersBox.size(); ++i) {
        house::CEOTeamMember* member =
            team ? team->GetTeamMemberByCurrentPosition(static_cast<int>(i) + 1) : nullptr;
        if (member && member->GamerDataCEO) gamersBox[i]->Init(member->GamerDataCEO);
    }
}

// Boxes beyond the club's leagues get null and hide themselves; leagues beyond the boxes aren't
// shown.
void UICEOWeekSummary::fillCompetitions() {
    auto leagues = DB::Ckyn_league_dataDAO::getMyCurrentLeagues();
    for (size_t i = 0; i < competitionsBox.size(); ++i)
        competitionsBox[i]->Init(i < leagues.size() ? leagues[i] : nullptr);
}

void UICEOWeekSummary::fillEconomy() {
    core::GameMode_DataManager* data = core::DM::Get();
    const Week week = WeekOf(core::ScheduleManager::CurrentTime());
    float income = 0, gamers = 0, staff = 0, rent = 0, total = 0;
    for (const auto& entry :
         DB::DAO::Ceo_Finances->fillByteam_id(DB::league_context::clubTeamId())) {
        // Rows already marked as processed are left out of every sum, the total included.
        if (!entry || entry->processed != 0) continue;
        if (entry->time < week.start || entry->time > week.end) continue;
        const std::string type = entry->type.str();
        const float amount = entry->amount;
        // The total takes each row before it is sorted by type, so a type that no branch names
        // still counts and turns up under other. The strings must match the stored types exactly.
        total += amount;
        if (isOneOf(type, {"Sponsor", "Bonus", "Torneo", "Eventos"}))
            income += amount;
        else if (isOneOf(type, {"SalarioJugadores", "Clausulazo", "Venta", "Fichaje"}))
            gamers += amount;
        else if (type == "SalarioEmpleados")
            staff += amount;
        else if (type == "Alquiler")
            rent += amount;
    }
    // This is the club's present money, not a figure of the week.
    const float money = data ? data->GetMoney() : 0;
    // Box order: income, gamers, staff, rent, other, total, money; the fill stops at the first
    // missing box, and other and total need both boxes.
    const float amounts[] = {income, gamers, staff, rent};
    for (size_t i = 0; i < 4; ++i) {
        if (i >= economiesBox.size()) return;
        economiesBox[i]->SetMoney(amounts[i]);
    }
    if (economiesBox.size() < 6) return;
    economiesBox[5]->SetMoney(total);
    // Other is what the four named sums leave over: rows of 5000 Sponsor, -2000 SalarioJugadores
    // and -300 of an unnamed type give a total of 2700 and -300 here.
    economiesBox[4]->SetMoney(total - (income + gamers + staff + rent));
    if (economiesBox.size() > 6) economiesBox[6]->SetMoney(money);
}

void UICEOWeekSummary::fillFame() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    const int followers = team ? team->TeamFollowers() : 0;
    setPlainText(famePointsText.get(),
                 LocaleManager::getLiteral("_ui_common_followers") + ": " + numberText(followers));
    auto summary = DB::DAO::Ceo_Weekly_Summary_State->GetSummary();
    // No summary counts as no change. Zero takes the wins wording but no colour of its own; -120
    // takes the loses wording, and the number is passed with its minus sign.
    const int change = summary ? summary->fame_difference : 0;
    if (fameDifferenceText) {
        const char* key =
            change >= 0 ? "ceo_week_resume_match_wins" : "ceo_week_resume_match_loses";
        fameDifferenceText->setText(
            LocaleManager::getLiteral(key, {{"number", numberText(change)}}));
        colourBySign(*fameDifferenceText, static_cast<float>(change));
    }
    // The level of the followers shown; a club with none stands at the lowest.
    auto level = DB::CCeo_List_Fame_LevelsDAO::GetFameLevelForFollowers(followers);
    float value = 0;
    std::string name;
    if (level) {
        // The slider shows how far the club is through its level: with 1000 to 5000 followers in
        // the level, 2000 give 1000 / 4000 = 0.25. Followers above the maximum are capped to give
        // 1, and a level without width gives 0 instead of dividing by zero. Without a level the
        // slider stays at 0 and the name is empty.
        const float span = static_cast<float>(level->Followers_Max - level->Followers_Min);
        const int shown = std::min(followers, level->Followers_Max);
        value = span > 0 ? static_cast<float>(shown - level->Followers_Min) / span : 0.0f;
        name = DB::CCeo_List_Fame_LevelsDAO::getFameLevelName(*level);
    }
    if (fameSlider) {
        fameSlider->setRange(0, 1);
        // Set without notifying, so listeners on the slider don't take the refill for a change by
        // the player.
        fameSlider->setValueWithoutNotify(value);
    }
    if (fameStatusText) fameStatusText->setText(name);
}

// The base class closes first and the event follows, so the controller hears of the finished sleep
// once the base close has returned.
void UICEOWeekSummary::CloseScreen() {
    UIScreenBase::CloseScreen(false);
    sendToPlayer(std::make_shared<club::CEOTeamSleepFinishEvent>(0));
}

void UICEOWeekSummary::OnSchedulebutton() {
    // The flag is static and must be set before the event goes out, so that whatever handles the
    // event already finds it. It is only ever raised here, and the method doesn't close the screen
    // itself.
    if (club::GameMode_CEO::GetRoundOneMessagesToShow())
        club::CEOState_TeamSleep::hasStartCompetition = true;
    sendToPlayer(std::make_shared<club::CEODaySummaryShowSchedule>());
}

void UICEOWeekSummary::announce(bool shown) {
    // Open and onEnable may both ask for the same state; the early return makes that a single
    // event.
    if (announced_ == shown) return;
    announced_ = shown;
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHUDScreenOpenedClosed(GUIType::CEO_WEEK_SUMMARY, shown));
}

void UICEOWeekSummary::onEnable() {
    UIScreenBase::onEnable();
    // Covers a screen that was disabled after opening: onDisable announced it closed, so enabling
    // it again has to announce it open.
    if (opened_) announce(true);
}

void UICEOWeekSummary::onDisable() {
    announce(false);
    UIScreenBase::onDisable();
}

void UICEOWeekSummary::onDestroy() {
    UIScreenBase::onDestroy();
    // The console UI is released only while this screen is still its current one, so a screen that
    // has taken over since keeps it.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    // Raising the flag first gets announce past its early return, so destroying the screen sends a
    // closed event even if onDisable has already sent one or it was never announced open.
    announced_ = true;
    announce(false);
}

}  // namespace ui
