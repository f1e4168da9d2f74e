/*
 * Fills the manager's profile: the header from the game mode's data and the club team, the career
 * from the season history table. FillData writes the header and ends in LoadHistory, which copies
 * one box per row, hands each the running sum of scores and remembers the first box as the focus
 * target. RestoreFocus is reached both from that load and from the console manager's callback.
 * Open and CloseScreen mirror each other: each deals with the console manager, calls the base
 * screen and then triggers the same event with the opposite flag.
 */
#include "ui/club/profile/ui_ceo_info_ceo.h"

#include <cmath>
#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "base/util/utils.h"
#include "characters/photocall.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/club/season_history.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "data/world/countries.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "league/kyn_tournament_info.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/toolkit/scroll_list_rows.h"

namespace ui {

namespace {

using core::LocaleManager;

// Widgets are optional: a label that isn't bound is skipped.
void setLabel(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

}  // namespace

// --- Season box ---

void UICEOInfoCEOHistoryBox::Init(const DB::CCeo_Season_History_CeoPtr& row,
                                  float previousCEOscore) {
    history = row;
    if (!history) {
        // LoadHistory activates the copy before it calls Init, so a box without a row stays
        // hidden; in the reverse order it would show up empty.
        gameObject().setActive(false);
        return;
    }
    const DB::CCeo_Season_History_Ceo& season = *history;
    setLabel(seasonText, LocaleManager::formatNumber(season.season));

    if (auto team = DB::DAO::kyn_team_data->getByid(season.team_id)) {
        // Club names may be the player's: plain text.
        if (teamNameText) teamNameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
        // The callback holds a reference and tests it, so an emblem that arrives after the box is
        // gone is dropped.
        engine::Ref<UICEOInfoCEOHistoryBox> self(this);
        DB::Ckyn_team_dataDAO::getTeamIcon(*team, [self](int, DB::LeagueSpritePtr logo) {
            if (self && self->teamImage) self->teamImage->sprite = widgets::toSprite(logo);
        });
        if (countryImage)
            countryImage->sprite =
                widgets::toSprite(DB::CCeo_List_CountriesDAO::GetCountrySprite(team->id_country));
    }

    // A save writes a missing type as an empty cell: both read as none.
    const bool hasDivision = !season.league_type.isNullOrEmpty();
    if (leagueImage) leagueImage->setEnabled(hasDivision);
    if (hasDivision) {
        // A type that can't be parsed leaves the icon and the label untouched.
        if (auto type = parseEnum<DB::KYNLeagueType>(season.league_type.str(), true)) {
            const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
            auto icon = icons.find(*type);
            if (leagueImage && icon != icons.end())
                leagueImage->sprite = resourceSprite(icon->second.path);
            setLabel(leagueText, league::KYNTournamentInfo::getLeagueName(*type));
        }
    } else {
        engine::Log::error("history.league_type NULL");
        setLabel(leagueText, "");
    }

    setLabel(matchWonText, std::to_string(season.matches));
    setLabel(winsText, std::to_string(season.wins));
    setLabel(defeatsText, std::to_string(season.loses));
    std::string winRate = "-";
    // Multiplying first matters with whole numbers: 7 wins in 20 matches give 700 / 20 = 35,
    // whereas 7 / 20 would already be 0. Without matches the dash stays and nothing is divided by
    // zero.
    if (season.matches > 0) winRate = std::to_string(season.wins * 100 / season.matches) + "%";
    setLabel(winRateText, winRate);
    // The season's record keeps no final place.
    setLabel(rankText, "-");

    std::string objective = LocaleManager::getLiteral(season.objective_id.str());
    std::string score = "-";
    // Until the season has ended the objective stands without a verdict and the score stays a
    // dash.
    if (season.ended >= 1) {
        objective += " (" +
                     LocaleManager::getLiteral(season.objective_completed == 1
                                                   ? "_ui_objective_adviced"
                                                   : "_ui_objective_no_adviced") +
                     ")";
        // The fraction is cut towards zero and only a positive result gets a sign: 12.7 reads
        // "+12", -3.4 reads "-3" and -0.6 reads "0".
        const auto points = static_cast<long long>(std::trunc(season.score - previousCEOscore));
        score = (points > 0 ? "+" : "") + std::to_string(points);
    }
    setLabel(objectiveText, objective);
    setLabel(scoreText, score);
}

// --- Screen ---

void UICEOInfoCEO::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        engine::Ref<UICEOInfoCEO> self(this);
        console->ActivateConsoleUI(&gameObject(), [self] {
            if (self) self->RestoreFocus();
        });
    }
    UIScreenBase::Open();
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHUDScreenOpenedClosed(GUIType::CEO_INFO_CEO, true));
}

