#pragma once

// The diets screen (CEO_DIETS): per line-up gamer the food of the three daily meals, chosen in a
// selector of food boxes and stored at once, a balance slider between a healthy and a happy
// diet, and the daily and weekly cost of every diet.

#include <functional>
#include <memory>
#include <vector>

#include "data/catalogs/food_talents.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace DB {
class CGamer_Data_Ceo;
}  // namespace DB

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEODiets;

// One food of the selector.
class UICEODietsFoodBox : public engine::Component {
  public:
    // The catalog's name for the box in the spawn log.
    static constexpr const char* kLogName = "UICEODietsFoodBox";

    engine::Ref<engine::ui::Button> selectbutton;
    engine::Ref<engine::ui::Image> foodImage;
    engine::Ref<engine::ui::Text> foodName, foodPrice;
    // Shown on the food chosen now.
    engine::Ref<engine::GameObject> selectedMark;
    engine::Ref<UICEODiets> parent;
    DB::CCeo_List_Team_FoodPtr food;

    void Init(UICEODiets* screen, const DB::CCeo_List_Team_FoodPtr& _food);
    void OnOpen(const std::string& currentFoodId);
    void OnSelected();
};

// One gamer of the line-up and his three meals.
class UICEODietsGamer : public engine::Component {
  public:
    engine::Ref<engine::GameObject> selectoranchor;
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<engine::ui::Button> morningbutton, middaybutton, eveningbutton;
    engine::Ref<engine::ui::Image> morningSelectedImage;
    engine::Ref<engine::ui::Text> morningSelectedtext, morningSelectedPrice;
    engine::Ref<engine::ui::Image> middaySelectedImage;
    engine::Ref<engine::ui::Text> middaySelectedtext, middaySelectedPrice;
    engine::Ref<engine::ui::Image> eveningSelectedImage;
    engine::Ref<engine::ui::Text> eveningSelectedtext, eveningSelectedPrice;
    engine::Ref<engine::ui::Slider> balanceSlider;
    engine::Ref<UICEODiets> parent;
    std::shared_ptr<DB::CGamer_Data_Ceo> gamer;

    void Init(UICEODiets* screen, const std::shared_ptr<DB::CGamer_Data_Ceo>& _gamer);
    void OpenMorningSelector();
    void OpenMiddaySelector();
    void OpenEveningSelector();
    void OnMorningCallback(const DB::CCeo_List_Team_FoodPtr& food);
    void OnMiddayCallback(const DB::CCeo_List_Team_FoodPtr& food);
    void OnEveningCallback(const DB::CCeo_List_Team_FoodPtr& food);
    void refreshSlider();
    void SetrowData();
    void UpdateFoodDisplay(DB::FoodTime time, const DB::CCeo_List_Team_FoodPtr& food);

    // The slider's maximum and value for the health and mood sums of a day's three foods and
    // the best sums a day can reach.
    struct Balance {
        float maximum = 0;
        float value = 0;
    };
    static Balance balanceOf(int health, int mood, int maxHealth, int maxMood);

  private:
    void openSelector(DB::FoodTime time,
                      void (UICEODietsGamer::*callback)(const DB::CCeo_List_Team_FoodPtr&));
    int gamerId() const;
};

class UICEODiets : public UIScreenBase {
  public:
    using FoodCallback = std::function<void(const DB::CCeo_List_Team_FoodPtr&)>;

    engine::Ref<engine::GameObject> selectorObject;
    engine::Ref<engine::GameObject> selectorBoxcontainer;
    engine::Ref<engine::ui::Button> selectorClosebutton;
    engine::Ref<engine::ui::Text> dayExpensesText, weekExpensesText;
    std::vector<engine::Ref<UICEODietsFoodBox>> foodBoxes;
    FoodCallback currentCallback;
    // Row i lists the gamer at line-up position i + 1.
    std::vector<engine::Ref<UICEODietsGamer>> dietGamers;

    void Open() override;
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void FillData() override;
    void ShowData() override;
    void onDestroy() override;

    void OpenSelector(engine::GameObject* anchor, int foodType,
                      const DB::CCeo_List_Team_FoodPtr& current, FoodCallback callback);
    void SelectFood(const DB::CCeo_List_Team_FoodPtr& food);
    void CloseSelector();
    void UpdateExpenses();
    void InitAllFoodSelector();

    // The sum of the three meals' costs of every line-up gamer listed.
    int DailyExpenses() const;

  private:
    UICEODietsFoodBox* spawnFoodBox();
    void focus(engine::GameObject* target);
    void restoreFocus();

    // The meal button that opened the selector: the focus goes back to it.
    engine::Ref<engine::ui::Button> opener_;
    bool shown_ = false;
};

}  // namespace ui
