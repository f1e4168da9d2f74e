/*
 * Shows a league's fixtures one round at a time. Init of the panel loads and sorts the fixtures,
 * derives the round options and the latest played round from that order, and then sets the
 * selector. The selector's changes arrive in roundSelected, which filters the loaded fixtures and
 * fills the boxes without reading the table again. Each box fills its two sides through the same
 * helper, which also turns on the marker of the club's own team.
 */
#include "ui/framework/widgets/league_results.h"

#include <algorithm>

#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "league/kyn_tournament_info.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using club::GameMode_CEOTeam;
using core::LocaleManager;

namespace {

// Borrowed pointers to one side's widgets, which may be null; they are used during the fillSide
// call and not kept.
struct Side {
    engine::ui::Text* name;
    engine::ui::Image* emblem;
    engine::ui::Image* flag;
};

// One side of a fixture: the team with its emblem and flag, or the open slot's text.
void fillSide(const Side& side, int teamId, int openSlotNumber, engine::ui::Image* playerMarker) {
    DB::Ckyn_team_dataPtr team = DB::DAO::kyn_team_data->getByid(teamId);
    if (!team) {
        setShown(side.emblem, false);
        setShown(side.flag, false);
        if (side.name)
            side.name->setText(UICEOCommonResultsBox::kOpenSlot + std::to_string(openSlotNumber));
        return;
    }
    if (side.name) side.name->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
    setShown(side.flag, true);
    if (side.flag)
        side.flag->sprite =
            widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(team->id_country));
    GameMode_CEOTeam* club = GameMode_CEOTeam::Get();
    // The marker is switched on here and not off, because both sides share it: the second side
    // must not undo what the first one found.
    if (club && club->TeamId() == team->id.get()) setShown(playerMarker, true);
    widgets::requestTeamEmblem(*team, side.emblem);
}

}  // namespace

void UICEOCommonResultsBox::Init(const DB::Ckyn_league_match_data& match, bool,
                                 engine::Color colorList) {
    if (dateText) dateText->setText(LocaleManager::formatDate(match.date, "default"));
    if (auto* background = gameObject().getComponent<engine::ui::Image>())
        background->color = colorList;
    // Hidden before the sides are filled, since fillSide can turn it on and a reused box may still
    // show it from another fixture.
    setShown(playerImage.get(), false);
    // A winner id of 0 marks a fixture without a result; its score text is emptied instead of
    // reading "0 - 0".
    if (resultText)
        resultText->setText(match.idTeamWinner == 0 ? std::string()
                                                    : std::to_string(match.scoreTeam1) + " - " +
                                                          std::to_string(match.scoreTeam2));
    // Open slots are numbered in pairs by row: row 1 has slots 1 and 2, row 3 has 2 * 3 - 1 = 5 on
    // the left and 6 on the right.
    int row = match.idRow;
    fillSide({leftTeamNameText.get(), leftTeamImage.get(), leftCountryImage.get()}, match.idTeam1,
             2 * row - 1, playerImage.get());
    fillSide({rightTeamNameText.get(), rightTeamImage.get(), rightCountryImage.get()},
             match.idTeam2, 2 * row, playerImage.get());
}

void UICEOCommonResultsPanel::Init(const DB::Ckyn_league_data& league) {
    matches = DB::DAO::kyn_league_match_data->fillByidLeague(league.id);
    // Highest round first: the code below takes the first fixture with a winner as the latest
    // played round and the front one as the highest round. With winners in rounds 1 and 2 of 3,
    // lastPlayedRound becomes 2.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const auto& a, const auto& b) { return a->round > b->round; });
    auto type = parseEnum<DB::KYNLeagueType>(league.type.str(), true);
    isPlayoff = type && DB::Ckyn_league_dataDAO::isTypePlayoff(*type);

    roundOptions.clear();
    lastPlayedRound = 0;
    for (const auto& match : matches)
        if (match->idTeamWinner != 0) {
            lastPlayedRound = match->round;
            break;
        }
    if (!matches.empty()) {
        int highest = matches.front()->round;
        std::string roundName = LocaleManager::getLiteral("_ui_ceo_jornada");
        for (int n = 1; n <= highest; ++n)
            roundOptions.push_back(
                {std::to_string(n), nullptr, roundName + " " + std::to_string(n)});
    }

    // The selector shows the rounds and the latest played one (round 1 before any is played).
    UICEODropdown* selector = jornadaDropdown.get();
    if (!selector || roundOptions.empty()) return;
    selector->Init(roundOptions);
    // Added before the selection below, so that a change it raises reaches roundSelected. The
    // lambda holds a Ref and tests it, so a call after the panel is gone does nothing.
    selector->onDropdownChanged->addListener(
        [self = engine::Ref<UICEOCommonResultsPanel>(this)](const std::string& value) {
            if (self) self->roundSelected(value);
        });
    selector->setSelectedValue(std::to_string(std::max(lastPlayedRound, 1)));
}

void UICEOCommonResultsPanel::roundSelected(const std::string& val) {
    int round = 0;
    // std::stoi throws on text that is no number or is out of range; round 0 stands for both, a
    // round the selector does not offer.
    try {
        round = std::stoi(val);
    } catch (const std::exception&) {
        round = 0;
    }
    std::vector<DB::Ckyn_league_match_dataPtr> shown;
    for (const auto& match : matches)
        if (match->round == round) shown.push_back(match);
    // matches keeps its order by round; the copy is put in row order, which decides the box each
    // fixture gets.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a->idRow < b->idRow; });
    size_t i = 0;
    for (; i < shown.size() && i < matchBoxes.size(); ++i) {
        UICEOCommonResultsBox* box = matchBoxes[i].get();
        if (!box) continue;
        box->gameObject().setActive(true);
        box->Init(*shown[i], isPlayoff, i % 2 == 0 ? kEvenRowColor : kOddRowColor);
    }
    // Boxes past the round's fixtures are hidden: 4 fixtures in 6 boxes hide indexes 4 and 5. A
    // larger round later turns them on again in the loop above.
    for (size_t k = shown.size(); k < matchBoxes.size(); ++k)
        setShown(matchBoxes[k].get(), false);
}

}  // namespace ui
