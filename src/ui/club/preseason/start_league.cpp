/*
 * Runs the two presentation screens that open a pre-season and a league, and tells the game flow
 * when the player moves on. UICEOStartLeague::FillData fills the team and reward boxes from the
 * club's division, while UICEOStartLeagueEffects separately hides the parts on enable and reveals
 * them on a timer. Its next button starts a hide routine that reports the click only at its end;
 * UICEOStartPreSeason reports its click at once. Both go through sendNext, which hands the player
 * controller an event naming the screen.
 */
#include "ui/club/preseason/start_league.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/teams.h"
#include "engine/ui/animator.h"
#include "engine/ui/utf8_case.h"
#include "league/kyn_tournament_info.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

using Effects = UICEOStartLeagueEffects;

// One step of the reveal: the wait before it, then the part it shows.
struct RevealStep {
    // Seconds counted from the previous step, not from the start of the reveal.
    float wait;
    // Looks the part up when it is called, so one shared list serves every instance; it may return
    // null, which setActive ignores.
    std::function<engine::GameObject*(Effects&)> part;
};

engine::GameObject* objectOf(engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

// The waits add up: the info panel shows at 2.0 s, the rewards panel at 3.5, the three prizes at
// 4.5, 4.7 and 4.9, the participation box at 5.4 and the next button at 8.4. onEnable hides the
// parts of this same list, so a part added here is hidden at the start as well.
const std::vector<RevealStep>& revealSteps() {
    static const std::vector<RevealStep> steps{
        {2.0f, [](Effects& e) { return e.infoPanel.get(); }},
        {1.5f, [](Effects& e) { return e.rewardsPanels.get(); }},
        {1.0f, [](Effects& e) { return objectOf(e.rewardText1.get()); }},
        {0.2f, [](Effects& e) { return objectOf(e.rewardText2.get()); }},
        {0.2f, [](Effects& e) { return objectOf(e.rewardText3.get()); }},
        {0.5f, [](Effects& e) { return e.participationBox.get(); }},
        {3.0f, [](Effects& e) { return e.nextButtonBox.get(); }},
    };
    return steps;
}

constexpr float kHideWait = 0.5f;
constexpr float kNextWait = 1.0f;

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void setPlain(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->setPlainText(value);
}

// With no game mode or no player the click is lost and the flow stays where it is.
void sendNext(GUIType screen) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<club::CEOGUIClickNextEvent>(screen));
}

DB::Ckyn_team_dataPtr clubTeam() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->KynTeam() : nullptr;
}

// Empty for a null team as well as for a division text that does not parse, so callers need a
// single check.
std::optional<DB::KYNLeagueType> divisionOf(const DB::Ckyn_team_dataPtr& team) {
    if (!team) return std::nullopt;
    return parseEnum<DB::KYNLeagueType>(team->current_division.str(), true);
}

}  // namespace

// --- Team boxes ---

void UICEOStartLeagueTeamBox::Init(const DB::Ckyn_team_dataPtr& team) {
    if (!team) return;
    widgets::requestTeamEmblem(*team, shieldImage.get());
    if (flagImage)
        flagImage->sprite =
            widgets::toSprite(DB::Ckyn_team_dataDAO::getTeamCountryIcon(team.get()));
    setPlain(teamNameText, team->name.str());
    // Truncated before formatting, so an average of 74.9 shows as 74 and is not rounded up to 75.
    const float level = std::trunc(DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*team, false));
    setPlain(teamLevelText, core::LocaleManager::formatNumber(level, 0));
}

void UICEOStartLeaguePlayerTeamBox::Init(const DB::Ckyn_team_dataPtr& team) {
    UICEOStartLeagueTeamBox::Init(team);
    if (!objectiveText) return;
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    auto objective = club ? club->GetSponsorObjective() : nullptr;
    if (!objective) return;
    // An empty division compares unequal to LeagueChallenger, so a missing one takes the
    // objective's own text.
    const bool top = divisionOf(team) == DB::KYNLeagueType::LeagueChallenger;
    // In the top division the objective with id 2 gets its own wording; with any other id, or in a
    // lower division, the key comes from the objective's row.
    const std::string key =
        top && objective->id == 2 ? "_ui_objetive_sponsors_top_three" : objective->locale.str();
    objectiveText->setPlainText(engine::ui::toUpperInvariant(core::LocaleManager::getLiteral(key)));
}

void UICEOStartLeagueRewardBox::Init(const DB::CKYN_League_RewardsPtr& reward) {
    if (reward)
        setPlain(prizeAmountText,
                 core::LocaleManager::formatMoney(static_cast<float>(reward->cash), 0));
}

// --- Reveal ---

void UICEOStartLeagueEffects::onEnable() {
    for (const RevealStep& step : revealSteps())
        setActive(step.part(*this), false);
    // The button is searched for under its box, which the loop above has just hidden. Clearing the
    // listeners keeps a single OnNext however often the screen is enabled.
    if (nextButtonBox)
        if (auto* button = nextButtonBox->getComponentInChildren<engine::ui::Button>(true)) {
            button->onClick.removeAllListeners();
            button->onClick.addListener(this, &UICEOStartLeagueEffects::OnNext);
        }
    // hideRoutine leaves this handle set when it ends, so without the reset a screen enabled again
    // would ignore its next button.
    hiding = 0;
    startRoutine(revealRoutine());
}

