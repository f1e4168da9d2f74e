#pragma once

// The creator's body and face panels: a basic view of templates and swatches and an advanced
// view of morph sliders, each slider writing its weights straight into the character's morph
// row through the player customizer.

#include <string>
#include <vector>

#include "data/characters/character_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/frontend/creator/creator_panel_base.h"

namespace characters {
class CustomizerChangeEvent;
}  // namespace characters

namespace engine::ui {
class Button;
class Image;
class Slider;
}  // namespace engine::ui

namespace ui {

class TextZanth;

// The upper column of a paired face slider, or empty for a single slider.
const std::string& pairedUpperMorph(const std::string& key);
// The slider keys of the body and the face, in the order they are made.
const std::vector<std::string>& bodyMorphKeys();
const std::vector<std::string>& faceMorphKeys();
// Weights of a paired slider at weight w: lower grows to the left of the middle, upper to the
// right.
struct PairedWeights {
    float lower = 0, upper = 0;
};
PairedWeights pairedWeights(float w);
// The weight a paired slider shows for those column values.
float pairedPosition(float lower, float upper);

class UICharacterCreatorMorph : public engine::Component, public IScrollPositionerElement {
  public:
    engine::Ref<TextZanth> textLabel;
    engine::Ref<engine::ui::Slider> slider;
    std::string key;
    float initialValue = 0;

    void Init(const std::string& morphKey, float startValue);
    // Sets the position from data without writing back.
    void UpdateValue(float newValue0to1);
    void UpdateValue(float newValue0to1_low, float newValue0to1_high);
    void OnValueChanged(float value);
    void CheckDoubledValueSliders(float newValue, const std::string& lower_morph,
                                  const std::string& upper_morph);
    bool SetButtonActive() override;
    bool paired() const { return !pairedUpperMorph(key).empty(); }

  private:
    void setPosition(float weight);
};

class UICharacterCreatorTemplateBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> templateImage;
    engine::Ref<engine::ui::Button> changeTemplateButton;
    DB::CList_Morph_Bodies_TemplatesPtr template_body;
    DB::CList_Morph_Faces_TemplatesPtr template_face;

    void Init(const DB::CList_Morph_Bodies_TemplatesPtr& row);
    void Init(const DB::CList_Morph_Faces_TemplatesPtr& row);
    void OnTemplateChanged();

  private:
    void bind(const std::string& id);
};

class UICharacterCreatorSkinBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> tintImage;
    engine::Ref<engine::ui::Button> changeSkinButton;
    DB::CList_SkinsPtr skin;
    engine::Color tintColor = engine::Color::white();
    bool hasToChangeMorphs = false;

    void Init(const DB::CList_SkinsPtr& row, bool changeMorhps);
    void OnSkinChanged();
};

class UICharacterCreatorEyesBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> tintImage;
    engine::Ref<engine::ui::Button> changeEyesButton;
    DB::CList_SkinsPtr eyes;
    engine::Color tintColor = engine::Color::white();

    void Init(const DB::CList_SkinsPtr& row);
    void OnEyesChanged();
};

// What the body and face panels share: the two views, the switch and the sliders.
class UICharacterCreatorMorphPanel : public UICharacterCreatorPanelBase {
  public:
    engine::Ref<engine::GameObject> basicPanel, advancedPanel;
    engine::Ref<engine::ui::Button> panelSwitch;
    engine::Ref<TextZanth> advancedButtonText;
    engine::ui::WidgetTemplate templateBox;
    engine::Ref<engine::GameObject> templateParentTrans;
    engine::Ref<engine::GameObject> morphsParent;
    engine::ui::WidgetTemplate sliderBase;
    engine::Ref<UICharacterCreatorMorph> firstSlider;
    std::vector<engine::Ref<UICharacterCreatorMorph>> morphboxes;
    std::vector<engine::Ref<UICharacterCreatorTemplateBox>> templates;
    engine::Ref<characters::Customizer> myCustomizer;

    void Show() override;
    void Hide() override;
    void RefreshAllMorphs(characters::CustomizerChangeEvent& event);
    void OnBasicButtonSwitch();
    void SetNewPanelSubState(bool newState);
    void FindAndUpdateSlider(const std::string& morphName, float newValue);
    void FindAndUpdateSliderDouble(const std::string& morphName, float newValue_low,
                                   float newValue_High);
    UICharacterCreatorMorph* SpawnAndInitMorph(const std::string& morphKey, float morphVal);
    // Sets every slider from the edited character's morph row.
    void refreshSliders();

  protected:
    // The slot whose changes refresh this panel's sliders.
    virtual DB::ClothType refreshedBy() const = 0;
    void startViews();
    void clearTemplates();
    template <class Row>
    void spawnTemplate(const Row& row);
    void focusFirstTemplate();

  private:
    bool listening_ = false;
};

class UICharacterCreatorPanelBody : public UICharacterCreatorMorphPanel {
  public:
    engine::ui::WidgetTemplate etniaBox;
    engine::Ref<engine::GameObject> etniaParentTrans;
    engine::Ref<engine::ui::Slider> colorSlider;
    std::vector<engine::Ref<UICharacterCreatorSkinBox>> etniaboxes;

    engine::Routine Init() override;
    void RefreshData() override;
    void OnSkinColorChanged(float value);

  protected:
    DB::ClothType refreshedBy() const override;
};

class UICharacterCreatorPanelFace : public UICharacterCreatorMorphPanel {
  public:
    // All eye colours offered, unfiltered.
    bool test = false;
    engine::ui::WidgetTemplate eyesBox;
    engine::Ref<engine::GameObject> eyesParentTrans;
    std::vector<engine::Ref<UICharacterCreatorEyesBox>> spawnedBoxes;

    engine::Routine Init() override;
    void RefreshData() override;
    void FillScrollBoxList() override {}

  protected:
    DB::ClothType refreshedBy() const override;
};

}  // namespace ui
