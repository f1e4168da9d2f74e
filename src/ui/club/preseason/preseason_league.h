#pragma once

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// One team of the previewed division; the club's own box is marked.
class UICEOPreseasonLeagueItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> shieldImage;
    engine::Ref<engine::ui::Image> flagImage;
    engine::Ref<engine::ui::Text> teamNameText;
    engine::Ref<engine::GameObject> yourBoxGO;

    void Init(const DB::Ckyn_team_dataPtr& team);
};

// The division the club plays in the coming season, from the pre-season HUD
// (CEO_PRESEASON_CURRENT_LEAGUE): its teams and its prizes by final place.
class UICEOPreseasonLeague : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Image> competitionimage;
    engine::Ref<engine::ui::Text> competitionNameText;
    std::vector<engine::Ref<engine::ui::Text>> rewardsText;
    std::vector<engine::Ref<engine::GameObject>> teamBox;

    void FillData() override {}
    void ShowData() override { Init(); }
    void Init();
};

}  // namespace ui
