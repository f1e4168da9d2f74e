/*
 * Fills the list of other teams' relations with the player's club, one row per team, best relation
 * first. Init builds a pool of rows once, sized for the unfiltered list, and fills it; choosing a
 * conference only refills the same rows and hides the spare ones. Each row looks up its team's
 * data itself and opens the rival team screen when clicked. Open and Close show and hide the list
 * and pass gamepad focus to it and back.
 */
#include "ui/club/team/team_relations.h"

#include <algorithm>
#include <string>

#include "base/util/enum_util.h"
#include "base/util/utils.h"
#include "club/game_mode_ceo_team.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "data/world/countries.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "league/kyn_tournament_info.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/toolkit/scroll_list_rows.h"

namespace ui {

namespace {

using RelationPtr = DB::CCeo_Team_RelationPtr;

// The running game mode gives the id when there is one; otherwise it comes from the stored history
// sheet.
int clubTeamId() {
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get()) return team->TeamId();
    return static_cast<int>(
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value);
}

// The relations of the other teams.
std::vector<RelationPtr> othersOnly(std::vector<RelationPtr> relations) {
    // Read once, before the filter runs over the list. Null entries go too, which lets the sort in
    // fillRows dereference each relation unchecked.
    const int own = clubTeamId();
    std::erase_if(relations, [own](const RelationPtr& relation) {
        return !relation || relation->idTeam == own;
    });
    return relations;
}

}  // namespace

// --- Row ---

void UICEOWebTeamRelationsBox::Init(const std::shared_ptr<DB::Ckyn_team_data>& leagueTeam,
                                    engine::Color background) {
    team = leagueTeam;
    if (!team) {
        gameObject().setActive(false);
        return;
    }
    // The logo arrives through a callback, so the row is held by a Ref and checked again before
    // its icon is touched.
    engine::Ref<UICEOWebTeamRelationsBox> self(this);
    DB::Ckyn_team_dataDAO::getTeamIcon(*team, [self](int, DB::LeagueSpritePtr logo) {
        if (self && self->isActive && self->teamIcon)
            self->teamIcon->sprite = widgets::toSprite(logo);
    });
    if (auto* backdrop = getComponent<engine::ui::Image>()) backdrop->color = background;
    if (countryIcon)
        countryIcon->sprite =
            widgets::toSprite(DB::CCeo_List_CountriesDAO::GetCountrySprite(team->id_country));
    // Club names may be the player's: plain text.
    if (teamName) teamName->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
    if (levelText)
        levelText->setText(std::to_string(DB::Ckyn_team_dataDAO::getTeamLevel(*team, true)));

    // A team with no stored relation is shown as amount 0 with 0 friendly matches.
    const RelationPtr relation = DB::DAO::Ceo_Team_Relation->getByidTeam(team->id.get());
    const int amount = relation ? relation->amount : 0;
    if (relationSlider) {
        relationSlider->setRange(0, 100);
        // Set without notifying, so filling the row does not fire the slider's change listeners.
        relationSlider->setValueWithoutNotify(static_cast<float>(amount));
    }
    if (relationText) relationText->setText(DB::CCeo_Team_RelationDAO::getRelationTypeText(amount));
    if (friendlyText)
        friendlyText->setText(std::to_string(relation ? relation->friendly_matches : 0));

    // A row whose division is empty or names no known league is hidden, even though its other
    // fields are already filled.
    const std::string division = team->current_division.str();
    const auto league =
        division.empty() ? std::nullopt : parseEnum<DB::KYNLeagueType>(division, true);
    if (!league) {
        gameObject().setActive(false);
        return;
    }
    const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
    if (leagueIconImage) {
        auto icon = icons.find(*league);
        leagueIconImage->sprite = icon != icons.end() ? resourceSprite(icon->second.path) : nullptr;
    }
    if (leagueNameText) leagueNameText->setText(league::KYNTournamentInfo::getLeagueName(*league));
    // Init runs again on each refill, so old listeners are removed first; otherwise one click
    // would open the screen several times.
    if (engine::ui::Button* button = rowbutton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOWebTeamRelationsBox::OnRowClicked);
    }
}

void UICEOWebTeamRelationsBox::OnRowClicked() {
    if (!team) return;
    core::screens().open(core::StackedRivalTeamRequest{team->id.get()});
}

// --- List ---

void UICEOWebTeamRelations::Init() {
    DB::CCeo_Team_RelationDAO::clearTeamRelationChanges();
    // Rows must exist before fillRows, which only fills the ones in teamBoxes.
    checkBase();
    fillRows();
}

