/*
 * Drives the draft's widgets. A grid item turns clicks into calls on its parent screen,
 * `onHeroeBanned` during the bans and `SelectHero` during the picks, and turns pointer moves into
 * hover events. The previews listen to those events and refill their hero box, while grid items
 * listen for the ones that come from the map. The ban panels and the map panel have no
 * subscription and change only through calls to their methods. Items subscribe in `Init` and
 * previews in `prepare`, and both unsubscribe in `onDestroy`.
 */
#include "ui/club/match/bans/ban_heroes_widgets.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_heroes_pre_selection.h"
#include "match/kyn_next_match_info.h"
#include "match/match_events.h"
#include "ui/club/match/bans/ban_heroes.h"
#include "ui/club/match/match_view_time.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

using core::GameMode_EventManager;
using match::CEOMatchHeroTacticHoverEvent;
using Item = UICEOBanHeroesHero;
using Preview = UICEOBanHeroesHeroPreview;

namespace {

constexpr const char* kBanSound = "Match/marvek_audio_fx_ban_heroe";
constexpr const char* kSelectSound = "Match/marvek_audio_fx_select_heroe";
constexpr const char* kHoverSound = "Match/marvek_audio_fx_hover_heroe";

// Two empty pointers don't match, so an item without a hero ignores hover events that carry none.
bool sameHero(const DB::CCeo_List_HeroesPtr& a, const DB::CCeo_List_HeroesPtr& b) {
    return a && b && a->id == b->id;
}

std::shared_ptr<const engine::ui::Sprite> portraitOf(const DB::CCeo_List_Heroes& hero) {
    return widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(hero, true));
}

// Missing match info counts as not scouted, which keeps the rival's choices hidden.
bool scoutedTactic() {
    auto* info = match::KYNNextMatchInfo::Instance();
    return info && info->canSeeMatchRival(DB::ScoutRevealType::TACTICS);
}

}  // namespace

// --- Grid item ---

