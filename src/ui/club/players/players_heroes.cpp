/*
 * Fills the heroes tab's rows and the hero detail view, and answers their buttons. Tab::Init hands
 * a starter to each row; a pick in a row goes through uiParent to Tab::onHeroSelected, which calls
 * Panel::Init with a gamer and a hero. The panel keeps that pair as its state, and its arrows call
 * Init again with a neighbouring hero, so rows and arrows redraw the view by the same path. Init
 * also sets the position filter that step and GetCurrentIndex read, so it has to run before them.
 */
#include "ui/club/players/players_heroes.h"

#include <string>

#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "core/localization/locale_manager.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/club/balance.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "ui/club/players/players_rows.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"
#include "ui/framework/widgets/widget_icons.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

namespace {

using Panel = UICEOPlayersHeroPanel;
using Row = UICEOPlayersHeroesGamer;
using Tab = UICEOPlayersHeroes;

// Top of both the row's slider and the detail bar; a row shows its maxed badge at exactly this
// level. The layouts build their bars from 0 to 5 and five stars, so a new maximum has to be
// changed there too.
constexpr int kMaxDomainLevel = 5;

std::string number(float value) {
    return core::LocaleManager::formatNumber(value, 0);
}

// A row's widget lists may differ in length from its toggles, so an index past the end gives null
// instead of reading outside the list.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

// A missing list comes back as an empty one, so callers need to test just empty(). The vector is
// the caller's own copy of the pointers.
std::vector<DB::CCeo_List_HeroesPtr> heroesOf(int position) {
    auto list = DB::CCeo_List_HeroesDAO::getHeroesByPosition(position);
    return list ? *list : std::vector<DB::CCeo_List_HeroesPtr>{};
}

}  // namespace

// --- Hero detail ---

void Panel::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
    UIScreenBase::Open();
}

void Panel::CloseScreen(bool raiseCloseEvent) {
    // The console UI is given up only while this panel still holds it, so closing does not switch
    // off a view that has taken over since.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

// Stores the pair before drawing, because the Set methods read currentGamer and currentHero. A
// null gamer is allowed and shows the hero's plain values.
void Panel::Init(const DB::CGamer_Data_CeoPtr& gamer, const DB::CCeo_List_HeroesPtr& hero) {
    gameObject().setActive(true);
    isOpen = true;
    currentGamer = gamer;
    currentHero = hero;
    // Bound before the hero check, so the back button works even when there is no hero to draw.
    SetButtons();
    if (!hero) return;
    thisScreenPositionFilter = DB::CCeo_List_HeroesDAO::getHeroPosition(*hero);
    if (heroIconImage)
        heroIconImage->sprite =
            widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(*hero, false));
    setText(heroLore, DB::CCeo_List_HeroesDAO::getHeroDescription(*hero));
    setText(heroNameText, DB::CCeo_List_HeroesDAO::getHeroName(*hero));
    SetStats();
    SetSliderValues();
    SetSkills();
}

// Needs currentHero, which Init has checked. Without a gamer the adjusted values stay equal to the
// base and the bonus reads (+0). With a base of 50 and a calculated 57 the three texts are 50,
// (+7) and +57; with 46 they are 50, (-4) and +46.
void Panel::SetStats() {
    const DB::CCeo_List_Heroes& hero = *currentHero;
    const float base[] = {hero.attack, hero.defense, hero.nexus_attack, hero.nexus_defense};
    float adjusted[] = {base[0], base[1], base[2], base[3]};
    if (currentGamer) {
        const match::TeamGlobalStats stats =
            match::KYNMatchSimulator::calculeStatsForGamerHero(hero, *currentGamer);
        // Same order as base and as the text fields 1 to 4, since the loops below join them by k
        // alone.
        const int values[] = {stats.HeroAttack, stats.HeroDefense, stats.CoreAttack,
                              stats.CoreDefense};
        for (int k = 0; k < 4; ++k)
            adjusted[k] = static_cast<float>(values[k]);
    }
    engine::ui::Text* baseTexts[] = {statsBase1.get(), statsBase2.get(), statsBase3.get(),
                                     statsBase4.get()};
    engine::ui::Text* bonusTexts[] = {statsBonus1.get(), statsBonus2.get(), statsBonus3.get(),
                                      statsBonus4.get()};
    engine::ui::Text* totalTexts[] = {statsTotal1.get(), statsTotal2.get(), statsTotal3.get(),
                                      statsTotal4.get()};
    const engine::Color positive = widgets::interfaceColor("positive_result");
    const engine::Color negative = widgets::interfaceColor("negative_result");
    for (int k = 0; k < 4; ++k) {
        widgets::setLabel(baseTexts[k], number(base[k]));
        // A gamer who takes from the hero shows his minus, not "+-".
        const float bonus = adjusted[k] - base[k];
        widgets::setLabel(bonusTexts[k],
                          "(" + std::string(bonus >= 0 ? "+" : "") + number(bonus) + ")");
        if (engine::ui::Text* total = totalTexts[k]) {
            const bool positiveTotal = adjusted[k] >= 0;
            total->setText((positiveTotal ? "+" : "") + number(adjusted[k]));
            total->color = positiveTotal ? positive : negative;
        }
    }
}

