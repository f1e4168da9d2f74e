/*
 * Fills the page of the season's competitions and the panel with one competition's details.
 * FillData sorts the club's current leagues into three fixed places and gives each found league to
 * its box. A click on a box's details button goes to the page, which shows the panel and hands it
 * the league. ShowData wires the page's buttons and then fires the first box's details button, so
 * it relies on FillData having run before. Back and next leave as step events to the player.
 */
#include "ui/club/career_start/ui_ceo_start_season_competitions.h"

#include <iterator>
#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/season_end/season_end_common.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

using LeaguePtr = std::shared_ptr<DB::Ckyn_league_data>;

// The event is dropped when there is no game mode or no player.
void sendToPlayer(const core::BaseEventPtr& event) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(event);
}

// A type string that does not parse counts as the first division, so an unknown league gets that
// division's name, prizes and format text.
DB::KYNLeagueType typeOf(const DB::Ckyn_league_data& league) {
    return parseEnum<DB::KYNLeagueType>(league.type.str(), true)
        .value_or(DB::KYNLeagueType::ProLeague1stDivision);
}

// Name, icon and prize labels of a competition type, shared by the box and the panel.
void showCompetition(DB::KYNLeagueType type, engine::ui::Image* icon, engine::ui::Text* name,
                     const std::vector<engine::Ref<engine::ui::Text>>& prizes) {
    season_end::showDivisionIcon(icon, type);
    // Comes after showDivisionIcon so that a type without an entry in LeagueIcons ends up hidden.
    setShown(icon, DB::Ckyn_league_dataDAO::LeagueIcons().count(type) > 0);
    if (name) name->setText(league::KYNTournamentInfo::getLeagueName(type));
    const auto rewards = league::KYNTournamentInfo::getRewardsForLeagueType(type);
    // Stops at the shorter list: 5 rewards and 3 labels fill 3 labels, and 2 rewards leave the
    // third label as it was.
    for (std::size_t i = 0; i < rewards.size() && i < prizes.size(); ++i)
        setPlainText(prizes[i],
                     core::LocaleManager::formatMoney(static_cast<float>(rewards[i]->cash), 0));
}

// Key of the format text. An empty string means there is no text for this type, and the panel then
// logs a warning and hides the description.
std::string descriptionKey(DB::KYNLeagueType type) {
    switch (type) {
        case DB::KYNLeagueType::ProLeague1stDivision:
            return "_ceo_competition_info_format_proleague1";
        case DB::KYNLeagueType::ProLeague2ndDivision:
            return "_ceo_competition_info_format_proleague2";
        case DB::KYNLeagueType::CorvelCup:
            return "_ceo_competition_info_clas_corvelcup";
        case DB::KYNLeagueType::HalvrenGroup:
            return "_ceo_competition_info_format_halvren";
        default:
            return {};
    }
}

LeaguePtr firstOfType(const std::vector<LeaguePtr>& leagues,
                      std::initializer_list<const char*> types) {
    // The order of leagues decides, not the order of types: with a second division league listed
    // before a first division one, the second division is returned.
    for (const LeaguePtr& league : leagues)
        for (const char* type : types)
            if (league && league->type.str() == type) return league;
    return nullptr;
}

}  // namespace

// --- Team row ---

void UICEOStartSeasonCompetitionsTeamBox::Init(const std::shared_ptr<DB::Ckyn_team_data>& shown,
                                               bool isMyTeam) {
    team = shown;
    if (!team) return;
    // Hidden first because a row is reused: the former team's shield would otherwise stay until
    // the new one arrives.
    setShown(teamImage.get(), false);
    DB::Ckyn_team_dataDAO::getTeamIcon(
        *team, [self = engine::Ref<UICEOStartSeasonCompetitionsTeamBox>(this)](
                   int, DB::LeagueSpritePtr logo) {
            auto sprite = widgets::toSprite(logo);
            if (!self || !self->teamImage || !sprite) return;
            self->teamImage->sprite = sprite;
            setShown(self->teamImage.get(), true);
        });
    setShown(myTeamImage.get(), isMyTeam);
    // Team names may be typed by the player: plain text.
    setPlainText(teamNameText, team->name.str());
    setPlainText(teamLevelText,
                 std::to_string(DB::Ckyn_team_dataDAO::getTeamLevel(*team, isMyTeam)));
}

// --- Details panel ---