void Item::bindClick(void (Item::*handler)()) {
    // Replaces the whole listener list, so a click runs one handler at a time: a ban or a
    // selection, not both.
    if (!thisButton) return;
    thisButton->onClick.removeAllListeners();
    // The listener keeps a Ref and tests it before the call, instead of relying on a raw `this`.
    engine::Ref<Item> self(this);
    thisButton->onClick.addListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

// Sets the item up for the ban turn. With an empty hero the name and images stay as they were, and
// just the flags, listeners and markers are reset.
void Item::Init(DB::CCeo_List_HeroesPtr shownHero, UICEOBanHeroes* parent, bool blocked) {
    uiParent = engine::Ref<UICEOBanHeroes>(parent);
    hero = std::move(shownHero);
    banned = blocked;
    disabled = false;
    if (hero) {
        if (nameText) nameText->setText(core::LocaleManager::getLiteral(hero->loca_name.str()));
        if (heroImage) {
            heroImage->sprite = portraitOf(*hero);
            // White shows the sprite in its own colours, undoing the grey that `DisableHeroEffect`
            // may have left.
            heroImage->color = engine::Color::white();
        }
        if (iconImage)
            iconImage->sprite =
                namedSprite(match::CEOGameInfo::GetHeroClassSprite(hero->type).path);
    }
    if (thisButton) thisButton->onClick.removeAllListeners();
    // Removing before adding keeps a repeated `Init` from subscribing the item twice.
    GameMode_EventManager::RemoveListener<CEOMatchHeroTacticHoverEvent>(this,
                                                                        &Item::onMapHeroHovered);
    GameMode_EventManager::AddListener<CEOMatchHeroTacticHoverEvent>(this, &Item::onMapHeroHovered);
    // Must come before the `banned` test, because `DisableHeroEffect` shows this object again for
    // a banned hero.
    setShown(blockGo, false);
    if (banned)
        DisableHeroEffect(true);
    else
        bindClick(&Item::OnBan);
    setShown(mapHoverGO, false);
}

void Item::SetBest(bool playerBest, bool rivalBest) {
    setShown(playerBestGO, playerBest);
    setShown(rivalBestGO, rivalBest);
}

// Greys the portrait and blocks clicks. It touches neither `banned` nor `disabled`, so with
// `activateBanImage` false the item still answers the pointer.
void Item::DisableHeroEffect(bool activateBanImage) {
    if (heroImage) heroImage->color = greyMaterial;
    if (activateBanImage) setShown(blockGo, true);
    if (thisButton) thisButton->setInteractable(false);
}

// Records the state in `disabled` too, since the pointer handlers read that flag and not the
// button.
void Item::setInteractable(bool interactable) {
    if (thisButton) thisButton->setInteractable(interactable);
    disabled = !interactable;
}

// Moves the item from banning to selecting. A banned hero ends up with no click listener at all.
void Item::InitAsPickTurn() {
    if (thisButton) thisButton->onClick.removeAllListeners();
    if (!banned) bindClick(&Item::onSelectHero);
}

// The parent is told first, so this item's own `banned` flag is set only after `onHeroeBanned` has
// returned.
void Item::OnBan() {
    if (uiParent) uiParent->onHeroeBanned(hero);
    banned = true;
    DisableHeroEffect(true);
    playMatchSound(kBanSound);
}

void Item::onSelectHero() {
    if (uiParent) uiParent->SelectHero(hero);
    playMatchSound(kSelectSound);
}

void Item::onPointerEnter(engine::ui::PointerEventData&) {
    if (banned || disabled) return;
    if (uiParent) uiParent->hoverStats(hero);
    CEOMatchHeroTacticHoverEvent e(hero, true, false, true);
    GameMode_EventManager::TriggerEvent(e);
    playMatchSound(kHoverSound);
}

// Unlike entering, leaving isn't guarded: a hero banned by a click is still under the pointer, and
// its stats must be reset when the pointer goes. In that case the event's last flag is false,
// because `banned` is now set.
void Item::onPointerExit(engine::ui::PointerEventData&) {
    if (uiParent) uiParent->resetStats(hero);
    CEOMatchHeroTacticHoverEvent e(hero, false, false, !disabled && !banned);
    GameMode_EventManager::TriggerEvent(e);
}

// Each subscribed item gets the event, so the hero comparison picks out the one whose marker
// follows `hoverIn`.
void Item::onMapHeroHovered(CEOMatchHeroTacticHoverEvent& e) {
    if (!e.fromMap || !sameHero(e.hero, hero)) return;
    setShown(mapHoverGO, e.hoverIn);
}

void Item::onDestroy() {
    GameMode_EventManager::RemoveListener<CEOMatchHeroTacticHoverEvent>(this,
                                                                        &Item::onMapHeroHovered);
}

// --- Ban panel ---

void UICEOBanHeroesBanPanelHero::InitEmpty() {
    setShown(turnEffectGo, false);
    setShown(filledEffectGo, false);
    if (heroImage) heroImage->gameObject().setActive(false);
}

void UICEOBanHeroesBanPanelHero::InitCurrent() {
    setShown(turnEffectGo, true);
}

// Ends the slot's turn and marks it filled. An empty hero still does both, but leaves the portrait
// untouched.
void UICEOBanHeroesBanPanelHero::InitHero(const DB::CCeo_List_HeroesPtr& hero) {
    setShown(turnEffectGo, false);
    setShown(filledEffectGo, true);
    if (heroImage && hero) {
        heroImage->sprite = portraitOf(*hero);
        heroImage->gameObject().setActive(true);
    }
}

void UICEOBanHeroesBanPanel::Init() {
    currentIndex = 0;
    for (const auto& slot : heroesBox)
        if (slot) slot->InitEmpty();
}

// Marks the next free slot; once the panel is full there is none, and nothing happens.
void UICEOBanHeroesBanPanel::setCurrentTurn() {
    if (currentIndex < static_cast<int>(heroesBox.size()) && heroesBox[currentIndex])
        heroesBox[currentIndex]->InitCurrent();
}

// Fills the slot at `currentIndex` and moves on. After `Init` the first call fills slot 0 and
// leaves the index at 1, so a following `setCurrentTurn` marks slot 1. A call on a full panel is
// logged and dropped.
void UICEOBanHeroesBanPanel::setHero(const DB::CCeo_List_HeroesPtr& hero) {
    if (currentIndex >= static_cast<int>(heroesBox.size())) {
        engine::Log::warning("Iba a banear a mas tios??");
        return;
    }
    // An unset slot still uses up its turn, which keeps the index in step with the number of bans.
    if (heroesBox[currentIndex]) heroesBox[currentIndex]->InitHero(hero);
    ++currentIndex;
}

// --- Hero preview ---

void Preview::prepare(bool _myTeam, bool _banPhase, match::HeroList _recommendedHeroes,
                      std::vector<DB::CGamer_Data_CeoPtr> gamers) {
    myTeam = _myTeam;
    banPhase = _banPhase;
    recommendedHeroes = std::move(_recommendedHeroes);
    teamMembers = std::move(gamers);
    // Worked out once here; scouting gained later shows only after another `prepare`.
    canSeeHero = myTeam || scoutedTactic();
    prepareCosmetic();
    GameMode_EventManager::RemoveListener<CEOMatchHeroTacticHoverEvent>(this,
                                                                        &Preview::OnHeroHover);
    GameMode_EventManager::AddListener<CEOMatchHeroTacticHoverEvent>(this, &Preview::OnHeroHover);
}

// Switches from bans to picks, keeping the lists and the subscription. For an unscouted rival
// `hidden` goes from false to true here, as it needs `banPhase` to be false.
void Preview::changePhase() {
    banPhase = false;
    prepareCosmetic();
}

void Preview::setPortraitMirrored(bool mirrored) {
    if (!heroBox || !heroBox->heroImage) return;
    // Sets the sign outright instead of flipping it, so repeated calls with the same value change
    // nothing.
    auto& scale = heroBox->heroImage->gameObject().transform().localScale;
    scale.x = mirrored ? -1.0f : 1.0f;
}

void Preview::prepareCosmetic() {
    engine::ui::Image* portrait = heroBox ? heroBox->heroImage.get() : nullptr;
    if (portrait) portrait->color = greyscaleMat;
    bool hidden = !canSeeHero && !banPhase;
    if (hidden && portrait) {
        // Replaces the grey set above, so the unknown-hero picture appears untinted.
        portrait->color = engine::Color::white();
        portrait->sprite = widgets::sheetSprite(match::CEOGameInfo::GetUnknownHeroSprite(false));
    }
    if (hiddenGO) {
        hiddenGO->setActive(hidden);
        setShown(visibleGO, !hidden);
    }
    setShown(starsGO, canSeeHero);
    // The side being acted on is highlighted: the rival's in the bans, the club's in the picks.
    bool highlighted = myTeam != banPhase;
    if (borderImage) borderImage->color = highlighted ? hoverBorder : normalBorder;
    if (BackgroundImage) BackgroundImage->color = highlighted ? hoverBackground : normalBackground;
    if (!myTeam) setPortraitMirrored(true);
}

// Shows the hovered hero's lane. In the bans the club's preview shows its recommended hero and the
// rival's shows the hovered one; in the picks it is the other way round. `hoverIn` isn't read, so
// leaving a hero refreshes the box with the same hero instead of clearing it.
void Preview::OnHeroHover(CEOMatchHeroTacticHoverEvent& e) {
    if (e.fromMap || !e.hero || !heroBox) return;
    auto* preSelection = match::KYNMatchHeroesPreSelection::Instance();
    int position = DB::CCeo_List_HeroesDAO::getHeroPosition(*e.hero);
    auto ceoPosition = static_cast<DB::CEOPosition>(position);
    bool rivalPicked = preSelection && preSelection->hasRivalPickedHeroOfPosition(ceoPosition);
    // A pick the rival has already made is shown even without scouting; otherwise an unscouted
    // rival stays unknown during the picks.
    if (!canSeeHero && !rivalPicked && !banPhase) {
        if (heroBox->heroImage)
            heroBox->heroImage->sprite =
                widgets::sheetSprite(match::CEOGameInfo::GetUnknownHeroSprite(false));
        return;
    }
    // The first starter and the first recommendation for the lane win. Either may stay empty and
    // is passed to the box that way.
    DB::CGamer_Data_CeoPtr gamer;
    for (const auto& member : teamMembers)
        if (member && member->current_position == position) {
            gamer = member;
            break;
        }
    DB::CCeo_List_HeroesPtr recommended;
    for (const auto& candidate : recommendedHeroes)
        if (candidate && DB::CCeo_List_HeroesDAO::getHeroPosition(*candidate) == position) {
            recommended = candidate;
            break;
        }
    if (myTeam) {
        heroBox->Init(banPhase ? recommended : e.hero, gamer);
        return;
    }
    heroBox->Init(banPhase ? e.hero : recommended, gamer);
    engine::ui::Image* portrait = heroBox->heroImage.get();
    if (rivalPicked && preSelection) {
        if (portrait) portrait->color = engine::Color::white();
        // The second `Init` overrides the hovered or recommended hero with the rival's real pick,
        // shown in full colour and unmirrored to set it apart from a guess.
        heroBox->Init(preSelection->getHeroesForPosition(ceoPosition, false), gamer);
        setPortraitMirrored(false);
    } else {
        if (portrait) portrait->color = greyscaleMat;
        setPortraitMirrored(true);
    }
}

void Preview::onDestroy() {
    GameMode_EventManager::RemoveListener<CEOMatchHeroTacticHoverEvent>(this,
                                                                        &Preview::OnHeroHover);
}

// --- Map panel ---

void UICEOBanHeroesMapPanel::HighlightPosition(int index) {
    for (auto* list : {&playerSelectedHeroGO, &rivalSelectedHeroGO})
        if (index >= 0 && index < static_cast<int>(list->size())) setShown((*list)[index], true);
}

void UICEOBanHeroesMapPanel::DisableHighlights() {
    for (auto* list : {&playerSelectedHeroGO, &rivalSelectedHeroGO})
        for (const auto& object : *list)
            setShown(object, false);
}

// Also activates the image, so a portrait that starts hidden appears with its first sprite. A
// position without an image is ignored.
void UICEOBanHeroesMapPanel::SetImageAtPosition(std::shared_ptr<const engine::ui::Sprite> sprite,
                                                int index, bool isPlayersTeam) {
    engine::ui::Image* image = GetImageByPosition(index, isPlayersTeam);
    if (!image) return;
    image->sprite = std::move(sprite);
    image->gameObject().setActive(true);
}

// Returns null for an index outside the side's list, so callers must test the result.
engine::ui::Image* UICEOBanHeroesMapPanel::GetImageByPosition(int index, bool isPlayersTeam) {
    auto& images = isPlayersTeam ? playerGamerHeroImages : rivalGamerHeroImages;
    if (index < 0 || index >= static_cast<int>(images.size())) return nullptr;
    return images[index].get();
}

}  // namespace ui