// The bar counts in levels plus the progress to the next one: level 2 with 30 unspent points of
// 120 needed gives 2 + 30/120 = 2.25 on a scale of 5. Without a gamer both level and bar are 0.
void Panel::SetSliderValues() {
    const std::string bonus =
        "+" + number(DB::DAO::Ceo_GameBalance_Match->gb_Starts_Bonus_Heroe.value()) + "%";
    for (const auto& text : bonusStatsTexts)
        setText(text, bonus);
    const int gamerId = currentGamer ? currentGamer->id.get() : 0;
    const int heroId = currentHero->id;
    const int level = currentGamer ? DB::CCeo_Gamer_DomainDAO::GetDomainLevel(gamerId, heroId) : 0;
    // At level 3 the stars 0, 1 and 2 are shown and the rest hidden; the hiding matters because
    // the same panel is redrawn for a hero of lower mastery.
    for (size_t k = 0; k < domainStarsGOList.size(); ++k)
        setShown(domainStarsGOList[k], static_cast<int>(k) < level);
    float value = static_cast<float>(level);
    if (currentGamer) {
        const int needed = DB::CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(level + 1);
        // A level curve without cost leaves the bar on the level.
        if (needed > 0)
            value += static_cast<float>(
                         DB::CCeo_Gamer_DomainDAO::GetUnspentDomainExpPoints(gamerId, heroId)) /
                     static_cast<float>(needed);
    }
    setSliderMaximum(expSlider.get(), kMaxDomainLevel, value);
}

void Panel::SetSkills() {
    using Skills = DB::CCeo_List_Hero_SkillsDAO;
    struct Skill {
        int id;
        TextRef& name;
        TextRef& description;
        ImageRef& icon;
        ImageRef& sliderIcon;
    };
    const Skill skills[] = {
        {currentHero->skill1Id, heroSkill1Name, heroSkill1Desc, heroSkill1Image, sliderSkill1Image},
        {currentHero->skill2Id, heroSkill2Name, heroSkill2Desc, heroSkill2Image, sliderSkill2Image},
    };
    for (const Skill& skill : skills) {
        setText(skill.name, Skills::GetSkillName(skill.id));
        setText(skill.description, Skills::GetSkillDesc(skill.id));
        const std::string icon = Skills::GetIcon(skill.id).path;
        widgets::setIcon(skill.icon.get(), icon);
        widgets::setIcon(skill.sliderIcon.get(), icon);
    }
}

