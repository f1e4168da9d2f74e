/*
 * Runs the turn-based hero draft between the club and its rival, up to the opening of the live
 * match. Init sets up both sides and starts a wait, after which pickTurn rises and preparePickTurn
 * begins a club turn, a rival turn or the end. SelectHero takes the club's choice and
 * waitAndRivalPick makes the rival's; both consume a hero and start the wait again. onSkipButton
 * plays the remaining turns at once. The two routine handles tell what is pending, 0 meaning
 * nothing, so they must be cleared when a routine ends or is stopped.
 */
#include "ui/club/match/picks/heroes_picks.h"

#include <algorithm>

#include "base/ui/gui_type.h"
#include "base/util/extensions.h"
#include "club/flow/ceo_state_play_match.h"
#include "core/localization/locale_manager.h"
#include "core/screens/screen_service.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "match/kyn_match_simulator.h"
#include "ui/club/match/draft_lists.h"
#include "ui/club/match/match_screen_requests.h"
#include "ui/club/match/picks/heroes_picks_widgets.h"
#include "ui/console/console_focus.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace ui {

using match::KYNMatchSimulator;
using Screen = UICEOHeroesPicks;

namespace {

using draft::contains;
using draft::containsPick;
using draft::hasPick;
using draft::removeHero;
using draft::sameHero;
using draft::sortByPosition;
using draft::starterAt;
using draft::startersOf;

// Positions count from 1 and slots from 0, so position 3 reads index 2. Position 0 would wrap to a
// huge index; the lower bound test rejects it. Callers get null for a position without a slot.
template <class Slot>
Slot* slotAt(const std::vector<engine::Ref<Slot>>& slots, int position) {
    size_t index = static_cast<size_t>(position - 1);
    return position >= 1 && index < slots.size() ? slots[index].get() : nullptr;
}

// Positions without a list count as empty; the result is 0 when none has heroes.
size_t largestPositionCount() {
    size_t largest = 0;
    for (int position = 1; position <= 5; ++position)
        if (auto lane = DB::CCeo_List_HeroesDAO::getHeroesByPosition(position))
            largest = std::max(largest, lane->size());
    return largest;
}

}  // namespace

void Screen::Open() {
    if (auto* console = ConsoleUIManager::Instance()) {
        // RestoreFocus and FocusOut are handed over here so that the console handling can call
        // them back on this screen.
        activateConsoleFocus(*console, *this, &Screen::RestoreFocus, &Screen::FocusOut);
    }
    UIScreenBase::Open();
}

