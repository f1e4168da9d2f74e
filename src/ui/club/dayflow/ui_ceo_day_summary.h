/*
 * Declares an end-of-day screen and the four kinds of box it is built from. A box pairs references
 * to its widgets with an Init that takes the record, or the plain values, to be displayed. The
 * screen keeps pointers to the member boxes, while match and event boxes come from templates that
 * a private helper places under a container. FillData is the hook for the content, since ShowData
 * is overridden to do nothing.
 */
#pragma once

#include <vector>

#include "base/club/ceo_types.h"
#include "data/hub/table_fwd.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
// Forward declarations are enough for the Ref members below; a source file that calls into these
// widgets has to include their full headers.
class Button;
class RectTransform;
class Slider;
}  // namespace engine::ui

namespace ui {

// A line-up member's row: skill and hero progress and mood.
class UICEODaySummaryMemberBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> skill_currentPoints, skill_avg;
    engine::Ref<engine::ui::Slider> skill_slider;
    engine::Ref<engine::ui::Text> hero_currentPoints, hero_avg;
    engine::Ref<engine::ui::Slider> hero_slider;
    engine::Ref<engine::ui::Text> mood_text;
    engine::Ref<engine::ui::Image> mood_image, mood_upImage, mood_downImage;
    DB::CGamer_Data_CeoPtr gamerDataCEO;

    void Init(const DB::CGamer_Data_CeoPtr& _gamerDataCEO);
};

// One match with both teams side by side. The fame widgets sit apart under their own GameObject,
// so that group can be handled as a unit.
class UICEODaySummaryMatchBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> eventImage;
    engine::Ref<engine::ui::Text> nameEventText, timeEventText;
    engine::Ref<engine::ui::Image> leftTeamImage, rightTeamImage;
    engine::Ref<engine::ui::Text> leftTeamNameText, rightTeamNameText;
    engine::Ref<engine::ui::Text> leftTeamLevelText, rightTeamLevelText;
    engine::Ref<engine::ui::Text> leftTeamPositionText, rightTeamPositionText;
    engine::Ref<engine::ui::Text> resultText;
    engine::Ref<engine::GameObject> fameBox;
    engine::Ref<engine::ui::Text> famePointsText, fameStatusText;
    engine::Ref<engine::ui::Slider> fameSlider;
    DB::Ckyn_league_match_dataPtr match;

    void Init(const DB::Ckyn_league_match_dataPtr& _match);
};

class UICEODaySummaryEventBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> eventImage;
    engine::Ref<engine::ui::Text> nameEventText, timeEventText, nameSponsorText;
    engine::Ref<engine::ui::Image> sponsorImage;
    engine::Ref<engine::ui::Text> pointsRelationText;
    engine::Ref<engine::ui::Slider> relationSponsorSlider;
    engine::Ref<engine::GameObject> fameBox;
    engine::Ref<engine::ui::Text> famePointsText, fameStatusText;
    engine::Ref<engine::ui::Slider> fameSlider;
    // Init is handed only the first of these four records. The event, the sponsor and the sponsor
    // state are not parameters, so they have to be found from it.
    DB::CCeo_Sponsor_EventPtr sponsorEventState;
    DB::CCeo_List_Sponsors_EventsPtr sponsorEvent;
    DB::CCeo_List_SponsorsPtr sponsor;
    DB::CCeo_Sponsor_StatePtr mysponsor;

    void Init(const DB::CCeo_Sponsor_EventPtr& _sponsorEventState);
};

// Unlike the other boxes, this one has no field for its input: type and amount reach it only as
// Init arguments.
class UICEODaySummaryFinanceBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> conceptText, amountText;

    void Init(club::FinancesType financeType, float amount);
};

// The end of a club day (CEO_DAY_SUMMARY): the line-up's progress and, once the leagues are
// open, the last and the next day's match or sponsor event.
class UICEODaySummary : public UIScreenBase {
  public:
    // These are plain pointers: clearing the vector destroys no box, and an entry does not become
    // null when its box is destroyed elsewhere.
    std::vector<UICEODaySummaryMemberBox*> playerBoxes;
    engine::Ref<engine::ui::RectTransform> yesterdayContainer, tomorrowContainer;
    engine::Ref<engine::GameObject> yesterday_emptyText, tomorrow_emptyText;
    engine::Ref<engine::GameObject> yesterdayRoot, tomorrowRoot;
    engine::Ref<engine::ui::Button> schedulebutton;
    // The boxes the sections place under their containers.
    engine::ui::WidgetTemplate matchBoxTemplate, eventBoxTemplate;

    void FillData() override;
    void ShowData() override {}
    void InitializePlayers();
    void InitializeYesterday();
    void InitializeTomorrow();
    // Declaring this override hides any other CloseScreen overloads of the base; the
    // using-declaration after it keeps them callable on this type.
    void CloseScreen() override;
    using UIScreenBase::CloseScreen;
    void OnSchedulebutton();

  private:
    // Places a box of the template under the container; none without either.
    engine::GameObject* placeBox(const engine::ui::WidgetTemplate& box,
                                 const engine::Ref<engine::ui::RectTransform>& container);
};

}  // namespace ui
