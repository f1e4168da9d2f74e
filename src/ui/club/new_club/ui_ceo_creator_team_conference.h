#pragma once

// The region and country chooser of the new-club wizard: a popup with the four region toggles
// and the flags of the listed region, and the summary panel on the team editor that shows the
// confirmed choice. The gamer editor uses another popup as a plain country picker.

#include <functional>
#include <memory>
#include <vector>

#include "data/league/kyn_league_type.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/widget_template.h"

namespace DB {
class CCeo_List_Countries;
}  // namespace DB
namespace input {
class InputDeviceChangedEvent;
}  // namespace input
namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace ui {

class UICEOCreatorTeam;
class UICEOCreatorTeamConference;
class UICEOCreatorTeamEditor;

using CountryPtr = std::shared_ptr<DB::CCeo_List_Countries>;

// One flag of the listed region; hovering it shows the country's name.
class UICEOCreatorTeamConferenceCountryBox : public engine::Component,
                                             public engine::ui::PointerEnterHandler,
                                             public engine::ui::PointerExitHandler {
  public:
    engine::Ref<engine::ui::Toggle> thisToggle;
    engine::Ref<engine::ui::Image> countryImage;
    CountryPtr country;
    std::function<void(const CountryPtr&)> callback;
    engine::Ref<UICEOCreatorTeamConference> parent;

    void Init(UICEOCreatorTeamConference* popup, CountryPtr shown,
              std::function<void(const CountryPtr&)> onSelect);
    void OnSelectCountry();
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;
};

class UICEOCreatorTeamConference : public engine::Component {
  public:
    using FinishedCallback = std::function<void(DB::KYNConferences, const CountryPtr&)>;
    static constexpr float kConfirmDelay = 0.5f;
    static constexpr float kFocusPollInterval = 0.1f;

    engine::Ref<engine::ui::ToggleGroup> conferenceToggleGroup;
    std::vector<engine::Ref<engine::ui::Toggle>> conferenceToggle;
    engine::Ref<engine::ui::Text> selectedCountryName;
    engine::Ref<engine::GameObject> countryPanel;
    engine::Ref<engine::ui::ToggleGroup> countriesToggleGroup;
    // The country box every listed flag copies.
    engine::ui::WidgetTemplate countryBox;
    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> CountryButton;

    bool conferenceSelected = false;
    engine::Ref<UICEOCreatorTeamEditor> parent;
    engine::Ref<UICEOCreatorTeam> creatorTeam;
    std::vector<engine::Ref<UICEOCreatorTeamConferenceCountryBox>> countryBoxInstanceList;
    DB::KYNConferences selectedConference = DB::KYNConferences::west_europe;
    DB::KYNConferences preSelectedConference = DB::KYNConferences::west_europe;
    CountryPtr selectedCountry;
    DB::KYNConferences selectedConferenceOnOpen = DB::KYNConferences::west_europe;
    CountryPtr selectedCountryOnOpen;
    FinishedCallback onFinishedCallback;

    void Init(UICEOCreatorTeamEditor* editor, UICEOCreatorTeam* wizard);
    void Init(FinishedCallback callback);
    void Init();
    void Open();
    void OnSelectConference(DB::KYNConferences conference);
    void OnSelectCountry(const CountryPtr& country);
    void SetHovercountry(const CountryPtr& country);
    void ClearCountries();
    // The save button: confirms the selection.
    void Close();
    // The close button: confirms the selection the popup had when it was opened.
    void OnClickCloseButton();
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine confirmLater();
    engine::Routine updateCountries();
    engine::RoutineHandle _updatingCountries = 0;
};

// The confirmed region and country on the team editor, with the buttons that open the popup.
class UICEOCreatorTeamConferencePanel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> conferenceEmptyBox, conferenceFilledBox;
    engine::Ref<engine::GameObject> countryEmptyBox, countryFilledBox;
    engine::Ref<engine::ui::Image> conferenceImage, countryImage;
    engine::Ref<engine::ui::Text> conferenceText, countryText;
    engine::Ref<engine::ui::Button> selectConferenceButton, selectCountryButton;
    engine::Ref<UICEOCreatorTeamConference> conferencePopup;

    void Init(UICEOCreatorTeamConference* popup);
    void SetData(DB::KYNConferences conference, const CountryPtr& country);
};

}  // namespace ui
