/*
 * Fills one side's block of level, training, initiative and tactic, and decides how much of the
 * rival may be seen. Init takes the side, reads the numbers from the club and the next match
 * information, and passes them to the Set methods, which write the texts and swap a hidden rival
 * item for its marker. The three scouting checks ask the club again on each call, so a block
 * reflects the scouting at the moment it was filled. The auto-resolve screen uses the same checks.
 */
#include "ui/club/prematch/prematch_scouting_info.h"

#include "data/club/team_data.h"

#include <string>

#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/tactics.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "match/kyn_next_match_info.h"
#include "match/match_ports.h"
#include "ui/club/match/match_tactics.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"

namespace ui {

using Panel = UICEOPrematchScoutingInfo;

namespace prematch_scouting {

bool seesRivalInitiative() {
    auto* club = club::GameMode_CEOTeam::Get();
    return club && club->canSeeRivalIniciative();
}
bool seesRivalTraining() {
    auto* club = club::GameMode_CEOTeam::Get();
    return club && club->canSeeTraining();
}
bool seesRivalTactic() {
    auto* club = club::GameMode_CEOTeam::Get();
    return club && club->canSeeRivalTactic();
}

}  // namespace prematch_scouting

using namespace prematch_scouting;

void Panel::Init(bool isRival) {
    auto* next = match::KYNNextMatchInfo::Instance();
    auto* club = club::GameMode_CEOTeam::Get();
    if (isRival) {
        SetInitiative(next ? next->getCeoRivalIniciative() : 0, true);
        auto rival = match::KYNNextMatchInfo::GetRivalTeamData();
        float level = rival ? DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*rival, true) : 0.0f;
        // The bonus stays 0 until the rival's training is scouted, since both the level and the
        // "+" text would give it away. With an average of 70 and a bonus of 5 the block reads 75
        // and "+5" when scouted, 70 and "+0" before.
        int bonus = next && seesRivalTraining() ? next->getRelativeStatBonus(true) : 0;
        SetTeamLevel(level, bonus, true);
        SetTrainingBonus(bonus, true);
        SetTacticName(next ? next->rivalTacticId() : 0, true);
        return;
    }
    SetInitiative(club ? club->getIniciativeLevel() : 0, false);
    SetTeamLevel(club ? static_cast<float>(club->TeamLevel()) : 0.0f,
                 next ? next->getRelativeStatBonus(false) : 0, false);
    SetTrainingBonus(0, false);
    // The tactic the club plays, as the match information and the live match name it; the team
    // row's favourite is only the world generation's draw, which nothing keeps up to date.
    auto saved = clubTeamData();
    auto own = base::port<match::MatchClubPort>().kynTeam();
    // An id of 0 counts as no saved tactic: saved 0 with a favourite of 4 gives 4, and with
    // neither row the id stays 0.
    int tacticId =
        saved && saved->tacticId != 0 ? saved->tacticId : (own ? own->favourite_tactic : 0);
    SetTacticName(tacticId, false);
}

void Panel::SetInitiative(int initiative, bool isRival) {
    bool seen = seesRivalInitiative();
    if (seen || !isRival) {
        // The arrow is chosen by side through GetInitiativeIcon, not from the number passed in.
        if (initiativeArrow)
            initiativeArrow->sprite =
                namedSprite(DB::Ckyn_team_dataDAO::GetInitiativeIcon(isRival).path);
        // The club's own block carries the comparison, so it waits for the rival's too.
        setShown(iniciativeKnownGO, seen);
        setShown(initiativeHiddenGO, false);
    } else {
        setShown(iniciativeKnownGO, false);
        setShown(initiativeHiddenGO, true);
    }
    if (IniciativeLevelText)
        IniciativeLevelText->setText(core::LocaleManager::formatNumber(initiative, 0));
}

void Panel::SetTeamLevel(float teamLevel, int bonus, bool) {
    if (teamLevelText) {
        teamLevelText->gameObject().setActive(true);
        teamLevelText->setText(core::LocaleManager::formatNumber(teamLevel + bonus, 0));
    }
    if (TrainingBonusText) TrainingBonusText->setText("+" + std::to_string(bonus));
}

// The bonus argument is not used: the level shown is read from the next match information, or is 0
// without it. That is why Init can pass 0 for the club's side.
void Panel::SetTrainingBonus(int, bool isRival) {
    if (!isRival || seesRivalTraining()) {
        setShown(trainingKnownGO, true);
        setShown(trainingBonusHiddenGO, false);
        auto* next = match::KYNNextMatchInfo::Instance();
        if (TrainingLevelText)
            TrainingLevelText->setText(std::to_string(next ? next->GetTrainingLevel(isRival) : 0));
        return;
    }
    setShown(trainingKnownGO, false);
    setShown(trainingBonusHiddenGO, true);
}

void Panel::SetTacticName(int tacticId, bool isRival) {
    if (isRival && !seesRivalTactic()) {
        if (tacticNameText) tacticNameText->gameObject().setActive(false);
        setShown(tacticNameHiddenGO, true);
        return;
    }
    // An id without a row empties the text, so the name from an earlier filling does not stay.
    auto tactic = DB::DAO::Ceo_Tactics_Qor->getByid(tacticId);
    if (tacticNameText) {
        tacticNameText->gameObject().setActive(true);
        tacticNameText->setText(
            tactic ? core::LocaleManager::getLiteral(tactic->tactic_type_locale.str()) : "");
    }
    setShown(tacticNameHiddenGO, false);
}

}  // namespace ui
