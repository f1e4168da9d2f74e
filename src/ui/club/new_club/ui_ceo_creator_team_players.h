/*
 * Three classes hold the state of this flow: a card's button box keeps the gamer, his avatar card
 * and a link to the overview; the overview keeps the lists of cards; the editor keeps its pending
 * country and the callback that ends the edit. Init has to run on a button box and on the editor
 * before their buttons have a gamer to work on.
 */
#pragma once

// The new club's players overview: a card per gamer with a button to edit his names and country
// in a small editor screen and one to change his looks in the customisation scene.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/league/kyn_league_type.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
class CGamer_Data_Ceo;
class CCeo_List_Countries;
}  // namespace DB
namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCreatorTeamConference;
class UICEOCreatorTeamPlayers;

using GamerPtr = std::shared_ptr<DB::CGamer_Data_Ceo>;

// The two buttons of a card in the overview.
class UICEOTeamCreatorGamerBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> editBasicButton;
    engine::Ref<engine::ui::Button> customizeButton;
    // The same gamer object is passed on to the editor, so card and editor share it.
    GamerPtr gamerDataCEO;
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<UICEOCreatorTeamPlayers> _creatorParent;

    void Init(UICEOCreatorTeamPlayers* creatorParent, GamerPtr gamer,
              UICEOCommonGamerAvatarBox* card);
    void AddInputListeners();
    void RemoveInputListeners();
    void OnEditBasicButton();
    void OnFinishedCallback();
    void OnCustomizeButton();
};

class UICEOCreatorTeamPlayers : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> nextButton;
    // Runs parallel to avatarCreatorBoxes: index i of both belongs to gamer i, so the two have to
    // be filled in the same order.
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> avatarBoxes;
    std::vector<engine::Ref<UICEOTeamCreatorGamerBox>> avatarCreatorBoxes;
    // None until the cards were filled.
    std::optional<std::vector<GamerPtr>> gamerDataList;
    // True at first, so a first report of the pad counts as a change and places the focus.
    bool _usingMouse = true;
    engine::Ref<engine::GameObject> _lastSelected;

    void FillData() override;
    void ShowData() override;
    void AddInputListeners();
    void RemoveInputListeners();
    void OnNextButton();
    void GetFocus();
    void OnMouseDetected(bool usingMouse);
    void UpdateLastSelected(engine::GameObject* target);

    void onEnable() override;
    void onDisable() override;

  private:
    void fillCards();
    engine::Routine retakeFirstPortrait();
};

// The names and country of one gamer; the names are written as each field's editing ends.
class UICEOCreatorTeamGamerEditBasic : public UIScreenBase {
  public:
    static constexpr int kNameLimit = 20;

    engine::Ref<UICEOCommonGamerAvatarBox> avatar;
    engine::Ref<engine::ui::InputField> nameInputField, surnameInputField, nickInputField;
    engine::Ref<engine::ui::Button> changeCountryButton;
    engine::Ref<engine::ui::Button> commitChangesButton;
    engine::Ref<UICEOCreatorTeamConference> countrySelector;
    engine::Ref<engine::GameObject> basicContent, countryContent;
    GamerPtr gamerDataCEO;
    DB::KYNConferences selectedConference = DB::KYNConferences::west_europe;
    // Null means no new country was chosen, and the commit then leaves the biography's country as
    // it is.
    std::shared_ptr<DB::CCeo_List_Countries> selectedCountry;
    // Works once per Init: it is emptied as it is called, by the commit or by CloseScreen,
    // whichever comes first.
    std::function<void()> onFinishedCallback;
    bool _usingMouse = true;
    engine::Ref<engine::GameObject> _lastSelected;

    void Open() override;
    void CloseScreen(bool raiseCloseEvent) override;
    using UIScreenBase::CloseScreen;
    // Nothing to do in these two, because the gamer comes through Init.
    void FillData() override {}
    void ShowData() override {}
    void Init(GamerPtr gamer, std::function<void()> callback);
    void OnChangeCountryButton();
    void OnChangeCountryClosedCallback(DB::KYNConferences conference,
                                       const std::shared_ptr<DB::CCeo_List_Countries>& country);
    void SetTemporalCountry(const std::shared_ptr<DB::CCeo_List_Countries>& country);
    // The parameter is there to match the fields' end-edit event; the method reads the fields
    // instead.
    void UpdateTextValues(const std::string& text);
    void OnCommitChangesButton();
    void ShowBasic();
    void HideBasic();
    void ShowCountry();
    void HideCountry();
    void OnMouseDetected(bool usingMouse);
    void UpdateLastSelected(engine::GameObject* target);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ui