void Screen::Init(const match::HeroList& banned) {
    // Routines of an earlier draft must stop first, or they would raise the turn or pick a hero in
    // the new one.
    cancelPending();
    left = false;
    matchData = KYNMatchSimulator::matchData;
    myTeam = matchData ? matchData->myTeam : nullptr;
    rivalTeam = matchData ? matchData->rivalTeam : nullptr;
    bannedHeroes = banned;
    // Starts as all heroes minus the banned ones and shrinks with each pick, so membership here
    // means a hero can still be chosen.
    remainingHeroes.clear();
    for (const auto& hero : *DB::DAO::Ceo_List_Heroes->fill())
        if (hero && !contains(bannedHeroes, hero)) remainingHeroes.push_back(hero);

    auto clubStarters = startersOf(myTeam);
    auto rivalStarters = startersOf(rivalTeam);
    for (int position = 1; position <= 5; ++position) {
        size_t index = static_cast<size_t>(position - 1);
        // A position without a box or without a starter is passed over, leaving the box as it was.
        if (index < playerGamerAvatarBoxes.size() && playerGamerAvatarBoxes[index])
            if (auto gamer = starterAt(clubStarters, position))
                playerGamerAvatarBoxes[index]->Init(gamer, 0);
        if (index < rivalGamerAvatarBoxes.size() && rivalGamerAvatarBoxes[index])
            if (auto gamer = starterAt(rivalStarters, position))
                rivalGamerAvatarBoxes[index]->Init(gamer, 0);
    }

    allmyGamers = clubStarters;
    // Five empty places let each gamer sit at its position minus one while the slots are filled; a
    // missing starter reaches its slot as null.
    myGamers.assign(5, nullptr);
    for (int position = 1; position <= 5; ++position) {
        myGamers[static_cast<size_t>(position - 1)] = starterAt(allmyGamers, position);
        if (auto* slot = slotAt(playerTeamPositions, position))
            slot->InitEmpty(myGamers[static_cast<size_t>(position - 1)], this, false);
    }
    // A side short of a position keeps the others in order.
    myGamers.erase(std::remove(myGamers.begin(), myGamers.end(), nullptr), myGamers.end());

    rivalGamers = rivalStarters;
    // The shuffled order is the order in which the rival's gamers receive their heroes. The slots
    // below are unaffected, since starterAt looks gamers up by position.
    core::Extensions::Shuffle(rivalGamers);
    for (int position = 1; position <= 5; ++position) {
        if (auto* slot = slotAt(rivalTeamPositions, position))
            slot->InitEmpty(starterAt(rivalGamers, position), this, true);
        engine::Log::info("rival position " + std::to_string(position));
    }

    // As many panel items as the largest position has heroes.
    size_t wanted = largestPositionCount();
    // Adds only the items still lacking, so a second Init reuses the earlier ones. The break on a
    // failed copy is what keeps this loop from running forever.
    while (heroBoxes.size() < wanted && heroBoxTemplate && heroBoxesParent) {
        engine::GameObject* copy = heroBoxTemplate.instantiate(heroBoxesParent->transform());
        auto* item = copy ? copy->getComponentInChildren<UICEOHeroesPicksHero>(true) : nullptr;
        if (!item) break;
        heroBoxes.emplace_back(item);
    }

    engine::Ref<Screen> self(this);
    setShown(heroesPanel, false);
    if (heroesPanelBackground) {
        heroesPanelBackground->onClick.removeAllListeners();
        heroesPanelBackground->onClick.addListener([self] {
            if (self) self->hideHeroesPanel();
        });
    }
    // -1 stands for the time before the first turn; the wait started at the end of Init raises it
    // to 0.
    pickTurn = -1;
    myHeroPicks.clear();
    rivalHeroPicks.clear();
    setShown(nextButton, false);
    if (skipButton) {
        skipButton->gameObject().setActive(true);
        skipButton->setInteractable(true);
        skipButton->onClick.removeAllListeners();
        skipButton->onClick.addListener([self] {
            if (self) self->onSkipButton();
        });
    }

    float clubInitiative = myTeam ? DB::Ckyn_team_dataDAO::getIniciative(*myTeam) : 0.0f;
    float rivalInitiative = rivalTeam ? DB::Ckyn_team_dataDAO::getIniciative(*rivalTeam) : 0.0f;
    const auto& points = club::CEOState_PlayMatch::bonusPoints;
    // The cast drops the fraction: an initiative of 12.9 with a bonus of 3 gives 15. The bonus
    // points go to the club alone, which is also why the rival's stats below receive a null
    // pointer for them.
    myWP = points.Iniciative + static_cast<int>(clubInitiative);
    rivalWP = static_cast<int>(rivalInitiative);
    if (playerTeamStats)
        playerTeamStats->Init(
            KYNMatchSimulator::calculeTeamStatsSkillsOnly(myGamers, &points, false), myTeam, myWP,
            rivalWP);
    if (rivalTeamStats)
        rivalTeamStats->Init(
            KYNMatchSimulator::calculeTeamStatsSkillsOnly(rivalGamers, nullptr, true), rivalTeam,
            rivalWP, myWP);
    // The pool is drawn from the banned list and both pick lists, so it comes after all three have
    // been reset.
    fillPool();
    writeTurnTexts(false, false);
    startWaitAndPrepare();
}

// --- Turns ---

bool Screen::clubTurnNow() const {
    // The range test comes before the lookup because pickTurn runs from -1 up to the number of
    // turns. A pending wait also makes this false, so the club cannot choose a second hero in the
    // pause after its pick.
    return pickTurn >= 0 && pickTurn < static_cast<int>(PICK_TURNS.size()) &&
           PICK_TURNS[static_cast<size_t>(pickTurn)] && !waitAndPrepareCoroutine && !left;
}

