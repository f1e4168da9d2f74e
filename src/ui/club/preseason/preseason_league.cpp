/*
 * Fills the preview of the division the club plays next: its name and icon, one box per team, and
 * the prizes by place. UICEOPreseasonLeague::Init runs on each ShowData and reads the club's
 * division first, because the icon, team list and prizes are all looked up by it. Each team box is
 * then handed to its UICEOPreseasonLeagueItem, which compares the team with the club's own to mark
 * it.
 */
#include "ui/club/preseason/preseason_league.h"

#include <optional>

#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/teams.h"
#include "league/kyn_team_inscriber.h"
#include "league/kyn_tournament_info.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

// Shown in a prize label the division has no prize for.
constexpr const char* kNoPrize = "NO AÑADIDO";

}  // namespace

// A null team returns at once and leaves the widgets as they were, which is why the caller hides
// such a box. The own-team mark is set both ways, so a reused box loses it when another team moves
// in.
void UICEOPreseasonLeagueItem::Init(const DB::Ckyn_team_dataPtr& team) {
    if (!team) return;
    widgets::requestTeamEmblem(*team, shieldImage.get());
    if (flagImage)
        flagImage->sprite =
            widgets::toSprite(DB::Ckyn_team_dataDAO::getTeamCountryIcon(team.get()));
    if (teamNameText) teamNameText->setPlainText(team->name.str());
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    auto mine = club ? club->KynTeam() : nullptr;
    if (yourBoxGO) yourBoxGO->setActive(mine && mine->id.get() == team->id.get());
}

void UICEOPreseasonLeague::Init() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    auto mine = club ? club->KynTeam() : nullptr;
    std::optional<DB::KYNLeagueType> division =
        mine ? parseEnum<DB::KYNLeagueType>(mine->current_division.str(), true) : std::nullopt;
    // Without a club or a readable division only the team boxes are hidden; name, icon and prizes
    // keep what they showed.
    if (!division) {
        for (auto& box : teamBox)
            if (box) box->setActive(false);
        return;
    }
    // The HUD opens this screen after the season's division changes: the club's division is
    // already the one it plays next.
    if (competitionNameText)
        competitionNameText->setText(league::KYNTournamentInfo::getLeagueName(*division));
    if (competitionimage) {
        const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
        auto found = icons.find(*division);
        competitionimage->sprite = found != icons.end() ? namedSprite(found->second.path) : nullptr;
    }

    core::GameMode_DataManager* data = core::DM::Get();
    // The season counter still holds the finished season here, so the teams are asked for one
    // later: 3 gives 4, and no data manager gives 1.
    const int nextSeason = (data ? data->getCurrentSeason() : 0) + 1;
    auto teams = league::KYNTeamInscriber::getTeamsForLeague(nextSeason, *division,
                                                             DB::KYNConferences::Global, 1);
    // Boxes beyond the division's teams are hidden.
    for (size_t i = 0; i < teamBox.size(); ++i) {
        if (!teamBox[i]) continue;
        DB::Ckyn_team_dataPtr team = i < teams.size() ? teams[i] : nullptr;
        teamBox[i]->setActive(team != nullptr);
        if (auto* item = teamBox[i]->getComponent<UICEOPreseasonLeagueItem>()) item->Init(team);
    }

    // Every label is reset first, so with 5 prizes and 8 labels the last three show the
    // placeholder and not an earlier fill's amounts.
    for (auto& label : rewardsText)
        if (label) label->setPlainText(kNoPrize);
    auto rewards = DB::DAO::KYN_League_Rewards->fillBytypeInPlaceOrder(enumName(*division));
    for (size_t i = 0; i < rewards.size() && i < rewardsText.size(); ++i)
        if (rewardsText[i] && rewards[i])
            rewardsText[i]->setPlainText(
                core::LocaleManager::formatMoney(static_cast<float>(rewards[i]->cash), 0));
}

}  // namespace ui
