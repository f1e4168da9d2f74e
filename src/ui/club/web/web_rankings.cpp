/*
 * Fills the web's ranking pages, one of teams and one of gamers, from the same kind of row. A page
 * collects and sorts its entries, grows its pool of rows to match, fills each row with its place
 * and hides the rows left over. Rows are kept and refilled when the region filter changes, so each
 * fill must replace or hide what the previous entry left. A row remembers the id it shows, and its
 * button opens the screen for that id. Logos and portraits arrive through callbacks, which check
 * that their targets still exist.
 */
#include "ui/club/web/web_rankings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/util/enum_util.h"
#include "characters/photocall.h"
#include "club/game_mode_ceo_team.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/web/web_competitions.h"
#include "ui/console/pad_support.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/toolkit/scroll_list_rows.h"

namespace ui {

namespace {

using DB::KYNConferences;
using DB::KYNLeagueType;

bool gamepad() {
    return input::InputEventManager::IsGamePadControlled();
}

// Rows belong under the scroll list's content when the container has such a list, and directly
// under the container otherwise. Null in gives null out, which callers check.
engine::GameObject* rowsContainer(engine::GameObject* container) {
    if (!container) return nullptr;
    if (auto* list = container->getComponent<toolkit::ScrollListRows>(); list && list->content)
        return list->content.get();
    return container;
}

// Gives 0 when there is no club, and the callers compare that with team ids like any other value.
int clubTeamId() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    return club ? club->TeamId() : 0;
}

// Does nothing without a manager or a first row, and leaves the focus alone if that row already
// has it.
void focusFirst(const std::vector<engine::Ref<UICEOWebRankingTeamsBox>>& rows) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || rows.empty() || !rows.front()) return;
    engine::GameObject* first = &rows.front()->gameObject();
    if (manager->GetFocus() != first) manager->SetFocus(first);
}

}  // namespace

// --- Row ---

float UICEOWebRankingTeamsBox::ceoLevelStep(float level) {
    // Rounds down to a multiple of 20, but never below 20: level 1 gives 20, 59 gives 40 and 100
    // gives 100.
    return std::floor(std::max(20.0f, level) / 20.0f) * 20.0f;
}

// Exactly one of the three markers is shown. A fall keeps its minus sign, so -3 is written as
// "-3", and an unchanged place has no number.
void UICEOWebRankingTeamsBox::showChange(int increment) {
    setShown(statusUpGo, increment > 0);
    setShown(statusDownGo, increment < 0);
    setShown(statusStayGo, increment == 0);
    if (increment > 0) setPlainText(statusUpText, std::to_string(increment));
    if (increment < 0) setPlainText(statusDownText, std::to_string(increment));
}

// The slider shows the level of the player's own club, not of the row's team, so it is the same in
// every row. Without a club, level 1 is used, which the step raises to 20.
void UICEOWebRankingTeamsBox::setCeoLevel() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    setSliderMaximum(ceoLevelSlider.get(), 100, ceoLevelStep(club ? club->CEOLevel() : 1.0f));
}

// Fills the division and team fields for both kinds of row. If the team's division text can't be
// parsed, the whole row is hidden and false is returned, and callers must then stop filling it.
bool UICEOWebRankingTeamsBox::showDivision(const DB::Ckyn_team_data& team) {
    const std::optional<KYNLeagueType> division =
        parseEnum<KYNLeagueType>(team.current_division.str(), true);
    if (!division) {
        gameObject().setActive(false);
        return false;
    }
    if (leagueIconImage) {
        const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
        auto found = icons.find(*division);
        // A division without an icon clears the sprite, so a reused row doesn't keep the icon of
        // its previous entry.
        leagueIconImage->sprite = found != icons.end() ? namedSprite(found->second.path) : nullptr;
    }
    setText(leagueNameText, league::KYNTournamentInfo::getLeagueName(*division));
    if (teamCountryFlagImage)
        teamCountryFlagImage->sprite =
            widgets::toSprite(DB::Ckyn_team_dataDAO::getTeamCountryIcon(&team));
    setPlainText(teamNameText, DB::Ckyn_team_dataDAO::getTeamName(team));
    return true;
}

// A row is initialised again each time its page is filled, so the old listener is removed first.
// Otherwise one click would open the screen several times.
void UICEOWebRankingTeamsBox::setButton(void (UICEOWebRankingTeamsBox::*click)()) {
    rowbutton = engine::Ref<engine::ui::Button>(getComponent<engine::ui::Button>());
    if (engine::ui::Button* button = rowbutton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, click);
    }
}