// Replaces a wait that is already running, so two of them never raise the turn twice.
void Screen::startWaitAndPrepare() {
    if (waitAndPrepareCoroutine) stopRoutine(waitAndPrepareCoroutine);
    waitAndPrepareCoroutine = 0;
    waitAndPrepareCoroutine = startRoutine(waitAndPrepare());
}

engine::Routine Screen::waitAndPrepare() {
    setShown(playerTurnTextEffect, false);
    setShown(rivalTurnTextEffect, false);
    setShown(myTurnEffect, false);
    setShown(rivalTurnEffect, false);
    co_await engine::seconds(TIME_AFTER_PICK);
    // Cleared before the next turn is prepared: clubTurnNow would otherwise stay false on the
    // club's turn, and a later cancel would try to stop a routine that has ended.
    waitAndPrepareCoroutine = 0;
    ++pickTurn;
    preparePickTurn();
}

// Starts the turn pickTurn points at. Once it equals the number of turns the draft is over, and
// the next button takes the place of the skip button.
void Screen::preparePickTurn() {
    if (pickTurn < 0) return;
    if (pickTurn < static_cast<int>(PICK_TURNS.size())) {
        PICK_TURNS[static_cast<size_t>(pickTurn)] ? setMyTurn() : setRivalTurn();
        return;
    }
    setShown(myTurnEffect, true);
    setShown(rivalTurnEffect, true);
    writeTurnTexts(false, false);
    if (nextButton) {
        nextButton->gameObject().setActive(true);
        nextButton->setInteractable(true);
        nextButton->onClick.removeAllListeners();
        engine::Ref<Screen> self(this);
        nextButton->onClick.addListener([self] {
            if (self) self->onNextButton();
        });
    }
    // Hidden before the focus is restored, so the focus cannot land on it.
    setShown(skipButton, false);
    RestoreFocus();
}

void Screen::writeTurnText(bool club) {
    writeTurnTexts(club, !club);
}

// Each side's header says whether that side picks now, waits, or has its five heroes.
void Screen::writeTurnTexts(bool clubOnTurn, bool rivalOnTurn) {
    for (bool club : {true, false}) {
        const auto& team = club ? myTeam : rivalTeam;
        const auto& label = club ? playerTurnText : rivalTurnText;
        if (!label) continue;
        // Being on turn outranks being done, and done outranks waiting. With both flags false, a
        // side with five picks reads as done and a side with fewer as waiting.
        bool onTurn = club ? clubOnTurn : rivalOnTurn;
        bool done = (club ? myHeroPicks : rivalHeroPicks).size() >= 5;
        const char* key = onTurn ? "_ui_heropicks_select_hero_turn"
                          : done ? "_ui_heropicks_picks_done"
                                 : "_ui_heropicks_wait_turn";
        std::string name = team ? DB::Ckyn_team_dataDAO::getTeamName(*team) : std::string();
        // The club's name is typed by the player: it goes in as plain text.
        label->setText(engine::ui::escapeRichText(name) + " " +
                       core::LocaleManager::getLiteral(key));
        setShown(label.get(), true);
    }
}

// Creates one item per hero, counting with the same null test as refreshPool, so that each hero
// there finds an item of its own.
void Screen::fillPool() {
    if (poolHeroTemplate && poolHeroesParent) {
        size_t count = 0;
        for (const auto& hero : *DB::DAO::Ceo_List_Heroes->fill())
            if (hero) ++count;
        while (poolHeroes.size() < count) {
            engine::GameObject* copy = poolHeroTemplate.instantiate(poolHeroesParent->transform());
            auto* item =
                copy ? copy->getComponentInChildren<UICEOHeroesPicksPoolHero>(true) : nullptr;
            if (!item) break;
            poolHeroes.emplace_back(item);
        }
    }
    refreshPool();
}

