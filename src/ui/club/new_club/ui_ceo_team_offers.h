#pragma once

// After a game over: up to four other league teams offer the manager a place; the chosen one is
// previewed and Next starts the change of club.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
class Ckyn_team_data;
}  // namespace DB

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOSelectTeamInfo;
class UICEOTeamOffers;

using OfferedTeam = std::shared_ptr<DB::Ckyn_team_data>;

// The chance of each draw after the first, in order.
inline constexpr float kExtraOfferChances[] = {0.45f, 0.20f, 0.05f};

// The offers drawn from the pool (the drawn teams leave it): one sure draw, then one draw per
// extra chance; each draw picks its index before its chance.
std::vector<OfferedTeam> drawTeamOffers(std::vector<OfferedTeam>& pool);
// The teams that may offer: the other teams of the club's division and of the one below.
std::vector<OfferedTeam> teamOfferPool(int clubTeamId);
// The localisation key of the competition of a division number.
const char* offerCompetitionKey(int division);

class UICEOTeamOffersTeamBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<engine::ui::Image> compImage;
    engine::Ref<engine::ui::Text> compName;
    engine::Ref<engine::ui::Image> teamLogo;
    engine::Ref<engine::ui::Image> teamCountry;
    engine::Ref<engine::ui::Text> teamName;
    engine::Ref<engine::ui::Text> teamAverage;
    engine::Ref<engine::ui::Text> teamMoney;
    OfferedTeam team;
    engine::Ref<UICEOTeamOffers> parent;

    void Init(UICEOTeamOffers* owner, OfferedTeam offered);
    void Select();
};

class UICEOTeamOffers : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::GameObject> teamRowcontainer;
    // The offer box each offer copies.
    engine::ui::WidgetTemplate teamBoxTemplate;
    std::vector<engine::Ref<UICEOTeamOffersTeamBox>> teamboxes;
    engine::Ref<UICEOSelectTeamInfo> teamInfo;
    OfferedTeam selectedTeam;

    void FillData() override;
    void ShowData() override {}
    void SelectTeam(OfferedTeam team);
    // Starts the change of club to the chosen team, once per opening.
    void OnNextButton();

  private:
    bool started_ = false;
};

}  // namespace ui