void Panel::SetButtons() {
    engine::Ref<Panel> self(this);
    // Init runs at each step through the heroes, so the old listener goes first; otherwise one
    // click would step twice after the second Init.
    auto bind = [&](const engine::Ref<engine::ui::Button>& button, void (Panel::*action)()) {
        if (!button) return;
        button->onClick.removeAllListeners();
        button->onClick.addListener([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    bind(backButton, &Panel::OnClickClose);
    bind(previousHeroButton, &Panel::OnClickPreviousHero);
    bind(nextHeroButton, &Panel::OnClickNextHero);
}

void Panel::OnClickClose() {
    isOpen = false;
    // The copy inside the heroes tab goes away with its back button; the screen closes.
    if (guiType != GUIType::CEO_HERO_DETAIL) gameObject().setActive(false);
    // Reached by the embedded copy as well: Tab::Init calls OnClickClose, so setting up the tab
    // also closes the detail screen if it is open.
    if (core::screens().isOpen(GUIType::CEO_HERO_DETAIL))
        core::screens().close(GUIType::CEO_HERO_DETAIL);
}

int Panel::GetCurrentIndex() const {
    if (!currentHero) return -1;
    const auto heroes = heroesOf(thisScreenPositionFilter);
    for (size_t k = 0; k < heroes.size(); ++k)
        if (heroes[k] && heroes[k]->id == currentHero->id) return static_cast<int>(k);
    return -1;
}

// Wraps at both ends: among 5 heroes, next from 4 gives 0 and previous from 0 gives 4. An index of
// -1 needs no case of its own, as next then gives the first hero and previous the last.
void Panel::step(int offset) {
    const auto heroes = heroesOf(thisScreenPositionFilter);
    if (heroes.empty()) return;
    const int count = static_cast<int>(heroes.size());
    const int index = GetCurrentIndex();
    int next;
    if (offset > 0)
        next = index + 1 < count ? index + 1 : 0;
    else
        next = index > 0 ? index - 1 : count - 1;
    // The gamer argument is the very field Init assigns, so the gamer stays the same while the
    // hero changes.
    Init(currentGamer, heroes[next]);
}

void Panel::OnClickNextHero() {
    step(1);
}

void Panel::OnClickPreviousHero() {
    step(-1);
}

// --- Hero row ---

void Row::Init(const DB::CGamer_Data_CeoPtr& gamerData, UICEOPlayersHeroes& parent) {
    gamer = gamerData;
    uiParent = engine::Ref<UICEOPlayersHeroes>(&parent);
    if (avatarBox) avatarBox->Init(gamer);
    if (!gamer) return;
    engine::Ref<Row> self(this);
    for (size_t k = 0; k < selectHeroButtons.size(); ++k) {
        engine::ui::Toggle* toggle = selectHeroButtons[k].get();
        if (!toggle) continue;
        toggle->onValueChanged.removeAllListeners();
        const int index = static_cast<int>(k);
        // The new on/off value is ignored, so either change of the toggle selects the slot's hero.
        // The index is tested at the click, as heroes is filled further down.
        toggle->onValueChanged.addListener([self, index](bool) {
            if (self) self->onClickSelectHero(index);
        });
    }
    if (GamerSwitchButton) {
        GamerSwitchButton->onClick.removeAllListeners();
        GamerSwitchButton->onClick.addListener([self] {
            if (self) self->OnClickGamerSwitchButton();
        });
    }

    const int position = gamer->current_position;
    heroes = heroesOf(position);
    const std::string positionIcon = match::CEOGameInfo::GetPositionSprite(position).path;
    const std::string positionName = match::CEOGameInfo::GetPositionName(position, false);
    for (size_t k = 0; k < selectHeroButtons.size() && k < heroes.size(); ++k) {
        const DB::CCeo_List_Heroes& hero = *heroes[k];
        widgets::setLabel(at(heroNames, k), core::LocaleManager::getLiteral(hero.loca_name.str()));
        if (engine::ui::Image* portrait = at(heroPortraits, k))
            portrait->sprite = widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(hero, false));
        widgets::setIcon(at(heroRoleIcons, k), positionIcon);
        widgets::setLabel(at(heroRoleNames, k), positionName);
        const int level = DB::CCeo_Gamer_DomainDAO::GetDomainLevel(gamer->id.get(), hero.id);
        setShown(at(maxedImages, k), level == kMaxDomainLevel);
        // The row's bar shows whole levels; unlike in the detail view, the unspent points appear
        // as a number beside it and not as a fraction.
        setSliderMaximum(at(heroLevelSlider, k), kMaxDomainLevel, static_cast<float>(level));
        setShown(at(heroLevelUpEffect, k), false);
        if (engine::ui::Slider* before = at(preHeroLevelSlider, k)) before->setValue(0);
        widgets::setLabel(
            at(heroExpTexts, k),
            core::LocaleManager::formatNumber(
                DB::CCeo_Gamer_DomainDAO::GetUnspentDomainExpPoints(gamer->id.get(), hero.id)));
    }
    setShown(skillPointsAvailable, false);
    for (size_t k = 0; k < skillAmountTexts.size() && k < 4; ++k)
        setText(skillAmountTexts[k], number(gamerSkill(*gamer, static_cast<int>(k))));
}

void Row::onClickSelectHero(int index) {
    if (!uiParent || index < 0 || index >= static_cast<int>(heroes.size())) return;
    uiParent->onHeroSelected(gamer, heroes[index]);
}

void Row::OnClickGamerSwitchButton() {
    UICEOPlayersHeroPanel* view = uiParent ? uiParent->heroPanel.get() : nullptr;
    if (!view || !view->IsViewOpen() || heroes.empty()) return;
    // The index comes from the position list of the view's hero, not this gamer's. With the view
    // on its third hero, index 2, this gamer's third hero is shown.
    const int index = view->GetCurrentIndex();
    // An index the other list has not got shows this gamer's first hero.
    const bool inRange = index >= 0 && index < static_cast<int>(heroes.size());
    uiParent->onHeroSelected(gamer, heroes[inRange ? index : 0]);
}

// --- Tab ---

void Tab::Init() {
    // The detail view is made once and serves every opening of the tab.
    if (!heroPanel && heroPanelTemplate) {
        engine::Transform& under =
            heroPanelParent ? heroPanelParent->transform() : gameObject().transform();
        if (engine::GameObject* copy = heroPanelTemplate.instantiate(under))
            heroPanel = engine::Ref<UICEOPlayersHeroPanel>(
                copy->getComponentInChildren<UICEOPlayersHeroPanel>(true));
    }
    gamersData = clubStarters();
    for (size_t k = 0; k < gamersData.size() && k < gamers.size(); ++k)
        if (gamers[k]) gamers[k]->Init(gamersData[k], *this);
    // Setting up the tab starts from the rows, whatever hero the view showed before.
    if (heroPanel) heroPanel->OnClickClose();
}

void Tab::onHeroSelected(const DB::CGamer_Data_CeoPtr& gamer, const DB::CCeo_List_HeroesPtr& hero) {
    if (heroPanel) heroPanel->Init(gamer, hero);
}

void Tab::onClickUpgradeHero() {
    // The point is reported only while this mission is open; once it is completed a click sends no
    // event.
    if (!club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_ASSIGN_POINT))
        core::GameMode_EventManager::TriggerEvent(club::CEOHistoryActionEvent(
            DB::CEOMissionObjective::EVENT_POINT_ASSIGNED, 1, true, false));
}

}  // namespace ui
