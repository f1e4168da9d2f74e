#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// Removes or re-skins an interface part by platform and graphics quality when it starts: the
// image shows the gamepad button's glyph, loaded once per button for all instances.
class DestroyByPlatform : public engine::Component {
  public:
    VANTARO_NESTED_ENUM(ButtonsJoystick, int, ButtonY = 0, ButtonB = 1, ButtonA = 2, ButtonX = 3,
                        DPad = 4, DPadUp = 5, DPadRight = 6, DPadDown = 7, DPadLeft = 8, RB = 9,
                        RT = 10, RButton = 11, LB = 12, LT = 13, LButton = 14, LStick = 15,
                        LeftStickVertical = 16, LeftStickHorizontal = 17, RStick = 18,
                        RightStickVertical = 19, RightStickHorizontal = 20, Start = 21, Back = 22);
    static constexpr const char* kButtonFolder = "Buttons/";
    static constexpr const char* kPlatformFolder = "ANDROID/";

    engine::Ref<engine::ui::Image> buttonImage;
    bool loadButtonJoystick = true;
    ButtonsJoystick buttonJoystick = ButtonsJoystick::ButtonY;
    bool destroyOnEditor = true;
    bool destroyForStandalone = false, destroyForIos = false, destroyForAndroid = false;
    bool destroyForPs4 = false, destroyForXboxOne = false, destroyForSwitch = false;
    bool destroyForQualityLow = false, destroyForQualityMedium = false,
         destroyForQualityHigh = false;
    engine::Ref<engine::GameObject> childToActivate;
    bool destroyed = false;
    engine::Color color_switch = engine::Color::white();

    void start() override;
    void changeButtons(const std::string& path_root);

    // Where glyphs come from: the sprite at a resource path, or none (the resource files by
    // default).
    using SpriteLoader =
        std::function<std::shared_ptr<const engine::ui::Sprite>(const std::string& path)>;
    static void setSpriteLoader(SpriteLoader loader);
    // The graphics quality level, 0 low, 1 medium, 2 high (the graphics options by default).
    static void setQualityLevel(std::optional<int> level);
    static void resetForTesting();
};

// A material of the interface, by name, with the tint it gives.
struct UIMaterial {
    std::string name;
    engine::Color tint = engine::Color::white();
};

// The tactical skill box of the club screens: name, description and icon, greyed when locked.
class UICEOCommonTacticSkillBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Image> iconImage;
    std::shared_ptr<const UIMaterial> greyscaleMaterial;
    // The material the icon has taken (none: its own).
    std::shared_ptr<const UIMaterial> iconMaterial;

    // A later unlocked skill keeps a greyscale that an earlier locked one gave.
    void Init(const DB::CCeo_List_Tacticals_Skills& skill, bool isUnlocked);
};

// A billboard: every frame its forward axis turns to the club camera, world up kept as up.
class LookAtCamera : public engine::Component {
  public:
    void update() override;
};

// The credits scene's controller; the credits fill themselves.
class CreditsController : public engine::Component {
  public:
    void Init() {}
};

// The screens that only hold what their layout shows.
class UIStadiumCamera : public UIGenericScreen {};
class UIProPlayerCalendar : public UIGenericScreen {};
class UIProPlayerEvents : public UIGenericScreen {};
class UIProPlayerLeagueInfo : public UIGenericScreen {};
class UIProPlayerMatchInfo : public UIGenericScreen {};
class UIProPlayerMyTeam : public UIGenericScreen {};
class UIProPlayerPlayers : public UIGenericScreen {};
class UIProPlayerProfile : public UIGenericScreen {};
class UIProPlayerRecords : public UIGenericScreen {};
class UIProPlayerSponsorInfo : public UIGenericScreen {};
class UIProPlayerSponsors : public UIGenericScreen {};
class UIProPlayerStaff : public UIGenericScreen {};
class UIProPlayerTeamInfo : public UIGenericScreen {};
class UIProPlayerTournaments : public UIGenericScreen {};
class UIProPlayerTourney : public UIGenericScreen {};

// The boxes and box holders that only hold their layout's widgets.
class UIProPlayerCalendarBox : public engine::Component {};
class UIProPlayerEventsBox : public engine::Component {};
class UIProPlayerMatchInfoBox : public engine::Component {};
class UIProPlayerMatchResumeBox : public engine::Component {};
class UIProPlayerPlayersData : public engine::Component {};
class UIProPlayerPlayersDataBox : public engine::Component {};
class UIProPlayerPlayersGeneral : public engine::Component {};
class UIProPlayerPlayersGeneralBox : public engine::Component {};
class UIProPlayerPlayersStats : public engine::Component {};
class UIProPlayerPlayersStatsBox : public engine::Component {};
class UIProPlayerProfileBox : public engine::Component {};
class UIProPlayerRecordsBox : public engine::Component {};
class UIProPlayerSponsorsBox : public engine::Component {};
class UIProPlayerTeamInfoMemberBox : public engine::Component {};
class UIProPlayerTeamInfoStaff : public engine::Component {};
class UIProPlayerTournamentsBox : public engine::Component {};
class UIProPlayerTourneyBox : public engine::Component {};
class UIProPlayerTourneyBracket : public engine::Component {};

// The match team elements of a main menu: widget references for layouts only.
class UIMainMenuMatchTeamElement : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> teamIconImage;
    engine::Ref<engine::ui::Text> teamNameText;
    engine::Ref<engine::ui::Image> selectedImage;
    int teamId = 0;
};

class UIMainMenuMatchTeamElementButton : public UIMainMenuMatchTeamElement {
  public:
    engine::Ref<engine::ui::Button> teamSelectButton;
    engine::Ref<engine::ui::Text> teamLevel;
};

}  // namespace ui
