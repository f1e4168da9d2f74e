/*
 * Lets the player exchange two gamers of the line-up by dragging one box onto another, with a
 * pointer or through the pad. Both inputs end in the same few methods: BeginDrag lifts the box,
 * DropOn runs on the box that receives it, and FinishDrag tidies up the lifted one. DropOn changes
 * the stored positions and roles first, then moves the boxes into each other's slots.
 * hasToReturnToZero carries the outcome from the drop to FinishDrag, so a drop has to arrive
 * before the drag's end; isDraggable keeps a box from being picked up while it slides.
 */
#include "ui/club/players/players_draggable.h"

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/game_mode_ceo_history.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/negotiation_types.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tween.h"
#include "engine/world/animator.h"
#include "input/input_event_manager.h"
#include "ui/club/players/players_level_up.h"
#include "ui/club/players/players_line_up.h"
#include "ui/console/ui_console_pad_alignment.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace ui {

namespace {

using DB::TeamRoleType;

// Positions 1 to 5 are the main ones; 0 and 6 both give false.
bool mainPosition(int position) {
    return position >= 1 && position <= 5;
}

DB::Ckyn_team_memberPtr contractOf(const DB::CGamer_Data_Ceo& gamer) {
    return DB::DAO::kyn_team_member->getByid_gamer(gamer.id.get());
}

void trigger(const engine::Ref<engine::Animator>& anim, const char* name) {
    // An inactive object gets no trigger, and a box without an animator is simply skipped.
    if (anim && anim->gameObject().activeInHierarchy()) anim->setTrigger(name);
}

engine::ui::RectTransform& rectOf(engine::Component& component) {
    return engine::ui::rectTransformOf(component.gameObject());
}

}  // namespace

TeamRoleType rosterRole(const DB::CGamer_Data_Ceo& gamer, bool ignoreCase) {
    // The fallback comes from the position alone: 3 gives STARTER, 7 gives BENCH. It serves both a
    // missing contract and a role text that does not parse.
    TeamRoleType fallback =
        mainPosition(gamer.current_position) ? TeamRoleType::STARTER : TeamRoleType::BENCH;
    auto contract = contractOf(gamer);
    if (!contract) return fallback;
    auto parsed = parseEnum<TeamRoleType>(contract->role.str(), ignoreCase);
    return parsed ? *parsed : fallback;
}

void setRosterRole(const DB::CGamer_Data_Ceo& gamer, TeamRoleType role) {
    auto contract = contractOf(gamer);
    if (!contract) return;
    // The role is stored as the enum's name, the form that rosterRole parses back.
    contract->role = DB::DbString(enumName(role));
    DB::DAO::kyn_team_member->save(contract);
}

void UICEOPlayersDraggable::Init(UICEOPlayersAlineacion& line) {
    uiPlayers = engine::Ref<UICEOPlayersAlineacion>(&line);
    // The avatar box and slot are looked up only while unset, so a second Init keeps the slot that
    // SwapPlayersUIs has recorded since.
    if (!thisGamerBox) thisGamerBox = engine::Ref(getComponent<UICEOCommonGamerAvatarBox>());
    if (!parent && gameObject().transform().parent())
        parent = engine::Ref(&gameObject().transform().parent()->gameObject());
    setShown(selectedGO, false);
    isDraggable = true;
    setBlocking(true);
    // Boxes rest at order 4 and BeginDrag raises the lifted one to 6, which keeps it above its
    // neighbours.
    setSortingOrder(4);
}

// While this is off, the pointer passes through the box to whatever lies beneath, which is how a
// drop reaches the target and not the dragged box itself.
void UICEOPlayersDraggable::setBlocking(bool blocks) {
    if (canvasGroup) canvasGroup->blocksRaycasts = blocks;
}

void UICEOPlayersDraggable::setSortingOrder(int order) {
    if (orderLayerCanvas) orderLayerCanvas->sortingOrder = order;
}

// Call it before SwapPlayersDB, which may turn the captain's role into BENCH and so hide him from
// this check. An exchange within positions up to 5 returns early, with neither event nor captain
// lookup.
int UICEOPlayersDraggable::CheckCaptainToBench(const DB::CGamer_Data_CeoPtr& gamer1,
                                               const DB::CGamer_Data_CeoPtr& gamer2) {
    if (!gamer1 || !gamer2) return -1;
    if (gamer1->current_position <= 5 && gamer2->current_position <= 5) return -1;
    // Once the mission is completed the event is no longer raised, but the captain is still looked
    // for.
    if (!club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_CHANGE_LINEUP))
        core::GameMode_EventManager::TriggerEvent(club::CEOHistoryActionEvent(
            DB::CEOMissionObjective::EVENT_LINEUP_CHANGED, 1, true, false));
    if (rosterRole(*gamer1) == TeamRoleType::CAPTAIN) return gamer1->id.get();
    if (rosterRole(*gamer2) == TeamRoleType::CAPTAIN) return gamer2->id.get();
    return -1;
}

