/*
 * Checks the creator's face and body panels, whose sliders shape the character by writing morph
 * columns of the customizer's row. Some sliders drive one column, while paired ones drive two, one
 * from each half of the track. The fixture dresses a character, opens the creator and keeps both
 * panels, with helpers to show a panel, find a slider and read a column. The tests follow the
 * values both ways: from a moved slider into the columns, and from a change event or a template
 * back to the sliders.
 */
#include "ui/frontend/creator/creator_morph_panels.h"

#include <gtest/gtest.h>

#include "character_creator_fixture.h"
#include "data/characters/morph_templates.h"
#include "engine/ui/slider.h"
#include "ui/framework/locale_text.h"

namespace {

using characters::CharacterCreatorPanel;
using characters::morphColumn;

TEST(CreatorMorphWeights, PairedSlidersSplitAtTheMiddleAndShowTheirTwoColumns) {
    struct Case {
        float w, lower, upper;
    };
    // At 0.25 the lower column gets (0.5 - 0.25) * 2 = 0.5 and the upper one 0; at 0.75 it is the
    // other way round. The middle gives 0 for both. In these cases at most one column is set,
    // which is why the position can be worked back from the weights.
    for (Case c : {Case{0, 1, 0}, Case{0.25f, 0.5f, 0}, Case{0.5f, 0, 0}, Case{0.75f, 0, 0.5f},
                   Case{1, 0, 1}}) {
        ui::PairedWeights weights = ui::pairedWeights(c.w);
        EXPECT_FLOAT_EQ(weights.lower, c.lower) << c.w;
        EXPECT_FLOAT_EQ(weights.upper, c.upper) << c.w;
        EXPECT_FLOAT_EQ(ui::pairedPosition(c.lower, c.upper), c.w) << c.w;
    }
    EXPECT_EQ(ui::bodyMorphKeys().size(), 9u);
    EXPECT_EQ(ui::faceMorphKeys().size(), 23u);
    // A pair goes by the key of its lower column; an empty result marks a slider with a single
    // column.
    EXPECT_EQ(ui::pairedUpperMorph("nariz_pequeña"), "nariz_ancha");
    EXPECT_EQ(ui::pairedUpperMorph("asian"), "");
}

class CreatorMorphPanelsTest : public CreatorTest {
  protected:
    void SetUp() override {
        CreatorTest::SetUp();
        if (HasFatalFailure()) return;
        customizer = dress({});
        creator = openCreator();
        ASSERT_TRUE(creator);
        face = dynamic_cast<ui::UICharacterCreatorPanelFace*>(creator->headPanel.get());
        body = dynamic_cast<ui::UICharacterCreatorPanelBody*>(creator->bodyPanel.get());
        ASSERT_TRUE(face && body);
    }
    void showPanel(const engine::Ref<engine::ui::Button>& button) {
        press(button);
        frames(30);
    }
    // Gives null when no box has the key, and skips empty entries. A pair is looked up by its
    // lower column, such as "cejas_finas".
    static ui::UICharacterCreatorMorph* slider(ui::UICharacterCreatorMorphPanel& panel,
                                               const std::string& key) {
        for (auto& box : panel.morphboxes)
            if (box && box->key == key) return box.get();
        return nullptr;
    }
    // The value as a share of the maximum, which keeps the checks free of the slider's own range;
    // it equals the place on the track only when the minimum is 0.
    static float weight(ui::UICharacterCreatorMorph* morph) {
        return morph->slider->value() / morph->slider->maxValue();
    }
    // Reads the row itself and not the slider. The name must be that of an existing column, as the
    // pointer is dereferenced unchecked.
    float column(const std::string& name) { return *morphColumn(*customizer->AspectMorph(), name); }

