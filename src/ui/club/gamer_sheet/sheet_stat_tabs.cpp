#include "ui/club/gamer_sheet/sheet_stat_tabs.h"

#include <cmath>
#include <string>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using core::LocaleManager;
using Skills = UICEOPlayerInfoFullScreen_PanelSkills;
using Heroes = UICEOPlayerInfoFullScreen_PanelHeroes;

std::string whole(float value) {
    return LocaleManager::formatNumber(static_cast<int>(std::lround(value)));
}

float skillOf(const DB::CGamer_Data_Ceo& gamer, int skillNum) {
    switch (skillNum) {
        case 1:
            return gamer.Skill1;
        case 2:
            return gamer.Skill2;
        case 3:
            return gamer.Skill3;
        default:
            return gamer.Skill4;
    }
}

void showExperience(engine::ui::Slider* slider, const DB::CGamer_Data_Ceo& gamer) {
    setSliderMaximum(slider, 1.0f,
                     DB::CGamer_Data_CeoDAO::getSkillExpBarPercentage(gamer) / 100.0f);
}

}  // namespace

// --- Statistics ---

std::vector<toolkit::ReferenceField> Skills::referenceFields() {
    using S = Skills;
    return {toolkit::field("gamerXPSlider", &S::gamerXPSlider),
            toolkit::field("unusedPointsText", &S::unusedPointsText),
            toolkit::field("notMaxedPanel", &S::notMaxedPanel),
            toolkit::field("maxedPanel", &S::maxedPanel),
            toolkit::field("attackBaseText", &S::attackBaseText),
            toolkit::field("defenseBaseText", &S::defenseBaseText),
            toolkit::field("buildingDamageBaseText", &S::buildingDamageBaseText),
            toolkit::field("buildingDefenseBaseText", &S::buildingDefenseBaseText),
            toolkit::field("attackUpButton", &S::attackUpButton),
            toolkit::field("defenseUpButton", &S::defenseUpButton),
            toolkit::field("buildingDamageUpButton", &S::buildingDamageUpButton),
            toolkit::field("buildingDefenseUpButton", &S::buildingDefenseUpButton),
            toolkit::field("personality1Text", &S::personality1Text),
            toolkit::field("personality2Text", &S::personality2Text),
            toolkit::field("captainSkillTitle", &S::captainSkillTitle),
            toolkit::field("captainSkillDesciption", &S::captainSkillDesciption),
            toolkit::field("ceoRelationSlider", &S::ceoRelationSlider),
            toolkit::field("naturalPositionIcon", &S::naturalPositionIcon),
            toolkit::field("naturalPositionNameShort", &S::naturalPositionNameShort),
            toolkit::field("naturalPositionName", &S::naturalPositionName)};
}

void Skills::Init(DB::CGamer_Data_CeoPtr gamer) {
    UICEOPlayerInfo_PanelBase::Init(std::move(gamer));
    if (!gamerDataCeo) return;
    FillGamerInfo();
    SetupSkillButtons();
}

std::array<engine::ui::Button*, 4> Skills::upButtons() const {
    return {attackUpButton.get(), defenseUpButton.get(), buildingDamageUpButton.get(),
            buildingDefenseUpButton.get()};
}

void Skills::FillGamerInfo() {
    const DB::CGamer_Data_Ceo& gamer = *gamerDataCeo;
    showExperience(gamerXPSlider.get(), gamer);
    setText(unusedPointsText, LocaleManager::formatNumber(gamer.unspent_skill_points));
    setText(attackBaseText, whole(gamer.Skill1));
    setText(defenseBaseText, whole(gamer.Skill2));
    setText(buildingDamageBaseText, whole(gamer.Skill3));
    setText(buildingDefenseBaseText, whole(gamer.Skill4));
    setText(personality1Text, DB::CGamer_Data_CeoDAO::GetAmbitionTypeName(gamer));
    setText(personality2Text, DB::CGamer_Data_CeoDAO::GetConflictiveTypeName(gamer));
    setText(captainSkillTitle, DB::CGamer_Data_CeoDAO::GetCaptainSkillTitle(gamer));
    setText(captainSkillDesciption, DB::CGamer_Data_CeoDAO::GetCaptainSkillDescription(gamer));
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamer.id.get());
    setSliderMaximum(ceoRelationSlider.get(), 100.0f, state ? state->ceo_relationship : 0.0f);
    if (naturalPositionIcon)
        widgets::setIcon(naturalPositionIcon.get(),
                         match::CEOGameInfo::GetPositionSprite(gamer.natural_position).path);
    setText(naturalPositionNameShort,
            match::CEOGameInfo::GetPositionName(gamer.natural_position, true));
    setText(naturalPositionName,
            match::CEOGameInfo::GetPositionName(gamer.natural_position, false));
    const bool maxed = gamer.Skill1 >= kMaxSkill && gamer.Skill2 >= kMaxSkill &&
                       gamer.Skill3 >= kMaxSkill && gamer.Skill4 >= kMaxSkill;
    setShown(maxedPanel, maxed);
    setShown(notMaxedPanel, !maxed);
}

