/*
 * Runs the draft before a match as a chain of timed turns, first bans and then picks. BAN_TURNS
 * and PICK_TURNS say whose turn it is; a move by the player, or by the rival after a wait, starts
 * a pause that raises the turn counter and prepares the next turn. The end of the ban table
 * switches to picks, and the end of the pick table opens the live match. The skip button plays the
 * rest of a phase in one loop. Both sides share the banned list and the pool of remaining heroes,
 * and the left flag shuts out input once the screen is being left.
 */
#include "ui/club/match/bans/ban_heroes.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "base/util/extensions.h"
#include "club/flow/ceo_state_play_match.h"
#include "core/localization/locale_manager.h"
#include "core/screens/screen_service.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_heroes_pre_selection.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "ui/club/match/bans/ban_heroes_widgets.h"
#include "ui/club/match/draft_lists.h"
#include "ui/club/match/info_match_tactic.h"
#include "ui/club/match/match_screen_requests.h"
#include "ui/club/match/match_tactics.h"
#include "ui/club/match/match_view_time.h"
#include "ui/console/console_focus.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_sprites.h"

namespace ui {

using core::GameMode_EventManager;
using match::KYNMatchSimulator;
using Screen = UICEOBanHeroes;

namespace {

using draft::contains;
using draft::containsPick;
using draft::hasPick;
using draft::removeHero;
using draft::sameHero;
using draft::sortByPosition;
using draft::starterAt;
using draft::startersOf;

constexpr const char* kPhaseSound = "Match/marvek_audio_fx_end_banning_phase";

void setInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
    if (button) button->setInteractable(interactable);
}

// A null hero gets position 0, which lies outside the slots 1 to 5.
int positionOf(const DB::CCeo_List_HeroesPtr& hero) {
    return hero ? DB::CCeo_List_HeroesDAO::getHeroPosition(*hero) : 0;
}

// Dereferences the hero, so callers must rule out null first, as SelectHero and processHeroPick
// do.
std::shared_ptr<const engine::ui::Sprite> portraitOf(const DB::CCeo_List_HeroesPtr& hero) {
    return widgets::sheetSprite(match::CEOGameInfo::GetHeroSprite(*hero, true));
}

bool scoutedTactic() {
    auto* info = match::KYNNextMatchInfo::Instance();
    return info && info->canSeeMatchRival(DB::ScoutRevealType::TACTICS);
}

void raiseMission(DB::CEOMissions mission) {
    club::CEOMissionTriggerEvent e(mission);
    GameMode_EventManager::TriggerEvent(e);
}

}  // namespace

void Screen::Open() {
    if (auto* console = ConsoleUIManager::Instance()) {
        // The console manager gets RestoreFocus and FocusOut as callbacks; setMyTurn also calls
        // RestoreFocus directly.
        activateConsoleFocus(*console, *this, &Screen::RestoreFocus, &Screen::FocusOut);
    }
    UIScreenBase::Open();
}