// The id is read at the click, not when the listener is added, so the button opens the entry the
// row shows at that moment.
void UICEOWebRankingTeamsBox::openTeam() {
    core::screens().open(core::StackedRivalTeamRequest{shownId});
}

void UICEOWebRankingTeamsBox::openGamer() {
    core::screens().open(core::StackedGamerCardRequest{shownId});
}

// Fills the row for a team. The pinned box of the player's club is filled through here too, with
// the same place as the club's row in the list.
void UICEOWebRankingTeamsBox::InitAsTeam(DB::Ckyn_team_data& team, int place,
                                         engine::Color colorList) {
    shownId = team.id.get();
    if (auto* backdrop = getComponent<engine::ui::Image>()) backdrop->color = colorList;
    showChange(team.ranking_increment);
    setPlainText(posText, std::to_string(place) + ".");
    setPlainText(pointsText, std::to_string(team.ranking_exp));
    setPlainText(levelText, std::to_string(DB::Ckyn_team_dataDAO::getTeamLevel(team, true)));
    if (teamImage || teamImage2) {
        // The callback holds its own references to the two images and checks each, so it doesn't
        // need the row when the logo arrives.
        engine::Ref<engine::ui::Image> first = teamImage, second = teamImage2;
        DB::Ckyn_team_dataDAO::getTeamIcon(team, [first, second](int, DB::LeagueSpritePtr logo) {
            auto sprite = widgets::toSprite(logo);
            if (first) first->sprite = sprite;
            if (second) second->sprite = sprite;
        });
    }
    // The row is hidden by now, so the remaining fields and the button are left as they were.
    if (!showDivision(team)) return;
    setCeoLevel();
    if (countryImage)
        countryImage->sprite =
            widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(team.id_country));
    setShown(playerTeamImage, shownId == clubTeamId());
    setPlainText(nameText, DB::Ckyn_team_dataDAO::getTeamName(team));
    setPlainText(winsText, std::to_string(team.wins));
    setPlainText(defeatsText, std::to_string(team.defeats));
    setPlainText(gamesText, std::to_string(team.games_played));
    setPlainText(drawsText, "0");
    setPlainText(winrateText, winRateText(team.wins, team.games_played, "0.00%"));
    setButton(&UICEOWebRankingTeamsBox::openTeam);
}

// Fills the row for a gamer. The profile's id is also the key for the gamer's data, bio, photo and
// contract, and the contract leads to the team. Missing gamer data gives level 0, and a missing
// bio an empty name.
void UICEOWebRankingTeamsBox::InitAsGamer(const DB::Ckyn_profile& profile, int place, bool myGamer,
                                          engine::Color colorList) {
    shownId = profile.id.get();
    if (auto* backdrop = getComponent<engine::ui::Image>()) backdrop->color = colorList;
    showChange(profile.ranking_increment);
    setShown(playerTeamImage, myGamer);
    setPlainText(posText, std::to_string(place) + ".");
    setPlainText(pointsText, std::to_string(profile.ranking_exp));
    setCeoLevel();
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(shownId);
    auto bio = DB::DAO::Character_Bio->getByid(shownId);

    // Noted before the photo is requested, because the callback sets the portrait only if this is
    // true. The row must therefore be active in the hierarchy before this method is called.
    isActive = gameObject().activeInHierarchy();
    engine::Ref<UICEOWebRankingTeamsBox> self(this);
    characters::Photocall::GetPhoto(
        shownId,
        [self](std::shared_ptr<const engine::ui::Sprite> portrait) {
            if (self && self->isActive && self->teamImage) self->teamImage->sprite = portrait;
        },
        false, false, characters::PhotocallPoseTypes::IDLE);

    setPlainText(nameText, bio ? bio->Nick.str() : std::string());
    const float level = gamer ? DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, true) : 0.0f;
    // The cast drops the fraction, so an average of 73.9 is shown as 73.
    setPlainText(levelText, std::to_string(static_cast<int>(level)));
    setPlainText(winsText, std::to_string(profile.stats_total_plays_wins));
    setPlainText(defeatsText, std::to_string(profile.stats_total_plays_Loss));
    setPlainText(gamesText, std::to_string(profile.stats_total_plays));
    setPlainText(drawsText, "0");
    if (countryImage)
        countryImage->sprite =
            widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(bio ? bio->id_Country : 0));
    setPlainText(winrateText,
                 winRateText(profile.stats_total_plays_wins, profile.stats_total_plays, "0.00%"));
    setButton(&UICEOWebRankingTeamsBox::openGamer);

    auto contract = DB::DAO::kyn_team_member->getByid_gamer(shownId);
    auto team = contract ? DB::DAO::kyn_team_data->getByid(contract->id_team) : nullptr;
    // A gamer without a contract, or whose team isn't found, stays in the list with only the team
    // fields hidden.
    if (!team) {
        setShown(leagueNameText.get(), false);
        setShown(leagueIconImage.get(), false);
        setShown(teamCountryFlagImage.get(), false);
        setShown(teamNameText.get(), false);
        return;
    }
    // Shown again explicitly, since an earlier gamer without a team may have hidden them in this
    // same row.
    setShown(leagueNameText.get(), true);
    setShown(leagueIconImage.get(), true);
    setShown(teamCountryFlagImage.get(), true);
    setShown(teamNameText.get(), true);
    if (!showDivision(*team)) return;
    // On a gamer row teamImage holds the portrait, so the emblem goes to teamImage2 alone.
    if (teamImage2) widgets::requestTeamEmblem(*team, teamImage2.get());
}

