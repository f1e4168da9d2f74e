/*
 * Fills hero cards from the hero catalog and, when a gamer is known, from his mastery of that
 * hero. A card's Init writes the picture, name, class and skills, clears any level-up display, and
 * hands each skill to its skill box, which then shows it as locked or unlocked. The level-up
 * methods work on top of a filled card, so they come after Init. The separate info panel shows the
 * hero's catalog stats alone, with no gamer involved.
 */
#include "ui/framework/widgets/hero_boxes.h"

#include <string>

#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "engine/ui/canvas.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

using DB::CCeo_Gamer_DomainDAO;
using DB::CCeo_List_Hero_SkillsDAO;

namespace {

engine::Color interfaceColor(const char* key) {
    return ColorHolderAsset::interfaceColors()->GetColor(key);
}

void setSlider(engine::ui::Slider* slider, float maximum, float value) {
    if (!slider) return;
    // The minimum stays as the layout set it; only the maximum is replaced, and before the value
    // is written.
    slider->setRange(slider->minValue(), maximum);
    slider->setValue(value);
}

void setSkill(engine::ui::Image* icon, engine::ui::Text* name, int skillId) {
    if (icon) icon->sprite = ui::namedSprite(CCeo_List_Hero_SkillsDAO::GetIcon(skillId).path);
    if (name) name->setText(CCeo_List_Hero_SkillsDAO::GetSkillName(skillId));
}

}  // namespace

void UICEOCommonHeroSkillBox::Init(int skillId) {
    setSkill(icon.get(), name.get(), skillId);
    if (description) description->setText(CCeo_List_Hero_SkillsDAO::GetSkillDesc(skillId));
}

void UICEOCommonHeroSkillBox::SetSkillStatus(bool isActive) {
    // The blocking object is the opposite of the status: an unlocked skill has full opacity and no
    // block, a locked one kLockedAlpha and the block.
    if (canvasGroup) canvasGroup->alpha = isActive ? 1.0f : kLockedAlpha;
    if (block) block->setActive(!isActive);
}

void UICEOCommonHeroBox::Init(const DB::CCeo_List_HeroesPtr& shownHero,
                              const std::shared_ptr<DB::CGamer_Data_Ceo>& gamer) {
    if (!shownHero) return;
    hero = shownHero;
    // A call without a gamer keeps the one from an earlier fill, so the card goes on showing
    // levels, locks and stats for him. Only a card that never had a gamer skips those parts.
    if (gamer) gamerDataCeo = gamer;
    const DB::CCeo_List_Heroes& h = *hero;

    if (heroImage)
        heroImage->sprite =
            widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(h, wantsHeroPortrait));
    if (nameText) nameText->setText(core::LocaleManager::getLiteral(h.loca_name.str()));

    // The 0 is only a filler: each lookup that uses the id sits behind a check for the gamer.
    int gamerId = gamerDataCeo ? gamerDataCeo->id.get() : 0;
    if (gamerDataCeo) {
        int level = CCeo_Gamer_DomainDAO::GetDomainLevel(gamerId, h.id);
        if (levelText) {
            levelText->setText(std::to_string(level));
            // This also undoes the positive_result colour that setLvlUp puts on the level.
            levelText->color = interfaceColor("text_orange");
        }
        setSlider(TotalLevelSlider.get(), kMaxLevel, static_cast<float>(level));
    }

    if (rolImage)
        rolImage->sprite = ui::namedSprite(match::CEOGameInfo::GetHeroClassSprite(h.type).path);
    if (rolNameText) rolNameText->setText(match::CEOGameInfo::GetClassName(h.type));

    // A card is reused for other heroes, so a level-up shown for the previous one is cleared here;
    // setLvlUp therefore has to follow Init, not precede it.
    hideLvlupInfo();

    setSkill(heroSkill1Icon.get(), heroSkill1Name.get(), h.skill1Id);
    setSkill(heroSkill2Icon.get(), heroSkill2Name.get(), h.skill2Id);
    // The lock state depends on the gamer's mastery; without one the skill box gets its icon and
    // texts and keeps the state it had.
    if (skill1) {
        skill1->Init(h.skill1Id);
        if (gamerDataCeo)
            skill1->SetSkillStatus(CCeo_Gamer_DomainDAO::IsFirstSkillUnlocked(gamerId, h.id));
    }
    if (skill2) {
        skill2->Init(h.skill2Id);
        if (gamerDataCeo)
            skill2->SetSkillStatus(CCeo_Gamer_DomainDAO::IsSecondSkillUnlocked(gamerId, h.id));
    }

    // Without a gamer there is nobody to rate the hero for: the stats stay as they were.
    if (attackText && gamerDataCeo) {
        match::TeamGlobalStats stats =
            match::KYNMatchSimulator::calculeStatsForGamerHero(h, *gamerDataCeo);
        attackText->setText(std::to_string(stats.HeroAttack));
        if (dodgeText) dodgeText->setText(std::to_string(stats.HeroDefense));
        if (damageText) damageText->setText(std::to_string(stats.CoreAttack));
        if (defenseText) defenseText->setText(std::to_string(stats.CoreDefense));
    }
}

// The slider is emptied but its object stays as it is, while the text's object is switched off.
void UICEOCommonHeroBox::hideLvlupInfo() {
    if (lvlUpText) lvlUpText->gameObject().setActive(false);
    if (lvlUpSlider) lvlUpSlider->setValue(0);
    if (preLvlSlider) preLvlSlider->setValue(0);
}

// The new level goes on its own slider and the base level's slider is untouched, so both can be
// compared. The range is set again here, so the slider needs no earlier setup.
void UICEOCommonHeroBox::setLvlUp(float newLevel) {
    if (lvlUpSlider) {
        lvlUpSlider->gameObject().setActive(true);
        setSlider(lvlUpSlider.get(), kMaxLevel, newLevel);
    }
    if (lvlUpText) lvlUpText->gameObject().setActive(true);
    if (levelText) levelText->color = interfaceColor("positive_result");
}

// Sets the value only; the range up to kMaxLevel comes from an Init with a gamer.
void UICEOCommonHeroBox::setBaseLvl(float level) {
    if (TotalLevelSlider) TotalLevelSlider->setValue(level);
}

// The bar shows the total, not the step: a base of 3 with an increment of 0.5 sets 3.5.
void UICEOCommonHeroBox::setBarExp(float baseAmount, float increment) {
    if (preLvlSlider) preLvlSlider->setValue(baseAmount + increment);
}

// Without a hero nothing changes, and a hidden panel stays hidden.
void UICEOCommonHeroInfo::Show(const DB::CCeo_List_HeroesPtr& shownHero) {
    if (!shownHero) return;
    hero = shownHero;
    const DB::CCeo_List_Heroes& h = *hero;
    const std::pair<engine::ui::Slider*, float> bars[] = {{ataSlider.get(), h.attack},
                                                          {defSlider.get(), h.defense},
                                                          {velSlider.get(), h.nexus_attack},
                                                          {ArmSlider.get(), h.nexus_defense}};
    // Here the layout's maximum is kept and the minimum replaced, the reverse of setSlider.
    for (const auto& [slider, value] : bars) {
        if (!slider) continue;
        // The catalog's stats lie well below 100: the bars start at 0 so that they show.
        slider->setRange(0, slider->maxValue());
        slider->setValue(value);
    }
    // The panel is switched on last, once its bars hold the new hero's values.
    gameObject().setActive(true);
}

void UICEOCommonHeroInfo::Hide() {
    gameObject().setActive(false);
}

}  // namespace ui
