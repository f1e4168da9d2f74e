#pragma once

// The character creator (CHARACTER_CREATION): eleven panels behind a row of navigation buttons,
// the camera told which panel is shown, and on completion the worn pieces owned, the
// portraits rendered again and the next step of the new game.

#include <map>
#include <vector>

#include "characters/wardrobe_events.h"
#include "engine/core/routine.h"
#include "engine/ui/animator.h"
#include "engine/ui/selectable.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/frontend/creator/creator_panel_base.h"

namespace ui {

class ConsolePad;

// Records the worn pieces of the looks row of that character as owned by the player: torso,
// legs, feet, hat, piercings, glasses and neck (never the mask).
void giveWornClothes(int bioId);

class UICharacterCreator : public UIScreenBase {
  public:
    using Panel = characters::CharacterCreatorPanel;

    std::map<Panel, engine::Ref<UICharacterCreatorPanelBase>> panels;
    engine::Ref<UICharacterCreatorPanelBase> actualPanel;
    engine::Ref<engine::ui::Button> completedButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> genderButton, headButton, bodyButton, hairButton,
        faceHairButton, torsoButton, legsButton, shoesButton, glassesButton, piercingsButton,
        hatbutton;
    engine::Ref<UICharacterCreatorPanelBase> genderPanel, headPanel, bodyPanel, hairPanel,
        faceHairPanel, torsoPanel, legsPanel, shoesPanel, glassesPanel, piercingsPanel, hatPanel;
    engine::Ref<engine::ui::Animator> anim;
    std::vector<engine::Ref<ConsolePad>> consolePads;

    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void CloseScreen() override;
    void AnimationIn() override;
    void onDisable() override;
    void onDestroy() override;

    virtual void OnComplete();
    void OnBackButton();
    engine::Routine ShowPanel(Panel panel);
    engine::Routine OpenPanel(Panel panel);
    engine::Routine Show();
    void ChangeVisualPanel(Panel panel);
    void ActivateConsolePads();
    void DeactivateConsolePads();
    virtual void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    // The creator's animator controller on that animator, by the character's sex.
    static void changePlayerAnimator(engine::Animator* animator, int sex);
    static void rotateCharacter();

    // The button and panel of a key; none for None.
    engine::Ref<engine::ui::Button>* buttonOf(Panel panel);
    engine::Ref<UICharacterCreatorPanelBase>* panelOf(Panel panel);
    // Whether the panels' building has ended and Main was asked for.
    bool shown() const { return shown_; }

  protected:
    // Builds the panel map and binds the buttons; the creator's buttons also close the picker.
    void bindPanels(bool closingPicker);
    void listen(bool on);

  private:
    engine::Routine switchTo(Panel panel);
    bool listening_ = false;
    bool shown_ = false;
    // Completion acts once per opening.
    bool completed_ = false;
};

// The keys of the creator's panels, Main to Hat.
const std::vector<characters::CharacterCreatorPanel>& creatorPanels();
// Whether pressing that panel's button also closes the colour picker.
bool closesColorPicker(characters::CharacterCreatorPanel panel);

}  // namespace ui