// --- Page ---

void UICEOWebRankingTeams::checkBase() {
    // The placeholder is removed only once, before any rows are added. It is taken as the first
    // child, so a second pass would destroy a real row.
    if (!based_) {
        based_ = true;
        if (engine::GameObject* container = rowsContainer(parent.get());
            container && !container->transform().children().empty()) {
            engine::GameObject& placeholder =
                container->transform().children().front()->gameObject();
            placeholder.setActive(false);
            engine::destroy(&placeholder);
        }
    }
    if (UICEODropdown* dropdown = conferenceFilterDropdown.get()) {
        dropdown->Init();
        if (dropdown->onDropdownChanged) {
            // The listener may outlive the page, so it holds a checked reference instead of a bare
            // pointer.
            engine::Ref<UICEOWebRankingTeams> self(this);
            dropdown->onDropdownChanged->addListener([self](const std::string& value) {
                if (self) self->filterSelected(value);
            });
        }
    }
}

// Grows the pool to count rows and never shrinks it: going from 30 entries to 20 keeps all 30
// rows, and the caller hides the last 10. It can end with fewer rows than asked, so callers also
// check the pool's size.
void UICEOWebRankingTeams::addRows(size_t count) {
    engine::GameObject* container = rowsContainer(parent.get());
    if (!container || !rowTemplate) return;
    engine::ui::Selectable* previous = nullptr;
    while (teamBoxes.size() < count) {
        engine::GameObject* copy = rowTemplate.instantiate(container->transform());
        auto* row = copy ? copy->getComponentInChildren<UICEOWebRankingTeamsBox>(true) : nullptr;
        // Without this return the loop would never end, because the pool doesn't grow when the
        // template yields no row.
        if (!row) return;
        copy->setActive(true);
        teamBoxes.emplace_back(row);
        auto* selectable = copy->getComponent<engine::ui::Selectable>();
        // Links each new row below the one before it, so that a gamepad can step through the list.
        if (gamepad() && selectable) console_pad::chainBelow(previous, *selectable);
        if (selectable) previous = selectable;
    }
}

std::vector<DB::Ckyn_team_dataPtr> UICEOWebRankingTeams::rankedTeams() {
    // A copy: the table's shared list keeps its order for the save and the other readers.
    std::vector<DB::Ckyn_team_dataPtr> teams = *DB::DAO::kyn_team_data->fill();
    // Must come before the sort, whose comparison reads both teams without a null check.
    std::erase(teams, nullptr);
    // Higher ranking_exp comes first, and the lower id wins a tie: with 500 points each, team 3
    // stands above team 7. The order is therefore the same on every fill.
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) {
        if (a->ranking_exp != b->ranking_exp) return a->ranking_exp > b->ranking_exp;
        return a->id.get() < b->id.get();
    });
    return teams;
}