void Screen::Init() {
    // Init sets up a new draft in a fixed order: state and lists, the hero grid, the
    // pre-selection, the panels drawn from it, and then the first turn, which already needs the
    // boxes and the ban panels.
    phase = MapPhase::Ban;
    left = false;
    matchData = KYNMatchSimulator::matchData;
    myTeam = matchData ? matchData->myTeam : nullptr;
    rivalTeam = matchData ? matchData->rivalTeam : nullptr;

    bool scouted = scoutedTactic();
    setShown(rivalFormationOK, scouted);
    setShown(rivalFormationHidden, !scouted);

    // The club's name is the player's own text.
    if (myTeam) {
        if (playerTeamIconImage) widgets::requestTeamEmblem(*myTeam, playerTeamIconImage.get());
        if (playerTeamNameText)
            playerTeamNameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*myTeam));
    }
    if (rivalTeam) {
        if (rivalTeamIconImage) widgets::requestTeamEmblem(*rivalTeam, rivalTeamIconImage.get());
        if (rivalTeamNameText)
            rivalTeamNameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*rivalTeam));
    }

    allHeroes.clear();
    // The boxes are objects in the scene, so they have to be destroyed; clearing the vector alone
    // would drop just the references.
    for (const auto& item : heroBoxes)
        if (item) engine::destroy(&item->gameObject());
    heroBoxes.clear();
    bannedHeroes.clear();
    remainingHeroes.clear();
    myHeroPicks.clear();
    rivalHeroPicks.clear();
    setShown(bansTitle, true);
    playMatchSound(kPhaseSound);
    setShown(picksTitle, false);

    auto clubStarters = startersOf(myTeam);
    auto rivalStarters = startersOf(rivalTeam);
    // Positions count from 1 and the widget lists from 0, so position 3 uses index 2. Each list
    // has its own size check, and a short one merely goes without that widget.
    for (int position = 1; position <= 5; ++position) {
        size_t index = static_cast<size_t>(position - 1);
        if (index < playerGamerAvatarBoxes.size() && playerGamerAvatarBoxes[index])
            if (auto gamer = starterAt(clubStarters, position))
                playerGamerAvatarBoxes[index]->Init(gamer, 0);
        if (index < playerGamerHeroImages.size()) setShown(playerGamerHeroImages[index], false);
        if (index < rivalGamerAvatarBoxes.size() && rivalGamerAvatarBoxes[index])
            if (auto gamer = starterAt(rivalStarters, position))
                rivalGamerAvatarBoxes[index]->Init(gamer, 0);
        if (index < rivalGamerHeroImages.size()) setShown(rivalGamerHeroImages[index], false);

        auto lane = DB::CCeo_List_HeroesDAO::getHeroesByPosition(position);
        if (!lane || index >= parentHeroesTrans.size() || !parentHeroesTrans[index] || !heroBox)
            continue;
        // Makes one box per hero under the parent of its position. Box and hero are appended
        // together, so heroBoxes[i] and allHeroes[i] belong to each other, which fillHeroes relies
        // on.
        for (const auto& hero : *lane) {
            engine::GameObject* copy = heroBox.instantiate(parentHeroesTrans[index]->transform());
            auto* item = copy ? copy->getComponentInChildren<UICEOBanHeroesHero>(true) : nullptr;
            if (!item) continue;
            heroBoxes.emplace_back(item);
            allHeroes.push_back(hero);
        }
    }
    for (const auto& highlight : laneHoverImages)
        setShown(highlight, false);
    previewTrigger("Hide");

    fillHeroes(allHeroes);
    if (playerBanPanel) playerBanPanel->Init();
    if (rivalBanPanel) rivalBanPanel->Init();

    // The button and popup callbacks hold this reference and test it, since they run long after
    // Init has returned.
    engine::Ref<Screen> self(this);
    if (automaticButton) {
        // Old listeners go first; otherwise a second Init would make one click act twice.
        automaticButton->onClick.removeAllListeners();
        automaticButton->onClick.addListener([self] {
            if (self) self->onClickSkipButton();
        });
        automaticButton->setInteractable(true);
        automaticButton->gameObject().setActive(true);
    }
    if (backButton) {
        backButton->onClick.removeAllListeners();
        backButton->onClick.addListener([self] {
            if (self) self->onClickBackButton();
        });
        backButton->setInteractable(true);
    }
    // Picks start at -1 because the pause begun at the change of phase adds one before the first
    // pick, giving turn 0. Bans have no such pause and start on 0.
    pickTurn = -1;
    banTurn = 0;

    if (auto* preSelection = match::KYNMatchHeroesPreSelection::Instance()) preSelection->Init();
    // The panels' map lanes show the line-ups the pre-selection has just made.
    initTacticPanels(savedOrFirstTactic(tacticsById()));
    if (myHeroPreviewBox)
        myHeroPreviewBox->prepare(true, true, DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(true),
                                  clubStarters);
    if (rivalHeroPreviewBox)
        rivalHeroPreviewBox->prepare(
            false, true, DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(false), rivalStarters);
    prepareBanTurn();

    if (changeTacticButton) {
        changeTacticButton->onClick.removeAllListeners();
        changeTacticButton->onClick.addListener([self] {
            if (self && self->changeTacticPopup) self->changeTacticPopup->Show();
        });
    }
    if (changeTacticPopup) {
        changeTacticPopup->FillData();
        changeTacticPopup->SetCallback([self](DB::CCeo_Tactics_QorPtr tactic) {
            if (self) self->OnChangedTactic(tactic);
        });
    }

    raiseMission(DB::CEOMissions::TASK_BAN_HEROES);
    // Removed before it is added, so that running Init again keeps a single registration.
    GameMode_EventManager::RemoveListener<match::CEOMatchHeroTacticHoverEvent>(
        this, &Screen::OnHeroHover);
    GameMode_EventManager::AddListener<match::CEOMatchHeroTacticHoverEvent>(this,
                                                                            &Screen::OnHeroHover);
}

