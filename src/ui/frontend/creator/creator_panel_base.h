#pragma once

// The base of the character creator's panels. Panels never hold the character: each choice
// goes at once to the player customizer, which writes the character's rows.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace characters {
class Customizer;
}  // namespace characters

namespace ui {

// A gamepad-selectable element of a panel.
class IScrollPositionerElement {
  public:
    virtual ~IScrollPositionerElement() = default;
    // Tries to take the gamepad focus; whether it did.
    virtual bool SetButtonActive() = 0;
};

class UICharacterCreatorPanelBase : public engine::Component {
  public:
    std::vector<IScrollPositionerElement*> scrollBoxes;

    // Builds the panel's contents once.
    virtual engine::Routine Init();
    // Brings the panel up to date with the character.
    virtual void RefreshData() {}
    virtual void Show();
    virtual void Hide();
    virtual void FillScrollBoxList();

    void FindAndSelectFirstButton();
    void FindAndSelectNearButton(IScrollPositionerElement* currentBox);

    // The character being edited: the club mode's player customizer, or none.
    static characters::Customizer* playerCustomizer();
};

}  // namespace ui
