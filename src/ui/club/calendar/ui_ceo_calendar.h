/*
 * Declares a month view built from day boxes that share one tooltip and one friendly-match panel.
 * The screen keeps the watched month together with its lists of matches and sponsor events, and a
 * box receives its own day as a CalendarDataGroup through Init. Boxes hold a Ref back to the
 * screen, while the tooltip and the panel each hold a Ref to a box, so both must be pointed at the
 * right box before they are filled. A team picked in the panel comes back from its row through
 * onTeamSelected.
 */
#pragma once

// The calendar screen (CEO_CALENDAR): 28 day boxes from day 1 of a month with the club's
// fixtures, friendly matches and sponsor events, a tooltip over fixtures, and the panel that
// proposes a friendly match for a free day.

#include <memory>
#include <vector>

#include "base/time/game_date.h"
#include "data/hub/table_fwd.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/widget_template.h"
#include "ui/club/calendar/ui_ceo_calendar_team_relation.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCalendar;
class UICEOCalendarGridBox;

// What one day box shows.
struct CalendarDataGroup {
    // The pointers below can be empty independently of each other and the flag starts false, so a
    // group with just its date set describes a day with nothing on it.
    core::GameDate date;
    DB::Ckyn_league_match_dataPtr matchData;
    DB::CCeo_Sponsor_EventPtr eventDATA;
    DB::Ckyn_friendly_match_dataPtr friendlyMatch;
    bool friendlyAvailable = false;
};

class UICEOCalendarGridBox : public engine::Component,
                             public engine::ui::PointerEnterHandler,
                             public engine::ui::PointerExitHandler {
  public:
    static constexpr const char* kLogName = "UICEOCalendarGridBox";

    engine::Ref<engine::GameObject> actualDayGo;
    engine::Ref<engine::ui::Text> dayText;
    engine::Ref<engine::ui::Button> thisButton;
    engine::Ref<engine::GameObject> matchPanel;
    engine::Ref<engine::ui::Image> glowImage, leagueTypeDecal;
    engine::Ref<engine::ui::Text> competitionNameText;
    engine::Ref<engine::ui::Image> competitionImage;
    engine::Ref<engine::ui::Text> stateText;
    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Text> rightTeamName;
    engine::Ref<engine::GameObject> eventPanel;
    engine::Ref<engine::ui::Image> eventDecal;
    engine::Ref<engine::ui::Text> hourText, eventNameText, descriptionText, assistText;
    engine::Ref<engine::GameObject> tooltipAnchorLeft, tooltipAnchorRight;
    // Way back to the screen, which holds the shared tooltip and friendly panel; a box has neither
    // of its own.
    engine::Ref<UICEOCalendar> parent;
    core::GameDate now;
    // Held by value: the box has its own date and flag, but the pointers inside share their
    // records instead of copying them.
    CalendarDataGroup dataGroup;

    void Init(UICEOCalendar* screen, const CalendarDataGroup& group, bool fromThisMonth);
    // Takes no argument, so the match has to be in dataGroup before this runs; the same goes for
    // InitEvent and its event.
    void InitMatch();
    void InitEvent();
    void InitFriendlyMatch(const DB::Ckyn_friendly_match_dataPtr& friendly);
    void InitFriendlyAvailable();
    void InitEmpty();
    void OnOpenFriendlyPanel();

    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;

  private:
    void showRival(int rivalId);
};

class UICEOCalendarGridBoxTooltip : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> competitionName;
    engine::Ref<engine::ui::Image> competitionImage;
    engine::Ref<engine::ui::Text> positionTitle, positionText, typeText;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::ui::Text> resultText;
    engine::Ref<engine::ui::Image> glowImage;
    engine::Ref<engine::ui::Text> stateText, timeLeftText, dateText;
    engine::Ref<engine::ui::Image> leftTeamImage;
    engine::Ref<engine::ui::Text> leftTeamName, leftLevelText;
    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Text> rightTeamName, rightLevelText;
    engine::Ref<UICEOCalendarGridBox> origin;
    core::GameDate now;

    // `pointerX` is the pointer's horizontal position in pixels.
    void Show(UICEOCalendarGridBox* box, float pointerX);
    void Hide();
    // Like the two methods after it, this is not told which box to describe, so origin has to be
    // set first.
    void InitData();
    void InitDataMatch();
    void InitDataEvent();
};

class UICEOCalendarFriendlyPanel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> panelGO;
    engine::Ref<engine::ui::Button> closeButton, sendProposalButton;
    engine::ui::WidgetTemplate teamBox;
    engine::Ref<engine::GameObject> listContent;
    std::vector<engine::Ref<UICEOCalendarTeamRelation>> boxList;
    int time = 0;
    DB::Ckyn_team_dataPtr teamSelected;
    std::vector<DB::Ckyn_team_dataPtr> teams;
    engine::Ref<UICEOCalendarGridBox> calendarGridBox;

    void Init(int day, UICEOCalendarGridBox* box);
    void fillRows();
    // Called from a row's onSelect with the team that row holds. The row does not touch its own
    // selectedGO on a click, so showing it, or hiding it on the row picked before, has to be done
    // from outside the row.
    void onTeamSelected(const DB::Ckyn_team_dataPtr& team);
    void onSendProposal();
    void onClosePanel();
};

class UICEOCalendar : public UIScreenBase {
  public:
    // Four weeks of seven days, and the length of the shortest month: counted from day 1, the last
    // box is day 28, so the boxes never run into the next month.
    static constexpr int kBoxes = 28;

    engine::Ref<engine::ui::Text> dateText;
    engine::Ref<engine::ui::Button> prevButton, nextButton;
    engine::Ref<engine::GameObject> gridParent;
    engine::Ref<UICEOCalendarFriendlyPanel> friendlyPanel;
    engine::Ref<UICEOCalendarGridBoxTooltip> tooltip;
    std::vector<engine::Ref<UICEOCalendarGridBox>> gridBoxes;
    core::GameDate watchingMonthDate;
    std::vector<DB::Ckyn_league_match_dataPtr> matches;
    std::vector<DB::CCeo_Sponsor_EventPtr> sponsorEvents;

    void Open() override;
    void FillData() override;
    void ShowData() override;
    // Closing without an argument raises the close event. Both overloads are declared here because
    // overriding just one would hide the other from calls made through this class.
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void onDestroy() override;

    void RefreshThisMonthCalendar();
    void NextMonth();
    void PreviousMonth();
    void ShowTooltipInfo(UICEOCalendarGridBox* box, float pointerX);
    void HideTooltipInfo();

  private:
    void spawnBoxes();
    bool announced_ = false;
};

}  // namespace ui
