#pragma once

// The story tutorial's pop-up (UI_TUTORIAL_POPUP) with its tooltip keys, and the switch that
// lights a tutorial glow.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UITutorialPopup : public UIScreenBase {
  public:
    std::vector<engine::Ref<engine::GameObject>> spaces;
    engine::Ref<TextZanth> titleText;
    engine::Ref<TextZanth> messageText;
    engine::Ref<engine::GameObject> tooltipTransform;
    int currentTooltip = 0;
    std::vector<std::string> createTeamTooltips{
        "_ui_tutorial_braskteam_clickteams", "_ui_tutorial_braskteam_clickcreate",
        "_ui_tutorial_braskteam_fillfields", "_ui_tutorial_braskteam_closePC"};
    std::vector<std::string> brokenArmTooltips{
        "_ui_tutorial_recruit_clickrecruits", "_ui_tutorial_recruit_clickgamer",
        "_ui_tutorial_recruit_clickmessage",  "_ui_tutorial_recruit_fillfields",
        "_ui_tutorial_recruit_gomessages",    "_ui_tutorial_recruit_waitdays"};
    std::vector<std::string> followersTooltips{"_ui_tutorial_firststream_clickchannel",
                                               "_ui_tutorial_firststream_selectgame",
                                               "_ui_tutorial_firststream_clickstart"};
    std::vector<std::string> talentPointTooltips{"_ui_tutorial_talent_clickui",
                                                 "_ui_tutorial_talent_upgrade_talent",
                                                 "_ui_tutorial_talent_get_more_points"};

    void nextTooltip() { ++currentTooltip; }
    int getCurrentTooltip() const { return currentTooltip; }
    // The tooltip of the pop-up the screen manager holds (loaded when it is not); 0 without one.
    static int getCurrentTooltipIndex();
    static bool isInHistory() { return false; }
    static bool isInHistoryCreateBraskTeam() { return false; }
    static bool isInHistoryBrokenArm() { return false; }
    static bool isFirstStream() { return false; }
    static bool isTalentTut() { return false; }

    void FillData() override {}
    void ShowData() override {}
};

// Switches its glow on each time its own object is switched on.
class UITutorialBrilloEnabler : public engine::Component {
  public:
    engine::Ref<engine::GameObject> objectEnable;

    void onEnable() override {
        if (engine::GameObject* glow = objectEnable.get()) glow->setActive(true);
    }
};

}  // namespace ui