void Screen::fillHeroes(const match::HeroList& heroes) {
    // Boxes and heroes are paired by index, and boxes past the end of the list are hidden: with 3
    // heroes and 5 boxes, indices 3 and 4 disappear.
    for (size_t i = 0; i < heroBoxes.size(); ++i) {
        if (!heroBoxes[i]) continue;
        bool shown = i < heroes.size();
        heroBoxes[i]->gameObject().setActive(shown);
        if (shown) heroBoxes[i]->Init(heroes[i], this, isBanned(heroes[i]));
    }
    FillRecommendedHeroes();
}

void Screen::FillRecommendedHeroes() {
    auto mine = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(true);
    auto rivals = DB::CCeo_Gamer_DomainDAO::getRecommendedHeroes(false);
    // The club's recommendations are marked in any case; the rival's need leave from the port, or
    // the marks would give away its tactic.
    bool seesRival = base::port<match::MatchClubPort>().canSeeRivalTactic();
    for (const auto& item : heroBoxes)
        if (item)
            item->SetBest(contains(mine, item->hero), seesRival && contains(rivals, item->hero));
}

// --- Turns ---

void Screen::prepareBanTurn() {
    // A counter at the table's size means the bans are over. onClickSkipButton relies on this by
    // running the counter to the end and then calling here.
    if (banTurn >= static_cast<int>(BAN_TURNS.size())) {
        changePhase();
        return;
    }
    // True in the table gives the turn to the club, false to the rival.
    BAN_TURNS[banTurn] ? setMyTurn() : setRivalTurn();
}

void Screen::preparePickTurn() {
    // At the end of this table changePhase leads on to the match instead of to another phase.
    if (pickTurn >= static_cast<int>(PICK_TURNS.size())) {
        changePhase();
        return;
    }
    // Still before the first pick: the pause that follows the bans has yet to raise the counter,
    // so neither side is on turn.
    if (pickTurn < 0) return;
    PICK_TURNS[pickTurn] ? setMyTurn() : setRivalTurn();
}

void Screen::writeTurnText(bool club) {
    const auto& team = club ? myTeam : rivalTeam;
    const auto& label = club ? playerTurnText : rivalTurnText;
    // Without a label for the side on turn nothing changes, not even the other side's text.
    if (!label) return;
    std::string key = phase == MapPhase::Ban ? "_ui_common_ban_turn" : "_ui_common_pick_turn";
    std::string name = team ? DB::Ckyn_team_dataDAO::getTeamName(*team) : std::string();
    // The club's name is typed by the player: it goes in as plain text.
    label->setText(engine::ui::escapeRichText(name) + " " + core::LocaleManager::getLiteral(key));
    // Only the side on turn has a text to read.
    setShown(label.get(), true);
    setShown((club ? rivalTurnText : playerTurnText).get(), false);
}

void Screen::setMyTurn() {
    setShown(playerTurnEffect, true);
    setShown(playerTurnTextEffect, true);
    setShown(rivalTurnEffect, false);
    setShown(rivalTurnTextEffect, false);
    enableDisableAllThings(true);
    if (phase == MapPhase::Ban && playerBanPanel) playerBanPanel->setCurrentTurn();
    writeTurnText(true);
    // Comes after the boxes are enabled, because it selects the first one that is interactable.
    RestoreFocus();
}

void Screen::setRivalTurn() {
    setShown(rivalTurnEffect, true);
    setShown(rivalTurnTextEffect, true);
    setShown(playerTurnEffect, false);
    setShown(playerTurnTextEffect, false);
    enableDisableAllThings(false);
    // A rival move still waiting is dropped, so that two cannot fall due in the same turn.
    if (waitAndRivalPickCoroutine) stopRoutine(waitAndRivalPickCoroutine);
    waitAndRivalPickCoroutine = startRoutine(waitAndRivalPick());
    if (phase == MapPhase::Ban && rivalBanPanel) rivalBanPanel->setCurrentTurn();
    writeTurnText(false);
}

void Screen::startWaitAndPrepare() {
    // A pause already running is replaced, so one move advances the turn once. While the handle is
    // non-zero, onClickSkipButton takes the current turn's move as made.
    if (waitAndPrepareCoroutine) stopRoutine(waitAndPrepareCoroutine);
    waitAndPrepareCoroutine = 0;
    waitAndPrepareCoroutine = startRoutine(waitAndPrepare());
}

