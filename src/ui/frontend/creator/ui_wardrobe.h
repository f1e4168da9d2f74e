#pragma once

// The wardrobe (WARDROBE): the player's owned pieces in six cloth slots, each choice worn and
// stored by the player customizer; nothing is bought here.

#include <map>
#include <vector>

#include "characters/wardrobe_events.h"
#include "data/characters/character_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/routine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UICharacterCreatorPanelClothBox;

// The owned pieces of a slot, in catalogue order: every owned piece but hair and facial hair
// for All; the hat slot lists its masks after the hats; only starting pieces while the creator
// scene is loaded.
std::vector<DB::CList_ClothPtr> ownedRowsOf(DB::ClothType slot);

class UIWardrobePanel : public engine::Component {
  public:
    DB::ClothType clothType = DB::ClothType::All;
    engine::Ref<engine::GameObject> boxParent;
    engine::ui::WidgetTemplate boxBase;
    std::vector<engine::Ref<UICharacterCreatorPanelClothBox>> spawnedBoxes;

    engine::Routine Init();
    UICharacterCreatorPanelClothBox* SpawnAndInitClothBox(const DB::CList_ClothPtr& cloth);
    void Show();
    void Hide();
    void RefreshData() {}
};

class UIWardrobe : public UIScreenBase {
  public:
    using Panel = characters::CharacterCreatorPanel;

    std::map<Panel, engine::Ref<UIWardrobePanel>> panels;
    engine::Ref<UIWardrobePanel> actualPanel;
    engine::Ref<engine::ui::Button> completedButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> torsoButton, legsButton, shoesButton, glassesButton,
        piercingsButton, hatsButton;
    engine::Ref<UIWardrobePanel> torsoPanel, legsPanel, shoesPanel, glassesPanel, piercingsPanel,
        hatsPanel;

    void FillData() override;
    void ShowData() override {}
    void AnimationIn() override;
    void onDisable() override;
    void onDestroy() override;
    engine::Routine Show();
    void ShowPanel(Panel panel);
    void OnComplete();
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);

  private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace ui
