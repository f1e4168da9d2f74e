/*
 * Runs the competition venue: a top bar with the next match or the finish button, and tabs over a
 * stack of panels. Init chooses the match, derives league, type and conference from it, wires the
 * tabs, opens the requested one and fills the bar. Each tab handler first calls selectTab and then
 * fills its panel from those fields, so they must be set before a tab opens. Playing and going
 * home are not done here but sent as events to the CEO player controller.
 */
#include "ui/club/competition/ui_ceo_competition.h"

#include <memory>
#include <string>

#include "base/time/game_date.h"
#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_tournament.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/teams.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "league/kyn_tournament_info.h"
#include "match/match_enums.h"
#include "ui/club/web/web_competitions.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_playoff.h"
#include "ui/framework/widgets/league_results.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

// The event is dropped silently when there is no game mode or no CEO controller.
void sendToPlayer(const core::BaseEventPtr& event) {
    if (core::GameMode_Base* mode = core::GM::Get())
        if (club::PlayerControllerCEO* controller = mode->PlayerCEO())
            controller->ManageEvent(event);
}

// Passes a null widget on as a null object, so a missing widget is not dereferenced.
engine::GameObject* objectOf(engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

// Init and filltopBar both ask this, so the chosen match and the state of the bar follow the same
// rule.
bool stageOver() {
    return DB::Ckyn_league_dataDAO::hasToGoHome() ||
           DB::Ckyn_league_dataDAO::hasFinishedCompetitionPart();
}

// The leagues of the type's latest edition played in that region.
std::vector<DB::Ckyn_league_dataPtr> latestLeagues(DB::KYNLeagueType type,
                                                   DB::KYNConferences conference) {
    std::vector<DB::Ckyn_league_dataPtr> leagues;
    // The region is compared as text with the enum's name, so a league whose stored conference is
    // spelled differently is left out. The DAO's order is kept, and the groups panel relies on it:
    // the first league becomes group A.
    const std::string region = enumName(conference);
    for (const auto& league : DB::Ckyn_league_dataDAO::getLastLeaguesByType(type))
        if (league && league->conference.str() == region) leagues.push_back(league);
    return leagues;
}

}  // namespace

// --- Overview ---

void UICEOCompetitionOverview::Init(DB::KYNLeagueType leagueType, DB::KYNConferences conference) {
    type = leagueType;
    // Collected again on each call, so a repeated Init does not add the same images twice. Only
    // direct children of the grid that carry an Image count.
    teamIcons.clear();
    if (imageParent)
        for (engine::Transform* child : imageParent->transform().children())
            if (auto* image = child->gameObject().getComponent<engine::ui::Image>())
                teamIcons.push_back(image);
    // Teams of all matching leagues go into one list, league after league: with two leagues of 8,
    // the first takes icons 0 to 7 and the second 8 to 15.
    std::vector<DB::Ckyn_team_dataPtr> teams;
    for (const auto& league : latestLeagues(leagueType, conference))
        for (const auto& team : DB::Ckyn_team_dataDAO::getTeamDataInLeague(league->id, -1))
            if (team) teams.push_back(team);
    // Icons without a team are switched off, and teams beyond the last icon are not shown.
    for (size_t i = 0; i < teamIcons.size(); ++i) {
        const bool shown = i < teams.size();
        teamIcons[i]->gameObject().setActive(shown);
        if (shown && isActive) widgets::requestTeamEmblem(*teams[i], teamIcons[i]);
    }
    auto rewards = league::KYNTournamentInfo::getRewardsForLeagueType(leagueType);
    // Prizes are matched by position, and a missing one shows "-": with 4 texts and 2 rewards, the
    // last two texts get the dash.
    for (size_t i = 0; i < rewardTexts.size(); ++i)
        setPlainText(rewardTexts[i].get(),
                     i < rewards.size() && rewards[i]
                         ? core::LocaleManager::formatMoney(static_cast<float>(rewards[i]->cash), 0)
                         : "-");
}

// --- Groups ---

void UICEOCompetitionGroups::Init(DB::KYNLeagueType leagueType,
                                  DB::KYNConferences leagueConference) {
    type = leagueType;
    conference = leagueConference;
    auto leagues = latestLeagues(leagueType, leagueConference);
    if (!leagues.empty()) FillGroup(*leagues[0], teamBoxes1, parentGroup1.get(), 1);
    // A third or later league would be ignored, as the panel has room for two groups.
    const bool second = leagues.size() > 1;
    if (second) FillGroup(*leagues[1], teamBoxes2, parentGroup2.get(), 2);
    setShown(groupBTitle.get(), second);
    setShown(groupBListV.get(), second);
}

