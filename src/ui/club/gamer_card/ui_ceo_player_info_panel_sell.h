#pragma once

// The gamer card's sell panel: the teams that might buy the gamer, one picked, the offer sent,
// and the answer to the price it names. Its row, the team relation row, is shared with the
// calendar's friendly-match panel.

#include <functional>
#include <memory>
#include <vector>

#include "club/ceo_sell_offers.h"
#include "data/catalogs/gamer_data.h"
#include "data/league/teams.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/club/calendar/ui_ceo_calendar_team_relation.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOPlayerInfo_PanelSell : public engine::Component {
  public:
    engine::Ref<engine::GameObject> panelGO;
    engine::Ref<engine::ui::Button> closeButton, sendProposalButton;
    engine::ui::WidgetTemplate teamBox;
    engine::Ref<engine::GameObject> listContent;
    std::vector<engine::Ref<UICEOCalendarTeamRelation>> boxList;
    std::shared_ptr<DB::Ckyn_team_data> teamSelected;
    std::vector<std::shared_ptr<DB::Ckyn_team_data>> teams;
    std::function<void()> onCloseCallback;
    DB::CGamer_Data_CeoPtr gamerDataCeo;

    void Init(const DB::CGamer_Data_CeoPtr& gamer, std::function<void()> onClose);
    void fillRows();
    void onTeamSelected(const std::shared_ptr<DB::Ckyn_team_data>& team);
    void onSendProposal();
    void Open();
    void Close();
    void SetFocus();
    void FocusOut();

    // The rules keep each team's chance for the life of the panel.
    club::GamerSellOffers& offers() { return offers_; }

  private:
    void alert(const std::string& title, const std::string& message);
    void confirmSale(float price);
    club::GamerSellOffers offers_;
};

}  // namespace ui
