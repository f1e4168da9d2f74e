#pragma once

// The club's relations with the other teams of the league: a row per team, by relation then
// team id, filtered by conference; a row opens that team's screen.

#include <memory>
#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "data/league/kyn_league_type.h"
#include "engine/core/color.h"
#include "engine/ui/widget_template.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace DB {
class CCeo_Team_Relation;
class Ckyn_team_data;
}  // namespace DB

namespace ui {

class ConsolePadNavigation;
class UICEODropdown;

class UICEOWebTeamRelationsBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> teamIcon, countryIcon, leagueIconImage;
    engine::Ref<engine::ui::Text> teamName, levelText, relationText, friendlyText, leagueNameText;
    engine::Ref<engine::ui::Slider> relationSlider;
    engine::Ref<engine::ui::Button> rowbutton;
    // Kept for the asset; nothing fills them.
    engine::Ref<engine::ui::Image> conferenceIcon;
    engine::Ref<engine::ui::Text> conferenceText;
    std::shared_ptr<DB::Ckyn_team_data> team;
    // The row's object is active.
    bool isActive = false;

    void Init(const std::shared_ptr<DB::Ckyn_team_data>& leagueTeam, engine::Color background);
    void OnRowClicked();

    void onEnable() override { isActive = true; }
    void onDisable() override { isActive = false; }
};

class UICEOWebTeamRelations : public engine::Component {
  public:
    // The container of the rows, and the look of a row.
    engine::Ref<engine::GameObject> parent;
    engine::ui::WidgetTemplate teamBox;
    engine::Ref<UICEODropdown> conferenceFilterDropdown;
    std::vector<engine::Ref<UICEOWebTeamRelationsBox>> teamBoxes;
    DB::KYNConferences currentFilter = DB::KYNConferences::west_europe;
    engine::Ref<ConsolePadNavigation> padNavigation;

    static constexpr engine::Color kFirstRowColor{42 / 255.0f, 63 / 255.0f, 90 / 255.0f, 1};
    static constexpr engine::Color kSecondRowColor{36 / 255.0f, 55 / 255.0f, 79 / 255.0f, 1};

    void Init();
    void checkBase();
    // All relations for Global, else those of the conference's teams, last row first.
    static std::vector<std::shared_ptr<DB::CCeo_Team_Relation>> getRelationsForFilter(
        DB::KYNConferences filter);
    void fillRows();
    // A value that names no conference shows the first one.
    void filterSelected(const std::string& value);
    // Under gamepad control the rows take the focus, starting on the first.
    void Open();
    void Close();
    void takeFocus();
    void releaseFocus();
};

}  // namespace ui