void Screen::refreshPool() {
    using State = UICEOHeroesPicksPoolHero::State;
    size_t index = 0;
    size_t free = 0;
    for (const auto& hero : *DB::DAO::Ceo_List_Heroes->fill()) {
        if (!hero) continue;
        // The first match decides, so a banned hero shows as banned whatever the pick lists hold.
        State state = contains(bannedHeroes, hero)         ? State::Banned
                      : containsPick(myHeroPicks, hero)    ? State::ClubPick
                      : containsPick(rivalHeroPicks, hero) ? State::RivalPick
                                                           : State::Free;
        // Counted from the heroes and not from the items, so the number holds even when items are
        // lacking. With 30 heroes, 4 banned and 3 picked, it is 23.
        if (state == State::Free) ++free;
        if (index < poolHeroes.size() && poolHeroes[index]) poolHeroes[index]->Show(hero, state);
        // Moves on for each hero that is not null, even without an item, which keeps items and
        // heroes in step between refreshes.
        ++index;
    }
    if (freeHeroesText)
        freeHeroesText->setText(core::LocaleManager::getLiteral("_ui_heropicks_free_heroes") +
                                ": " + std::to_string(free));
}

// Starts no routine: the draft now rests until SelectHero or onSkipButton moves it on. Slots that
// already have a hero are not offered again.
void Screen::setMyTurn() {
    setShown(myTurnEffect, true);
    writeTurnText(true);
    setShown(playerTurnTextEffect, true);
    setShown(rivalTurnTextEffect, false);
    for (const auto& slot : playerTeamPositions)
        if (slot && !slot->heroSelected) slot->SetSelect(true);
    for (const auto& slot : rivalTeamPositions)
        if (slot) setShown(slot->selectedGo, false);
    RestoreFocus();
}

// Marks the rival's side and starts its delayed pick, replacing one that is still pending.
void Screen::setRivalTurn() {
    setShown(rivalTurnEffect, true);
    writeTurnText(false);
    setShown(rivalTurnTextEffect, true);
    setShown(playerTurnTextEffect, false);
    if (waitAndRivalPickCoroutine) stopRoutine(waitAndRivalPickCoroutine);
    waitAndRivalPickCoroutine = startRoutine(waitAndRivalPick());
}

bool Screen::hasAllRivalPicks() const {
    if (rivalHeroPicks.size() < 5) return false;
    engine::Log::warning("Return porque ya estan todos");
    return true;
}

// Returns the first gamer in shuffled order who has no hero yet, or null with an error in the log.
DB::CGamer_Data_CeoPtr Screen::nextRivalGamer() const {
    for (const auto& gamer : rivalGamers)
        if (gamer && !hasPick(rivalHeroPicks, gamer->id.get())) return gamer;
    engine::Log::error("NO QUEDAN RIVAL GAMERS PERO AUN NO ESTAN TODOS LOS PICKS");
    return nullptr;
}

// Looks the gamer up twice: before the pause to highlight the slot, and again after it to make the
// pick from the state at that time.
engine::Routine Screen::waitAndRivalPick() {
    if (hasAllRivalPicks()) {
        waitAndRivalPickCoroutine = 0;
        co_return;
    }
    auto first = nextRivalGamer();
    if (!first) {
        waitAndRivalPickCoroutine = 0;
        co_return;
    }
    if (auto* slot = slotAt(rivalTeamPositions, first->current_position))
        setShown(slot->selectedGo, true);
    co_await engine::seconds(TIME_RIVAL_PICK);
    // The routine no longer counts as pending from here on, whichever way it leaves.
    waitAndRivalPickCoroutine = 0;
    if (hasAllRivalPicks()) co_return;
    auto gamer = nextRivalGamer();
    if (!gamer) co_return;
    int id = gamer->id.get();
    // The hero is chosen from the current remaining list, and processHeroPick then takes it off
    // that list before the next pick is made.
    processHeroPick(false, id,
                    KYNMatchSimulator::IAPickHero(id, false, bannedHeroes, remainingHeroes));
    startWaitAndPrepare();
}

// Stopping and clearing go together, because clubTurnNow and onSkipButton read a handle other than
// 0 as work in progress.
void Screen::cancelPending() {
    if (waitAndPrepareCoroutine) stopRoutine(waitAndPrepareCoroutine);
    if (waitAndRivalPickCoroutine) stopRoutine(waitAndRivalPickCoroutine);
    waitAndPrepareCoroutine = 0;
    waitAndRivalPickCoroutine = 0;
}

// --- Club picks ---

