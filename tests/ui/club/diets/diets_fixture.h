#pragma once

// The diets screen built from its layout over a club whose line-up gamers 1 to 5 sit at
// positions 1 to 5, with a food catalog whose best daily sums are 60 health and 40 mood and
// whose default menu (Food_01, Food_05, Food_09) sums 30 health, 10 mood and costs 14 a day.

#include <memory>
#include <string>
#include <vector>

#include "club/club_team_fixture.h"
#include "data/catalogs/food_talents.h"
#include "data/club/gamer_food.h"
#include "data/hub/dao.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/club/diets/diets_layouts.h"
#include "ui/club/diets/ui_ceo_diets.h"
#include "ui/toolkit/layout_interpreter.h"

class DietsTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        engine::ui::Screen::setSize(1920, 1080);
        engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
        if (!engine::ui::EventSystem::current())
            engine::GameObject::create("EventSystem")->addComponent<engine::ui::EventSystem>();
        layout::registerDietsPrefabs(engine::Runtime::get());
    }

    // id, type, mood, health, cost.
    static std::string foodCatalog() {
        return tableSection("Ceo_List_Team_Food", {"id", "locale", "type", "mood", "healt", "cost"},
                            {{"Food_01", "_ceo_food_01", "1", "2", "10", "3"},
                             {"Food_02", "_ceo_food_02", "1", "10", "2", "4"},
                             {"Food_03", "_ceo_food_03", "1", "4", "20", "6"},
                             {"Food_04", "_ceo_food_04", "1", "6", "3", "8"},
                             {"Food_05", "_ceo_food_05", "2", "4", "10", "6"},
                             {"Food_06", "_ceo_food_06", "2", "15", "1", "9"},
                             {"Food_07", "_ceo_food_07", "2", "2", "20", "10"},
                             {"Food_08", "_ceo_food_08", "2", "8", "5", "8"},
                             {"Food_09", "_ceo_food_09", "2", "4", "10", "5"},
                             {"Food_10", "_ceo_food_10", "2", "5", "7", "7"}});
    }

    // The club with gamers at the given line-up positions (gamer id = position).
    void startWith(const std::vector<int>& positions, const std::string& extra = {}) {
        std::vector<Gamer> gamers;
        for (int position : positions)
            gamers.push_back({position, kClub, position});
        loadClub(gamers, foodCatalog() + extra);
        startClub();
    }

    ui::UICEODiets& build() {
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::ui::rectTransformOf(*canvas).stretch();
        auto* root = engine::GameObject::create("GUI_CEO_Diets");
        root->transform().setParent(&canvas->transform(), false);
        screen = root->addComponent<ui::UICEODiets>();
        toolkit::expandOnto(layout::dietsLayout(), *root);
        return *screen;
    }
    ui::UICEODiets& opened() {
        build().FillData();
        return *screen;
    }
    ui::UICEODietsGamer& row(int position) { return *screen->dietGamers.at(position - 1); }

    // The food ids of the shown food boxes, in order.
    std::vector<std::string> shownFoods() const {
        std::vector<std::string> ids;
        for (const auto& box : screen->foodBoxes)
            if (box && box->gameObject().activeSelf() && box->food)
                ids.push_back(box->food->id.str());
        return ids;
    }
    // The ids of the shown boxes that carry the selected mark.
    std::vector<std::string> markedFoods() const {
        std::vector<std::string> ids;
        for (const auto& box : screen->foodBoxes)
            if (box && box->gameObject().activeSelf() && box->selectedMark &&
                box->selectedMark->activeSelf())
                ids.push_back(box->food->id.str());
        return ids;
    }
    ui::UICEODietsFoodBox& boxOf(const std::string& foodId) {
        for (const auto& box : screen->foodBoxes)
            if (box && box->gameObject().activeSelf() && box->food && box->food->id.str() == foodId)
                return *box;
        ADD_FAILURE() << "no box for " << foodId;
        return *screen->foodBoxes.front();
    }
    // The gamer's stored food for that meal, "-" without a row.
    static std::string stored(int gamerId, DB::FoodTime time) {
        for (const auto& row : DB::DAO::Ceo_Gamer_Food->fillByid_gamer(gamerId))
            if (row->time.str() == enumName(time)) return row->id_food.str();
        return "-";
    }
    static std::string text(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->text() : "<none>";
    }

    ui::UICEODiets* screen = nullptr;
};