void UICEOWebTeamRelations::checkBase() {
    if (teamBoxes.empty() && parent) {
        currentFilter = DB::KYNConferences::Global;
        // Counted without a conference filter, because each conference shows a subset and so never
        // needs more rows. With 10 relations, one of them the own club, 9 rows are wanted.
        const size_t counted = othersOnly(*DB::DAO::Ceo_Team_Relation->fill()).size();
        // In a scroll list the rows go into its content.
        engine::GameObject* container = parent.get();
        if (auto* list = container->getComponent<toolkit::ScrollListRows>(); list && list->content)
            container = list->content.get();
        // A row already placed first in the container is adopted, so 9 wanted rows then need only
        // 8 copies.
        if (!container->transform().children().empty())
            if (auto* first = container->transform()
                                  .children()
                                  .front()
                                  ->gameObject()
                                  .getComponent<UICEOWebTeamRelationsBox>())
                teamBoxes.emplace_back(first);
        while (teamBoxes.size() < counted && teamBox) {
            engine::GameObject* copy = teamBox.instantiate(container->transform());
            auto* box =
                copy ? copy->getComponentInChildren<UICEOWebTeamRelationsBox>(true) : nullptr;
            if (!box) break;
            teamBoxes.emplace_back(box);
        }
    }
    if (UICEODropdown* selector = conferenceFilterDropdown.get()) {
        selector->Init();
        // The selector shows the filter in force before it listens.
        selector->setSelectedValue(enumName(currentFilter));
        if (selector->onDropdownChanged) {
            engine::Ref<UICEOWebTeamRelations> self(this);
            selector->onDropdownChanged->addListener([self](const std::string& value) {
                if (self) self->filterSelected(value);
            });
        }
    }
}

// Conference results come out in reverse stored order and the global list in stored order;
// fillRows sorts both afterwards. A relation whose team is not found is left out of a conference.
std::vector<RelationPtr> UICEOWebTeamRelations::getRelationsForFilter(DB::KYNConferences filter) {
    std::vector<RelationPtr> all = *DB::DAO::Ceo_Team_Relation->fill();
    if (filter == DB::KYNConferences::Global) return all;
    const std::string conference = enumName(filter);
    std::vector<RelationPtr> shown;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!*it) continue;
        auto team = DB::DAO::kyn_team_data->getByid((*it)->idTeam);
        if (team && team->conference.str() == conference) shown.push_back(*it);
    }
    return shown;
}

void UICEOWebTeamRelations::fillRows() {
    std::vector<RelationPtr> relations = othersOnly(getRelationsForFilter(currentFilter));
    // Highest amount first, ties by lower team id: team 7 with 40, team 3 with 40 and team 9 with
    // 65 come out as 9, 3, 7.
    std::stable_sort(relations.begin(), relations.end(),
                     [](const RelationPtr& a, const RelationPtr& b) {
                         if (a->amount != b->amount) return a->amount > b->amount;
                         return a->idTeam < b->idTeam;
                     });
    for (size_t i = 0; i < teamBoxes.size(); ++i) {
        UICEOWebTeamRelationsBox* box = teamBoxes[i].get();
        if (!box) continue;
        if (i >= relations.size()) {
            box->gameObject().setActive(false);
            continue;
        }
        // Activated before Init, since Init may hide the row again when its team or league is
        // missing.
        box->gameObject().setActive(true);
        box->Init(DB::DAO::kyn_team_data->getByid(relations[i]->idTeam),
                  i % 2 == 0 ? kFirstRowColor : kSecondRowColor);
    }
}

// A value that names no conference falls back to west_europe, not to the global list.
void UICEOWebTeamRelations::filterSelected(const std::string& value) {
    currentFilter =
        parseEnum<DB::KYNConferences>(value, true).value_or(DB::KYNConferences::west_europe);
    fillRows();
}

void UICEOWebTeamRelations::Open() {
    gameObject().setActive(true);
    if (!input::InputEventManager::IsGamePadControlled()) return;
    engine::Ref<UICEOWebTeamRelations> self(this);
    // Focus is taken in a delayed routine, so the list is checked again in case it is gone by
    // then.
    startRoutine(core::Utils::DelayedFunction(
        [self] {
            if (self) self->takeFocus();
        },
        0));
}

void UICEOWebTeamRelations::Close() {
    // Focus is given up while the list is still active.
    releaseFocus();
    gameObject().setActive(false);
}

// The first active row with a button becomes the starting selection, set before navigation is
// switched on.
void UICEOWebTeamRelations::takeFocus() {
    if (!input::InputEventManager::IsGamePadControlled() || !padNavigation) return;
    for (const auto& box : teamBoxes)
        if (box && box->isActive && box->rowbutton) {
            padNavigation->FirstSelected =
                engine::Ref<engine::ui::Selectable>(box->rowbutton.get());
            break;
        }
    padNavigation->SetConsolePadActive(true);
}

void UICEOWebTeamRelations::releaseFocus() {
    if (input::InputEventManager::IsGamePadControlled() && padNavigation)
        padNavigation->SetConsolePadActive(false);
}

}  // namespace ui
