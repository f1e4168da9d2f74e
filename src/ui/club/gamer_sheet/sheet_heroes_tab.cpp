/*
 * Drives the heroes tab: a lane toggle chooses a list of heroes, the list is laid over a fixed set
 * of cards, and the chosen card's hero is written to the gamer and shown with his totals. Init
 * binds the lane toggles and then switches on the gamer's own lane, so the first list arrives
 * through the same listener as a click. A card click travels from the card's toggle through its
 * callback to OnClickedHeroToggle, which stores the choice and refills the totals. The tab and its
 * cards share one gamer record, so a choice made here changes the gamer himself.
 */
#include "ui/club/gamer_sheet/sheet_stat_tabs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/ceo_position.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/hub/dao.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "match/kyn_match_simulator.h"
#include "ui/club/gamer_sheet/sheet_pads.h"
#include "ui/club/players/players_heroes.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/selection_widgets.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/widget_icons.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

namespace {

using core::LocaleManager;
using Heroes = UICEOPlayerInfoFullScreen_PanelHeroes;
using Item = UICEOPlayerInfoFullScreen_PanelHeroesItem;

// Rounds to the nearest whole number before formatting: 57.6 gives 58, where the cast alone would
// cut it to 57.
std::string whole(float value) {
    return LocaleManager::formatNumber(static_cast<int>(std::lround(value)));
}

// The slider runs from a maximum of 1, so the percentage is divided by 100: 45 becomes 0.45.
void showExperience(engine::ui::Slider* slider, const DB::CGamer_Data_Ceo& gamer) {
    setSliderMaximum(slider, 1.0f,
                     DB::CGamer_Data_CeoDAO::getSkillExpBarPercentage(gamer) / 100.0f);
}

}  // namespace

// --- Hero card ---

DB::CCeo_List_HeroesPtr Item::hero() const {
    // The card keeps only the id and looks the hero up at each click; the handlers test the result
    // for null.
    return DB::DAO::Ceo_List_Heroes->getByid(HeroId);
}

// Runs again on the same card at each fill of the list, so old listeners must go before new ones
// are added; otherwise one click would be reported several times.
void Item::Init(DB::CGamer_Data_CeoPtr gamer, int heroId, HeroAction onToggle,
                HeroAction onButton) {
    gamerDataCEO = std::move(gamer);
    HeroId = heroId;
    onClickedToggleCallback = std::move(onToggle);
    onClickedButtonCallback = std::move(onButton);
    engine::Ref<Item> self(this);
    if (toggle) {
        // The selected look keeps its own listener.
        toggle->onValueChanged.removeListener(this, &Item::onToggleChanged);
        toggle->onValueChanged.addListener(this, &Item::onToggleChanged);
    }
    if (moreInfoButton) {
        moreInfoButton->onClick.removeAllListeners();
        moreInfoButton->onClick.addListener([self] {
            if (self && self->onClickedButtonCallback) self->onClickedButtonCallback(self->hero());
        });
    }
}

// Switching a card off reports nothing; only the card switched on passes its hero to the tab.
void Item::onToggleChanged(bool on) {
    if (toggleExtension) toggleExtension->isSelected();
    if (on && onClickedToggleCallback) onClickedToggleCallback(hero());
}

// --- Heroes ---

void Heroes::Init(DB::CGamer_Data_CeoPtr gamer) {
    UICEOPlayerInfo_PanelBase::Init(std::move(gamer));
    // The fills below dereference the gamer unchecked, so a null one must stop here.
    if (!gamerDataCeo) return;
    FillGamerInfo();
    SetupHeroFilters();
    // The lane listener has usually filled the cards already. This call serves a gamer whose lane
    // has no toggle: a list left from before is rebuilt for him, and without any list it returns
    // at once.
    FillHeroInfo();
    setCurrentLaneFilter();
    DB::CCeo_Gamer_DomainDAO::resetHeroNewLevels(gamerDataCeo->id.get());
}

void Heroes::Open() {
    UICEOPlayerInfo_PanelBase::Open();
    if (navigationPad) navigationPad->SetConsolePadActive(true);
    if (hasLaneList && !filteredHeroList.empty()) focusFirstCard();
}

void Heroes::Close() {
    UICEOPlayerInfo_PanelBase::Close();
    // Switched off silently, so no list is fetched on closing. The last list and hasLaneList stay,
    // which lets Open focus a card again.
    for (const Lane& lane : lanes())
        if (lane.toggle) lane.toggle->setIsOnWithoutNotify(false);
}

