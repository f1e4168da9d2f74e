/*
 * Fills the face-off from the match set-up held by KYNMatchSimulator and then lays the command bar
 * over it. ShowData copies the set-up pointer, writes teams, levels, header and starters, and
 * tells each scouting block which side it is; without a set-up it leaves the widgets as they were.
 * Apart from that, onEnable starts a routine that waits, opens the bar and hands it the
 * simulator's set-up. showHeader reads matchData unchecked, so it may run only after the null
 * check in ShowData.
 */
#include "ui/club/prematch/ui_ceo_prematch.h"

#include <cctype>
#include <string>

#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "ui/club/prematch/prematch_scouting_info.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using Screen = UICEOPrematch;
using match::CEOMatchType;

namespace {

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF, and char may be signed.
std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void showTeam(const DB::Ckyn_team_dataPtr& team, engine::ui::Text* name, engine::ui::Image* crest) {
    if (!team) return;
    // Team names are the player's own texts.
    if (name) name->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
    widgets::requestTeamEmblem(*team, crest);
}

// Card i stands for position i + 1, whatever the order of the list: card 0 takes the starter whose
// current_position is 1. If two starters share a position the later one wins, and a position
// nobody holds passes a null gamer to Init. The loop ends with the shorter of the two lists.
void showStarters(const DB::Ckyn_team_dataPtr& team,
                  const std::vector<engine::Ref<UICEOCommonGamerAvatarBox>>& cards) {
    auto starters = team ? DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true)
                         : DB::Ckyn_team_dataDAO::GamerList{};
    for (size_t i = 0; i < starters.size() && i < cards.size(); ++i) {
        if (!cards[i]) continue;
        DB::CGamer_Data_CeoPtr holder;
        for (const auto& gamer : starters)
            if (gamer && static_cast<size_t>(gamer->current_position) == i + 1) holder = gamer;
        cards[i]->Init(holder, 0);
    }
}

}  // namespace

void Screen::ShowData() {
    matchData = match::KYNMatchSimulator::matchData;
    if (!matchData) return;
    showTeam(matchData->myTeam, leftTeamText.get(), leftTeamImage.get());
    showTeam(matchData->rivalTeam, rightTeamText.get(), rightTeamImage.get());

    if (leftTeamAverage) {
        // The club's side: its team's level with penalties, which is the club's TeamLevel when
        // the club plays.
        const auto& own = matchData->myTeam;
        float level =
            own ? static_cast<float>(DB::Ckyn_team_dataDAO::getTeamLevel(*own, true)) : 0.0f;
        leftTeamAverage->setText(core::LocaleManager::formatNumberShort(level, 0));
    }
    if (rightTeamAverage) {
        // The rival of the club's next league match, also before a friendly.
        auto rival = match::KYNNextMatchInfo::GetRivalTeamData();
        float level = rival ? DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*rival, true) : 0.0f;
        rightTeamAverage->setText(core::LocaleManager::formatNumberShort(level, 0));
    }

    showHeader();
    showStarters(matchData->myTeam, leftGamers);
    showStarters(matchData->rivalTeam, rightGamers);
    if (leftScoutingInfo) leftScoutingInfo->Init(false);
    if (rightScoutingInfo) rightScoutingInfo->Init(true);
}

// Ends in one of three states: the friendly label alone, the competition with its round, or the
// competition without a round line when the league type can't be read.
void Screen::showHeader() {
    bool competition = matchData->matchType == CEOMatchType::LEAGUE_MATCH ||
                       matchData->matchType == CEOMatchType::TOURNAMENT_MATCH;
    if (!competition) {
        setShown(leagueIcon.get(), false);
        setShown(infoCompetitionText.get(), false);
        setShown(infoCompetitionTextAmistoso.get(), true);
        if (infoCompetitionTextAmistoso)
            infoCompetitionTextAmistoso->setText(
                upper(core::LocaleManager::getLiteral("_ui_ceo_match_amistoso")));
        // A friendly has no round: its line takes no room.
        if (infoRoundText) infoRoundText->setText("");
        setShown(infoRoundText.get(), false);
        return;
    }
    const auto& fixture = matchData->leagueMatch;
    // A tournament match finds its league through the same leagueMatch fixture as a league match.
    // A missing fixture or league row is carried on as null and handled by the branch for an
    // unreadable type.
    auto league = fixture ? DB::DAO::kyn_league_data->getByid(fixture->idLeague) : nullptr;
    auto type = parseEnum<DB::KYNLeagueType>(league ? league->type.str() : std::string(), true);
    setShown(infoCompetitionTextAmistoso.get(), false);
    setShown(leagueIcon.get(), true);
    setShown(infoCompetitionText.get(), true);
    if (!type) {
        if (infoRoundText) infoRoundText->setText("");
        setShown(infoRoundText.get(), false);
        return;
    }
    setShown(infoRoundText.get(), true);
    if (leagueIcon) {
        const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
        auto found = icons.find(*type);
        // A type with no icon clears the sprite, so that the crest of an earlier competition does
        // not stay.
        leagueIcon->sprite = found != icons.end() ? namedSprite(found->second.path) : nullptr;
    }
    if (infoCompetitionText)
        infoCompetitionText->setText(upper(league::KYNTournamentInfo::getLeagueName(*type)));
    if (infoRoundText)
        infoRoundText->setText(upper(DB::Ckyn_league_dataDAO::getCurrentRoundText(*type)));
}

// Runs on each activation, so the bar is opened again when the screen is re-enabled.
void Screen::onEnable() {
    UIScreenBase::onEnable();
    startRoutine(waitAndShowPrematch());
}

engine::Routine Screen::waitAndShowPrematch() {
    co_await engine::seconds(kBarDelaySeconds);
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) co_return;
    // The bar must be shown before it is looked up and given its set-up: setPrematch is what
    // connects its buttons and decides which of them can be used. The set-up is read from the
    // simulator now, after the wait, not from this screen's matchData.
    manager->ShowGUI(GUIType::CEO_PREMATCH_INFO);
    CanvasLoader* loader = manager->GetGUI(GUIType::CEO_PREMATCH_INFO);
    if (auto* bar = loader ? dynamic_cast<UICEOPrematchButtons*>(loader->screen.get()) : nullptr)
        bar->setPrematch(match::KYNMatchSimulator::matchData);
}

}  // namespace ui
