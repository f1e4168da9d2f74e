#pragma once

// The manager's own creator: the creator's panels set up by Init with the character's animator
// and biography; no flow opens it. Completion gives the manager's worn pieces and goes on to the
// talents.

#include "data/hub/table_fwd.h"
#include "ui/frontend/creator/ui_character_creator.h"

namespace ui {

class UICEOCharacterCreator : public UICharacterCreator {
  public:
    engine::Ref<engine::Animator> characterAnimator;
    DB::CCharacter_BioPtr bio;

    void Init(engine::Animator* animator, const DB::CCharacter_BioPtr& biography);

    void FillData() override {}
    void AnimationIn() override { UIScreenBase::AnimationIn(); }
    void OnComplete() override;
    void OnDeviceChanged(input::InputDeviceChangedEvent& event) override;
};

}  // namespace ui
