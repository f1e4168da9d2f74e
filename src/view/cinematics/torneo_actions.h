#pragma once

// The tournament stadium's module: it seats the player and the computer gamers at the two rows
// of computers and plays the visible side of a match (arrivals, play with small breaks, the
// result, leaving), which can be broken off.

#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/module_base.h"
#include "engine/core/object.h"
#include "view/cinematics/cinematica.h"

namespace house {
class GamePropComputer_Base;
class GamerNPCController;
}  // namespace house

namespace view {

class TorneoActions : public core::ModuleBase {
  public:
    using Cinematica = view::Cinematica;

    // The waits of a match of a given length, in seconds.
    struct MatchTiming {
        float playSeconds = 0;  // the length less the arrivals, breaks and leaving
        float arrivalWait = 0;
        int breakDraws = 0;
        float resultWait = 0;
        float idleWait = 0;
    };
    static MatchTiming timingFor(float segundosDuracionPartido);

    std::vector<Cinematica> cinematicas;
    engine::Transform* SceneEnterAnchor = nullptr;
    std::vector<house::GamePropComputer_Base*> TeamAComputers;
    std::vector<house::GamePropComputer_Base*> TeamBComputers;

    engine::Routine Init() override { co_return; }

    // Plays the named cinematic under the curtain with the characters as its actors, in order.
    void StartCinematica(const std::string& name, std::vector<engine::GameObject*> characters,
                         OnCinematicaEnd onEnd);
    void PrepareStartMatchCosmetic(std::vector<int> teamA, std::vector<int> teamB);
    void StartPartido();
    void StartPartido(float segundosDuracionPartido, std::vector<int> teamA, std::vector<int> teamB,
                      bool winsA);
    void BreakPartido();
    void FalseTestTimeControl();

    // The match routine is running.
    bool MatchRunning() const { return matchRunning_; }

  private:
    engine::Routine cinematic(std::string name, std::vector<engine::Ref<engine::GameObject>> cast);
    engine::Routine seating(std::vector<int> teamA, std::vector<int> teamB);
    engine::Routine match(float duration, std::vector<int> teamA, std::vector<int> teamB,
                          bool winsA);
    engine::Routine testTimeControl();
    // Spawns the gamer at the entry (or leaves him where he is) and sends him to the seat.
    void bringIn(int id, const std::vector<house::GamePropComputer_Base*>& side, size_t seat);
    house::GamerNPCController* sendToPlay(int id,
                                          const std::vector<house::GamePropComputer_Base*>& side,
                                          size_t seat, bool win);

    OnCinematicaEnd onCinematicaEnd;
    uint64_t cStartPartidoCoroutine = 0;
    bool matchRunning_ = false;
};

}  // namespace view