void Screen::onShowHeroPick(const DB::CGamer_Data_CeoPtr& gamer) {
    // Outside the club's turn a click on a slot opens nothing.
    if (!gamer || !clubTurnNow()) return;
    setShown(heroesPanel, true);
    // The candidates are the heroes of the gamer's own position, taken and banned ones included,
    // so the panel shows why a hero cannot be chosen.
    auto candidates = DB::CCeo_List_HeroesDAO::getHeroesByPosition(gamer->current_position);
    if (!candidates) return;
    for (size_t i = 0; i < candidates->size() && i < heroBoxes.size(); ++i) {
        auto& item = heroBoxes[i];
        if (!item) continue;
        const auto& hero = (*candidates)[i];
        item->gameObject().setActive(true);
        // The ban is tested first, then the picks of both sides. The screen is passed only to an
        // available item, the one kind that has a choice to report.
        if (contains(bannedHeroes, hero))
            item->InitAsBanned(hero, gamer);
        else if (containsPick(myHeroPicks, hero) || containsPick(rivalHeroPicks, hero))
            item->InitAsPicked(hero, gamer);
        else
            item->InitAvailable(hero, gamer, this);
    }
    RestoreFocus();
}

void Screen::hideHeroesPanel() {
    setShown(heroesPanel, false);
    // The highlight on the slot belongs to the open panel, so it goes away together with it.
    for (const auto& slot : playerTeamPositions)
        if (slot) setShown(slot->selectedGo, false);
    RestoreFocus();
}

void Screen::SelectHero(const DB::CCeo_List_HeroesPtr& hero, const DB::CGamer_Data_CeoPtr& gamer) {
    // Only on the club's turn, for a gamer still without a hero, with a hero still free.
    if (!hero || !gamer || !clubTurnNow() || hasPick(myHeroPicks, gamer->id.get()) ||
        !contains(remainingHeroes, hero))
        return;
    if (playerTeamStats) playerTeamStats->calculeHeroSelectStats(hero, gamer);
    // Must be recorded before refreshPool, which reads the pick lists to mark the hero as the
    // club's.
    myHeroPicks.emplace_back(gamer->id.get(), hero);
    removeHero(remainingHeroes, hero);
    refreshPool();
    if (auto* slot = slotAt(playerTeamPositions, gamer->current_position))
        slot->SetSelectedHero(hero);
    // All slots stop asking for a hero, as the club's turn is over with this one pick.
    for (const auto& slot : playerTeamPositions)
        if (slot) slot->SetSelect(false);
    hideHeroesPanel();
    startWaitAndPrepare();
}

// Records a pick for either side; the rival's turns and the skip button come through here. A gamer
// missing from the table still uses up the hero and the pick, and just the slot and the stats are
// left alone. A null hero changes nothing.
void Screen::processHeroPick(bool isPlayer, int gamerId, const DB::CCeo_List_HeroesPtr& hero) {
    if (!hero) return;
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    (isPlayer ? myHeroPicks : rivalHeroPicks).emplace_back(gamerId, hero);
    if (gamer) {
        if (auto* slot = slotAt(isPlayer ? playerTeamPositions : rivalTeamPositions,
                                gamer->current_position))
            slot->SetSelectedHero(hero);
        const auto& stats = isPlayer ? playerTeamStats : rivalTeamStats;
        if (stats) stats->calculeHeroSelectStats(hero, gamer);
    }
    engine::Log::info("Remaining heroes lengh " + std::to_string(remainingHeroes.size()));
    removeHero(remainingHeroes, hero);
    engine::Log::info("Remaining heroes lengh " + std::to_string(remainingHeroes.size()));
    refreshPool();
}

// --- Buttons ---