void UICEOWebRankingTeams::InitForTeams() {
    checkBase();
    std::vector<DB::Ckyn_team_dataPtr> teams = rankedTeams();
    addRows(teams.size());
    const int own = clubTeamId();
    int turn = 0;
    // The pinned box takes a turn from the same counter as the rows. For a club in third place,
    // the box gets the first colour and the club's row the second.
    auto nextColor = [&turn] { return turn++ % 2 == 0 ? kWebFirstRowColor : kWebSecondRowColor; };
    for (size_t i = 0; i < teams.size() && i < teamBoxes.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        if (teams[i]->id.get() == own && playerTeamBox)
            playerTeamBox->InitAsTeam(*teams[i], place, nextColor());
        if (UICEOWebRankingTeamsBox* row = teamBoxes[i].get()) {
            row->gameObject().setActive(true);
            row->InitAsTeam(*teams[i], place, nextColor());
        }
    }
    // Rows left from a longer list are hidden, not destroyed, and the next fill can use them
    // again.
    for (size_t i = teams.size(); i < teamBoxes.size(); ++i)
        if (teamBoxes[i]) teamBoxes[i]->gameObject().setActive(false);
    if (gamepad()) focusFirst(teamBoxes);
}

// Opens on the region of the club's own conference, or on west_europe if there is no club or team
// or the text can't be parsed. checkBase comes before the selection because it initialises the
// dropdown.
void UICEOWebRankingTeams::InitForGamers() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    auto team = club ? club->KynTeam() : nullptr;
    currentFilter = team ? parseEnum<KYNConferences>(team->conference.str(), true)
                               .value_or(KYNConferences::west_europe)
                         : KYNConferences::west_europe;
    checkBase();
    if (conferenceFilterDropdown)
        conferenceFilterDropdown->setSelectedValue(enumName(currentFilter));
    fillGamers();
}

// Text that names no known region falls back to west_europe, so the list always has a valid
// filter.
void UICEOWebRankingTeams::filterSelected(const std::string& newVal) {
    currentFilter = parseEnum<KYNConferences>(newVal, true).value_or(KYNConferences::west_europe);
    fillGamers();
}

// Gathers gamers through the teams of the region, so one who is in none of these teams doesn't
// appear, whatever their points.
std::vector<DB::Ckyn_profilePtr> UICEOWebRankingTeams::rankedGamers(KYNConferences region) {
    std::vector<DB::Ckyn_profilePtr> profiles;
    for (const auto& team : DB::DAO::kyn_team_data->fillByconference(enumName(region))) {
        if (!team) continue;
        for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true))
            // A starter without a profile has no place in the ranking.
            if (auto profile = gamer ? DB::DAO::kyn_profile->getByid(gamer->id.get()) : nullptr)
                profiles.push_back(profile);
    }
    std::stable_sort(profiles.begin(), profiles.end(), [](const auto& a, const auto& b) {
        if (a->ranking_exp != b->ranking_exp) return a->ranking_exp > b->ranking_exp;
        return a->id.get() < b->id.get();
    });
    // Cut only after the sort, so the gamers dropped are the lowest ranked and not those of the
    // teams read last.
    if (profiles.size() > kMaxGamers) profiles.resize(kMaxGamers);
    return profiles;
}

void UICEOWebRankingTeams::fillGamers() {
    std::vector<DB::Ckyn_profilePtr> profiles = rankedGamers(currentFilter);
    addRows(profiles.size());
    // The ids are collected once for all rows. Without a club the list stays empty and no row is
    // marked as the player's.
    std::vector<int> clubGamers;
    if (club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get())
        for (const auto& gamer : club->getTeamMembersGamerData())
            if (gamer) clubGamers.push_back(gamer->id.get());
    for (size_t i = 0; i < profiles.size() && i < teamBoxes.size(); ++i) {
        UICEOWebRankingTeamsBox* row = teamBoxes[i].get();
        if (!row) continue;
        // Needed before InitAsGamer, which notes whether the row is active. A row hidden by a
        // shorter list would otherwise never get its portrait.
        row->gameObject().setActive(true);
        const bool mine = std::find(clubGamers.begin(), clubGamers.end(), profiles[i]->id.get()) !=
                          clubGamers.end();
        row->InitAsGamer(*profiles[i], static_cast<int>(i) + 1, mine,
                         i % 2 == 0 ? kWebFirstRowColor : kWebSecondRowColor);
    }
    for (size_t i = profiles.size(); i < teamBoxes.size(); ++i)
        if (teamBoxes[i]) teamBoxes[i]->gameObject().setActive(false);
    if (gamepad()) focusFirst(teamBoxes);
}

// Despite its name it returns nothing: it moves the focus to the first row. Unlike the fills, it
// does so without checking for a gamepad.
void UICEOWebRankingTeams::GetFocus() {
    focusFirst(teamBoxes);
}

}  // namespace ui
