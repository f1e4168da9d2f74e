/*
 * Fills the draft's small widgets with heroes, gamers and figures, and passes clicks and hovers on
 * to the screen. A position slot starts with InitEmpty; its click asks the screen for the hero
 * panel, whose items are set up as banned, picked or available. An available item hands its hero
 * and gamer to the screen's SelectHero, while SetSelectedHero fills a slot and locks it. The
 * statistics panel keeps totals in baseStats, which a selection changes and a hover does not.
 * Bound widgets are tested before use, so a layout may leave some out.
 */
#include "ui/club/match/picks/heroes_picks_widgets.h"

#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/league/teams.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "ui/club/match/picks/heroes_picks.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

using Position = UICEOHeroesPicksPosition;
using Item = UICEOHeroesPicksHero;
using Stats = UICEOHeroesPicksStats;
using match::KYNMatchSimulator;

namespace {

std::shared_ptr<const engine::ui::Sprite> heroSprite(const DB::CCeo_List_Heroes& hero,
                                                     bool portrait) {
    return widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(hero, portrait));
}

// Resets the colour too, because setHoverValues may have tinted the same text.
void writeValue(const engine::Ref<engine::ui::Text>& text, int value) {
    if (!text) return;
    text->setText(std::to_string(value));
    text->color = engine::Color::white();
}

}  // namespace

// --- Hero of the pool ---

void UICEOHeroesPicksPoolHero::Show(DB::CCeo_List_HeroesPtr shownHero, State shownState) {
    hero = std::move(shownHero);
    state = shownState;
    // Without a hero the widgets keep what they showed before; only the stored hero and state
    // change.
    if (!hero) return;
    if (nameText) nameText->setText(core::LocaleManager::getLiteral(hero->loca_name.str()));
    if (heroImage) {
        heroImage->sprite = heroSprite(*hero, true);
        heroImage->color = state == State::Free ? engine::Color::white() : greyMaterial;
    }
    setShown(bannedMark, state == State::Banned);
    setShown(clubMark, state == State::ClubPick);
    setShown(rivalMark, state == State::RivalPick);
}

// --- Position slot ---

void Position::InitEmpty(DB::CGamer_Data_CeoPtr slotGamer, UICEOHeroesPicks* uiParent,
                         bool forceDisabled) {
    gamer = std::move(slotGamer);
    uiPicks = engine::Ref<UICEOHeroesPicks>(uiParent);
    hero = nullptr;
    heroSelected = false;
    if (heroImage) heroImage->gameObject().setActive(false);
    setShown(imageGo, false);
    setShown(selectedGo, false);
    if (thisButton) {
        // A slot can be set up again, and a listener left from the last time would make one click
        // count twice.
        thisButton->onClick.removeAllListeners();
        engine::Ref<Position> self(this);
        thisButton->onClick.addListener([self] {
            if (self) self->onClickSelect();
        });
        thisButton->setInteractable(!forceDisabled);
    }
    // The nick is the player's own text for club gamers.
    if (nameText) nameText->setPlainText(gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : "");
    // Until its pick the slot says so in words.
    if (skillsText)
        skillsText->setText(core::LocaleManager::getLiteral("_ui_heropicks_no_hero_yet"));
}

// Final for the slot: heroSelected blocks SetSelect and onClickSelect until InitEmpty clears it. A
// null hero is ignored and leaves the slot open.
void Position::SetSelectedHero(const DB::CCeo_List_HeroesPtr& selected) {
    if (!selected) return;
    hero = selected;
    heroSelected = true;
    if (heroImage) {
        heroImage->sprite = heroSprite(*hero, true);
        heroImage->gameObject().setActive(true);
    }
    setShown(imageGo, true);
    if (thisButton) thisButton->setInteractable(false);
    setShown(selectedGo, false);
    if (skillsText) skillsText->setText(match::CEOGameInfo::getHeroSkillsStringShort(*hero));
}

void Position::SetSelect(bool interactable) {
    if (!heroSelected && thisButton) thisButton->setInteractable(interactable);
}

bool Position::clickable() const {
    return thisButton && thisButton->interactable();
}

// The gold bar goes on after the screen has handled the click; SetSelectedHero or InitEmpty takes
// it off.
void Position::onClickSelect() {
    if (!uiPicks || heroSelected) return;
    uiPicks->onShowHeroPick(gamer);
    setShown(selectedGo, true);
}

// --- Hero panel item ---

void Item::initBase(DB::CCeo_List_HeroesPtr shownHero, DB::CGamer_Data_CeoPtr forGamer) {
    // Common start of the three set-ups. It drops the old listeners and clears isAvailable first,
    // so an item reused as banned or picked no longer reacts to a click.
    hero = std::move(shownHero);
    gamer = std::move(forGamer);
    isAvailable = false;
    if (thisButton) thisButton->onClick.removeAllListeners();
    if (!hero) return;
    if (nameText) nameText->setText(core::LocaleManager::getLiteral(hero->loca_name.str()));
    if (heroImage) heroImage->sprite = heroSprite(*hero, false);
    if (iconImage)
        iconImage->sprite = namedSprite(match::CEOGameInfo::GetHeroClassSprite(hero->type).path);
    if (levelSlider) {
        // The range comes before the value, so that the level is set against 0 to 5. Without a
        // gamer the level is 0.
        levelSlider->setRange(0, 5);
        int level = gamer ? DB::CCeo_Gamer_DomainDAO::GetDomainLevel(gamer->id.get(), hero->id) : 0;
        levelSlider->setValueWithoutNotify(static_cast<float>(level));
    }
}

