#pragma once

// The one way every layer reaches the screens: open, close and ask by screen type. The screen
// layer implements it on its screen manager; the null service answers for runs without screens.

#include <functional>
#include <optional>
#include <string>

#include "base/assets/ts_resources.h"
#include "base/club/ceo_types.h"
#include "base/localization/locale_labels.h"
#include "base/ports/port_slot.h"
#include "base/ui/gui_type_fwd.h"
#include "data/catalogs/mission_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/math.h"

namespace view {
class ContextMenuBuilder;
}  // namespace view
namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace core {

enum class CEOPeopleWaitingType : int;

// An alert's texts (localisation keys) and the answer it gives back (true for accept).
struct ScreenAlert {
    std::string title;
    std::string description;
    bool hasCancel = false;
    std::function<void(bool ok)> answer;
    // Fill the description's placeholders.
    LocaleLabels labels;
};

// A context menu's options and where it was asked for.
struct ScreenMenu {
    view::ContextMenuBuilder* builder = nullptr;
    engine::Transform* prop = nullptr;
    // The visitor the menu is about; -1 for none.
    int npcId = -1;
};

// A talk with members on the meeting screen: the member, the other member of a discussion (or
// none), the meeting's type, and the gift a waiting gift brings (or none).
struct ScreenMemberMeeting {
    DB::CGamer_Data_CeoPtr gamer;
    DB::CGamer_Data_CeoPtr otherGamer;
    club::CEOMeetingType type{};
    DB::CTemplate_KYN_Mails_Special_GifsPtr gift;
};

// A special character's talk on the meeting screen: its texts, the gamer it is about, the
// visiting character, and the answer it gives back (the option the player picked).
struct ScreenStoryMeeting {
    std::string dialoguePlayer;
    std::string dialogueNpc;
    std::string answer1;
    std::string answer2;
    DB::CGamer_Data_CeoPtr gamer;
    std::string characterName;
    engine::Component* visitor = nullptr;
    std::function<void(int option)> answer;
};

// A time lapse: the real seconds it counts, from one game time to another.
struct ScreenTimeLapse {
    float duration = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
};

// A sponsor event's time lapse: the sponsor, the event's definition and the game-time span.
struct ScreenSponsorTimeLapse {
    DB::CCeo_List_SponsorsPtr sponsor;
    DB::CCeo_List_Sponsors_EventsPtr event;
    float from = 0.0f;
    float to = 0.0f;
};

// The sponsor event whose result shows, and whether the gamers went (0), declined (1) or could
// not go (any other value).
struct ScreenSponsorEventResult {
    DB::CCeo_Sponsor_EventPtr event;
    int assistance = 0;
};

// A competition that starts today: its league icon, trophy and name.
struct ScreenCompetitionStart {
    base::TSResourceEntry leagueIcon;
    base::TSResourceEntry trophy;
    std::string competitionName;
};

// What a screen is opened with; each screen reads the values it takes, the rest stay empty.
struct ScreenValues {
    std::optional<int> gamerId;
    // The gamer's card is stacked over the cards already open.
    bool stackable = false;
    std::optional<int> teamId;
    // A house character's screens (a team or staff member); the member may be none.
    std::optional<engine::Component*> member;
    // Where the pointer is, for tooltips and menus.
    engine::Vec3 pointer{};
    std::optional<ScreenMenu> menu;
    // The broken house structure (its definition's id).
    std::optional<int> structureId;
    std::optional<DB::CEOMissionTutorial> tutorial;
    // Closing the screen stops the running team task.
    bool stopTask = false;
    std::optional<club::CEOStaffType> staffType;
    std::optional<ScreenAlert> alert;
    // The tab a screen of tabs opens on (0 the first).
    std::optional<int> tab;
    // Who waits at the door, for the waiting screen.
    std::optional<CEOPeopleWaitingType> peopleWaiting;
    // The gamer a salary negotiation is with (the row may be none).
    std::optional<DB::CGamer_Data_CeoPtr> negotiation;
    // The negotiation renews the gamer's contract.
    bool renewing = false;
    std::optional<ScreenMemberMeeting> memberMeeting;
    std::optional<ScreenStoryMeeting> storyMeeting;
    // The match result shows the defaulted match and leads straight to the league.
    bool directToLeague = false;
    // The sponsor challenge the panel shows (the row may be none).
    std::optional<DB::CCeo_List_Sponsor_ChallengesPtr> challenge;
    // A money amount: the board's rescue on its advice, a completed challenge's prize.
    std::optional<float> amount;
    // Told once the screen shows the values; a set-up that is not built never tells.
    std::function<void()> shown;
    std::optional<ScreenTimeLapse> timeLapse;
    std::optional<ScreenSponsorTimeLapse> sponsorTimeLapse;
    std::optional<ScreenSponsorEventResult> sponsorEventResult;
    // The league whose page the web screen shows.
    std::optional<int> leagueId;
    // The club creation screen creates the CEO too (the tutorial's way).
    std::optional<bool> creatingCeo;
    // The open screen shows the current values again (the club HUD its special-character bonus,
    // the looks editor its data).
    bool refresh = false;
    // The players screen's Next button leads to the pre-match screen.
    bool comingFromMatch = false;
    // The HUD's presets panel shows the start of the sponsor event.
    bool sponsorEventStart = false;
    // The portraits' loading screen, which has no screen type, shows (true) or hides (false).
    std::optional<bool> portraitLoading;
    // The start-of-competition alert's competition.
    std::optional<ScreenCompetitionStart> competitionStart;
    // The team task the task information and result screens show (the row may be none).
    std::optional<DB::CCeo_List_Team_TasksPtr> teamTask;
    // The tactic the team training's result shows (the row may be none).
    std::optional<DB::CCeo_Tactics_QorPtr> tactic;
};

class ScreenService {
  public:
    virtual ~ScreenService() = default;
    virtual bool isOpen(ui::GUIType screen) = 0;
    virtual void open(ui::GUIType screen, const ScreenValues& values = {}) = 0;
    virtual void close(ui::GUIType screen) = 0;
    // A screen of that type is built: it shows what it is opened with, not a bare frame. The
    // flow goes on without what only such a screen would show.
    virtual bool canShow(ui::GUIType screen) {
        (void)screen;
        return true;
    }
    // The interface element that has the focus, or none; and giving it the focus.
    virtual engine::GameObject* focus() { return nullptr; }
    virtual void setFocus(engine::GameObject* element) { (void)element; }

    // The club alert with its texts and answer.
    void alert(const std::string& title, const std::string& description, bool hasCancel,
               std::function<void(bool ok)> answer, const LocaleLabels& labels = {});
    // The context menu of the builder's options over the prop, at the pointer.
    void contextMenu(view::ContextMenuBuilder& builder, engine::Transform& prop,
                     engine::Vec3 pointer, int npcId);
    // The open screen shows its current values again.
    void refresh(ui::GUIType screen);
    // Shows or hides the portraits' loading screen.
    void portraitLoading(bool shown);
};

// No screens: nothing is open and nothing opens.
class NullScreenService : public ScreenService {
  public:
    bool isOpen(ui::GUIType) override { return false; }
    bool canShow(ui::GUIType) override { return false; }
    void open(ui::GUIType, const ScreenValues&) override {}
    void close(ui::GUIType) override {}
};

}  // namespace core

// Until a screen layer is installed, the null service answers.
template <>
struct base::NotBuiltOf<core::ScreenService> {
    using type = core::NullScreenService;
};

namespace core {
// The installed service.
inline ScreenService& screens() {
    return base::port<ScreenService>();
}
}  // namespace core
