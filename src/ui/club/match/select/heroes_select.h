/*
 * Declares the screen and the card component that stands for one hero in its list. A caller gives
 * SetData a gamer, a position and a callback, then opens the screen; the layout ties the widgets
 * to the public fields. A card keeps a reference back to the screen, and HeroSelect takes a card,
 * so a choice travels from the card to the screen and on to the callback.
 */
#pragma once

// The hero chooser outside a match: the heroes of one position as hero cards, filtered by hero
// class, with the hero information popup on pointer-over; the first choice, or none on back,
// goes to the caller's callback.

#include <functional>
#include <vector>

#include "data/catalogs/ceo_position.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/widget_template.h"
#include "match/match_enums.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace ui {

class UICEOCommonHeroBox;
// Declared ahead because the card refers to the screen, which is defined after it.
class UICEOHeroesSelect;

class UICEOHeroesSelect_HeroBox : public engine::Component,
                                  public engine::ui::PointerEnterHandler,
                                  public engine::ui::PointerExitHandler {
  public:
    // The two anchors are empty 1 by 1 spaces on the left and right edges of the card, so they
    // give positions and show nothing themselves.
    engine::Ref<engine::GameObject> infoAnchorLeft;
    engine::Ref<engine::GameObject> infoAnchorRight;
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<UICEOCommonHeroBox> heroBox;
    engine::Ref<UICEOHeroesSelect> parent;
    DB::CCeo_List_HeroesPtr hero;
    DB::CGamer_Data_CeoPtr gamerDataCeo;

    void Init(UICEOHeroesSelect* _parent, DB::CCeo_List_HeroesPtr _hero,
              DB::CGamer_Data_CeoPtr gamer);
    void Show();
    void Hide();
    void OnSelectButton();
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;
};

class UICEOHeroesSelect : public UIScreenBase {
  public:
    using OnHeroSelected = std::function<void(const DB::CCeo_List_HeroesPtr& hero)>;

    engine::Ref<engine::GameObject> boxesParentContainer;
    engine::Ref<engine::ui::ToggleGroup> filterToggleGroup;
    engine::Ref<engine::ui::Toggle> toggleAll;
    // Despite their names, these five toggles stand for hero classes, not positions: the layout
    // labels them tank, melee, ranged, class 4 and support, in this order. The position is fixed
    // by showPositions.
    engine::Ref<engine::ui::Toggle> togglePosition1;
    engine::Ref<engine::ui::Toggle> togglePosition2;
    engine::Ref<engine::ui::Toggle> togglePosition3;
    engine::Ref<engine::ui::Toggle> togglePosition4;
    engine::Ref<engine::ui::Toggle> togglePosition5;
    engine::Ref<engine::ui::Button> backButton;
    // The hero box copied once per listed hero.
    engine::ui::WidgetTemplate heroBoxTemplate;
    std::vector<engine::Ref<UICEOHeroesSelect_HeroBox>> heroBoxes;
    std::vector<DB::CCeo_List_HeroesPtr> allHeroes;
    match::CEOHeroClass heroClassFilter = match::CEOHeroClass::None;
    DB::CGamer_Data_CeoPtr gamerDataCeo;
    // Has to cope with a null hero, which is the answer when the player goes back.
    OnHeroSelected onHeroSelected;
    DB::CEOPosition showPositions = DB::CEOPosition::None;

    // Must come before Open. The request handler also calls it while the chooser is already open,
    // so it cannot count on a closed screen.
    void SetData(DB::CGamer_Data_CeoPtr gamer, DB::CEOPosition _showPositions,
                 OnHeroSelected callback);
    void FillData() override;
    void ShowData() override {}
    void CloseScreen() override;

    void ShowAll(bool isOn);
    void ShowAPosition1(bool isOn);
    void ShowAPosition2(bool isOn);
    void ShowAPosition3(bool isOn);
    void ShowAPosition4(bool isOn);
    void ShowAPosition5(bool isOn);
    void RefreshListFilter();
    void HeroSelect(UICEOHeroesSelect_HeroBox* box);
    void onClickBack();

  private:
    void setFilter(bool isOn, match::CEOHeroClass heroClass);
    // Hands the choice over once and closes the screen.
    void finish(const DB::CCeo_List_HeroesPtr& hero);
    // Belongs to finish, which may answer the caller a single time.
    bool finished_ = false;
};

}  // namespace ui