engine::Routine Screen::waitAndPrepare() {
    setShown(playerTurnTextEffect, false);
    setShown(rivalTurnTextEffect, false);
    setShown(playerTurnEffect, false);
    setShown(rivalTurnEffect, false);
    co_await engine::seconds(TIME_AFTER_PICK);
    // Cleared before going on. After the last ban, prepareBanTurn leads through changePhase back
    // to startWaitAndPrepare, which would otherwise stop the routine it is running in; clearing
    // afterwards would wipe out the handle of the new pause.
    waitAndPrepareCoroutine = 0;
    if (phase == MapPhase::Ban) {
        ++banTurn;
        prepareBanTurn();
    } else {
        ++pickTurn;
        preparePickTurn();
    }
}

engine::Routine Screen::waitAndRivalPick() {
    co_await engine::seconds(TIME_RIVAL_PICK);
    // The wait is over, so cancelPending and setRivalTurn must no longer try to stop it.
    waitAndRivalPickCoroutine = 0;
    if (phase == MapPhase::Ban)
        rivalBan();
    else
        rivalPick();
    // Starts even when the rival found no hero, so a turn without a move passes and the draft goes
    // on.
    startWaitAndPrepare();
}

void Screen::cancelPending() {
    // Stops both timers and zeroes their handles, so no turn begins after a skip or on leaving. A
    // caller that needs to know whether a pause was running must read the handle beforehand.
    if (waitAndPrepareCoroutine) stopRoutine(waitAndPrepareCoroutine);
    if (waitAndRivalPickCoroutine) stopRoutine(waitAndRivalPickCoroutine);
    waitAndPrepareCoroutine = 0;
    waitAndRivalPickCoroutine = 0;
}

// --- The grid ---

bool Screen::isBanned(const DB::CCeo_List_HeroesPtr& hero) const {
    return contains(bannedHeroes, hero);
}

bool Screen::isPicked(const DB::CCeo_List_HeroesPtr& hero) const {
    return containsPick(myHeroPicks, hero) || containsPick(rivalHeroPicks, hero);
}

UICEOBanHeroesHero* Screen::itemOf(const DB::CCeo_List_HeroesPtr& hero) {
    // Returns the first box whose hero matches, or null, which callers have to check.
    for (const auto& item : heroBoxes)
        if (item && sameHero(item->hero, hero)) return item.get();
    return nullptr;
}

void Screen::enableDisableAllThings(bool enable) {
    // The passes must keep this order: set all boxes, take out banned and picked heroes, then, on
    // the club's pick turn, take out the positions it has filled. After a club pick for position
    // 2, all heroes of position 2 are locked while the other positions stay open.
    for (const auto& item : heroBoxes)
        if (item && item->thisButton) item->thisButton->setInteractable(enable);
    for (const auto& item : heroBoxes)
        if (item && item->thisButton && (isBanned(item->hero) || isPicked(item->hero)))
            item->thisButton->setInteractable(false);
    if (!enable || phase != MapPhase::Pick) return;
    for (const auto& pick : myHeroPicks)
        DisableLane(pick.hero);
}

// Locks all heroes that share the picked hero's position, since the club picks one per position. A
// hero without a box is logged and the loop goes on.
void Screen::DisableLane(const DB::CCeo_List_HeroesPtr& pickedHero) {
    auto lane = DB::CCeo_List_HeroesDAO::getHeroesByPosition(positionOf(pickedHero));
    if (!lane) return;
    for (const auto& hero : *lane) {
        if (auto* item = itemOf(hero)) {
            item->setInteractable(false);
            continue;
        }
        engine::Log::error("NO EXISTE UNA BOX CON EL HEROE: " +
                           (pickedHero ? pickedHero->loca_name.str() : std::string()));
    }
}

// --- Bans ---

void Screen::banFor(bool club, const DB::CCeo_List_HeroesPtr& hero) {
    // With no hero to ban nothing is recorded and the turn simply passes.
    if (!hero) return;
    bannedHeroes.push_back(hero);
    const auto& panel = club ? playerBanPanel : rivalBanPanel;
    if (panel) panel->setHero(hero);
    if (auto* item = itemOf(hero)) {
        // Marks the box itself as banned; the ban also stands in bannedHeroes, which isBanned
        // reads.
        item->banned = true;
        item->DisableHeroEffect(true);
    }
}

