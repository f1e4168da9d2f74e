/*
 * Fills the skills and positions tabs from one list, the club's starters, matching row i to
 * starter i. A skills row also writes: a press upgrades the gamer's record, may report the step to
 * the club's story, and then redraws the row from that same record. The positions rows only
 * display, and are sorted by current position first.
 */
#include "ui/club/players/players_rows.h"

#include <algorithm>
#include <string>

#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/ceo_history_events.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/ceo_game_info.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"

namespace ui {

namespace {}  // namespace

// Empty when there is no club mode or no team, so the tabs then fill no rows. Null gamers are
// dropped here, which lets callers dereference each entry unchecked.
std::vector<DB::CGamer_Data_CeoPtr> clubStarters() {
    std::vector<DB::CGamer_Data_CeoPtr> starters;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto kynTeam = team ? team->KynTeam() : nullptr;
    if (!kynTeam) return starters;
    for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*kynTeam, true))
        if (gamer) starters.push_back(gamer);
    return starters;
}

// --- Skills ---

void UICEOPlayersSkillsGamer::Init(const DB::CGamer_Data_CeoPtr& gamerData) {
    gamer = gamerData;
    if (!gamer) return;
    if (avatarBox) avatarBox->Init(gamer, 0);
    InitListeners();
    InitSkills();
}

// Clears before adding, because Init may run each time the tab opens and a doubled listener would
// spend two points per press.
void UICEOPlayersSkillsGamer::InitListeners() {
    for (size_t k = 0; k < skillButtons.size(); ++k) {
        engine::ui::Button* button = skillButtons[k].get();
        if (!button) continue;
        button->onClick.removeAllListeners();
        engine::Ref<UICEOPlayersSkillsGamer> self(this);
        // Listeners pass a skill number counted from 1, while gamerSkill takes an index from 0:
        // the third button has k = 2 and passes 3.
        const int skill = static_cast<int>(k) + 1;
        button->onClick.addListener([self, skill] {
            if (self) self->onClickSkillUp(skill);
        });
    }
}

// Reads everything from the gamer's record, so it serves both for the first fill and as the
// refresh after an upgrade.
void UICEOPlayersSkillsGamer::InitSkills() {
    if (!gamer) return;
    if (skillsBox) skillsBox->Init(gamer);
    const int points = gamer->unspent_skill_points;
    if (remainingSkillPoints) remainingSkillPoints->setText(std::to_string(points));
    if (pointsEffect) pointsEffect->setActive(points > 0);
    for (size_t k = 0; k < skillAmountTexts.size() && k < 4; ++k)
        if (skillAmountTexts[k])
            skillAmountTexts[k]->setText(
                core::LocaleManager::formatNumber(gamerSkill(*gamer, static_cast<int>(k)), 0));
    // A button shows only while there are points to spend and its skill is below 100. With 2
    // points left, a skill at 99 keeps its button and one at 100 loses it; with 0 points all four
    // go.
    for (size_t k = 0; k < skillButtons.size() && k < 4; ++k)
        if (skillButtons[k])
            skillButtons[k]->gameObject().setActive(points > 0 &&
                                                    gamerSkill(*gamer, static_cast<int>(k)) < 100);
}

void UICEOPlayersSkillsGamer::onClickSkillUp(int skill) {
    if (!gamer) return;
    DB::CGamer_Data_CeoDAO::upgradeSkill(*gamer, skill);
    // The story hears of the assignment only until its mission is completed. UICEOPlayers listens
    // for this event to bring back its close button.
    if (!club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_ASSIGN_POINT))
        core::GameMode_EventManager::TriggerEvent(club::CEOHistoryActionEvent(
            DB::CEOMissionObjective::EVENT_POINT_ASSIGNED, 1, true, false));
    // Has to follow the upgrade, or the row would show the old points and skill values.
    InitSkills();
}

// --- Positions ---

void UICEOPlayersPositionsGamer::Init(const DB::CGamer_Data_CeoPtr& gamerData) {
    // The warning mark is set in both directions, so a reused row loses it when its new gamer
    // plays in his natural position.
    gamer = gamerData;
    if (!gamer) return;
    if (avatarBox) avatarBox->Init(gamer, 0);
    if (wrongPositionGO)
        wrongPositionGO->setActive(gamer->current_position != gamer->natural_position);
    if (currentPositionText)
        currentPositionText->setText(match::CEOGameInfo::GetPositionName(gamer->current_position));
    if (currentPositionIcon)
        currentPositionIcon->sprite =
            resourceSprite(match::CEOGameInfo::GetPositionSprite(gamer->current_position).path);
}

// --- Tabs ---

void UICEOPlayersSkills::Init() {
    // Stops at the shorter of the two lists; rows beyond the last starter are not touched.
    const auto starters = clubStarters();
    for (size_t i = 0; i < starters.size() && i < gamerBoxes.size(); ++i)
        if (gamerBoxes[i]) gamerBoxes[i]->Init(starters[i]);
}

void UICEOPlayersPositions::Init() {
    auto starters = clubStarters();
    // Stable, so gamers who share a position keep the order in which clubStarters returned them.
    std::stable_sort(starters.begin(), starters.end(), [](const auto& a, const auto& b) {
        return a->current_position < b->current_position;
    });
    for (size_t i = 0; i < starters.size() && i < gamers.size(); ++i)
        if (gamers[i]) gamers[i]->Init(starters[i]);
}

}  // namespace ui
