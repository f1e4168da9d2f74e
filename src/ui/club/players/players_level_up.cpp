/*
 * Fills the panel of one selected gamer and carries out what its buttons ask for. Init keeps the
 * gamer and the line-up, then wires the buttons and fills skills and heroes, so it has to run
 * before the rest. A click changes the data through the DAOs first, then redraws this panel and
 * tells the line-up to update its own boxes. The captaincy part is rebuilt in refreshRoleType,
 * reached from Init, after a drop and after a change of captain.
 */
#include "ui/club/players/players_level_up.h"

#include <algorithm>
#include <cmath>

#include "base/util/enum_util.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/food_talents.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "ui/club/players/players_draggable.h"
#include "ui/club/players/players_line_up.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_heroes_box.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using DB::TeamRoleType;
using Panel = UICEOPlayersLevelUp;

constexpr int kSkills = 4;

bool onBench(const DB::CGamer_Data_Ceo& gamer) {
    return gamer.current_position > 5;
}

// Null when there is no game mode. Callers then take the captain change date as 0, treat the
// season as inactive and skip storing a new date.
core::GameMode_DataManager* dataManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->DataManager() : nullptr;
}

}  // namespace

// Runs again for each gamer selected in the line-up, so the steps below must be repeatable. A null
// gamer hides the panel and still reaches the gamer box, but no listeners or texts are touched.
void Panel::Init(const DB::CGamer_Data_CeoPtr& gamerData, UICEOPlayersAlineacion& line) {
    gamer = gamerData;
    uiPlayers = engine::Ref<UICEOPlayersAlineacion>(&line);
    // The panel stays hidden until it has a gamer to show.
    gameObject().setActive(gamer != nullptr);
    if (gamerBox) gamerBox->Init(gamer);
    if (!gamer) return;
    setSliderMaximum(skillXpSlider.get(), 100,
                     DB::CGamer_Data_CeoDAO::getSkillExpBarPercentage(*gamer));
    SetButtonListeners();
    InitSkills();
    InitHeroes();
}

void Panel::refreshGamerLevel() {
    if (gamerBox) gamerBox->refreshSkills();
    refreshRoleType();
}

void Panel::SetButtonListeners() {
    engine::Ref<Panel> self(this);
    for (size_t k = 0; k < addSkillPointButton.size(); ++k) {
        engine::ui::Button* button = addSkillPointButton[k].get();
        if (!button) continue;
        // Init repeats with each selection; without this clearing, a button would gather listeners
        // and one click would raise the skill several times.
        button->onClick.removeAllListeners();
        // Skills are numbered from 1 while buttons count from 0, so button 0 raises skill 1 and
        // button 3 raises skill 4. Heroes below keep the zero-based index.
        const int skill = static_cast<int>(k) + 1;
        button->onClick.addListener([self, skill] {
            if (self) self->onClickSkillUp(skill);
        });
    }
    for (size_t k = 0; k < addHeroPointButton.size(); ++k) {
        engine::ui::Button* button = addHeroPointButton[k].get();
        if (!button) continue;
        button->onClick.removeAllListeners();
        const int hero = static_cast<int>(k);
        button->onClick.addListener([self, hero] {
            if (self) self->onClickHeroUp(hero);
        });
    }
    refreshRoleType();
}

void Panel::InitSkills() {
    if (!gamer) return;
    if (skillsBox) skillsBox->Init(gamer);
    setText(skillPointsText, core::LocaleManager::formatNumber(gamer->unspent_skill_points));
    // Points are spent on the skills tab.
    for (size_t k = 0; k < addSkillPointButton.size() && k < kSkills; ++k)
        setShown(addSkillPointButton[k].get(), false);
}

