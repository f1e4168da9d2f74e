/*
 * Lets the player pick a region and then one of its countries, and reports the pair once it is
 * confirmed. Picks stay in the popup's own fields while it is open; Close starts a short delayed
 * routine that copies them to the wizard, the summary panel and the optional callback. Choosing a
 * region rebuilds the country boxes, which report clicks and hovering back to the popup. Init
 * wires the buttons and toggles, so it has to run before Open.
 */
#include "ui/club/new_club/ui_ceo_creator_team_conference.h"

#include <string>

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "data/world/countries.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/selection_widgets.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using core::LocaleManager;
using DB::KYNConferences;

namespace {

// The order is a contract: Init gives toggle 0 the first region and so on, while Open finds the
// toggle from the region's numeric value. The enum's values, this list and the toggles on screen
// must agree.
constexpr KYNConferences kRegions[] = {KYNConferences::west_europe, KYNConferences::east_europe,
                                       KYNConferences::america, KYNConferences::asia_oceania};

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

// --- Country box ---

void UICEOCreatorTeamConferenceCountryBox::Init(UICEOCreatorTeamConference* popup, CountryPtr shown,
                                                std::function<void(const CountryPtr&)> onSelect) {
    parent = engine::Ref<UICEOCreatorTeamConference>(popup);
    country = std::move(shown);
    callback = std::move(onSelect);
    if (countryImage)
        countryImage->sprite =
            widgets::toSprite(DB::CCeo_List_CountriesDAO::GetCountrySprite(country));
    if (!thisToggle) return;
    // Clearing first keeps a repeated Init from reporting one click twice.
    thisToggle->onValueChanged.removeAllListeners();
    thisToggle->onValueChanged.addListener([this](bool isOn) {
        // Switching off is ignored, because the box that switches on reports the new pick.
        if (isOn) OnSelectCountry();
    });
}

void UICEOCreatorTeamConferenceCountryBox::OnSelectCountry() {
    if (callback) callback(country);
}

void UICEOCreatorTeamConferenceCountryBox::onPointerEnter(engine::ui::PointerEventData&) {
    if (parent) parent->SetHovercountry(country);
}

void UICEOCreatorTeamConferenceCountryBox::onPointerExit(engine::ui::PointerEventData&) {
    // Null means nothing is hovered, and SetHovercountry then goes back to the selected country's
    // name.
    if (parent) parent->SetHovercountry(nullptr);
}

// --- Popup ---

void UICEOCreatorTeamConference::Init(UICEOCreatorTeamEditor* editor, UICEOCreatorTeam* wizard) {
    parent = engine::Ref<UICEOCreatorTeamEditor>(editor);
    creatorTeam = engine::Ref<UICEOCreatorTeam>(wizard);
    Init();
}

// This route sets neither parent nor creatorTeam, which is why the other methods test both before
// use.
void UICEOCreatorTeamConference::Init(FinishedCallback callback) {
    onFinishedCallback = std::move(callback);
    Init();
}

void UICEOCreatorTeamConference::Init() {
    if (saveButton) saveButton->setInteractable(false);
    show(countryPanel, false);
    if (closeButton) {
        closeButton->onClick.removeAllListeners();
        closeButton->onClick.addListener(this, &UICEOCreatorTeamConference::OnClickCloseButton);
    }
    if (saveButton) {
        saveButton->onClick.removeAllListeners();
        saveButton->onClick.addListener(this, &UICEOCreatorTeamConference::Close);
    }
    // The limit of 4 matches kRegions; a further toggle would read past its end.
    for (size_t position = 0; position < conferenceToggle.size() && position < 4; ++position) {
        engine::ui::Toggle* toggle = conferenceToggle[position].get();
        if (!toggle) continue;
        if (conferenceToggleGroup && toggle->group() != conferenceToggleGroup.get())
            toggle->setGroup(conferenceToggleGroup.get());
        toggle->onValueChanged.removeAllListeners();
        // A copy for each toggle, so that its listener keeps its own region after the loop has
        // moved on.
        const KYNConferences region = kRegions[position];
        toggle->onValueChanged.addListener([this, region](bool isOn) {
            if (isOn) OnSelectConference(region);
        });
    }
    if (selectedCountryName) selectedCountryName->setText("");
    ClearCountries();
    OnSelectConference(KYNConferences::west_europe);
    // The first country in the list becomes the starting choice, even if OnSelectConference found
    // an earlier one again.
    if (!countryBoxInstanceList.empty() && countryBoxInstanceList.front()) {
        OnSelectCountry(countryBoxInstanceList.front()->country);
        SetHovercountry(countryBoxInstanceList.front()->country);
    }
}

void UICEOCreatorTeamConference::ClearCountries() {
    for (auto& box : countryBoxInstanceList) {
        if (!box) continue;
        // Leaves the group before being destroyed, so that the group doesn't keep a toggle that is
        // going away. Hiding the box as well keeps it from showing beside the new ones if
        // destruction comes later.
        if (box->thisToggle) box->thisToggle->setGroup(nullptr);
        box->gameObject().setActive(false);
        engine::destroy(&box->gameObject());
    }
    countryBoxInstanceList.clear();
}

void UICEOCreatorTeamConference::OnSelectConference(KYNConferences conference) {
    // Only the browsed region changes here. selectedConference follows in OnSelectCountry, so a
    // region without countries leaves the selected pair intact.
    preSelectedConference = conference;
    ClearCountries();
    const auto countries = DB::DAO::Ceo_List_Countries->fillByconference_id(enumName(conference));
    if (countryPanel && countryBox)
        for (const auto& country : countries) {
            engine::GameObject* copy = countryBox.instantiate(countryPanel->transform());
            auto* box = copy ? copy->getComponent<UICEOCreatorTeamConferenceCountryBox>() : nullptr;
            // A copy that failed or has no box component is skipped and never enters the list.
            if (!box) continue;
            copy->setActive(true);
            // Joining the group comes before Init adds the listener, so a change caused by joining
            // isn't taken for a pick.
            if (box->thisToggle && countriesToggleGroup)
                box->thisToggle->setGroup(countriesToggleGroup.get());
            box->Init(this, country, [this](const CountryPtr& picked) {
                OnSelectCountry(picked);
                SetHovercountry(picked);
            });
            countryBoxInstanceList.emplace_back(box);
        }
    show(countryPanel, true);
    if (countryBoxInstanceList.empty()) {
        // Nothing to pick in this region: the choice cannot be confirmed from here.
        if (saveButton) saveButton->setInteractable(false);
        return;
    }
    UICEOCreatorTeamConferenceCountryBox* target = countryBoxInstanceList.front().get();
    // Keeps the earlier country when this region has it, comparing ids because the rows may be
    // different objects. With id 12 selected and a list of 10, 12 and 15, the second box is the
    // target; without a match it is the first.
    if (selectedCountry)
        for (const auto& box : countryBoxInstanceList)
            if (box && box->country && box->country->id == selectedCountry->id) {
                target = box.get();
                break;
            }
    if (!target) return;
    // Switched on silently, because the next two calls do what the listener would do.
    if (target->thisToggle) target->thisToggle->setIsOnWithoutNotify(true);
    OnSelectCountry(target->country);
    SetHovercountry(target->country);
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(&target->gameObject());
    // A gamepad moves the focus without clicking, so a routine watches it. Init can get here while
    // the popup is hidden, hence the activity test, and the old routine is stopped so that two
    // never poll together.
    if (input::InputEventManager::IsGamePadControlled() && gameObject().activeInHierarchy()) {
        if (_updatingCountries) stopRoutine(_updatingCountries);
        _updatingCountries = startRoutine(updateCountries());
    }
}

void UICEOCreatorTeamConference::OnSelectCountry(const CountryPtr& country) {
    selectedCountry = country;
    // Ties the region to the country at the moment of the pick, so the two are reported as a
    // matching pair.
    selectedConference = preSelectedConference;
    if (saveButton) saveButton->setInteractable(true);
}

void UICEOCreatorTeamConference::SetHovercountry(const CountryPtr& country) {
    if (!selectedCountryName) return;
    // A null country falls back to the selected one; if that is null too, the text is emptied.
    const CountryPtr& shown = country ? country : selectedCountry;
    selectedCountryName->setText(shown ? LocaleManager::getLiteral(shown->name.str())
                                       : std::string());
}

// Treats the focused box as picked. Remembering the last focus avoids repeating the pick at every
// poll, and focus on something other than a box leaves the selection unchanged.
engine::Routine UICEOCreatorTeamConference::updateCountries() {
    engine::GameObject* remembered = nullptr;
    while (enabled()) {
        co_await engine::seconds(kFocusPollInterval);
        GameMode_GUIManager* manager = UI::Get();
        engine::GameObject* focused = manager ? manager->GetFocus() : nullptr;
        if (!focused || focused == remembered) continue;
        remembered = focused;
        for (const auto& box : countryBoxInstanceList)
            if (box && &box->gameObject() == focused) {
                OnSelectCountry(box->country);
                SetHovercountry(box->country);
                break;
            }
    }
    _updatingCountries = 0;
}

void UICEOCreatorTeamConference::Open() {
    if (CountryButton) CountryButton->gameObject().setActive(false);
    // Saved before OnSelectConference below can change the selection, so that OnClickCloseButton
    // can bring it back.
    if (selectedCountry) {
        selectedConferenceOnOpen = selectedConference;
        selectedCountryOnOpen = selectedCountry;
    }
    // Must come before OnSelectConference, which starts the gamepad polling only on an active
    // popup.
    gameObject().setActive(true);
    if (creatorTeam) creatorTeam->RemoveConsolePadsListeners();
    if (parent) parent->CloseTeamEditor();
    const KYNConferences region =
        conferenceSelected ? selectedConference : KYNConferences::west_europe;
    const int index = static_cast<int>(region);
    // A region value outside 0 to 3 marks the first toggle.
    const size_t chosen = index >= 0 && index < 4 ? static_cast<size_t>(index) : 0;
    OnSelectConference(region);
    for (size_t position = 0; position < conferenceToggle.size(); ++position) {
        engine::ui::Toggle* toggle = conferenceToggle[position].get();
        if (!toggle) continue;
        // Set without notice, since the listener would run OnSelectConference a second time; the
        // selected look is therefore set explicitly as well.
        toggle->setIsOnWithoutNotify(position == chosen);
        if (auto* look = toggle->gameObject().getComponent<UICEOCommonToggleExtension>()) {
            if (position == chosen)
                look->setSelected();
            else
                look->setNotSelected();
        }
    }
}

void UICEOCreatorTeamConference::Close() {
    if (CountryButton) CountryButton->gameObject().setActive(true);
    // Set before the routine starts, because CheckActiveNextStep reads it there to see whether the
    // region step is done.
    conferenceSelected = true;
    if (gameObject().activeInHierarchy()) startRoutine(confirmLater());
}

// Closing goes back to the pair held when the popup opened and then confirms it like the save
// button does. Without a saved pair the current one stands.
void UICEOCreatorTeamConference::OnClickCloseButton() {
    if (selectedCountryOnOpen) {
        selectedCountry = selectedCountryOnOpen;
        selectedConference = selectedConferenceOnOpen;
    }
    Close();
}

engine::Routine UICEOCreatorTeamConference::confirmLater() {
    co_await engine::seconds(kConfirmDelay);
    if (UICEOCreatorTeamEditor* editor = parent.get()) show(editor->activeLocationStepGo, false);
    if (UICEOCreatorTeam* wizard = creatorTeam.get()) {
        // Both fields are written before the check, which looks at the wizard's country.
        wizard->selectedConference = selectedConference;
        wizard->selectedCountry = selectedCountry;
        wizard->CheckNextButtonFirst();
    }
    if (UICEOCreatorTeamEditor* editor = parent.get())
        if (editor->conferencePanel)
            editor->conferencePanel->SetData(selectedConference, selectedCountry);
    if (onFinishedCallback) onFinishedCallback(selectedConference, selectedCountry);
    if (UICEOCreatorTeam* wizard = creatorTeam.get()) wizard->CheckActiveNextStep();
    if (UICEOCreatorTeamEditor* editor = parent.get()) editor->OpenTeamEditor();
    // Comes last because the routine runs on this very object.
    gameObject().setActive(false);
}

void UICEOCreatorTeamConference::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    // Reopening rebuilds the country list and, if a gamepad is now in use, starts the focus
    // polling.
    Open();
}