// Pairs each lane's toggle and mark with its position number, the value compared with
// current_position and given to fillByLane. The pointers may be null, so users of a toggle test it
// first.
std::array<Heroes::Lane, 5> Heroes::lanes() const {
    using P = DB::CEOPosition;
    return {Lane{topToggle.get(), selectedTopGO.get(), static_cast<int>(P::Top)},
            Lane{jungleToggle.get(), selectedJungleGO.get(), static_cast<int>(P::Jungler)},
            Lane{midToggle.get(), selectedMidGO.get(), static_cast<int>(P::Mid)},
            Lane{supportToggle.get(), selectedSupportGO.get(), static_cast<int>(P::Bot_Support)},
            Lane{botToggle.get(), selectedBotGO.get(), static_cast<int>(P::Bot_Carry)}};
}

// The order matters: listeners first, then every toggle off in silence, then the gamer's lane on
// with notice. For a Mid gamer the last step runs the Mid listener, which fetches the Mid heroes
// and fills the cards.
void Heroes::SetupHeroFilters() {
    for (const Lane& lane : lanes()) {
        if (!lane.toggle) continue;
        lane.toggle->onValueChanged.removeAllListeners();
        engine::Ref<Heroes> self(this);
        // Copied by value, because the lane belongs to a temporary array that is gone when the
        // listener runs.
        const int position = lane.position;
        lane.toggle->onValueChanged.addListener([self, position](bool on) {
            // The lane being switched off also notifies; it must not fetch its list over the new
            // one.
            if (!self || !on) return;
            self->filteredHeroList = DB::DAO::Ceo_List_Heroes->fillByLane(position);
            // Tells a lane without heroes from no lane chosen yet, which an empty list alone could
            // not.
            self->hasLaneList = true;
            self->FillHeroInfo();
        });
    }
    // Another gamer of the same lane fills the list again: the toggle is switched on anew.
    for (const Lane& lane : lanes())
        if (lane.toggle) lane.toggle->setIsOnWithoutNotify(false);
    for (const Lane& lane : lanes())
        if (lane.toggle && lane.position == gamerDataCeo->current_position)
            lane.toggle->setIsOn(true);
}

// Marks the lane the gamer plays in, not the one being browsed, so the mark stays put while other
// lanes are looked through.
void Heroes::setCurrentLaneFilter() {
    for (const Lane& lane : lanes())
        setShown(lane.mark, lane.position == gamerDataCeo->current_position);
}

void Heroes::FillHeroInfo() {
    if (!hasLaneList || !gamerDataCeo) return;
    // The smallest size keeps the index valid in all three lists: 20 boxes, 20 items and 12 heroes
    // fill 12 cards.
    const size_t count = std::min({heroBoxList.size(), heroItems.size(), filteredHeroList.size()});
    for (size_t i = 0; i < count; ++i) {
        const DB::CCeo_List_HeroesPtr& hero = filteredHeroList[i];
        UICEOPlayerInfoFullScreen_PanelHeroesItem* item = heroItems[i].get();
        if (!hero || !item) continue;
        if (heroBoxList[i]) heroBoxList[i]->Init(hero, gamerDataCeo);
        engine::Ref<Heroes> self(this);
        item->Init(
            gamerDataCeo, hero->id,
            [self](const DB::CCeo_List_HeroesPtr& chosen) {
                if (self) self->OnClickedHeroToggle(chosen);
            },
            [self](const DB::CCeo_List_HeroesPtr& chosen) {
                if (self) self->OnClickedHeroMoreInfo(chosen);
            });
        if (!item->toggle) continue;
        // A card that showed the chosen hero of another lane is no longer chosen.
        item->toggle->setIsOnWithoutNotify(false);
        if (hero->id == gamerDataCeo->pre_selected_hero) {
            item->toggle->setIsOnWithoutNotify(true);
            // The silent set reaches no listener, so the event is raised by hand. It runs the
            // card's own listener and, through it, OnClickedHeroToggle, which stores the same id
            // again and refills the totals.
            item->toggle->onValueChanged.invoke(true);
        }
    }
    // A hidden tab focuses its first card when it opens.
    if (count > 0 && gameObject().activeInHierarchy()) focusFirstCard();
}

void Heroes::focusFirstCard() {
    if (!sheet_pads::gamepad() || heroItems.empty() || !heroItems[0] || !heroItems[0]->toggle)
        return;
    sheet_pads::focusLater(*this, &heroItems[0]->toggle->gameObject());
}