void Screen::onHeroeBanned(const DB::CCeo_List_HeroesPtr& hero) {
    // Takes the player's bans during the ban phase; a click that arrives after the phase has
    // changed or the screen was left is dropped.
    if (left || phase != MapPhase::Ban || !hero) return;
    // From the player's first ban there is no way back to the pre-match screen; Init makes the
    // button usable again.
    setInteractable(backButton, false);
    bannedHeroes.push_back(hero);
    if (banTurn < static_cast<int>(BAN_TURNS.size()) && BAN_TURNS[banTurn] && playerBanPanel)
        playerBanPanel->setHero(hero);
    // Locks the grid for the length of the pause, so a second click cannot add another ban to the
    // same turn.
    enableDisableAllThings(false);
    startWaitAndPrepare();
}

void Screen::rivalBan() {
    // With five bans on the list another is still made, with six it is not. The caller starts the
    // pause either way.
    if (bannedHeroes.size() > 5) return;
    banFor(false, KYNMatchSimulator::calculeRivalBan(bannedHeroes));
}

// --- Picks ---

void Screen::SelectHero(const DB::CCeo_List_HeroesPtr& hero) {
    // The player's pick goes to the club's starter of the hero's own position, so the hero alone
    // decides who plays it.
    if (left || phase != MapPhase::Pick || !hero) return;
    int position = positionOf(hero);
    auto gamer = starterAt(myGamers, position);
    // Without a starter for the position nothing is recorded and no pause starts, so the player
    // stays on turn and can choose again.
    if (!gamer) {
        engine::Log::error("No hay jugador para la posicion " + std::to_string(position));
        return;
    }
    gamer->last_selected_hero = hero->id;
    if (mapPanel) mapPanel->SetImageAtPosition(portraitOf(hero), position - 1, true);
    myHeroPicks.emplace_back(gamer->id.get(), hero);
    removeHero(remainingHeroes, hero);
    // Map lanes listen for this event and put the hero into their lists; true stands for the
    // club's side.
    match::CEOMatchHeroSelectedEvent picked(hero, true);
    GameMode_EventManager::TriggerEvent(picked);
    size_t index = static_cast<size_t>(position - 1);
    if (index < playerGamerHeroImages.size() && playerGamerHeroImages[index]) {
        playerGamerHeroImages[index]->sprite = portraitOf(hero);
        playerGamerHeroImages[index]->gameObject().setActive(true);
    }
    // One pick fills the position, so the effect goes on all of its boxes and not just on the
    // picked one.
    for (const auto& item : heroBoxes)
        if (item && positionOf(item->hero) == position) item->DisableHeroEffect(false);
    enableDisableAllThings(false);
    startWaitAndPrepare();
}

void Screen::rivalPick() {
    if (rivalHeroPicks.size() >= 5) {
        engine::Log::warning("Return porque ya estan todos");
        return;
    }
    // Takes the first rival starter still without a pick and stops there, one pick per turn.
    // changePhase has shuffled the list, so the positions are filled in no fixed order.
    for (const auto& gamer : rivalGamers) {
        if (!gamer || hasPick(rivalHeroPicks, gamer->id.get())) continue;
        int id = gamer->id.get();
        processHeroPick(false, id,
                        KYNMatchSimulator::IAPickHero(id, false, bannedHeroes, remainingHeroes));
        return;
    }
    engine::Log::error("NO QUEDAN RIVAL GAMERS PERO AUN NO ESTAN TODOS LOS PICKS");
}

void Screen::processHeroPick(bool isPlayer, int gamerId, const DB::CCeo_List_HeroesPtr& hero) {
    // Records an automatic pick for either side, used by rivalPick and by the skip button. A null
    // hero leaves lists, map and pool as they were.
    if (!hero) return;
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    int position = positionOf(hero);
    match::CEOMatchHeroSelectedEvent picked(hero, isPlayer);
    GameMode_EventManager::TriggerEvent(picked);
    if (isPlayer) {
        myHeroPicks.emplace_back(gamerId, hero);
        // The pick is stored by gamer id even if the row is not found; just this note on the gamer
        // is left out then.
        if (gamer) gamer->last_selected_hero = hero->id;
    } else {
        rivalHeroPicks.emplace_back(gamerId, hero);
        if (auto* item = itemOf(hero)) item->DisableHeroEffect(false);
    }
    if (mapPanel) mapPanel->SetImageAtPosition(portraitOf(hero), position - 1, isPlayer);
    // Taken out of the shared pool, so the next automatic choice for either side is made without
    // this hero.
    removeHero(remainingHeroes, hero);
}