void Skills::SetupSkillButtons() {
    const auto buttons = upButtons();
    for (int n = 1; n <= 4; ++n) {
        engine::ui::Button* button = buttons[static_cast<size_t>(n - 1)];
        if (!button) continue;
        button->onClick.removeAllListeners();
        engine::Ref<Skills> self(this);
        button->onClick.addListener([self, n] {
            if (!self) return;
            self->OnUpButtonClicked(n);
            self->FillGamerInfo();
        });
    }
    refreshUpButtons();
}

void Skills::refreshUpButtons() {
    const auto buttons = upButtons();
    for (int n = 1; n <= 4; ++n)
        setShown(buttons[static_cast<size_t>(n - 1)],
                 gamerDataCeo->unspent_skill_points >= 1 && skillOf(*gamerDataCeo, n) < kMaxSkill);
}

void Skills::OnUpButtonClicked(int skillNum) {
    if (!gamerDataCeo) return;
    DB::CGamer_Data_CeoDAO::upgradeSkill(*gamerDataCeo, skillNum);
    if (gamerDataCeo->unspent_skill_points < 1)
        core::GameMode_EventManager::TriggerEvent(
            club::CEORefreshNotificationEvent(club::CEONotificationType::SKILL_POINTS, -1));
    refreshUpButtons();
}

// --- Heroes ---

std::vector<toolkit::ReferenceField> Heroes::referenceFields() {
    using H = Heroes;
    return {toolkit::field("gamerXPSlider", &H::gamerXPSlider),
            toolkit::field("gamerXPText", &H::gamerXPText),
            toolkit::field("unusedPointsText", &H::unusedPointsText),
            toolkit::field("attackTotalText", &H::attackTotalText),
            toolkit::field("defenseTotalText", &H::defenseTotalText),
            toolkit::field("buildingDamageTotalText", &H::buildingDamageTotalText),
            toolkit::field("buildingDefenseTotalText", &H::buildingDefenseTotalText),
            toolkit::field("attackHeroText", &H::attackHeroText),
            toolkit::field("defenseHeroText", &H::defenseHeroText),
            toolkit::field("buildingDamageHeroText", &H::buildingDamageHeroText),
            toolkit::field("buildingDefenseHeroText", &H::buildingDefenseHeroText),
            toolkit::field("heroSelectedName", &H::heroSelectedName)};
}

void Heroes::Init(DB::CGamer_Data_CeoPtr gamer) {
    UICEOPlayerInfo_PanelBase::Init(std::move(gamer));
    if (!gamerDataCeo) return;
    FillGamerInfo();
    DB::CCeo_Gamer_DomainDAO::resetHeroNewLevels(gamerDataCeo->id.get());
}

void Heroes::FillGamerInfo() {
    const DB::CGamer_Data_Ceo& gamer = *gamerDataCeo;
    const float bar = DB::CGamer_Data_CeoDAO::getSkillExpBarPercentage(gamer);
    const auto required = static_cast<float>(DB::CGamer_Data_CeoDAO::getReqExpForLvl(gamer));
    setText(gamerXPText, LocaleManager::formatNumberShort(bar / 100.0f * required, 0) + "/" +
                             LocaleManager::formatNumberShort(required, 0));
    showExperience(gamerXPSlider.get(), gamer);
    setText(unusedPointsText, LocaleManager::formatNumber(gamer.unspent_skill_points));

    DB::CCeo_List_HeroesPtr hero = DB::DAO::Ceo_List_Heroes->getByid(gamer.pre_selected_hero);
    if (!hero) hero = DB::CCeo_List_HeroesDAO::GetPreferredHeroForCurrentPosition(gamer);
    match::TeamGlobalStats stats;
    if (hero) stats = match::KYNMatchSimulator::calculeStatsForGamerHero(*hero, gamer);
    setText(heroSelectedName, hero ? DB::CCeo_List_HeroesDAO::getHeroName(*hero) : std::string());

    GameMode_GUIManager* manager = UI::Get();
    const engine::Color positive =
        manager ? manager->GetPositiveColor() : engine::Color{0.3f, 0.75f, 0.35f, 1};
    const engine::Color negative =
        manager ? manager->GetNegativeColor() : engine::Color{0.85f, 0.25f, 0.2f, 1};
    struct Row {
        engine::ui::Text* total;
        engine::ui::Text* part;
        float skill;
        int bonus;
    };
    for (const Row& row :
         {Row{attackTotalText.get(), attackHeroText.get(), gamer.Skill1, stats.HeroAttack},
          Row{defenseTotalText.get(), defenseHeroText.get(), gamer.Skill2, stats.HeroDefense},
          Row{buildingDamageTotalText.get(), buildingDamageHeroText.get(), gamer.Skill3,
              stats.CoreAttack},
          Row{buildingDefenseTotalText.get(), buildingDefenseHeroText.get(), gamer.Skill4,
              stats.CoreDefense}}) {
        const engine::Color colour = row.bonus < 0 ? negative : positive;
        if (row.total) {
            row.total->setText(whole(row.skill + static_cast<float>(row.bonus)));
            row.total->color = colour;
        }
        if (row.part) {
            row.part->setText(LocaleManager::formatNumberBonus(row.bonus));
            row.part->color = colour;
        }
    }
}

}  // namespace ui
