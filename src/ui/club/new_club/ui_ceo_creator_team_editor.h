#pragma once

// The first page of the new-club wizard: the club's name, the shield and shirt summary boxes
// that open their designers, the region and country summary and popup, and the step markers.
// The summary box also shows the main sponsor on the second page.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/club/new_club/ui_ceo_creator_team_conference.h"
#include "ui/club/new_club/ui_ceo_creator_team_designers.h"

namespace DB {
class CCeo_List_Sponsors;
}  // namespace DB
namespace club {
class CEOHUDScreenOpenedClosed;
}  // namespace club

namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCreatorTeam;

// A season amount M with its weekly share: "M (M × 0.25/week)", money without decimals.
std::string creatorBudgetText(float amount);

// A summary box: an empty and a filled look and a button; the sponsor summary fills its labels.
class UICEOCreatorTeamEditorBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> thisButton;
    engine::Ref<engine::GameObject> emptyGo;
    engine::Ref<engine::GameObject> filledGo;
    engine::Ref<engine::ui::Image> primarySponsorImage;
    engine::Ref<engine::ui::Text> primaryNameText;
    engine::Ref<engine::ui::Text> primaryBudgetText;
    engine::Ref<engine::ui::Text> objectiveText;

    // The empty look, and `onClick` added to the button.
    void Init(std::function<void()> onClick);
    void SelectRaw();
    // The filled look is active by itself.
    bool IsOk() const;
    // The main sponsor's logo, name, season money with its weekly share and objective.
    void SetSponsors(const std::shared_ptr<DB::CCeo_List_Sponsors>& sponsor);
};

class UICEOCreatorTeamEditor : public engine::Component {
  public:
    // The club name's length limit; the gamers' name fields take 20.
    static constexpr int kNameLimit = 24;

    engine::Ref<engine::ui::InputField> nameInput;
    engine::Ref<engine::GameObject> activeInputStepGo;
    engine::Ref<UICEOCreatorTeamEditorBox> shieldBox;
    engine::Ref<UICEOCreatorTeamShield> shieldPanel;
    engine::Ref<engine::GameObject> activeShieldStepGo;
    engine::Ref<UICEOCreatorTeamEditorBox> shirtBox;
    engine::Ref<UICEOCreatorTeamShirts> shirtPanel;
    engine::Ref<engine::GameObject> activeShirtStepGo;
    engine::Ref<UICEOCreatorTeamConference> conferencePopup;
    engine::Ref<UICEOCreatorTeamConferencePanel> conferencePanel;
    engine::Ref<engine::GameObject> activeLocationStepGo;
    engine::Ref<UICEOCreatorTeam> creatorTeam;
    // Whether the page holds the navigation (a designer, the popup or the pause screen takes it).
    bool _isTeamEditorOpened = false;

    void Init(UICEOCreatorTeam* wizard);
    // Both the shield box and the shirt box show their filled look.
    bool IsCustomizationOk() const;
    // Stores the designed shield and shirt for the team.
    void SaveTeam(int teamId);
    void OnShieldButton();
    void OnShirtButton();
    void OnConferenceButton();
    void OnCountryButton();
    // The name field and the two boxes stop (or go back to) taking the navigation.
    void CloseTeamEditor();
    void OpenTeamEditor();
    void SetLogoShield();
    void SetTShirt();
    void OnScreenOpened(club::CEOHUDScreenOpenedClosed& event);

    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    // The end of editing the name: the wizard re-evaluates its steps.
    void checkName(const std::string& text);
    // The designers' cameras were stopped with the page, to go on again when it is back.
    bool liveViewsStopped_ = false;
};

}  // namespace ui
