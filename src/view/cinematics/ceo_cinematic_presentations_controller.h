#pragma once

// The club's staged presentations in the cut-scene scene: the new CEO, the team, a signing and
// the CEO who takes over a club. The requested type picks a set and a cinematic; the cast
// comes from the club's data; three captions run over the cinematic; its end, or a skip,
// loads the next scene once.

#include <memory>
#include <string>
#include <vector>

#include "club/flow/new_game_ports.h"
#include "core/platform/module_base.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "view/cinematics/cinematica.h"

namespace core {
class SceneLoadedEvent;
}

namespace view {

using CEOCinematicType = club::CEOCinematicType;

// A presentation set: its root (hidden until it plays), logo slots, places and leftovers.
struct CEOPresentacionCinematic {
    CEOCinematicType type = CEOCinematicType::PresentacionCEO;
    engine::Ref<engine::GameObject> parentGO;
    std::vector<std::shared_ptr<engine::Material>> materialSponsors;
    // Places belong to the set's objects and live as long as the scene.
    engine::Transform *presentador = nullptr, *presentadora = nullptr, *ceoAnchor = nullptr,
                      *entrenadorAnchor = nullptr, *coachAnchor = nullptr,
                      *gamerFichajeAnchor = nullptr, *marketingAnchor = nullptr;
    std::vector<engine::Transform*> gamersAnchor;
    std::shared_ptr<engine::Material> materialTeam;
    std::vector<engine::Ref<engine::GameObject>> objectsToDestroy;
};

class CEOCinematicPresentationsController : public core::ModuleBase {
  public:
    VANTARO_NESTED_ENUM(ActorType, int, Ceo = 0, Presentador = 1, Presentadora = 2, Entrenador = 3,
                        Marketing = 4, Psicologo = 5, Gamer = 6);
    struct CinematicActor {
        CinematicActor(engine::GameObject* actor, ActorType type) : actor(actor), type(type) {}
        engine::Ref<engine::GameObject> actor;
        ActorType type;
    };

    static inline CEOCinematicType cinematicType = CEOCinematicType::PresentacionCEO;
    static constexpr int TEXT_AMOUNT = 3;
    // Stands in for the CEO when the club has none.
    static constexpr int kFallbackCeoId = 44444;

    std::vector<CEOPresentacionCinematic> cinematics;
    std::vector<Cinematica> cinematicas;
    engine::Ref<engine::ui::Text> cinematicText;

    CEOPresentacionCinematic* currentCinematic = nullptr;
    Cinematica* taCinem = nullptr;
    OnCinematicaEnd onCinematicaEnd;
    float timeBetweenTexts = 0;
    int currentTextCounter = 0;
    int idTeam = 0;
    std::vector<CinematicActor> game_actors;
    bool canJumpPresentation = false;

    engine::Routine Init() override;
    void update() override;
    void onDestroy() override;

    void OnSceneLoadedEvent(core::SceneLoadedEvent& e);
    void PauseGameButton();
    void cinematicaEnded();
    void StartCinematica(const std::string& name, std::vector<CinematicActor> cast,
                         OnCinematicaEnd onEnd);
    std::string getCurrentText(int counter, CEOCinematicType type) const;
    engine::Routine waitAndChangeText(float seconds);
    static void DeleteAllChildren(engine::Transform* transform);
    void InitSponsors();
    std::vector<CinematicActor> InitGameActors();

    // Whether the end has run (it runs once).
    bool hasEnded() const { return ended_; }

  private:
    engine::Routine playCinematic(std::vector<CinematicActor> cast);
    void skip();
    void showCaption();
    engine::GameObject* spawn(int kind, int id);
    bool listening_ = false;
    bool ended_ = false;
};

// The port through which the club flow asks for a presentation.
class PresentationCinematicPort : public club::CinematicPort {
  public:
    void setCinematicType(CEOCinematicType type) override {
        CEOCinematicPresentationsController::cinematicType = type;
    }
};

}  // namespace view
