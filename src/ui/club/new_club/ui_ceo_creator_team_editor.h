#pragma once

// The first page of the new-club wizard: the club's name, the shield and shirt summary boxes,
// the region and country summary and the step markers. The summary box also shows the main
// sponsor on the second page. The shield and shirt designers and the region popup keep only
// what the wizard reads of them here (whether each was saved); opening them is not built yet.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/toolkit/reference_fields.h"

namespace DB {
class CCeo_List_Sponsors;
}  // namespace DB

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

    static std::vector<toolkit::ReferenceField> referenceFields();

    // The empty look, and `onClick` added to the button.
    void Init(std::function<void()> onClick);
    void SelectRaw();
    // The filled look is active by itself.
    bool IsOk() const;
    // The main sponsor's logo, name, season money with its weekly share and objective.
    void SetSponsors(const std::shared_ptr<DB::CCeo_List_Sponsors>& sponsor);
};

// The shield designer, as far as the wizard reads it.
class UICEOCreatorTeamShield : public engine::Component {
  public:
    bool shieldSelected = false;
    void Open();
};

// The shirt designer, as far as the wizard reads it.
class UICEOCreatorTeamShirts : public engine::Component {
  public:
    bool shirtSelected = false;
    void Open();
};

// The region and country popup, as far as the wizard reads it.
class UICEOCreatorTeamConference : public engine::Component {
  public:
    bool conferenceSelected = false;
    void Open();
};

// The region and country summary with the button that opens the popup.
class UICEOCreatorTeamConferencePanel : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> selectCountryButton;
    static std::vector<toolkit::ReferenceField> referenceFields();
};

class UICEOCreatorTeamEditor : public engine::Component {
  public:
    // The club name's length limit.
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

    static std::vector<toolkit::ReferenceField> referenceFields();

    void Init(UICEOCreatorTeam* wizard);
    // Both the shield box and the shirt box show their filled look.
    bool IsCustomizationOk() const;
    // Stores the designed shield and shirt for the team.
    void SaveTeam(int teamId);
    void OnShieldButton();
    void OnShirtButton();
    void OnCountryButton();
    // The end of editing the name: the wizard re-evaluates its steps.
    void checkName(const std::string& text);
};

}  // namespace ui