// Roles follow the main place. If gamer1 is a STARTER at 2 and gamer2 is on the bench at 8, gamer2
// becomes STARTER, gamer1 BENCH, and the positions end as 8 and 2. Two gamers in main positions
// exchange positions only.
void UICEOPlayersDraggable::SwapPlayersDB(const DB::CGamer_Data_CeoPtr& gamer1,
                                          const DB::CGamer_Data_CeoPtr& gamer2) {
    if (!gamer1 || !gamer2) return;
    if (gamer1->current_position > 5 || gamer2->current_position > 5) {
        // A STARTER counts whatever his position, a CAPTAIN only while he stands in a main one. A
        // captain who is exchanged for a bench gamer becomes BENCH, and the other gets STARTER,
        // not the captaincy.
        auto holdsMain = [](const DB::CGamer_Data_Ceo& gamer) {
            TeamRoleType role = rosterRole(gamer);
            return role == TeamRoleType::STARTER ||
                   (role == TeamRoleType::CAPTAIN && mainPosition(gamer.current_position));
        };
        if (holdsMain(*gamer1)) {
            setRosterRole(*gamer2, TeamRoleType::STARTER);
            setRosterRole(*gamer1, TeamRoleType::BENCH);
        } else if (holdsMain(*gamer2)) {
            setRosterRole(*gamer2, TeamRoleType::BENCH);
            setRosterRole(*gamer1, TeamRoleType::STARTER);
        }
    }
    // Positions change only after the roles are settled, because holdsMain and rosterRole's
    // fallback read the old ones.
    std::swap(gamer1->current_position, gamer2->current_position);
    DB::DAO::Gamer_Data_Ceo->save(gamer1, false);
    DB::DAO::Gamer_Data_Ceo->save(gamer2, false);
}

void UICEOPlayersDraggable::SwapPlayersUIs(UICEOPlayersDraggable& dragged,
                                           UICEOPlayersDraggable& target) {
    // Both slots are read up front, since the first move overwrites dragged.parent, which the
    // second move needs as its destination.
    engine::GameObject* draggedSlot = dragged.parent.get();
    engine::GameObject* targetSlot = target.parent.get();
    if (!draggedSlot || !targetSlot) return;
    // Each box moves into the other's slot from where it stands now.
    auto move = [](UICEOPlayersDraggable& box, engine::GameObject& slot) {
        engine::ui::RectTransform& rect = rectOf(box);
        // The place on screen is measured before the parent changes, then expressed as an offset
        // from the new slot. A box at x 300 going to a slot at x 500 starts at -200 and slides to
        // 0, without a visible jump.
        const engine::ui::Rect before = rect.worldRect();
        const engine::ui::Rect home = engine::ui::worldRectOf(slot);
        box.gameObject().transform().setParent(&slot.transform(), false);
        rect.anchoredPosition = {before.x - home.x, before.y - home.y};
        box.parent = engine::Ref(&slot);
    };
    move(dragged, *targetSlot);
    move(target, *draggedSlot);
    engine::Ref<UICEOPlayersDraggable> a(&dragged), b(&target);
    // Passed to both tweens, so it runs at the end of each and unlocks both boxes each time. The
    // Refs are tested because a box may be gone by then.
    auto done = [a, b] {
        for (const auto& box : {a, b})
            if (box) {
                box->isDraggable = true;
                box->setBlocking(true);
            }
    };
    for (UICEOPlayersDraggable* box : {&dragged, &target})
        engine::ui::Tweens::move(rectOf(*box), {0, 0}, kTweenSeconds,
                                 {engine::ui::Ease::QuadIn, true, 0, done});
}