// --- Phases ---

void Screen::changePhase() {
    // Runs at the end of both tables. After the bans, onCLickContinueButton switches to picks and
    // the rest of this method prepares them; after the picks it leaves for the match and the check
    // of left skips the rest.
    raiseMission(DB::CEOMissions::TASK_PICK_HEROES);
    enableDisableAllThings(false);
    // A click on the skip button disables it, so it is enabled again here to let the picks be
    // skipped too.
    setInteractable(automaticButton, true);
    onCLickContinueButton();
    if (left) return;
    setShown(bansTitle, false);
    setShown(picksTitle, true);
    playMatchSound(kPhaseSound);
    setShown(playerTurnEffect, true);
    setShown(rivalTurnEffect, true);
    if (myHeroPreviewBox) myHeroPreviewBox->changePhase();
    if (rivalHeroPreviewBox) rivalHeroPreviewBox->changePhase();

    // The bans are final by now, so the pool is built once as the whole catalogue without them;
    // from here on picks take heroes out of it.
    remainingHeroes.clear();
    for (const auto& hero : *DB::DAO::Ceo_List_Heroes->fill())
        if (!isBanned(hero)) remainingHeroes.push_back(hero);
    for (const auto& item : heroBoxes)
        if (item) item->InitAsPickTurn();
    allmyGamers = startersOf(myTeam);
    myGamers.clear();
    // Built in position order, leaving out positions without a starter.
    for (int position = 1; position <= 5; ++position)
        if (auto gamer = starterAt(allmyGamers, position)) myGamers.push_back(gamer);
    rivalGamers = startersOf(rivalTeam);
    // Decides the order in which the rival's gamers pick; it is sorted back before the match.
    core::Extensions::Shuffle(rivalGamers);
}

void Screen::onCLickContinueButton() {
    if (phase == MapPhase::Ban) {
        // Set before the pause starts, so that its end raises pickTurn and not banTurn.
        phase = MapPhase::Pick;
        if (playerTactic) playerTactic->changePhase(phase);
        if (rivalTactic) rivalTactic->changePhase(phase);
        startWaitAndPrepare();
        return;
    }
    if (left) return;
    // Set before anything else on the way out, so the match cannot be opened twice and late clicks
    // are ignored.
    left = true;
    cancelPending();
    sortByPosition(myGamers);
    // The rival's list was shuffled for the picks; the match gets both line-ups in position order.
    sortByPosition(rivalGamers);
    if (GameMode_GUIManager* manager = UI::Get()) {
        manager->DisableGUI(GUIType::CEO_MATCH_BANS);
        manager->ShowGUI(GUIType::CEO_MATCH_SIMULATOR);
    }
    if (auto* sound = core::SoundManager::Instance())
        sound->TransitionToEnvironment(core::SoundManager_Environment::Match, 0.5f);
    core::screens().open(LiveMatchRequest{myGamers, myHeroPicks, rivalGamers, rivalHeroPicks,
                                          clubInitiative(), rivalInitiative()});
}

int Screen::clubInitiative() const {
    float team = myTeam ? DB::Ckyn_team_dataDAO::getIniciative(*myTeam) : 0.0f;
    // The team's value is cut to a whole number before the bonus is added: a bonus of 2 and a team
    // value of 7.9 give 2 + 7 = 9.
    return club::CEOState_PlayMatch::bonusPoints.Iniciative + static_cast<int>(team);
}

int Screen::rivalInitiative() const {
    // The rival gets the team value alone, without bonus points, and 0 when there is no team.
    return rivalTeam ? static_cast<int>(DB::Ckyn_team_dataDAO::getIniciative(*rivalTeam)) : 0;
}

// --- Buttons ---