void Panel::InitHeroes() {
    if (!gamer) return;
    if (heroesBox) {
        heroesBox->Init(gamer);
        const size_t cards = heroesBox->boxes.size();
        for (size_t k = 0; k < addHeroPointButton.size() && k < cards; ++k)
            setShown(addHeroPointButton[k].get(), false);
    }
    // The block covers a gamer fielded in a main slot other than his natural one. Natural position
    // 2 played in slot 3 shows it; the same gamer in slot 2 or on the bench at 6 does not.
    const int position = gamer->current_position;
    setShown(heroUpgradeBlockingPanel,
             position >= 1 && position <= 5 && position != gamer->natural_position);
}

// The upgrade comes first because the steps after it redraw from the same gamer object: the points
// left here, his boxes in the line-up, then this panel's own card.
void Panel::onClickSkillUp(int skillNum) {
    if (!gamer) return;
    DB::CGamer_Data_CeoDAO::upgradeSkill(*gamer, skillNum);
    if (skillPointsAnim && skillPointsAnim->gameObject().activeInHierarchy())
        skillPointsAnim->setTrigger("Show");
    InitSkills();
    if (uiPlayers) uiPlayers->OnGamerUpgraded(gamer);
    if (gamerBox) gamerBox->refreshSkills();
}

void Panel::onClickHeroUp(int) {}

Panel::RemainingTime Panel::remainingTime(float daysLeft) {
    // Written as a negation so that NaN ends here too, along with zero and a cool-down already
    // overrun.
    if (!(daysLeft > 0)) return {0, "_ui_common_minutes"};
    // Clock times are stored as float days, so a whole-minute gap can come out a few seconds
    // short; a quarter minute of slack keeps 30 minutes left reading 30. While any time is left
    // the text never drops below one minute.
    constexpr double kSlackMinutes = 0.25;
    constexpr int kMinutesPerHour = 60;
    constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
    const double exactMinutes = static_cast<double>(daysLeft) * kMinutesPerDay;
    // 29.8 minutes left gives floor(30.05) = 30, and 0.2 gives floor(0.45) = 0, which max lifts to
    // 1.
    const int minutes = std::max(1, static_cast<int>(std::floor(exactMinutes + kSlackMinutes)));
    // Strictly greater, so exactly 1440 minutes falls through and reads 24 hours, and exactly 60
    // reads 60 minutes. Above that the division drops the rest: 2160 minutes is 1 day, 2880 is 2
    // days.
    if (minutes > kMinutesPerDay)
        return {minutes / kMinutesPerDay,
                minutes < 2 * kMinutesPerDay ? "_ui_common_day" : "_ui_common_days"};
    if (minutes > kMinutesPerHour)
        return {minutes / kMinutesPerHour,
                minutes < 2 * kMinutesPerHour ? "_ui_common_hour" : "_ui_common_hours"};
    return {minutes, minutes < 2 ? "_ui_common_minute" : "_ui_common_minutes"};
}

