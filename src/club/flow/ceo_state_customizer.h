#pragma once

// The manager, or the gamer being created, dressed in front of a mirror: the character stands on
// a dressing spot, the camera follows the creator's panels, the character turns with the mouse,
// keys or pad, and tries on each changed piece with a short animation.

#include <string>
#include <vector>

#include "base/ui/gui_type.h"
#include "characters/wardrobe_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/characters/character_types.h"
#include "engine/core/object.h"

namespace characters {
class ChangeClothStartPoint;
}  // namespace characters

namespace club {

class CEOState_Customizer : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_Customizer";
    // The same piece animates again only after this many seconds.
    static constexpr float kSameClothAnimationSeconds = 8.0f;
    static constexpr float kPadRotationSpeed = 4.0f;
    static constexpr float kPointerRotationSpeed = 10.0f;
    static constexpr float kRotationAxisThreshold = 0.1f;

    CEOState_Customizer() : CEOState_Base(false, 1) { CEOState_Customizer::Reset(); }
    ~CEOState_Customizer() override;
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    void OnCustomizerChange(characters::CustomizerChangeEvent& e);

    // The camera anchor of a creator panel on the spot; none for None.
    static engine::Transform* anchorForPanel(const characters::ChangeClothStartPoint& spot,
                                             characters::CharacterCreatorPanel panel);

    ui::GUIType guiToOpen = ui::GUIType::NONE;
    // The spawned character (its locomotion is reached through it).
    engine::Ref<engine::GameObject> pawn;
    engine::Ref<characters::ChangeClothStartPoint> startSpotAction;
    bool canRotatePlayer = true;
    std::vector<engine::Ref<engine::GameObject>> mirrors;
    DB::ClothType lastclothtype = DB::ClothType::All;
    float lastClothAnimation = -10.0f;

  private:
    void spawnPawn();
    void rotatePawn(float degrees);
    void listen(bool on);

    engine::Ref<engine::GameObject> spawnAnchor_;
    bool listening_ = false;
};

}  // namespace club
