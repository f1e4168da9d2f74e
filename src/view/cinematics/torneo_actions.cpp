/*
 * Runs the tournament stadium as timed routines: named cinematics, a seating without a match, and
 * the visible side of a full match. Gamers are fetched from the spawner by id, and a gamer's index
 * in his team is also the index of his computer, so the order of the ids decides who sits where.
 * The result comes in as winsA and is not worked out here. The match holds its gamers as Refs and
 * tests them after its waits, while its routine handle and matchRunning_ let BreakPartido cut it
 * off from outside.
 */
#include "view/cinematics/torneo_actions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "base/events/base_event.h"
#include "base/events/event_manager.h"
#include "base/house/game_prop_base.h"
#include "base/ports/port_slot.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/gamer_npc_controller.h"
#include "club/house/npc_states.h"
#include "club/house/plain_props.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/player/story_events.h"
#include "core/ports/core_ports.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "view/cinematics/cinematic_cameras.h"
#include "view/cinematics/stadium_events.h"

namespace view {

namespace {

constexpr float kBetweenArrivals = 1;
constexpr float kBeforeLeaving = 5;
constexpr float kMinimumArrival = 10;

// Null for a missing computer or one without a StartAction; the callers pass that on as the
// gamer's start point.
engine::Transform* startPointOf(house::GamePropComputer_Base* computer) {
    return computer && computer->StartAction ? &computer->StartAction->transform() : nullptr;
}

house::GameMode_SpawnerManager* spawner() {
    return house::GameMode_SpawnerManager::Current();
}

// Empty Refs are passed over, so a gamer who has gone during a wait drops out of the later steps
// without stopping them for the others.
void everyGamer(const std::vector<engine::Ref<house::GamerNPCController>>& gamers,
                const std::function<void(house::GamerNPCController&)>& apply) {
    for (const auto& gamer : gamers)
        if (gamer) apply(*gamer);
}

}  // namespace

// Splits a match's length into waits. For 45 seconds, playSeconds is 45 - 23 = 22, which gives an
// arrivalWait of 10 (0.2 * 22 = 4.4 is below the minimum), 11 break draws, a resultWait of 2.2 and
// an idleWait of 4.4. For 20 seconds playSeconds is -3: arrivalWait stays at 10 and the other
// waits and the draws become 0.
TorneoActions::MatchTiming TorneoActions::timingFor(float duration) {
    MatchTiming t;
    t.playSeconds = duration - (8 + kBeforeLeaving + kMinimumArrival);
    t.arrivalWait = std::max(kMinimumArrival, 0.2f * t.playSeconds);
    float half = std::trunc(0.5f * t.playSeconds);
    // The cap keeps the float within the range of int, since converting a larger value would be
    // undefined. A half of zero or less gives no draws.
    t.breakDraws = half > 0 ? static_cast<int>(std::min(half, 1.0e6f)) : 0;
    t.resultWait = std::max(0.0f, 0.1f * t.playSeconds);
    t.idleWait = std::max(0.0f, 0.2f * t.playSeconds);
    return t;
}

void TorneoActions::StartCinematica(const std::string& name,
                                    std::vector<engine::GameObject*> characters,
                                    OnCinematicaEnd onEnd) {
    // There is one slot for the callback, so a second start replaces the one stored by an earlier
    // cinematic.
    onCinematicaEnd = std::move(onEnd);
    // The raw pointers become Refs before the routine takes them over, as it must not depend on
    // the caller's vector.
    std::vector<engine::Ref<engine::GameObject>> cast(characters.begin(), characters.end());
    startRoutine(cinematic(name, std::move(cast)));
}

engine::Routine TorneoActions::cinematic(std::string name,
                                         std::vector<engine::Ref<engine::GameObject>> cast) {
    auto found = std::find_if(cinematicas.begin(), cinematicas.end(),
                              [&name](const Cinematica& c) { return c.name == name; });
    // An unknown name ends the routine before anything is changed, and also without the end
    // callback or the end events.
    if (found == cinematicas.end()) {
        engine::Log::error("StartCinematica: cinematica does not exist");
        co_return;
    }
    // The list may not change while the cinematic plays.
    Cinematica& played = *found;
    core::ScreenPort& screens = base::port<core::ScreenPort>();
    setGuiCameraOn(false);
    screens.CurtainShow({});
    std::string sceneAmbient;
    if (played.overrideSceneMusic)
        if (core::SoundManager* sound = core::SoundManager::Instance()) {
            // The scene's ambient has to be saved before it is overridden, as it is put back from
            // this copy at the end.
            sceneAmbient = sound->defaultAmbient();
            sound->ActivateSecondaryMusic(played.cinematicSpecialMusic);
            sound->SetDefaultAmbient(played.cinematicSpecialAmbient);
        }
    setActiveCameraOn(false);
    // Actors and characters are paired by index up to the shorter of the two lists.
    for (size_t i = 0; i < played.actors.size() && i < cast.size(); ++i)
        played.actors[i].Prepare(cast[i].get());
    for (auto& prop : played.atrezzo)
        prop.Prepare();
    played.StartPlaying(*this);

    co_await engine::nextFrame();
    screens.CurtainHide();
    co_await engine::seconds(played.GlobalDuration);
    screens.CurtainShow({});
    co_await engine::seconds(1);
    setGuiCameraOn(true);
    setActiveCameraOn(true);
    for (auto& actor : played.actors)
        actor.Restore();
    for (auto& prop : played.atrezzo)
        prop.Restore();
    // The callback and both events run behind the closed curtain, after actors and cameras are
    // restored, so listeners can rearrange the scene before it is shown again.
    if (onCinematicaEnd) onCinematicaEnd();
    core::CinematicaTorneoEndEvent ended;
    core::GameMode_EventManager::TriggerEvent(ended);
    core::EventFinishedEvent finished("IntroCinematicEnd");
    core::GameMode_EventManager::TriggerEvent(finished);
    if (played.overrideSceneMusic)
        if (core::SoundManager* sound = core::SoundManager::Instance()) {
            sound->SetDefaultMusic();
            sound->SetDefaultAmbient(sceneAmbient);
        }
    co_await engine::seconds(1);
    screens.CurtainHide();
}

void TorneoActions::PrepareStartMatchCosmetic(std::vector<int> teamA, std::vector<int> teamB) {
    startRoutine(seating(std::move(teamA), std::move(teamB)));
}

void TorneoActions::StartPartido() {
    // Id 1 is the player, here third in team A, so he gets the third computer of that row. This
    // overload only seats people: it starts no match routine and leaves MatchRunning() as it was.
    PrepareStartMatchCosmetic({2, 4, 1, 5004}, {5003, 5002, 5005, 5006});
}

void TorneoActions::StartPartido(float duration, std::vector<int> teamA, std::vector<int> teamB,
                                 bool winsA) {
    // The handle is kept for BreakPartido, which needs it to stop the routine between two waits.
    cStartPartidoCoroutine =
        startRoutine(match(duration, std::move(teamA), std::move(teamB), winsA));
}

void TorneoActions::FalseTestTimeControl() {
    startRoutine(testTimeControl());
}

engine::Routine TorneoActions::seating(std::vector<int> teamA, std::vector<int> teamB) {
    house::GamePropComputer_Base* playerSeat = nullptr;
    auto seatOf = [](const std::vector<int>& team,
                     const std::vector<house::GamePropComputer_Base*>& side)
        -> house::GamePropComputer_Base* {
        // The player is looked up as id 1 and takes the computer at his own index. Team A is
        // searched first; a missing id or an index past the row gives no seat.
        auto it = std::find(team.begin(), team.end(), 1);
        if (it == team.end()) return nullptr;
        auto index = static_cast<size_t>(it - team.begin());
        return index < side.size() ? side[index] : nullptr;
    };
    playerSeat = seatOf(teamA, TeamAComputers);
    if (!playerSeat) playerSeat = seatOf(teamB, TeamBComputers);
    core::GameMode_Base* mode = core::GM::Get();
    if (playerSeat && mode && mode->Player()) {
        mode->Player()->SetInteractingProp(playerSeat);
        mode->Player()->ManageEvent(
            std::make_shared<InitializeStateMatchStartEvent>(startPointOf(playerSeat)));
    }
    // The teams arrive alternately, one gamer a second. Ids below 2 are passed over because the
    // player has been seated above. The loop runs over teamA, so teamB is expected to be no longer
    // than it.
    for (size_t i = 0; i < teamA.size(); ++i) {
        if (teamA[i] >= 2) {
            bringIn(teamA[i], TeamAComputers, i);
            co_await engine::seconds(kBetweenArrivals);
        }
        if (i < teamB.size() && teamB[i] >= 2) {
            bringIn(teamB[i], TeamBComputers, i);
            co_await engine::seconds(kBetweenArrivals);
        }
    }
}

void TorneoActions::bringIn(int id, const std::vector<house::GamePropComputer_Base*>& side,
                            size_t seat) {
    house::GameMode_SpawnerManager* spawn = spawner();
    if (!spawn) return;
    bool present = spawn->NPCOnScreen(id);
    // A gamer already on screen gets no spawn point, so that he walks from where he stands and not
    // from the entry.
    house::GamerNPCController* npc = spawn->SpawnNPCGamer(id, present ? nullptr : SceneEnterAnchor);
    if (npc && seat < side.size()) npc->StartGaming(startPointOf(side[seat]), false, side[seat]);
}

house::GamerNPCController* TorneoActions::sendToPlay(
    int id, const std::vector<house::GamePropComputer_Base*>& side, size_t seat, bool win) {
    house::GameMode_SpawnerManager* spawn = spawner();
    house::GamerNPCController* npc = spawn ? spawn->SpawnNPCGamer(id, SceneEnterAnchor) : nullptr;
    // Null tells match() to leave this gamer out of its list, so the later steps of the match do
    // not touch him.
    if (!npc || seat >= side.size()) return nullptr;
    npc->StartGaming(startPointOf(side[seat]), win, side[seat]);
    return npc;
}

engine::Routine TorneoActions::match(float duration, std::vector<int> teamA, std::vector<int> teamB,
                                     bool winsA) {
    matchRunning_ = true;
    const MatchTiming timing = timingFor(duration);
    std::vector<engine::Ref<house::GamerNPCController>> gamersA, gamersB;
    for (size_t i = 0; i < teamA.size(); ++i) {
        if (auto* npc = sendToPlay(teamA[i], TeamAComputers, i, winsA)) gamersA.emplace_back(npc);
        co_await engine::seconds(kBetweenArrivals);
        // With two teams of four this loop takes eight seconds, one for each arrival, before
        // arrivalWait starts.
        if (i < teamB.size()) {
            if (auto* npc = sendToPlay(teamB[i], TeamBComputers, i, !winsA))
                gamersB.emplace_back(npc);
            co_await engine::seconds(kBetweenArrivals);
        }
    }
    std::vector<engine::Ref<house::GamerNPCController>> all = gamersA;
    all.insert(all.end(), gamersB.begin(), gamersB.end());

    co_await engine::seconds(timing.arrivalWait);
    everyGamer(all, [](house::GamerNPCController& g) {
        g.StartAnimation("PCSIT_TO_PCPLAY", nullptr, true);
    });

    for (int n = 0; n < timing.breakDraws; ++n) {
        // One draw each second: up to 0.5 nothing happens, from there to 0.75 someone in team B
        // takes a break, and above 0.75 someone in team A, so about half of the seconds pass
        // quietly.
        float r = engine::Random::Range(0.0f, 1.0f);
        if (r > 0.5f) {
            auto& team = r > 0.75f ? gamersA : gamersB;
            if (!team.empty()) {
                // The index relies on the integer Range leaving out its upper bound; the empty
                // check above ensures there is someone to pick.
                auto& pick = team[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(team.size())))];
                if (pick) {
                    pick->SetPlayPCBreak(engine::Random::Range(1, 5));
                    pick->SetTrigger("BREAK_TRIGGER");
                }
            }
        }
        co_await engine::seconds(1);
    }

    co_await engine::seconds(timing.resultWait);
    auto result = [](const std::vector<engine::Ref<house::GamerNPCController>>& team, bool won) {
        everyGamer(team, [won](house::GamerNPCController& g) {
            // The result uses the same break trigger as the small breaks, with variant 1 for the
            // winners and 4 for the losers. The number is set before the trigger so that it is in
            // place when the trigger fires.
            g.SetPlayPCBreak(won ? 1 : 4);
            g.SetTrigger("BREAK_TRIGGER");
        });
    };
    result(gamersA, winsA);
    result(gamersB, !winsA);

    co_await engine::seconds(timing.idleWait);
    everyGamer(all, [](house::GamerNPCController& g) {
        g.SetTrigger("ANYPC_TO_PCIDLE");
        g.SetSlave(nullptr);
    });

    co_await engine::seconds(kBeforeLeaving);
    everyGamer(all, [](house::GamerNPCController& g) {
        engine::Transform& t = g.transform();
        // The target is two units behind the gamer, away from the screen he has been facing.
        g.StateGoTo(t.position() - t.forward() * 2.0f, t.rotation().inverse());
    });

    co_await engine::seconds(3);
    everyGamer(all, [](house::GamerNPCController& g) {
        g.SetSocialWalkableAreaMask();
        // Roughly half of the gamers stay and wander about, and the rest leave the scene.
        if (engine::Random::Range(0.0f, 1.0f) > 0.5f)
            g.GoToRandom();
        else
            g.ExitScene();
    });
    matchRunning_ = false;
}