// Ignores a null box, one that is locked, a box dropped on itself, and boxes without gamer data;
// in these cases nothing has been changed, and FinishDrag can still send the dragged box home.
void UICEOPlayersDraggable::DropOn(UICEOPlayersDraggable* dragged) {
    if (!dragged || !dragged->isDraggable || dragged == this) return;
    UICEOCommonGamerAvatarBox* draggedBox = dragged->thisGamerBox.get();
    UICEOCommonGamerAvatarBox* targetBox = thisGamerBox.get();
    if (!draggedBox || !targetBox || !draggedBox->gamerDataCeo || !targetBox->gamerDataCeo) return;
    // Both boxes are locked for the slide, so neither can be picked up or hit by the pointer
    // before the tweens are done.
    for (UICEOPlayersDraggable* box : {dragged, this}) {
        box->isDraggable = false;
        box->setBlocking(false);
    }
    auto a = draggedBox->gamerDataCeo;
    auto b = targetBox->gamerDataCeo;
    // The captain check must see the roles as they were, so it comes before SwapPlayersDB.
    if (CheckCaptainToBench(a, b) != -1 && uiPlayers) uiPlayers->ResetCaptainImages();
    SwapPlayersDB(a, b);
    // The boxes go with their gamers: no return to the old slot.
    dragged->hasToReturnToZero = false;
    SwapPlayersUIs(*dragged, *this);
    draggedBox->refreshSkills();
    targetBox->refreshSkills();
    // The level-up panel is refreshed last, after the new positions and roles have been saved.
    if (uiPlayers && uiPlayers->levelUpPanel) {
        uiPlayers->levelUpPanel->InitHeroes();
        uiPlayers->levelUpPanel->refreshGamerLevel();
    }
}

// A box that is still sliding is locked and cannot be lifted. Otherwise the return home is assumed
// from the start, and only a successful drop or ReturnToZero clears that flag.
void UICEOPlayersDraggable::BeginDrag() {
    if (!isDraggable) return;
    setBlocking(false);
    if (uiPlayers) uiPlayers->OnBeginDrag(*this);
    setSortingOrder(6);
    hasToReturnToZero = true;
    if (uiPlayers && thisGamerBox) uiPlayers->SetGamerSelected(thisGamerBox->gamerDataCeo);
    setShown(selectedGO, true);
}

// Raycasts are not switched back on here: the tween that brings the box to its slot does that when
// it ends.
void UICEOPlayersDraggable::FinishDrag() {
    if (uiPlayers) uiPlayers->OnEndDrag();
    setSortingOrder(4);
    setShown(highlightEffectGo, false);
    if (hasToReturnToZero) ReturnToZero();
    trigger(anim, "idle");
}

void UICEOPlayersDraggable::ReturnToZero() {
    // Cleared at once, so when the drop zone has already sent the box home, the FinishDrag that
    // follows does not start a second tween.
    hasToReturnToZero = false;
    isDraggable = false;
    engine::Ref<UICEOPlayersDraggable> self(this);
    engine::ui::Tweens::move(rectOf(*this), {0, 0}, kTweenSeconds,
                             {engine::ui::Ease::QuadIn, true, 0, [self] {
                                  if (!self) return;
                                  self->isDraggable = true;
                                  self->setBlocking(true);
                              }});
}

void UICEOPlayersDraggable::PointerEnter() {
    setShown(highlightEffectGo, true);
    trigger(anim, "highlight");
    // When another box is being dragged over this one, the highlight gives way to the switch
    // effect, marking it as the exchange target; the dragged box does not mark itself.
    if (uiPlayers && uiPlayers->isDragging && uiPlayers->draggedPlayer.get() != this) {
        setShown(highlightEffectGo, false);
        setShown(switchEffectGo, true);
        engine::Log::info("OnPointerEnter while dragging: " +
                          (parent ? parent->name() : gameObject().name()));
    }
}

void UICEOPlayersDraggable::PointerExit() {
    // Both effects are hidden, whichever of them PointerEnter left showing.
    setShown(switchEffectGo, false);
    setShown(highlightEffectGo, false);
    trigger(anim, "idle");
    if (uiPlayers && uiPlayers->isDragging && uiPlayers->draggedPlayer.get() != this)
        engine::Log::info("OnPointerExit while dragging: " +
                          (parent ? parent->name() : gameObject().name()));
}

void UICEOPlayersDraggable::Click() {
    engine::Log::info(gameObject().name() + " :: OnPointerClick");
    // A box already marked as selected is not selected again.
    if (selectedGO && selectedGO->activeSelf()) return;
    if (uiPlayers && thisGamerBox) uiPlayers->SetGamerSelected(thisGamerBox->gamerDataCeo);
    setShown(selectedGO, true);
}

