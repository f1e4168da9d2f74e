/*
 * Picks the bracket that fits a league and fills it from the league's fixtures and teams. The
 * outer component hides its panels, counts the first-round fixtures and hands the league to the
 * matching panel, which fills its match boxes by index and then the ranking and the champion. The
 * rows are read again on each call, so running Init again redraws from current data.
 */
#include "ui/framework/widgets/league_playoff.h"

#include <algorithm>

#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

// A side whose id finds no team row gets the unknown text and a hidden emblem. requestTeamEmblem
// shows the image again, so the same box can be refilled once the team is known.
void fillBracketSide(int teamId, engine::ui::Text* name, engine::ui::Image* emblem) {
    DB::Ckyn_team_dataPtr team = DB::DAO::kyn_team_data->getByid(teamId);
    if (!team) {
        setShown(emblem, false);
        if (name) name->setText(UICEOCommonBracket::kUnknown);
        return;
    }
    if (name) name->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
    widgets::requestTeamEmblem(*team, emblem);
}

}  // namespace

void UICEOCommonBracket::Init(const DB::Ckyn_league_match_data& match) {
    if (leftTeamScoreText) leftTeamScoreText->setText(std::to_string(match.scoreTeam1));
    if (rightTeamScoreText) rightTeamScoreText->setText(std::to_string(match.scoreTeam2));
    fillBracketSide(match.idTeam1, leftTeamNameText.get(), leftTeamImage.get());
    fillBracketSide(match.idTeam2, rightTeamNameText.get(), rightTeamImage.get());
}

void UICEOCommonPlayoffPanel::Init(const DB::Ckyn_league_data& league) {
    auto fixtures = DB::DAO::kyn_league_match_data->fillByidLeague(league.id);
    // Boxes are matched to fixtures by index, so the order has to be round first and row second:
    // (round 2, row 1), (1, 2), (1, 1) becomes (1, 1), (1, 2), (2, 1).
    std::stable_sort(fixtures.begin(), fixtures.end(), [](const auto& a, const auto& b) {
        return a->round != b->round ? a->round < b->round : a->idRow < b->idRow;
    });
    // Boxes beyond the fixtures keep their look: later rounds exist once they are drawn.
    for (size_t i = 0; i < fixtures.size() && i < bracketBox.size(); ++i)
        if (UICEOCommonBracket* box = bracketBox[i].get()) box->Init(*fixtures[i]);

    // Until the league is finished, ranking and champion are reset, so nothing of an earlier fill
    // stays on the panel.
    if (!league.finished) {
        setShown(teamImage.get(), false);
        if (teamNameText) teamNameText->setText(UICEOCommonBracket::kUnknown);
        for (auto& name : listTeamNameText)
            if (name) name->setText(UICEOCommonBracket::kUnknown);
        for (auto& emblem : listTeamimage)
            setShown(emblem.get(), false);
        return;
    }
    auto ranking = DB::Ckyn_team_dataDAO::getTeamDataInLeague(league.id, -1);
    for (size_t i = 0; i < ranking.size() && i < listTeamNameText.size(); ++i) {
        if (!ranking[i]) continue;
        if (listTeamNameText[i])
            listTeamNameText[i]->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*ranking[i]));
        if (i < listTeamimage.size())
            widgets::requestTeamEmblem(*ranking[i], listTeamimage[i].get());
    }
    if (ranking.empty() || !ranking.front()) return;
    if (teamNameText) {
        setShown(teamNameText.get(), true);
        teamNameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*ranking.front()));
    }
    widgets::requestTeamEmblem(*ranking.front(), teamImage.get());
}

void UICEOCommonPlayoff::Init(const DB::Ckyn_league_data& league) {
    for (UICEOCommonPlayoffPanel* panel : {playoff32.get(), playoff16.get(), playoff8.get()})
        setShown(panel, false);
    // Each first-round match takes two teams, so 16 matches choose the bracket of 32, 8 that of 16
    // and 4 that of 8. With another count, 0 included, all three panels stay hidden.
    int firstRound = 0;
    for (const auto& match : DB::DAO::kyn_league_match_data->fillByidLeague(league.id))
        firstRound += match->round == 1;
    UICEOCommonPlayoffPanel* chosen = firstRound == 16  ? playoff32.get()
                                      : firstRound == 8 ? playoff16.get()
                                      : firstRound == 4 ? playoff8.get()
                                                        : nullptr;
    if (!chosen) return;
    setShown(chosen, true);
    chosen->Init(league);
}

}  // namespace ui