engine::Routine UICEOStartLeagueEffects::revealRoutine() {
    for (const RevealStep& step : revealSteps()) {
        co_await engine::seconds(step.wait);
        setActive(step.part(*this), true);
    }
}

void UICEOStartLeagueEffects::OnNext() {
    // A second press while the screen hides sends nothing more.
    if (hiding) return;
    // The handle doubles as the "already leaving" flag that the check above reads; it is non-zero
    // from the first press until the next onEnable.
    hiding = startRoutine(hideRoutine());
}

// Starts the exit animations, hides the parts after 0.5 s, and sends the event one second and one
// frame later. The flow therefore hears of the click about 1.5 s after the press, once the parts
// are gone.
engine::Routine UICEOStartLeagueEffects::hideRoutine() {
    if (auto* animator = gameObject().getComponent<engine::ui::Animator>())
        animator->setTrigger("Out");
    // This trigger is written in lower case, unlike the one on the screen's own object; trigger
    // names must match each animator's spelling.
    if (auto* animator = infoPanel ? infoPanel->getComponent<engine::ui::Animator>() : nullptr)
        animator->setTrigger("out");
    co_await engine::seconds(kHideWait);
    for (engine::GameObject* part :
         {infoPanel.get(), rewardsPanels.get(), participationBox.get(), nextButtonBox.get()})
        setActive(part, false);
    co_await engine::seconds(kNextWait);
    co_await engine::nextFrame();
    sendNext(GUIType::CEO_START_LEAGUE);
}

// --- Start of league ---

void UICEOStartLeague::FillData() {
    DB::Ckyn_team_dataPtr club = clubTeam();
    std::optional<DB::KYNLeagueType> division = divisionOf(club);
    // Nothing past this point works without both: the division selects ranking and prizes, and the
    // club's id is compared with each ranking entry.
    if (!club || !division) {
        for (auto& box : teamBoxList)
            if (box) box->gameObject().setActive(false);
        return;
    }
    if (leagueNameText)
        leagueNameText->setText(league::KYNTournamentInfo::getLeagueName(*division));
    if (leagueIconImage) {
        const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
        auto found = icons.find(*division);
        leagueIconImage->sprite = found != icons.end() ? namedSprite(found->second.path) : nullptr;
    }

    core::GameMode_DataManager* data = core::DM::Get();
    const int season = data ? data->getCurrentSeason() : 0;
    auto ranking = DB::Ckyn_team_dataDAO::getTeamsRankingInLeague(
        season, DB::KYNConferences::Global, *division, 1);
    // The club shows in its own box only; the others take the division's other teams in
    // ranking order, and boxes beyond them are hidden.
    size_t cursor = 0;
    // With ranking A, club, B and boxes own, x, y: the own box takes the club and leaves the
    // cursor on A, x takes A, and y first steps over the club and takes B. The own box may stand
    // anywhere in the list, since it uses up no ranking place.
    for (auto& box : teamBoxList) {
        if (!box) continue;
        if (cursor < ranking.size() && ranking[cursor] && ranking[cursor]->idTeam == club->id.get())
            ++cursor;
        // The box type decides who goes in, so the club's box must be a
        // UICEOStartLeaguePlayerTeamBox; a plain box would never show the club.
        if (dynamic_cast<UICEOStartLeaguePlayerTeamBox*>(box.get())) {
            box->gameObject().setActive(true);
            box->Init(club);
            continue;
        }
        DB::Ckyn_team_dataPtr team;
        if (cursor < ranking.size() && ranking[cursor])
            team = DB::DAO::kyn_team_data->getByid(ranking[cursor]->idTeam);
        // Moves on even when the entry was null or its team was not found; that box is hidden and
        // the next one gets the following place.
        if (cursor < ranking.size()) ++cursor;
        box->gameObject().setActive(team != nullptr);
        box->Init(team);
    }

    auto rewards = DB::DAO::KYN_League_Rewards->fillBytypeInPlaceOrder(enumName(*division));
    // Pairs prizes and boxes by index and stops at the shorter list; boxes past the last prize
    // keep their content.
    for (size_t i = 0; i < rewards.size() && i < rewardBoxList.size(); ++i)
        if (rewardBoxList[i]) rewardBoxList[i]->Init(rewards[i]);
}

// --- Start of pre-season ---

void UICEOStartPreSeason::FillData() {
    if (!nextButton) return;
    // Removed before it is added, so filling the screen again does not make one press send the
    // event twice. Other listeners on the button are kept.
    nextButton->onClick.removeListener(this, &UICEOStartPreSeason::OnNext);
    nextButton->onClick.addListener(this, &UICEOStartPreSeason::OnNext);
}

void UICEOStartPreSeason::onEnable() {
    UIScreenBase::onEnable();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
}

// Undoes onEnable in reverse: the console UI lets go of this object before the base class handles
// the disable.
void UICEOStartPreSeason::onDisable() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDisable();
}

void UICEOStartPreSeason::OnNext() {
    sendNext(GUIType::CEO_START_PRESEASON);
}

}  // namespace ui