void Heroes::OnClickedHeroToggle(const DB::CCeo_List_HeroesPtr& hero) {
    if (!hero || !gamerDataCeo) return;
    // Must be stored before FillGamerInfo, which reads the chosen hero back from the gamer.
    gamerDataCeo->pre_selected_hero = hero->id;
    // One card stays chosen.
    for (const auto& item : heroItems)
        if (item && item->toggle && item->HeroId != hero->id && item->toggle->isOn()) {
            // No listener hears this change, so the card's selected look is brought up to date by
            // the call that follows.
            item->toggle->setIsOnWithoutNotify(false);
            if (item->toggleExtension) item->toggleExtension->isSelected();
        }
    FillGamerInfo();
}

void Heroes::OnClickedHeroMoreInfo(const DB::CCeo_List_HeroesPtr& hero) {
    core::GameMode_Base* mode = core::GM::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    if (!hero || !manager) return;
    // The screen is shown before it is fetched. If it is absent or of another class, the cast
    // gives null and it stays open without being filled.
    manager->ShowGUI(GUIType::CEO_HERO_DETAIL);
    CanvasLoader* loader = manager->GetGUI(GUIType::CEO_HERO_DETAIL);
    if (auto* view = dynamic_cast<UICEOPlayersHeroPanel*>(loader ? loader->screen.get() : nullptr))
        view->Init(gamerDataCeo, hero);
}

// A null hero clears the display: the picture is hidden and the skill texts are emptied. The skill
// id 0 used then is never looked up.
void Heroes::showChosenHero(const DB::CCeo_List_HeroesPtr& hero) {
    if (heroesSelectedImage) {
        heroesSelectedImage->sprite =
            hero ? widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(*hero, false)) : nullptr;
        heroesSelectedImage->gameObject().setActive(hero != nullptr);
    }
    using SkillsDAO = DB::CCeo_List_Hero_SkillsDAO;
    struct Skill {
        int id;
        engine::ui::Image* icon;
        engine::ui::Text* name;
        engine::ui::Text* description;
    };
    for (const Skill& skill : {Skill{hero ? hero->skill1Id : 0, heroSelectedSkill1Icon.get(),
                                     heroSelectedSkill1Name.get(), heroSelectedSkill1Desc.get()},
                               Skill{hero ? hero->skill2Id : 0, heroSelectedSkill2Icon.get(),
                                     heroSelectedSkill2Name.get(), heroSelectedSkill2Desc.get()}}) {
        if (skill.icon)
            widgets::setIcon(skill.icon, hero ? SkillsDAO::GetIcon(skill.id).path : std::string());
        if (skill.name) skill.name->setText(hero ? SkillsDAO::GetSkillName(skill.id) : "");
        if (skill.description)
            skill.description->setText(hero ? SkillsDAO::GetSkillDesc(skill.id) : "");
    }
}

// Needs a gamer; both callers test for one first.
void Heroes::FillGamerInfo() {
    const DB::CGamer_Data_Ceo& gamer = *gamerDataCeo;
    const float bar = DB::CGamer_Data_CeoDAO::getSkillExpBarPercentage(gamer);
    const auto required = static_cast<float>(DB::CGamer_Data_CeoDAO::getReqExpForLvl(gamer));
    // Progress is worked back from the percentage: 45 percent of 2000 required points shows as 900
    // out of 2000, in short number format.
    setText(gamerXPText, LocaleManager::formatNumberShort(bar / 100.0f * required, 0) + "/" +
                             LocaleManager::formatNumberShort(required, 0));
    showExperience(gamerXPSlider.get(), gamer);
    setText(unusedPointsText, LocaleManager::formatNumber(gamer.unspent_skill_points));

    DB::CCeo_List_HeroesPtr hero = DB::DAO::Ceo_List_Heroes->getByid(gamer.pre_selected_hero);
    // Without a valid choice the preferred hero for the position is shown, but it is not written
    // to the gamer.
    if (!hero) hero = DB::CCeo_List_HeroesDAO::GetPreferredHeroForCurrentPosition(gamer);
    match::TeamGlobalStats stats;
    if (hero) stats = match::KYNMatchSimulator::calculeStatsForGamerHero(*hero, gamer);
    setText(heroSelectedName, hero ? DB::CCeo_List_HeroesDAO::getHeroName(*hero) : std::string());
    showChosenHero(hero);

    core::GameMode_Base* mode = core::GM::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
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
        // A bonus of zero takes the positive colour. With a skill of 61.6 and a bonus of -4 the
        // total reads 58 and both texts take the negative colour.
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