void UICEOStartSeasonCompetitionsInfoBox::Init(const std::shared_ptr<DB::Ckyn_league_data>& shown) {
    league = shown;
    if (!league) return;
    type = typeOf(*league);
    showCompetition(type, competitionImage.get(), competitionNameText.get(),
                    competitionsRewardsText);

    const auto teams = DB::Ckyn_team_dataDAO::getTeamDataInLeague(league->id, -1);
    // Rows are added only when short and are kept for the next league. After 16 teams, a league of
    // 10 reuses the first 10 rows and the loop below switches off the other 6.
    while (parentTrans && teamBox && teamBoxesList.size() < teams.size()) {
        engine::GameObject* copy = teamBox.instantiate(parentTrans->transform());
        auto* row = copy ? copy->getComponentInChildren<UICEOStartSeasonCompetitionsTeamBox>(true)
                         : nullptr;
        // Without a row component the list would not grow, so going on would loop forever.
        if (!row) break;
        teamBoxesList.emplace_back(row);
    }
    const auto clubs = DB::DAO::Ceo_Team_Data->fill();
    // Falls back to -1 without a club, so a row is marked only if its team's id equals this value.
    const int clubId =
        clubs && !clubs->empty() && clubs->front() ? static_cast<int>(clubs->front()->id) : -1;
    for (std::size_t i = 0; i < teamBoxesList.size(); ++i) {
        UICEOStartSeasonCompetitionsTeamBox* row = teamBoxesList[i].get();
        if (!row) continue;
        const bool used = i < teams.size() && teams[i];
        row->gameObject().setActive(used);
        if (used) row->Init(teams[i], static_cast<int>(teams[i]->id) == clubId);
    }

    const std::string key = descriptionKey(type);
    if (key.empty()) {
        engine::Log::warning("EL TIPO DE LA LIGA NO ES UNO DE LOS ESPERADOS; ES:   " +
                             enumName(type));
        setShown(descriptionText.get(), false);
    } else {
        setShown(descriptionText.get(), true);
        if (descriptionText) descriptionText->setText(core::LocaleManager::getLiteral(key));
    }
    if (closePanelButton) {
        closePanelButton->onClick.removeAllListeners();
        closePanelButton->onClick.addListener(this, &UICEOStartSeasonCompetitionsInfoBox::Hide);
    }
}

void UICEOStartSeasonCompetitionsInfoBox::Hide() {
    // Only switches the panel off; its rows stay in teamBoxesList for the next league.
    gameObject().setActive(false);
}

// --- Competition box ---

void UICEOStartSeasonCompetitionsBox::Init(const std::shared_ptr<DB::Ckyn_league_data>& shown,
                                           UICEOStartSeasonCompetitions* page) {
    uiParent = engine::Ref<UICEOStartSeasonCompetitions>(page);
    league = shown;
    if (!league) return;
    type = typeOf(*league);
    showCompetition(type, competitionImage.get(), competitionNameText.get(),
                    competitionsRewardsText);
    if (detailsButton) {
        // Init can run again on a later fill, and without the removal one click would then open
        // the details several times.
        detailsButton->onClick.removeAllListeners();
        detailsButton->onClick.addListener(this, &UICEOStartSeasonCompetitionsBox::onClickDetails);
    }
}

void UICEOStartSeasonCompetitionsBox::onClickDetails() {
    if (uiParent) uiParent->onShowDetails(league);
}

// --- Page ---

void UICEOStartSeasonCompetitions::FillData() {
    const auto leagues = DB::Ckyn_league_dataDAO::getMyCurrentLeagues();
    const LeaguePtr proLeague =
        firstOfType(leagues, {"ProLeague1stDivision", "ProLeague2ndDivision"});
    const LeaguePtr cup = firstOfType(leagues, {"CorvelCup"});
    const LeaguePtr championship = firstOfType(leagues, {"HalvrenGroup"});
    // Gives null when the layout has fewer boxes than competitions, and the loop then skips that
    // place.
    auto box = [this](std::size_t i) {
        return i < competitionsBox.size() ? competitionsBox[i].get() : nullptr;
    };
    // A competition the club does not play this season leaves no empty box.
    const LeaguePtr shown[] = {proLeague, cup, championship};
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        UICEOStartSeasonCompetitionsBox* competition = box(i);
        if (!competition) continue;
        competition->gameObject().setActive(shown[i] != nullptr);
        if (shown[i]) competition->Init(shown[i], this);
    }
}

void UICEOStartSeasonCompetitions::ShowData() {
    if (backButton) {
        backButton->onClick.removeAllListeners();
        backButton->onClick.addListener(this, &UICEOStartSeasonCompetitions::onClickBack);
    }
    if (nextButton) {
        nextButton->onClick.removeAllListeners();
        nextButton->onClick.addListener(this, &UICEOStartSeasonCompetitions::onClickNext);
    }
    // Opens the panel on the first box's competition by way of its button, whose listener was
    // added in the box's Init.
    if (UICEOStartSeasonCompetitionsBox* first =
            competitionsBox.empty() ? nullptr : competitionsBox.front().get())
        if (first->detailsButton) first->detailsButton->onClick.invoke();
}

void UICEOStartSeasonCompetitions::onShowDetails(
    const std::shared_ptr<DB::Ckyn_league_data>& shown) {
    if (!infoCompetitionsPanel) return;
    // Hide may have switched the panel off, so it is switched on before it is filled.
    infoCompetitionsPanel->gameObject().setActive(true);
    infoCompetitionsPanel->Init(shown);
}

void UICEOStartSeasonCompetitions::onClickBack() {
    sendToPlayer(std::make_shared<club::CEONewGame_PreviousStep>());
}

void UICEOStartSeasonCompetitions::onClickNext() {
    sendToPlayer(std::make_shared<club::CEONewGame_NextStep>());
}

}  // namespace ui