void Screen::onSkipButton() {
    if (left || pickTurn >= static_cast<int>(PICK_TURNS.size())) return;
    // A pick already made goes on from the next turn instead of being made again.
    bool advancePending = waitAndPrepareCoroutine != 0;
    // The pending wait had to be read before this call, which clears its handle.
    cancelPending();
    setShown(heroesPanel, false);
    for (const auto& slot : playerTeamPositions)
        if (slot) {
            setShown(slot->selectedGo, false);
            slot->SetSelect(false);
        }
    // Moves past a turn that is already played. In the first wait -1 becomes 0, once, though both
    // conditions hold. In the wait after turn 2 it becomes 3, while a turn 2 still without its
    // pick stays 2 and is played below.
    if (pickTurn == -1 || advancePending) ++pickTurn;
    std::vector<int> mine, rivals;
    // Collects the gamers without a hero: the club's in order of position, the rival's in shuffled
    // order.
    for (const auto& gamer : myGamers)
        if (gamer && !hasPick(myHeroPicks, gamer->id.get())) mine.push_back(gamer->id.get());
    for (const auto& gamer : rivalGamers)
        if (gamer && !hasPick(rivalHeroPicks, gamer->id.get())) rivals.push_back(gamer->id.get());
    // Plays the remaining turns in their set order without pauses. Each pick shrinks
    // remainingHeroes before the next choice, so the two sides cannot be given the same hero from
    // it.
    for (; pickTurn < static_cast<int>(PICK_TURNS.size()); ++pickTurn) {
        bool club = PICK_TURNS[static_cast<size_t>(pickTurn)];
        auto& ids = club ? mine : rivals;
        if (ids.empty()) {
            engine::Log::warning(club ? "NO QUEDAN PLAYERS GAMERS en autopicks"
                                      : "NO QUEDAN RIVAL GAMERS en autopicks");
            preparePickTurn();
            return;
        }
        int id = ids.front();
        processHeroPick(club, id,
                        KYNMatchSimulator::IAPickHero(id, club, bannedHeroes, remainingHeroes));
        ids.erase(ids.begin());
    }
    // pickTurn now equals the number of turns, so this shows the end of the draft.
    preparePickTurn();
}

void Screen::onNextButton() {
    if (left) return;
    // Set at once so that a second click does not open the match again; clubTurnNow and
    // onSkipButton also refuse from here on.
    left = true;
    cancelPending();
    if (GameMode_GUIManager* manager = UI::Get()) {
        manager->DisableGUI(GUIType::CEO_MATCH_PICKS);
        manager->ShowGUI(GUIType::CEO_MATCH_SIMULATOR);
    }
    if (auto* sound = core::SoundManager::Instance())
        sound->TransitionToEnvironment(core::SoundManager_Environment::Match, 0.5f);
    // Undoes the rival's shuffle and puts both sides in order of position for the match. The picks
    // need no sorting along, since each carries its gamer's id.
    sortByPosition(myGamers);
    sortByPosition(rivalGamers);
    core::screens().open(
        LiveMatchRequest{myGamers, myHeroPicks, rivalGamers, rivalHeroPicks, myWP, rivalWP});
}

// --- Keyboard and gamepad focus ---

void Screen::RestoreFocus() {
    // Moves the focus only under gamepad control, while this screen is active and is the current
    // console screen, so that it does not take the focus from another one.
    if (!input::InputEventManager::IsGamePadControlled() || !gameObject().activeInHierarchy())
        return;
    auto* console = ConsoleUIManager::existing();
    if (!console || !console->IsCurrentConsoleUI(&gameObject())) return;
    auto* events = engine::ui::EventSystem::current();
    if (!events) return;
    std::vector<engine::ui::Button*> order;
    // An open panel keeps the focus among its heroes. Otherwise the club's slots come first, then
    // the next button, then the skip button.
    if (heroesPanel && heroesPanel->activeInHierarchy()) {
        for (const auto& item : heroBoxes)
            if (item && item->thisButton) order.push_back(item->thisButton.get());
    } else {
        for (const auto& slot : playerTeamPositions)
            if (slot && slot->thisButton) order.push_back(slot->thisButton.get());
        if (nextButton) order.push_back(nextButton.get());
        if (skipButton) order.push_back(skipButton.get());
    }
    for (auto* button : order) {
        // The first button that is visible and can be pressed gets the focus; if none qualifies,
        // the selection stays as it is.
        if (!button->interactable() || !button->gameObject().activeInHierarchy()) continue;
        events->setSelectedGameObject(&button->gameObject());
        return;
    }
}

void Screen::FocusOut() {
    if (auto* events = engine::ui::EventSystem::current()) events->setSelectedGameObject(nullptr);
}

void Screen::onDestroy() {
    // Stops both routines before the teardown, so neither resumes on a destroyed screen.
    cancelPending();
    if (auto* console = ConsoleUIManager::existing()) console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDestroy();
}

}  // namespace ui
