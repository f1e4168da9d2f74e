/*
 * Declares the screen component that ties together the club boxes, the time controls, the bottom
 * menu and a gamepad layer, along with a small component for the look of one menu button. The
 * widgets are held as engine references, and the menu is described as data in MenuButton rows that
 * pair a button with its look, story block, screen and handler. Gamepad and input listeners come
 * in Add and Remove pairs, and private flags that start false hold the state of the radial,
 * player-group, time and player-info parts. Game events arrive through the On... handlers, which
 * take the event object by reference.
 */
#pragma once

#include <functional>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "base/club/ceo_types.h"
#include "base/time/game_date.h"
#include "base/ui/gui_type.h"
#include "club/game_mode_ceo_timer.h"
#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
// Forward declarations are enough because this header uses these types through engine::Ref,
// pointers or references. Code that calls into one of them has to include its header itself.
class Animator;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace core {
class TimeTickEvent;
class CalendarEvent;
}  // namespace core
namespace club {
class CEOHistoryBlockUnlockedEvent;
class CEOScoutingLvlChangeEvent;
class CEOHUDScreenOpenedClosed;
}  // namespace club
namespace DB {
// An enum class declared without a base has int as its fixed underlying type, so it is complete
// here and MenuButton can hold it by value. The full definition must keep int, or the two
// declarations conflict.
enum class CEOHistoryBlock;
}  // namespace DB

namespace ui {

class UICEOHUD_CEOMails;
class UICEOHUD_TeamInfo;
class UICEOHUD_TeamCompetitionsBox;
class UICEOHUD_BonusPanel;
class UICEOHUDNextMatchInfo;
class UICEOHUD_Notifications;
class UICEOHUD_CookiesPanel;
class UICEOHUD_PressetsParent;
class UICEOHUD_TeamGroup;
class UICEOHUD_Money;
class UICEOHUD_Followers;
class UICEOHUD_LeagueInfo;
class UICEOHUD_SponsorInfo;
class ConsolePadNavigation;
class ConsolePadDirectional;

// The look of one bottom-menu button: enabled, disabled (not clickable) or current (its
// screen is open).
class UICEOHUDBottomButton : public engine::Component {
  public:
    // Why a disabled menu button cannot be pressed yet.
    static constexpr const char* kStoryLockReason = "_ui_hud_locked_story";

    engine::Ref<engine::Animator> buttonAnimator;
    engine::Ref<engine::ui::Image> buttonIcon;
    engine::Ref<engine::ui::Image> buttonBorder;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> selectedImage;

    void setInteractable();
    void setDisabled();
    void setCurrent();
    void setEnabled(bool enabled);
};

// The club's main screen during the season.
class UICEOHUD : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> dateText;
    engine::Ref<engine::ui::Text> hourText;
    engine::Ref<engine::ui::Button> timeControlPlayButton;
    engine::Ref<engine::ui::Button> timeControlPauseButton;
    engine::Ref<engine::ui::Button> timeControlFastButton;
    engine::Ref<engine::ui::Text> timeControlFastText;
    engine::Ref<engine::ui::Image> timeControlPlayImage;
    engine::Ref<engine::GameObject> timeControlFastImage;

    engine::Ref<UICEOHUD_CEOMails> ceoMailsBox;
    engine::Ref<UICEOHUD_Money> moneyBox;
    engine::Ref<UICEOHUD_TeamInfo> teamInfoBox;
    engine::Ref<UICEOHUD_TeamCompetitionsBox> competitionsBox;
    engine::Ref<UICEOHUD_Followers> followersBox;
    engine::Ref<UICEOHUD_BonusPanel> bonusPanel;
    engine::Ref<UICEOHUD_LeagueInfo> leaguePanel;
    engine::Ref<UICEOHUD_SponsorInfo> sponsorPanel;
    engine::Ref<UICEOHUDNextMatchInfo> nextMatchBox;
    engine::Ref<UICEOHUD_TeamInfo> rivalTeamBox;
    engine::Ref<UICEOHUD_Notifications> notifications;
    engine::Ref<UICEOHUD_CookiesPanel> cookies;
    engine::Ref<UICEOHUD_PressetsParent> pressetsParent;
    engine::Ref<UICEOHUD_TeamGroup> teamGroup;

    // A menu entry is held twice: the clickable Button here and its UICEOHUDBottomButton in the
    // next group. pauseButton is the exception, as it has no look and is not one of the nine menu
    // entries.
    engine::Ref<engine::ui::Button> teamButton, teamEconomyButton, dietsButton, structuresButton,
        mercadoButton, webButton, calendarButton, playersButton, tacticsButton, pauseButton;
    engine::Ref<UICEOHUDBottomButton> teamUIButton, teamEconomyUIButton, dietsUIButton,
        structuresUIButton, mercadoUIButton, webUIButton, calendarUIButton, playersUIButton,
        tacticsUIButton;