void Screen::onClickSkipButton() {
    if (left) return;
    setInteractable(backButton, false);
    setInteractable(automaticButton, false);
    engine::Log::info("ONCLICKSKIPBUTTON");
    // A move already made goes on from the next turn instead of being made again.
    bool advancePending = waitAndPrepareCoroutine != 0;
    // Has to follow the line above, because it zeroes the handle that advancePending is read from.
    cancelPending();
    if (phase == MapPhase::Ban) {
        // If the ban of turn 2 is made and its pause was running, the loop begins at 3; with no
        // pause, turn 2 is still open and the loop makes its ban.
        if (advancePending) ++banTurn;
        match::HeroList free;
        for (const auto& hero : allHeroes)
            if (!isBanned(hero)) free.push_back(hero);
        // Shuffled once, so taking the front hero each time gives the club random bans.
        core::Extensions::Shuffle(free);
        for (; banTurn < static_cast<int>(BAN_TURNS.size()); ++banTurn) {
            DB::CCeo_List_HeroesPtr hero;
            if (BAN_TURNS[banTurn]) {
                if (!free.empty()) hero = free.front();
            } else {
                hero = KYNMatchSimulator::calculeRivalBan(bannedHeroes);
            }
            banFor(BAN_TURNS[banTurn], hero);
            // Done for the rival's bans as well, so that the club's next ban cannot repeat one of
            // them.
            removeHero(free, hero);
        }
        // The counter now equals the table's size, so this call changes the phase.
        prepareBanTurn();
        return;
    }
    // Collects the gamers of each side who have no pick yet, so picks made by hand before the skip
    // are kept.
    std::vector<int> mine, rivals;
    for (const auto& gamer : myGamers)
        if (gamer && !hasPick(myHeroPicks, gamer->id.get())) mine.push_back(gamer->id.get());
    for (const auto& gamer : rivalGamers)
        if (gamer && !hasPick(rivalHeroPicks, gamer->id.get())) rivals.push_back(gamer->id.get());
    core::Extensions::Shuffle(mine);
    core::Extensions::Shuffle(rivals);
    // Adds one even when both conditions hold. Right after the bans the counter is -1 and the
    // pause is running, and the first pick turn has to be 0, not 1.
    if (pickTurn == -1 || advancePending) ++pickTurn;
    for (; pickTurn < static_cast<int>(PICK_TURNS.size()); ++pickTurn) {
        engine::Log::info("PICK TURN: " + std::to_string(pickTurn));
        bool club = PICK_TURNS[pickTurn];
        auto& ids = club ? mine : rivals;
        // The side on turn has nobody left to pick for, so the loop ends and the turn is handed to
        // preparePickTurn as an ordinary one.
        if (ids.empty()) {
            engine::Log::warning(club ? "NO QUEDAN PLAYERS GAMERS en autopicks"
                                      : "NO QUEDAN RIVAL GAMERS en autopicks");
            preparePickTurn();
            return;
        }
        int id = ids.front();
        processHeroPick(club, id,
                        KYNMatchSimulator::IAPickHero(id, club, bannedHeroes, remainingHeroes));
        // The gamer is used up even if no hero was found, so each pass of the loop deals with a
        // new one.
        ids.erase(ids.begin());
    }
    preparePickTurn();
}

void Screen::onClickBackButton() {
    if (left) return;
    left = true;
    // Otherwise a waiting turn would go on with the draft behind the pre-match screen.
    cancelPending();
    if (GameMode_GUIManager* manager = UI::Get()) {
        manager->ShowGUI(GUIType::CEO_PREMATCH);
        manager->DisableGUI(GUIType::CEO_MATCH_BANS);
    }
}

void Screen::OnChangedTactic(const DB::CCeo_Tactics_QorPtr& newTactic) {
    // The pre-selection changes first, because the panels' map lanes show its line-ups.
    if (auto* preSelection = match::KYNMatchHeroesPreSelection::Instance())
        preSelection->ChangeTactic(newTactic);
    initTacticPanels(newTactic);
    FillRecommendedHeroes();
}

void Screen::initTacticPanels(const DB::CCeo_Tactics_QorPtr& myTactic) {
    auto theirTactic = DB::DAO::Ceo_Tactics_Qor->getByid(
        base::port<match::MatchPreparationPort>().rivalTacticId());
    // Each panel is given its own side first and the opponent second, so the two calls mirror each
    // other. The current phase goes along, which keeps a tactic changed during the picks from
    // falling back to bans.
    if (playerTactic) playerTactic->Init(myTactic, theirTactic, myTeam, rivalTeam, phase);
    if (rivalTactic) rivalTactic->InitRival(theirTactic, myTactic, rivalTeam, myTeam, phase);
}

