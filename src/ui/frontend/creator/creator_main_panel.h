#pragma once

// The creator's main panel: the character's sex, a skin picture per basic skin (one of them the
// random looks) and the skin tone.

#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/frontend/creator/creator_panel_base.h"

namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui

namespace ui {

class UICharacterCreatorSkinBox;

// The biography's morph type for the new sex: a trailing "_f" for a woman, none for a man.
// When no skin has that morph type, the country's ethnic morph type decides, when the country
// exists.
void adjustMorphTypeForSex(DB::CCharacter_Bio& bio, bool female);

class UICharacterCreatorPanelMain : public UICharacterCreatorPanelBase {
  public:
    // Skins of every type offered.
    bool test = false;
    engine::ui::WidgetTemplate etniaBox;
    engine::Ref<engine::GameObject> etniaParentTrans;
    engine::Ref<engine::ui::Button> maleButton, femaleButton;
    engine::Ref<engine::ui::Slider> colorSlider;
    std::vector<engine::Ref<UICharacterCreatorSkinBox>> etniaboxes;

    engine::Routine Init() override;
    void RefreshData() override;
    void Show() override;
    void SetMaleSex();
    void SetFemaleSex();
    void OnSkinColorChanged(float value);

  private:
    void changeSex(bool female);
    void focusMale();
};

}  // namespace ui