// Reuses the rows made by earlier calls and copies the template only for those lacking. With 8
// rows and 6 teams, nothing is copied and rows 6 and 7 are switched off; with 10 teams, two more
// are made.
void UICEOCompetitionGroups::FillGroup(const DB::Ckyn_league_data& league,
                                       std::vector<UICEOWebCompetitionsStandingTeam*>& rows,
                                       engine::ui::RectTransform* parent, int) {
    auto teams = DB::Ckyn_team_dataDAO::getTeamDataInLeague(league.id, -1);
    while (parent && rowTemplate && rows.size() < teams.size()) {
        engine::GameObject* copy = rowTemplate.instantiate(parent->transform());
        auto* row =
            copy ? copy->getComponentInChildren<UICEOWebCompetitionsStandingTeam>(true) : nullptr;
        // Without this exit, a template that yields no row would loop forever, since rows would
        // never grow.
        if (!row) break;
        rows.push_back(row);
    }
    // Zero alpha, so the two colours handed to each row are fully transparent.
    const engine::Color clear{0, 0, 0, 0};
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= teams.size() || !teams[i]) {
            rows[i]->gameObject().setActive(false);
            continue;
        }
        const int teamId = teams[i]->id;
        auto standing = DB::DAO::kyn_league_team->findFirstIf([&](const DB::Ckyn_league_team& row) {
            return row.idLeague == league.id && row.idTeam == teamId;
        });
        // A team with no standing stored for this league still gets its row, filled from a
        // default-made record.
        if (!standing) standing = std::make_shared<DB::Ckyn_league_team>();
        rows[i]->gameObject().setActive(true);
        // The place shown is the team's index plus one, so the order of getTeamDataInLeague is the
        // ranking.
        rows[i]->Init(*teams[i], *standing, static_cast<int>(i) + 1, clear, clear, false);
    }
}

// --- Finish ---

void UICEOCompetitionFinish::Init() {
    // The panel belongs to a stage that is over, so the league is taken from the last match
    // played. Without such a match league becomes null and type keeps its earlier value.
    auto last = DB::Ckyn_league_dataDAO::getMyLastPlayedMatch();
    league = last ? DB::DAO::kyn_league_data->getByid(last->idLeague) : nullptr;
    if (league)
        if (auto parsed = parseEnum<DB::KYNLeagueType>(league->type.str(), true)) type = *parsed;
    if (!goHomeButton) return;
    goHomeButton->onClick.removeAllListeners();
    goHomeButton->onClick.addListener(this, &UICEOCompetitionFinish::onClickGoHome);
}

void UICEOCompetitionFinish::onClickGoHome() {
    sendToPlayer(std::make_shared<club::CEOLeaveTournamentEvent>());
}

// --- Screen ---

void UICEOCompetition::Init(CompetitionTabType tabType) {
    // Once the stage is over the screen describes the last match played, otherwise the one to
    // come. Either may be missing, which leaves match and league null.
    match = stageOver() ? DB::Ckyn_league_dataDAO::getMyLastPlayedMatch()
                        : DB::Ckyn_league_dataDAO::getMyNextMatch();
    league = match ? DB::DAO::kyn_league_data->getByid(match->idLeague) : nullptr;
    if (league) {
        // Text that matches no enum value leaves type or conference as it was.
        if (auto parsed = parseEnum<DB::KYNLeagueType>(league->type.str(), true)) type = *parsed;
        if (auto parsed = parseEnum<DB::KYNConferences>(league->conference.str(), true))
            conference = *parsed;
    }
    // Init runs for each venue request, so old listeners are removed first; otherwise one press
    // would call the action several times.
    auto bind = [this](engine::ui::Button* button, void (UICEOCompetition::*action)()) {
        if (!button) return;
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, action);
    };
    bind(overviewButton.get(), &UICEOCompetition::onSelectOverview);
    bind(tournamentButton.get(), &UICEOCompetition::onSelectStanding);
    bind(resultsButton.get(), &UICEOCompetition::onSelectResults);
    // Calls the same handlers as the buttons, so a tab opened by request and one opened by a press
    // go the same way.
    if (tabType == CompetitionTabType::RESULTS)
        onSelectResults();
    else if (tabType == CompetitionTabType::STANDING)
        onSelectStanding();
    else
        onSelectOverview();
    filltopBar();
}

// The object to show or hide for Finish: the button's parent, which also holds the marker, or the
// button itself when it has no parent.
engine::GameObject* UICEOCompetition::finishRoot() const {
    if (!finishButton) return nullptr;
    engine::Transform* parent = finishButton->gameObject().transform().parent();
    return parent ? &parent->gameObject() : &finishButton->gameObject();
}