// Unlike Click, it goes on even when the box is already selected, because the pad has to hear of
// each press to pick up or drop. Without a pad among the parents, the box is still selected, but
// nothing is lifted.
void UICEOPlayersDraggable::Press() {
    if (uiPlayers && thisGamerBox) uiPlayers->SetGamerSelected(thisGamerBox->gamerDataCeo);
    setShown(selectedGO, true);
    auto* pad = gameObject().getComponentInParent<UIConsolePadAlignment>();
    if (!pad) {
        engine::Log::warning("No UIConsolePadAlignment can be found as parent of " +
                             gameObject().name());
        return;
    }
    pad->SetClickedPlayer(this);
}

void UICEOPlayersDraggable::onSubmit() {
    Press();
}

void UICEOPlayersDraggable::onBeginDrag(engine::ui::PointerEventData&) {
    BeginDrag();
}

void UICEOPlayersDraggable::onDrag(engine::ui::PointerEventData& data) {
    if (data.button != engine::ui::PointerButton::Left || !isDraggable) return;
    // The box follows the pointer, in its canvas's units.
    const float scale = engine::ui::pixelScaleOf(gameObject());
    engine::ui::RectTransform& rect = rectOf(*this);
    // The pointer's delta is in pixels, so it is divided by the canvas scale: 30 pixels at scale 2
    // move the box 15 units. A scale of 0 or less counts as 1, which avoids dividing by zero.
    rect.anchoredPosition.x += data.delta.x / (scale > 0 ? scale : 1);
    rect.anchoredPosition.y += data.delta.y / (scale > 0 ? scale : 1);
}

void UICEOPlayersDraggable::onEndDrag(engine::ui::PointerEventData&) {
    FinishDrag();
}

void UICEOPlayersDraggable::onDrop(engine::ui::PointerEventData& data) {
    // What is being dragged may be something other than a line-up box; the result is then null and
    // DropOn ignores it.
    auto* dragged =
        data.pointerDrag ? data.pointerDrag->getComponent<UICEOPlayersDraggable>() : nullptr;
    DropOn(dragged);
}

void UICEOPlayersDraggable::onPointerEnter(engine::ui::PointerEventData&) {
    PointerEnter();
}

void UICEOPlayersDraggable::onPointerExit(engine::ui::PointerEventData&) {
    PointerExit();
}

void UICEOPlayersDraggable::onPointerClick(engine::ui::PointerEventData&) {
    Click();
}

void UICEOPlayersDraggable::OnBeginDragFromPad() {
    BeginDrag();
}

// Runs on the receiving box and takes the lifted one from the pad. The pad holds it as a
// LineUpGamerBox, so one of another type casts to null and DropOn does nothing.
void UICEOPlayersDraggable::OnDropFromPad() {
    auto* pad = gameObject().getComponentInParent<UIConsolePadAlignment>();
    if (!pad) {
        engine::Log::warning("No UIConsolePadAlignment can be found as parent of " +
                             gameObject().name());
        return;
    }
    LineUpGamerBox* dragged = pad->DraggedPlayer.get();
    DropOn(dynamic_cast<UICEOPlayersDraggable*>(dragged));
}

void UICEOPlayersDraggable::OnEndDragFromPad() {
    FinishDrag();
}

void UICEOPlayersDraggable::OnPointerEnterFromPad() {
    PointerEnter();
}

void UICEOPlayersDraggable::OnPointerExitFromPad() {
    PointerExit();
}

// Gives pad focus the same effects as a hovering pointer. It compares the focus with the last
// known state, so entering and leaving each act once and not on every update. Focus on a child
// object counts as focus on the box.
void UICEOPlayersDraggable::update() {
    if (!input::InputEventManager::IsGamePadControlled()) return;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    const bool nowSelected =
        selected &&
        (selected == &gameObject() || selected->transform().isChildOf(gameObject().transform()));
    if (nowSelected == _isSelected) return;
    _isSelected = nowSelected;
    if (nowSelected) {
        PointerEnter();
        if (uiPlayers && thisGamerBox) uiPlayers->SetGamerSelected(thisGamerBox->gamerDataCeo);
    } else {
        PointerExit();
    }
}

// Sends the box home directly, without a look at positions or roles, so a drop between the boxes
// changes no data.
void UICEOPlayersDropZone::onDrop(engine::ui::PointerEventData& data) {
    auto* dragged =
        data.pointerDrag ? data.pointerDrag->getComponent<UICEOPlayersDraggable>() : nullptr;
    if (dragged) dragged->ReturnToZero();
}

}  // namespace ui