void TorneoActions::BreakPartido() {
    // The routine is stopped first, so it cannot send anyone else to a seat while the gamers are
    // being cleared. It then never reaches its own last line, which is why matchRunning_ is reset
    // here.
    if (cStartPartidoCoroutine) stopRoutine(cStartPartidoCoroutine);
    cStartPartidoCoroutine = 0;
    matchRunning_ = false;
    using Type = house::NPCState::Type;
    // The match's own lists are local to the stopped routine, so the gamers are found by searching
    // the whole scene.
    for (house::GamerNPCController* npc :
         engine::Runtime::get().findObjectsOfType<house::GamerNPCController>()) {
        house::NPCState* state = npc->CurrentState();
        if (!state) continue;
        bool playing = state->id == Type::Game;
        // A gamer still on his way to a computer counts as playing too: his state is a walk, with
        // Game pending behind it.
        if (auto* walk = dynamic_cast<house::NPCStateGoTo*>(state))
            playing = playing || walk->pendingState == Type::Game;
        if (!playing) continue;
        npc->UnSetSlave();
        engine::Transform* point = npc->GetRandomPoint();
        npc->DetachPCParts();
        npc->ResetIdleTrigger();
        npc->ResetSitDown();
        // Without a random point the gamer is sent to a far one, so he does not stay at the
        // computer.
        if (point)
            npc->WarpTo(point);
        else
            npc->WarpTo(npc->GetRandomPointReallyFar());
    }
}

engine::Routine TorneoActions::testTimeControl() {
    co_await engine::seconds(15);
    for (int i = 0; i < 3; ++i) {
        // A 45 second match with these teams takes 8 + 10 + 11 + 2.2 + 4.4 + 5 + 3 = 43.6 seconds
        // of waits, so it is over before the next one starts 60 seconds later.
        StartPartido(45, {2, 4, 5003, 5004}, {5001, 5002, 5005, 5006}, true);
        co_await engine::seconds(60);
    }
}

}  // namespace view
