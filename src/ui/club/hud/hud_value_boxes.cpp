/*
 * Fills the HUD's small value boxes: money, followers, league place, sponsor objective and team
 * energy. The money and followers boxes write themselves once in Init and again on each change
 * event until destroyed, reading the current totals from the game instead of the event. The league
 * and sponsor boxes have no listeners and show the values of their last Init. The energy box only
 * sets its slider ranges in Init and gets its values through RefreshWinPower.
 */
#include "ui/club/hud/hud_value_boxes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/club/ceo_followers_events.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/club/fame_levels.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;

}  // namespace

void UICEOHUD_Money::Init() {
    Events::AddListener<core::DataMoneyChangedEvent>(this, &UICEOHUD_Money::OnMoneyChangeEvent);
    // The handler ignores the event's content and reads the data manager, so a dummy event is
    // enough for the first write.
    core::DataMoneyChangedEvent unused(0);
    OnMoneyChangeEvent(unused);
}

void UICEOHUD_Money::OnMoneyChangeEvent(core::DataMoneyChangedEvent&) {
    core::GameMode_DataManager* data = core::DM::Get();
    // Without a data manager the box shows zero. The cut below goes toward zero: 1999.9 shows as
    // 1999 and -10.7 as -10.
    const float money = data ? data->GetMoney() : 0;
    // The fraction is cut, never rounded up.
    setPlainText(moneyText, core::LocaleManager::formatMoney(std::trunc(money), 0));
}

void UICEOHUD_Money::onDestroy() {
    Events::RemoveListener<core::DataMoneyChangedEvent>(this, &UICEOHUD_Money::OnMoneyChangeEvent);
}

void UICEOHUD_Followers::Init() {
    Events::AddListener<club::CEOTeamFollowersChangedEvent>(
        this, &UICEOHUD_Followers::UpdateTeamFameAndFollowers);
    refresh();
}

void UICEOHUD_Followers::UpdateTeamFameAndFollowers(club::CEOTeamFollowersChangedEvent&) {
    refresh();
}

void UICEOHUD_Followers::refresh() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto level = team ? team->GetFameLevel() : nullptr;
    // No game mode and no fame level are treated alike: the box is emptied and the cap notice
    // hidden. Past this point team is known to be set, since a level can only come from it.
    if (!level) {
        if (fameSlider) fameSlider->setValue(0);
        setPlainText(followersNumber, "");
        setPlainText(followersText, "");
        if (followersMaxAdvise) followersMaxAdvise->setActive(false);
        return;
    }
    const int followers = team->TeamFollowers();
    const int min = level->Followers_Min, max = level->Followers_Max;
    if (fameSlider) {
        // The slider shows progress within the current fame level. With a level from 1000 to 5000,
        // 2000 followers give 1000 / 4000 = 0.25; followers above the level's maximum count as the
        // maximum, so the share stops at 1.
        fameSlider->setRange(0, 1);
        // An empty range reads as full rather than dividing by zero.
        const float share = max > min ? static_cast<float>(std::min(followers, max) - min) /
                                            static_cast<float>(max - min)
                                      : 1.0f;
        fameSlider->setValue(share);
    }
    setPlainText(followersNumber, core::LocaleManager::formatNumber(followers));
    setPlainText(followersText, DB::CCeo_List_Fame_LevelsDAO::getFameLevelName(*level));
    // This limit comes from the team and is separate from the level's own maximum.
    const bool capped = team->GetMaxFollowers() <= followers;
    if (followersMaxAdvise) followersMaxAdvise->setActive(capped);
    // Has to follow the share written above, which it replaces: if the team's limit is 3000 in
    // that same level, the share of 0.5 gives way to a full bar.
    if (capped && fameSlider) fameSlider->setValue(fameSlider->maxValue());
}

void UICEOHUD_Followers::onDestroy() {
    Events::RemoveListener<club::CEOTeamFollowersChangedEvent>(
        this, &UICEOHUD_Followers::UpdateTeamFameAndFollowers);
}

void UICEOHUD_LeagueInfo::Init() {
    // Without a next match the position and score texts are left as they were.
    if (!DB::Ckyn_league_dataDAO::getMyNextMatch()) {
        engine::Log::warning("No tengo siguiente partudo");
        return;
    }
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto mine = team ? team->KynTeam() : nullptr;
    const int id = mine ? mine->id.get() : -1;
    setPlainText(posValue, std::to_string(DB::Ckyn_league_dataDAO::getTeamPositionInLeague(id)));
    setPlainText(scoreValue, std::to_string(DB::Ckyn_league_dataDAO::getTeamScoreInLeague(id)));
}

void UICEOHUD_SponsorInfo::Init() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return;
    if (objectiveTitle) {
        auto mine = team->KynTeam();
        auto objective = team->GetSponsorObjective();
        const bool top =
            mine && enum_detail::equalsIgnoreCase(mine->current_division.str(), "LeagueChallenger");
        // One objective has its own wording in the top division, so it is tested before the
        // general case; in other divisions it uses its catalog text. Division names are compared
        // without regard to case. With no objective the title stays unchanged.
        if (top && objective && objective->id == 2)
            setPlainText(objectiveTitle,
                         core::LocaleManager::getLiteral("_ui_objetive_sponsors_top_three"));
        else if (objective)
            setPlainText(objectiveTitle, core::LocaleManager::getLiteral(objective->locale.str()));
    }
    // Set apart from the title, so the done mark is updated even in a box without a title text.
    if (objectiveDoneGO) objectiveDoneGO->setActive(team->IsSponsorObjectiveRelationshipMet());
}

void UICEOHUD_WinPower::Init() {
    // Only the upper end is changed; each slider keeps its own minimum. RefreshWinPower writes
    // unscaled values, so this has to run first for them to read against 100.
    for (auto* slider : {WPStudySlider.get(), WPchemistrySlider.get(), energySlider.get()})
        if (slider) slider->setRange(slider->minValue(), 100);
}

void UICEOHUD_WinPower::RefreshWinPower() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return;
    const float energy = team->TeamEnergy();
    if (WPchemistrySlider) WPchemistrySlider->setValue(static_cast<float>(team->TeamChemistry()));
    if (energySlider) energySlider->setValue(energy);
    // The slider takes the exact energy and the text the nearest whole number: 72.6 prints as 73.
    setPlainText(iniciativeText, std::to_string(std::lround(energy)));
}

}  // namespace ui