// A taken hero is either banned or picked, so one flag drives both marks and exactly one shows.
void Item::setTaken(bool banned) {
    setShown(bannedImg, banned);
    setShown(selectedImg, !banned);
    if (heroImage) heroImage->color = greyMaterial;
    if (thisButton) thisButton->setInteractable(false);
}

void Item::InitAsBanned(DB::CCeo_List_HeroesPtr shownHero, DB::CGamer_Data_CeoPtr forGamer) {
    initBase(std::move(shownHero), std::move(forGamer));
    setTaken(true);
}

void Item::InitAsPicked(DB::CCeo_List_HeroesPtr shownHero, DB::CGamer_Data_CeoPtr forGamer) {
    initBase(std::move(shownHero), std::move(forGamer));
    setTaken(false);
}

void Item::InitAvailable(DB::CCeo_List_HeroesPtr shownHero, DB::CGamer_Data_CeoPtr forGamer,
                         UICEOHeroesPicks* uiParent) {
    initBase(std::move(shownHero), std::move(forGamer));
    uiPicks = engine::Ref<UICEOHeroesPicks>(uiParent);
    setShown(bannedImg, false);
    setShown(selectedImg, false);
    // Undoes the grey that setTaken leaves on an item used before.
    if (heroImage) heroImage->color = engine::Color::white();
    if (thisButton) {
        engine::Ref<Item> self(this);
        thisButton->onClick.addListener([self] {
            if (self) self->onSelectHero();
        });
        thisButton->setInteractable(true);
    }
    isAvailable = true;
}

void Item::onSelectHero() {
    if (isAvailable && uiPicks) uiPicks->SelectHero(hero, gamer);
}

// uiPicks comes from InitAvailable; an item that was never available has none and passes no hover
// on.
void Item::onPointerEnter(engine::ui::PointerEventData&) {
    if (uiPicks) uiPicks->hoverStats(hero, gamer);
}

void Item::onPointerExit(engine::ui::PointerEventData&) {
    if (uiPicks) uiPicks->resetStats(hero, gamer);
}

// --- Statistics panel ---

void Stats::Init(const match::TeamGlobalStats& stats, const DB::Ckyn_team_dataPtr& team, int myWP,
                 int rivalWP) {
    baseStats = stats;
    refreshStats();
    if (team) {
        if (nameText) nameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
        if (teamImage) widgets::requestTeamEmblem(*team, teamImage.get());
    }
    if (iniciativaSlider) {
        iniciativaSlider->setRange(0, 100);
        float chance = KYNMatchSimulator::calculateMatchInitiativeChance(myWP, rivalWP);
        // The cast to int drops the fraction, so a chance of 57.8 puts the slider at 57.
        iniciativaSlider->setValueWithoutNotify(static_cast<float>(static_cast<int>(chance)));
    }
    if (myIniciativa) myIniciativa->setText(std::to_string(myWP));
    if (rivalIniciativa) rivalIniciativa->setText(std::to_string(rivalWP));
}

// Adds the bonus to baseStats for good, so call it once for each pick; a second call would count
// the hero twice.
void Stats::calculeHeroSelectStats(const DB::CCeo_List_HeroesPtr& hero,
                                   const DB::CGamer_Data_CeoPtr& gamer) {
    if (!hero || !gamer) return;
    auto bonus = KYNMatchSimulator::calculeStatsForGamerHero(*hero, *gamer);
    baseStats.HeroAttack += bonus.HeroAttack;
    baseStats.HeroDefense += bonus.HeroDefense;
    baseStats.CoreAttack += bonus.CoreAttack;
    baseStats.CoreDefense += bonus.CoreDefense;
    refreshStats();
}

// Previews a pick: the sums go to the texts alone and baseStats stays as it was, so refreshStats
// can bring the plain totals back.
void Stats::calculeHeroHoverStats(const DB::CCeo_List_HeroesPtr& hero,
                                  const DB::CGamer_Data_CeoPtr& gamer) {
    if (!hero || !gamer) return;
    auto bonus = KYNMatchSimulator::calculeStatsForGamerHero(*hero, *gamer);
    setHoverValues(baseStats.HeroAttack, bonus.HeroAttack, attackHeroText);
    setHoverValues(baseStats.HeroDefense, bonus.HeroDefense, defenseHeroText);
    setHoverValues(baseStats.CoreAttack, bonus.CoreAttack, attackCoreText);
    setHoverValues(baseStats.CoreDefense, bonus.CoreDefense, defenseCoreText);
}

void Stats::setHoverValues(int base, int bonus, const engine::Ref<engine::ui::Text>& text) {
    if (!text) return;
    if (bonus == 0) {
        writeValue(text, base);
        return;
    }
    text->color = guiColor(bonus > 0 ? "positive_result" : "negative_result");
    // The plus sign is added by hand, while to_string supplies the minus. A base of 40 gives "45
    // (+5)" for a bonus of 5 and "37 (-3)" for -3; a bonus of 0 has already returned as a plain
    // white "40".
    text->setText(std::to_string(base + bonus) + (bonus > 0 ? " (+" : " (") +
                  std::to_string(bonus) + ")");
}

void Stats::refreshStats() {
    writeValue(attackHeroText, baseStats.HeroAttack);
    writeValue(defenseHeroText, baseStats.HeroDefense);
    writeValue(attackCoreText, baseStats.CoreAttack);
    writeValue(defenseCoreText, baseStats.CoreDefense);
}

}  // namespace ui
