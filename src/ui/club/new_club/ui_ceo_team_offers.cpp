/*
 * Draws a handful of rival teams from the club's own division and the next one, shows each in a
 * box and starts the change of club for the chosen one. FillData rebuilds the state for each
 * opening: it clears the selection, builds the pool, draws from it and makes one box per drawn
 * team. A press on a box goes through its Select to the screen's SelectTeam, which stores the team
 * and hands it to the preview. Next passes the stored team's id to the game mode.
 */
#include "ui/club/new_club/ui_ceo_team_offers.h"

#include <string>

#include "club/game_mode_ceo.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/new_club/ui_ceo_select_team.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

// Takes the team at a random index of the pool when `take` says so.
void drawOne(std::vector<OfferedTeam>& pool, std::vector<OfferedTeam>& offers, float chance) {
    // The index is drawn even when the pool is empty; the check below then discards it before it
    // is used. A chance of 1 skips the second random call, so a sure draw asks for one random
    // number and an extra draw for two.
    int index = engine::Random::Range(0, static_cast<int>(pool.size()));
    bool take = chance >= 1.f || engine::Random::value() < chance;
    if (!take || pool.empty() || index < 0 || index >= static_cast<int>(pool.size())) return;
    offers.push_back(pool[static_cast<size_t>(index)]);
    pool.erase(pool.begin() + index);
}

}  // namespace

std::vector<OfferedTeam> drawTeamOffers(std::vector<OfferedTeam>& pool) {
    std::vector<OfferedTeam> offers;
    // Each roll stands alone: a miss at 0.45 does not stop the tries at 0.20 and 0.05. With a pool
    // of two teams, the draws after the second hit find it empty and add nothing, so a small pool
    // just gives fewer offers and no team comes up twice.
    drawOne(pool, offers, 1.f);
    for (float chance : kExtraOfferChances)
        drawOne(pool, offers, chance);
    return offers;
}

std::vector<OfferedTeam> teamOfferPool(int clubTeamId) {
    std::vector<OfferedTeam> pool;
    // An unknown club id gives an empty pool, and so a screen without offers.
    auto club = DB::DAO::kyn_team_data->getByid(clubTeamId);
    if (!club) return pool;
    int division = DB::Ckyn_team_dataDAO::GetDivision(*club);
    for (const auto& team : *DB::DAO::kyn_team_data->fill()) {
        if (!team || team->id == clubTeamId) continue;
        int other = DB::Ckyn_team_dataDAO::GetDivision(*team);
        // A club in division 1 gets offers from divisions 1 and 2; a club in division 2 gets none
        // from division 1.
        if (other == division || other == division + 1) pool.push_back(team);
    }
    return pool;
}

const char* offerCompetitionKey(int division) {
    return division == 1 ? "ProLeague1stDivision" : "ProLeague2ndDivision";
}

void UICEOTeamOffersTeamBox::Init(UICEOTeamOffers* owner, OfferedTeam offered) {
    team = std::move(offered);
    parent = engine::Ref<UICEOTeamOffers>(owner);
    // Without a team the box keeps its look and its button gets no listener here.
    if (!team) return;
    widgets::requestTeamEmblem(*team, teamLogo.get());
    if (engine::ui::Image* flag = teamCountry.get())
        flag->sprite =
            widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(team->id_country));
    if (teamName) teamName->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
    float average = DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*team, false);
    if (teamAverage) teamAverage->setPlainText(core::LocaleManager::formatNumber(average, 0));
    int division = DB::Ckyn_team_dataDAO::GetDivision(*team);
    if (compName)
        compName->setPlainText(core::LocaleManager::getLiteral(offerCompetitionKey(division)));
    // The competition shows the icon of the team's own division.
    if (engine::ui::Image* icon = compImage.get()) {
        const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
        auto found = icons.find(division == 1 ? DB::KYNLeagueType::LeagueChallenger
                                              : DB::KYNLeagueType::LeagueDiamond);
        icon->sprite = found != icons.end() ? namedSprite(found->second.path) : nullptr;
    }
    if (engine::ui::Button* button = selectButton.get()) {
        // Old listeners go first, so that a second Init does not make one press select twice.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOTeamOffersTeamBox::Select);
    }
}

void UICEOTeamOffersTeamBox::Select() {
    if (parent && team) parent->SelectTeam(team);
}

void UICEOTeamOffers::FillData() {
    started_ = false;
    selectedTeam = nullptr;
    teamInfo = engine::Ref<UICEOSelectTeamInfo>(
        gameObject().getComponentInChildren<UICEOSelectTeamInfo>(true));
    // The preview's owner type is the team selection screen, which this screen is not, so it gets
    // none.
    if (UICEOSelectTeamInfo* info = teamInfo.get()) info->Init(nullptr);
    if (engine::ui::Button* button = nextButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOTeamOffers::OnNextButton);
    }
    // The boxes of the last opening are destroyed before the list forgets them; otherwise they
    // would stay in the row beside the new ones.
    for (auto& box : teamboxes)
        if (box) engine::destroy(&box->gameObject());
    teamboxes.clear();
    engine::GameObject* container = teamRowcontainer.get();
    if (!teamBoxTemplate || !container) return;
    int clubId = static_cast<int>(
        core::GameMode_DataManager::GetPlayerHistorySheet("mode_CEO_team_id")->Value);
    // The pool needs a name of its own because drawing takes it by reference and removes the drawn
    // teams.
    std::vector<OfferedTeam> pool = teamOfferPool(clubId);
    for (const OfferedTeam& team : drawTeamOffers(pool)) {
        engine::GameObject* copy = teamBoxTemplate.instantiate(container->transform());
        auto* box = copy ? copy->getComponent<UICEOTeamOffersTeamBox>() : nullptr;
        if (!box) continue;
        copy->setActive(true);
        box->Init(this, team);
        teamboxes.emplace_back(box);
    }
}

void UICEOTeamOffers::SelectTeam(OfferedTeam team) {
    selectedTeam = std::move(team);
    if (UICEOSelectTeamInfo* info = teamInfo.get()) info->SetNewTeam(selectedTeam);
}

void UICEOTeamOffers::OnNextButton() {
    if (!selectedTeam || started_) return;
    club::GameMode_CEO* mode = core::GMCEO::Get();
    if (!mode) return;
    // Set only once the mode is found, so a press that came without a mode can be repeated.
    started_ = true;
    mode->ExecuteTeamChange(selectedTeam->id);
}

}  // namespace ui