    characters::Customizer* customizer = nullptr;
    ui::UICharacterCreator* creator = nullptr;
    ui::UICharacterCreatorPanelFace* face = nullptr;
    ui::UICharacterCreatorPanelBody* body = nullptr;
};

TEST_F(CreatorMorphPanelsTest, BuildsTheSlidersWithTheirLabelsAndStartsTheSkinToneMidway) {
    ASSERT_EQ(face->morphboxes.size(), 23u);
    ASSERT_EQ(body->morphboxes.size(), 9u);
    EXPECT_EQ(face->scrollBoxes.size(), 23u);
    EXPECT_TRUE(body->scrollBoxes.empty());
    EXPECT_EQ(face->firstSlider.get(), slider(*face, "asian"));
    EXPECT_EQ(body->morphboxes.front()->key, "hombros");
    EXPECT_EQ(slider(*face, "nariz_tabique")->textLabel->key_label, "label_morph_nariz_tabique");
    EXPECT_FLOAT_EQ(body->colorSlider->value(), body->colorSlider->maxValue() / 2);
    // Building the sliders wrote nothing into the neutral face.
    for (const std::string& name : characters::morphNames())
        EXPECT_FLOAT_EQ(column(name), 0) << name;
}

TEST_F(CreatorMorphPanelsTest, ANeutralFaceCentresThePairsAndMovesWriteTheirColumns) {
    showPanel(creator->headButton);
    auto* brows = slider(*face, "cejas_finas");
    auto* asian = slider(*face, "asian");
    ASSERT_TRUE(brows && asian);
    // With no column set, a pair rests in the middle while a single-column slider rests at its
    // start.
    EXPECT_FLOAT_EQ(weight(brows), 0.5f);
    EXPECT_FLOAT_EQ(weight(asian), 0);

    brows->slider->setValue(brows->slider->minValue());
    EXPECT_FLOAT_EQ(column("cejas_finas"), 1);
    EXPECT_FLOAT_EQ(column("cejas_gordas"), 0);
    // Crossing to the other end must also clear the column written a moment ago, or the row would
    // keep both shapes at full weight.
    brows->slider->setValue(brows->slider->maxValue());
    EXPECT_FLOAT_EQ(column("cejas_finas"), 0);
    EXPECT_FLOAT_EQ(column("cejas_gordas"), 1);
    asian->slider->setValue(asian->slider->maxValue() / 4);
    EXPECT_FLOAT_EQ(column("asian"), 0.25f);
}

TEST_F(CreatorMorphPanelsTest, AChangeOfThePanelsSlotRefreshesTheSlidersWithoutWritingBack) {
    showPanel(creator->headButton);
    // Both columns of a pair set: the slider shows their blend, the row keeps both.
    *morphColumn(*customizer->AspectMorph(), "nariz_pequeña") = 0.4f;
    *morphColumn(*customizer->AspectMorph(), "nariz_ancha") = 0.2f;
    *morphColumn(*customizer->AspectMorph(), "nariz_tabique") = 0.7f;
    characters::CustomizerChangeEvent torso(DB::ClothType::Torso);
    core::GameMode_EventManager::TriggerEvent(torso);
    // The row already holds 0.7, but an event for another slot must not touch this panel, so the
    // slider still shows the old 0.
    EXPECT_FLOAT_EQ(weight(slider(*face, "nariz_tabique")), 0);

    characters::CustomizerChangeEvent head(DB::ClothType::Head);
    core::GameMode_EventManager::TriggerEvent(head);
    // The blend is 0.5 - 0.4 / 2 + 0.2 / 2 = 0.4. Written back, that position would split into 0.2
    // and 0, so the untouched 0.4 and 0.2 below prove that the refresh wrote nothing.
    EXPECT_FLOAT_EQ(weight(slider(*face, "nariz_pequeña")), 0.4f);
    EXPECT_FLOAT_EQ(weight(slider(*face, "nariz_tabique")), 0.7f);
    EXPECT_FLOAT_EQ(column("nariz_pequeña"), 0.4f);
    EXPECT_FLOAT_EQ(column("nariz_ancha"), 0.2f);
}

TEST_F(CreatorMorphPanelsTest, AFaceTemplateShapesTheCharacterAndRefreshesTheShownSliders) {
    showPanel(creator->headButton);
    auto row = std::make_shared<DB::CList_Morph_Faces_Templates>();
    row->id = DB::DbString("face_test");
    // Template values count in hundredths, so 100 becomes a column of 1. As this is the upper
    // column of its pair, the slider found under "cejas_finas" goes to its far end.
    row->cejas_gordas = 100;
    engine::GameObject* object = engine::GameObject::create("Template");
    auto* box = object->addComponent<ui::UICharacterCreatorTemplateBox>();
    // Init hands the box its row and has to come before OnTemplateChanged, which applies that row.
    box->Init(row);
    box->OnTemplateChanged();
    EXPECT_FLOAT_EQ(column("cejas_gordas"), 1);
    EXPECT_FLOAT_EQ(weight(slider(*face, "cejas_finas")), 1);
}

TEST_F(CreatorMorphPanelsTest, TheSwitchTogglesTheViewsAndTheirLabel) {
    showPanel(creator->bodyButton);
    ASSERT_TRUE(body->basicPanel && body->advancedPanel && body->advancedButtonText);
    EXPECT_TRUE(body->basicPanel->activeSelf());
    EXPECT_FALSE(body->advancedPanel->activeSelf());
    EXPECT_EQ(body->advancedButtonText->key_label, "_gui_select_avanzado_button");
    press(body->panelSwitch);
    EXPECT_FALSE(body->basicPanel->activeSelf());
    EXPECT_TRUE(body->advancedPanel->activeSelf());
    EXPECT_EQ(body->advancedButtonText->key_label, "_gui_select_basic_button");
    // Showing the panel again opens on the basic view.
    showPanel(creator->headButton);
    // The head panel is shown in between so that the body panel is left with its advanced view on
    // and then shown anew.
    showPanel(creator->bodyButton);
    EXPECT_TRUE(body->basicPanel->activeSelf());
}

}  // namespace