void Screen::allHeroesSelected(bool isMe) {
    if (isMe) fillHeroes(allHeroes);
}

// --- Hovers ---

void Screen::previewTrigger(const std::string& trigger) {
    previewState = trigger;
    // Any trigger other than "Show" hides the preview.
    setShown(heroesPreview, trigger == "Show");
}

void Screen::OnHeroHover(match::CEOMatchHeroTacticHoverEvent& e) {
    if (!e.hero) return;
    // Position 3 gives index 2. A position of 0 would wrap round to the largest size_t and fail
    // the size checks below.
    size_t index = static_cast<size_t>(positionOf(e.hero) - 1);
    if (e.hoverIn) {
        if (index < laneHoverImages.size()) setShown(laneHoverImages[index], true);
        // A hover from the map lights up the lane but leaves the preview boxes as they are.
        if (e.fromMap) return;
        // Moving on to another hero within the delay cancels the pending hide, so the preview
        // stays up instead of flickering.
        if (waitAndHideHeroPreviews) stopRoutine(waitAndHideHeroPreviews);
        waitAndHideHeroPreviews = 0;
        previewTrigger("Show");
        return;
    }
    if (index < laneHoverImages.size()) setShown(laneHoverImages[index], false);
    if (e.heroEnabled && !e.fromMap) {
        if (waitAndHideHeroPreviews) stopRoutine(waitAndHideHeroPreviews);
        waitAndHideHeroPreviews = startRoutine(waitAndHidePreviews());
    }
}

engine::Routine Screen::waitAndHidePreviews() {
    co_await engine::seconds(TIME_HIDE_PREVIEWS);
    previewTrigger("Hide");
    waitAndHideHeroPreviews = 0;
}

void Screen::hoverStats(const DB::CCeo_List_HeroesPtr& hero) {
    if (mapPanel && hero) mapPanel->HighlightPosition(positionOf(hero) - 1);
}

void Screen::resetStats(const DB::CCeo_List_HeroesPtr&) {
    if (mapPanel) mapPanel->DisableHighlights();
}

// --- Gamepad ---

void Screen::update() {
    auto* events = engine::ui::EventSystem::current();
    // Turns a gamepad's selection into the pointer calls a mouse would cause. The box around the
    // selected object is compared with the one remembered from the last change, so the calls are
    // made once per move.
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    auto* item = selected ? selected->getComponentInParent<UICEOBanHeroesHero>() : nullptr;
    if (item == _selectedHero.get()) return;
    if (input::InputEventManager::IsGamePadControlled()) {
        engine::ui::PointerEventData data;
        // The old box is left before the new one is entered, so the new hover can cancel the hide
        // that leaving has started.
        if (_selectedHero) _selectedHero->onPointerExit(data);
        if (item) item->onPointerEnter(data);
    }
    // Remembered under mouse control too, so that a later switch to the gamepad does not act on an
    // old selection.
    _selectedHero = engine::Ref<UICEOBanHeroesHero>(item);
}

void Screen::RestoreFocus() {
    // Selects the first usable hero box in grid order, and does so under gamepad control while
    // this screen is visible and holds the console focus. If all boxes are locked the selection
    // stays as it is.
    if (!input::InputEventManager::IsGamePadControlled() || !gameObject().activeInHierarchy())
        return;
    auto* console = ConsoleUIManager::existing();
    if (!console || !console->IsCurrentConsoleUI(&gameObject())) return;
    auto* events = engine::ui::EventSystem::current();
    if (!events) return;
    for (const auto& item : heroBoxes) {
        if (!item || !item->thisButton || !item->thisButton->interactable() ||
            !item->gameObject().activeInHierarchy())
            continue;
        // A box that is already selected is not selected again.
        if (events->currentSelectedGameObject() != &item->thisButton->gameObject())
            events->setSelectedGameObject(&item->thisButton->gameObject());
        return;
    }
}

void Screen::FocusOut() {
    if (auto* events = engine::ui::EventSystem::current()) events->setSelectedGameObject(nullptr);
}

void Screen::onDestroy() {
    // The event manager holds a callback to this object, which must be gone before the object is.
    GameMode_EventManager::RemoveListener<match::CEOMatchHeroTacticHoverEvent>(
        this, &Screen::OnHeroHover);
    if (auto* console = ConsoleUIManager::existing()) console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDestroy();
}

}  // namespace ui