void UICEOCompetition::filltopBar() {
    // Each branch sets both halves of the bar, so calling this again after the stage ends swaps
    // Play for Finish without leftovers.
    if (stageOver()) {
        setShown(nextMatchGO.get(), false);
        setShown(objectOf(playButton.get()), false);
        if (playButton) playButton->onClick.removeAllListeners();
        setShown(finishRoot(), true);
        if (finishButton) {
            finishButton->onClick.removeAllListeners();
            finishButton->onClick.addListener(this, &UICEOCompetition::onSelectFinish);
        }
        return;
    }
    setShown(nextMatchGO.get(), true);
    setShown(objectOf(playButton.get()), true);
    if (playButton) {
        playButton->onClick.removeAllListeners();
        playButton->onClick.addListener(this, &UICEOCompetition::onPlayButton);
    }
    setShown(finishRoot(), false);
    // The rival is looked up by id, apart from match. If none is found, the rival texts keep what
    // they had.
    auto rival = DB::DAO::kyn_team_data->getByid(DB::Ckyn_league_dataDAO::getMyNextMatchRivalId());
    if (rival) {
        setPlainText(rivalnameText.get(), rival->name.str());
        setPlainText(rivalLevelText.get(),
                     std::to_string(DB::Ckyn_team_dataDAO::getTeamLevel(*rival, true)));
        if (isActive && rivalTeamImage) widgets::requestTeamEmblem(*rival, rivalTeamImage.get());
    }
    if (match)
        setPlainText(dateText.get(), core::LocaleManager::formatDateLong(
                                         core::ScheduleManager::GetTimeToDate(match->date)));
}

// Resets all panels, buttons and markers before opening one, so no caller needs to know which tab
// was open. The chosen button stops being interactable while its panel is open, and the others
// become pressable again.
void UICEOCompetition::selectTab(engine::ui::Button* button, engine::ui::Image* marker,
                                 engine::GameObject* panel) {
    for (engine::GameObject* each :
         {objectOf(overviewPanel.get()), objectOf(playoffPanel.get()), objectOf(resultsPanel.get()),
          objectOf(groupsPanel.get()), objectOf(finishPanel.get())})
        setShown(each, false);
    for (engine::ui::Button* each :
         {overviewButton.get(), tournamentButton.get(), resultsButton.get(), finishButton.get()})
        if (each) each->setInteractable(true);
    for (engine::ui::Image* each : {overviewSelected.get(), tournamentSelected.get(),
                                    resultsSelected.get(), finishSelected.get()})
        setShown(objectOf(each), false);
    setShown(panel, true);
    if (button) button->setInteractable(false);
    setShown(objectOf(marker), true);
}

void UICEOCompetition::onSelectOverview() {
    selectTab(overviewButton.get(), overviewSelected.get(), objectOf(overviewPanel.get()));
    if (overviewPanel) overviewPanel->Init(type, conference);
}

void UICEOCompetition::onSelectResults() {
    selectTab(resultsButton.get(), resultsSelected.get(), objectOf(resultsPanel.get()));
    // Without a league the tab still opens, but the panel is not filled.
    if (resultsPanel && league) resultsPanel->Init(*league);
}

void UICEOCompetition::onSelectStanding() {
    // One tab serves two formats. A playoff is drawn from the single league of the match, while
    // the groups panel gets type and conference, because it looks up the leagues of both groups
    // itself.
    if (DB::Ckyn_league_dataDAO::isTypePlayoff(type)) {
        selectTab(tournamentButton.get(), tournamentSelected.get(), objectOf(playoffPanel.get()));
        if (playoffPanel && league) playoffPanel->Init(*league);
    } else {
        selectTab(tournamentButton.get(), tournamentSelected.get(), objectOf(groupsPanel.get()));
        if (groupsPanel) groupsPanel->Init(type, conference);
    }
}

void UICEOCompetition::onSelectFinish() {
    selectTab(finishButton.get(), finishSelected.get(), objectOf(finishPanel.get()));
    if (finishPanel) finishPanel->Init();
}

void UICEOCompetition::onPlayButton() {
    // One press starts one cinematic.
    if (playing_ || !match) return;
    playing_ = true;
    // The callback holds its own copy of the match and not the screen, so it can run at the
    // cinematic's end even if this screen is gone.
    auto next = match;
    auto play = [next] {
        sendToPlayer(
            std::make_shared<club::CEOPlayMatchEvent>(next, match::CEOMatchType::TOURNAMENT_MATCH));
    };
    // A venue without a cinematic to play starts the match at once: the cinematic's end is what
    // starts it otherwise, and it would never come.
    club::GameMode_CEOTournament* venue = core::GMCEOTournament::Get();
    if (venue && venue->cinematicIntro && venue->cinematicIntro->CanBePlayed())
        venue->PlayCinematic(
            club::GameMode_CEOTournament::CEOTournamentCinematicType::CinematicPreMatch, play);
    else
        play();
}

void UICEOCompetition::onEnable() {
    UIScreenBase::onEnable();
    // filltopBar requests the rival's emblem only while this is set, so a bar filled before the
    // screen is enabled gets no emblem from that call.
    isActive = true;
}

void UICEOCompetition::onDisable() {
    // Lowered before the base class runs, the reverse of the order in onEnable.
    isActive = false;
    UIScreenBase::onDisable();
}

}  // namespace ui