void Panel::refreshRoleType() {
    if (!gamer) return;
    const TeamRoleType role = rosterRole(*gamer, true);
    const bool captain = role == TeamRoleType::CAPTAIN;
    if (engine::ui::Button* button = setCapitainButton.get()) {
        // Only a gamer off the bench who is not yet captain may be appointed. The old listener
        // goes in either case, so one left from an earlier gamer or position cannot fire.
        const bool canLead = !onBench(*gamer) && !captain;
        button->setInteractable(canLead);
        button->onClick.removeAllListeners();
        if (canLead) {
            engine::Ref<Panel> self(this);
            button->onClick.addListener([self] {
                if (self) self->setCapitain();
            });
        }
    }
    setShown(captainSkillCooldownReady, false);
    const auto& icons = DB::Ckyn_team_memberDAO::RoleTypeIcons();
    auto icon = icons.find(role);
    widgets::setIcon(roleTypeImage.get(), icon == icons.end() ? std::string() : icon->second.path);
    setText(roleTypeText, DB::Ckyn_team_memberDAO::getRoleTypeName(role));
    setText(captainSkillTypeTitleText, DB::CGamer_Data_CeoDAO::GetCaptainSkillTitle(*gamer));
    setText(captainSkillTypeDescriptionText,
            DB::CGamer_Data_CeoDAO::GetCaptainSkillDescription(*gamer));

    engine::ui::Text* remaining[] = {captainSkillCooldownRemainingText.get(),
                                     captainSkillCooldownRemainingTimeText.get(),
                                     captainSkillCooldownRemainingNumberText.get()};
    auto showRemaining = [&](bool shown) {
        for (engine::ui::Text* text : remaining)
            setShown(text, shown);
    };
    engine::ui::Slider* slider = captainSkillCooldownRemainingSlider.get();
    if (!captain) {
        ChangeSkillState(SkillState::INACTIVE);
        setShown(slider, false);
        showRemaining(false);
        return;
    }
    setShown(slider, true);
    if (DB::CCeo_List_Captain_TalentsDAO::IsTalentActive()) {
        ChangeSkillState(SkillState::ACTIVE);
        showRemaining(false);
        // Takes the slider's own maximum, since the scale of 100 is set only in the cool-down
        // branch.
        if (slider) slider->setValue(slider->maxValue());
        setShown(captainSkillCooldownReady, true);
        return;
    }
    ChangeSkillState(SkillState::COOLDOWN);
    showRemaining(true);
    const float cooldown = DB::DAO::Ceo_GameBalance->gb_captain_skill_cooldown.value();
    core::GameMode_DataManager* data = dataManager();
    // Days since the captain last changed. With a cool-down of 3 and 1.5 passed, the slider stands
    // at 50 and the text gets 1 with the day key, from 2160 minutes.
    const float passed =
        core::ScheduleManager::CurrentTime() - (data ? data->GetCaptainChangeDate() : 0.0f);
    // A cool-down of 0 days is over at once; the talent is active then and never lands here.
    if (slider && cooldown > 0) setSliderMaximum(slider, 100, passed / cooldown * 100);
    const RemainingTime left = remainingTime(cooldown - passed);
    setText(captainSkillCooldownRemainingNumberText,
            core::LocaleManager::formatNumber(left.number));
    setText(captainSkillCooldownRemainingText, core::LocaleManager::getLiteral(left.unitKey));
}

// Sets all three objects on every call, so the previous state does not matter. Outside an active
// season the cool-down object stays hidden too, and then that state shows none of the three.
void Panel::ChangeSkillState(SkillState skillState) {
    core::GameMode_DataManager* data = dataManager();
    const bool seasonActive = data && data->isSeasonActive();
    setShown(skillStateInactive, skillState == SkillState::INACTIVE);
    setShown(skillStateActive, skillState == SkillState::ACTIVE);
    setShown(skillStateCooldown, skillState == SkillState::COOLDOWN && seasonActive);
}

void Panel::setCapitain() {
    if (!gamer) return;
    // Restarts the cool-down that refreshRoleType measures, so it must precede the refresh at the
    // end.
    if (core::GameMode_DataManager* data = dataManager()) data->StoreCaptainChangeDate();
    auto own = DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get());
    if (own) {
        // The old captain steps down before the new one is set. The other way round, this loop
        // could meet the new captain's contract and turn it back to starter. It stops at the first
        // captain found, relying on a team having at most one.
        for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(own->id_team)) {
            if (!contract ||
                parseEnum<TeamRoleType>(contract->role.str(), true) != TeamRoleType::CAPTAIN)
                continue;
            contract->role = DB::DbString(enumName(TeamRoleType::STARTER));
            DB::DAO::kyn_team_member->save(contract);
            break;
        }
        own->role = DB::DbString(enumName(TeamRoleType::CAPTAIN));
        DB::DAO::kyn_team_member->save(own);
    }
    if (setCapitainButton) setCapitainButton->setInteractable(false);
    if (uiPlayers) uiPlayers->OnCapitainChanged(gamer->id.get());
    refreshRoleType();
}

}  // namespace ui