    // Gamepad glyphs beside the time controls, and the bottom menu's pad.
    engine::Ref<engine::ui::Image> PausePadImage, PlayPadImage, SpeedPadImage;
    engine::Ref<ConsolePadNavigation> _bottomBarConsolePad;

    // Both dates are stored by value, which is why game_date.h is included above instead of
    // forward declaring the type.
    core::GameDate dateLastTickStart;
    core::GameDate currentCountingdate;

    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void onDestroy() override;

    void InitTeam();
    void InitActionButtons();
    // Runs InitActionButtons again in full, so whatever that method does must stay correct when it
    // is repeated on a screen that is already set up.
    void ResetEnableMenuButtons() { InitActionButtons(); }
    void InitMatchCalendar();
    void InitNotifications();
    void RefreshSpecialCharacterBonus();
    void refreshNotification(club::CEONotificationType type);
    void ShowNotification(club::CEONotificationType type);
    static bool IsMissionValid(const std::vector<DB::CEOHistoryBlock>* histories);
    // These four queries are static and can be asked without a HUD instance, so they cannot read
    // members such as _isOpenedAnyPreset. IsOpenedPlayerGroupsPanel is a const member and does
    // need an instance.
    static bool IsBottomScreenOpened();
    static bool IsBottomScreenActive();
    static bool IsOpenedPauseMenu();
    static bool IsOpenedRadialPanel();
    bool IsOpenedPlayerGroupsPanel() const;
    // The notifications box's directional pad, looked up once.
    ConsolePadDirectional* VerticalMenu();
    void onPlayMatch();

    // Gamepad layer.
    void AddConsolePadListeners(bool clearFocus);
    void RemoveConsolePadListeners();
    void OnPlayersGroup(bool isPressed);
    void ActivatePlayersGroupConsolePad(bool active);
    // The root is taken by reference, so a caller holding a pointer has to test it for null before
    // the call.
    static void SetActiveConsolePadInChildren(engine::GameObject& root, bool active);
    void AddRadialListener();
    void RemoveRadialListener();
    void AddPlayersGroupListener();
    void RemovePlayersGroupListener();
    void AddTimeListeners();
    void RemoveTimeListeners();
    void AddPlayerInfoListeners();
    void RemovePlayerInfoListeners();

    // Radial task menu.
    void OnRadialMenu(bool isPressed);
    void SetActiveRadialItem(club::CoreValues taskType, bool active,
                             std::function<void()> onAction);
    static bool IsAvailableScouting(club::CEOTimerPresset taskType);

    // Time controls.
    void InitTime();
    // Has no effect; calls to it can stay in an init sequence without changing any state.
    void InitSliders() {}
    void OnTimeTick(core::TimeTickEvent& e);
    void OnTimeControlPlay();
    void OnTimeControlPause();
    void OnTimeControlFast();
    void SetCurrentMultiplier();

    // Accepts the event and ignores it, so a calendar change does not update the HUD through this
    // handler.
    void OnCalendarEvent(core::CalendarEvent&) {}
    void OnOpenedAnyPresset(bool opened);
    void OnScoutingChange(club::CEOScoutingLvlChangeEvent& e);
    void OnHistoryUnlock(club::CEOHistoryBlockUnlockedEvent& e);
    void OnHudScreenChanged(club::CEOHUDScreenOpenedClosed& sc);

    void OnTeamButton();
    void OnTeamEconomyButton();
    void OnDietsButton();
    void OnStructuresButton();
    void OnMercadoButton();
    void OnCalendarButton();
    void OnWebButton();
    void OnPlayersButton();
    void OnTacticsButton();
    void OnPauseButton();

    // The nine menu buttons in their order, with their story block, screen and handler.
    struct MenuButton {
        // A plain pointer that the row does not own, so the text must outlive the row, as a string
        // literal does.
        const char* name;
        engine::Ref<engine::ui::Button> button;
        engine::Ref<UICEOHUDBottomButton> look;
        DB::CEOHistoryBlock block;
        GUIType screen;  // the screen that marks it; NONE for the tactics button
        // A pointer to member, called as (hud->*entry.click)(). A handler used here must therefore
        // take no arguments and return void, like the On...Button methods above.
        void (UICEOHUD::*click)();
    };
    // Returns the rows by value, so adding or reordering entries in the result leaves the HUD
    // unchanged. The references inside still point to the live widgets, so calls made through them
    // do take effect.
    std::vector<MenuButton> menuButtons() const;

  private:
    bool _isOpenedAnyPresset = false;
    bool _isRadialListenerActive = false;
    bool _isPlayersGroupActive = false;
    bool _isTimeListening = false;
    bool _isPlayerInfoListening = false;
    // Holds the pad that VerticalMenu() looks up, so later calls can reuse it.
    engine::Ref<ConsolePadDirectional> _verticalMenu;
    bool promptOpen() const;
    void clearFocusNextFrame();
    void setVerticalMenuActive(bool active);
    void setBottomBarActive(bool active);
    void showNextMatchBoxes();
    void writeTime();
    void subscribe();
    void unsubscribe();
    void closeRadialMenu();
};

}  // namespace ui