void UICEOCreatorTeamConference::onEnable() {
    core::GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &UICEOCreatorTeamConference::OnDeviceChanged);
}

void UICEOCreatorTeamConference::onDisable() {
    core::GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UICEOCreatorTeamConference::OnDeviceChanged);
    // A handle kept past this point would be handed to stopRoutine at the next region change.
    _updatingCountries = 0;
}

// --- Summary panel ---

void UICEOCreatorTeamConferencePanel::Init(UICEOCreatorTeamConference* popup) {
    conferencePopup = engine::Ref<UICEOCreatorTeamConference>(popup);
    show(conferenceEmptyBox, true);
    show(countryEmptyBox, true);
    show(conferenceFilledBox, false);
    show(countryFilledBox, false);
    // Both buttons open the same popup, since region and country are chosen together.
    for (auto* button : {selectConferenceButton.get(), selectCountryButton.get()}) {
        if (!button) continue;
        button->onClick.removeAllListeners();
        button->onClick.addListener([this] {
            if (conferencePopup) conferencePopup->Open();
        });
    }
}

void UICEOCreatorTeamConferencePanel::SetData(KYNConferences conference,
                                              const CountryPtr& country) {
    // Without a country the panel stays as it is, and the region isn't shown on its own either.
    if (!country) return;
    const auto& regions = league::KYNTournamentInfo::ConferenceIcons();
    auto region = regions.find(conference);
    if (conferenceImage)
        conferenceImage->sprite =
            region != regions.end() ? widgets::toSprite(region->second) : nullptr;
    if (conferenceText)
        conferenceText->setText(league::KYNTournamentInfo::getConferenceName(conference));
    if (countryImage)
        countryImage->sprite =
            widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(country->id));
    if (countryText) countryText->setText(LocaleManager::getLiteral(country->name.str()));
    show(conferenceFilledBox, true);
    show(countryFilledBox, true);
    show(conferenceEmptyBox, false);
    show(countryEmptyBox, false);
}

}  // namespace ui