void UICEOInfoCEO::CloseScreen(bool raiseCloseEvent) {
    // Deactivates only if this screen is the current console UI, so that closing it doesn't take
    // that place from another screen.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHUDScreenOpenedClosed(GUIType::CEO_INFO_CEO, false));
}

void UICEOInfoCEO::FillData() {
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_DataManager* data = mode ? mode->DataManager() : nullptr;
    if (data && data->GetBioId()) {
        const int characterId = static_cast<int>(data->GetBioId()->Value);
        engine::Ref<UICEOInfoCEO> self(this);
        characters::Photocall::GetPhoto(
            characterId,
            [self](std::shared_ptr<const engine::ui::Sprite> portrait) {
                // The portrait comes through a callback, so both the screen and its image are
                // tested again here.
                if (self && self->ceoImage) self->ceoImage->sprite = std::move(portrait);
            },
            false, false, characters::PhotocallPoseTypes::IDLE);
    }
    // The manager's name is typed by the player: shown as it is.
    if (ceoNameText && data) ceoNameText->setPlainText(data->GetPlayerName());
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (expSlider) {
        // The range is set before the value, so the experience is measured against 0 to 100.
        // Without a team the bar is empty, while the level text keeps what it had.
        expSlider->setRange(0.0f, 100.0f);
        expSlider->setValueWithoutNotify(team ? team->CEOExperience() : 0.0f);
    }
    if (levelText && team) levelText->setText(LocaleManager::formatNumber(team->CEOLevel(), 0));
    LoadHistory();
}

void UICEOInfoCEO::LoadHistory() {
    if (!parentTrans || !historyBox) return;
    // In a scroll list the boxes go into its content.
    engine::GameObject* parent = parentTrans.get();
    if (auto* list = parent->getComponent<toolkit::ScrollListRows>(); list && list->content)
        parent = list->content.get();
    float previousCEOscore = 0.0f;
    bool first = true;
    // Row order counts: each box gets the sum of the rows before it, so scores of 10, 5 and 8 pass
    // 0, 10 and 15 to Init. Boxes are added after whatever the parent already holds.
    for (const auto& row : *DB::DAO::Ceo_Season_History_Ceo->fill()) {
        engine::GameObject* copy = historyBox.instantiate(parent->transform());
        auto* box = copy ? copy->getComponent<UICEOInfoCEOHistoryBox>() : nullptr;
        // Each copy comes from the same template, so the loop ends at the first one that lacks the
        // box component.
        if (!box) break;
        copy->setActive(true);
        box->Init(row, previousCEOscore);
        if (first) {
            _hb = engine::Ref<UICEOInfoCEOHistoryBox>(box);
            RestoreFocus();
            first = false;
        }
        if (row) previousCEOscore += row->score;
    }
}

// Does nothing until a first box exists, or when no gamepad is in control. An active screen sets
// the focus from a routine with a delay of 0; an inactive one sets it directly and doesn't depend
// on a routine of its own.
void UICEOInfoCEO::RestoreFocus() {
    if (!_hb || !input::InputEventManager::IsGamePadControlled()) return;
    if (gameObject().activeInHierarchy()) {
        engine::Ref<UICEOInfoCEO> self(this);
        startRoutine(core::Utils::DelayedFunction(
            [self] {
                if (self) self->focusFirstBox();
            },
            0));
    } else {
        focusFirstBox();
    }
}

void UICEOInfoCEO::focusFirstBox() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || !_hb) return;
    // Both can have changed by the time the routine runs, hence the second test of the box above;
    // a box that already has the focus isn't given it again.
    if (!manager->IsFocus(&_hb->gameObject())) manager->SetFocus(&_hb->gameObject());
}

}  // namespace ui
