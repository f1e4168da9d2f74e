/*
 * Holds the state of the club design page and keeps it in step with the designers, the wizard and
 * the pause screen. Init wires everything and raises the flag without which CloseTeamEditor does
 * nothing. A box click opens its designer and locks the page; SetLogoShield and SetTShirt switch a
 * box to its filled look, and that look is itself the record IsCustomizationOk reads. SaveTeam has
 * both panels write into one row for the team and then renews the team's pictures. Navigation
 * follows the pause events, while the designers' cameras follow the enabling and disabling of the
 * page.
 */
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "characters/photocall_team.h"
#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/hub/dao.h"
#include "data/league/kyn_league_type.h"
#include "data/league/team_customize.h"
#include "data/league/teams.h"
#include "data/store/typed_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using core::LocaleManager;

// The weekly part is a quarter of the amount: 10000 is shown with 2500 per week, both without
// decimals.
std::string creatorBudgetText(float amount) {
    return LocaleManager::formatMoney(amount, 0) + " (" +
           LocaleManager::formatMoney(amount * 0.25f, 0) + "/" +
           LocaleManager::getLiteral("_ui_common_week") + ")";
}

// --- Summary box ---

void UICEOCreatorTeamEditorBox::Init(std::function<void()> onClick) {
    if (emptyGo) emptyGo->setActive(true);
    if (filledGo) filledGo->setActive(false);
    // The look is reset even for a box without a button, which then simply takes no clicks.
    if (!thisButton) return;
    // Clearing first keeps a repeated Init from running the callback twice per click. With an
    // empty onClick the button ends up with no listeners.
    thisButton->onClick.removeAllListeners();
    if (onClick) thisButton->onClick.addListener(std::move(onClick));
}

void UICEOCreatorTeamEditorBox::SelectRaw() {
    if (emptyGo) emptyGo->setActive(false);
    if (filledGo) filledGo->setActive(true);
}

bool UICEOCreatorTeamEditorBox::IsOk() const {
    return filledGo && filledGo->activeSelf();
}

// A null sponsor leaves the box exactly as it was, including an empty look. Each label is
// optional, so a box may carry only some of them.
void UICEOCreatorTeamEditorBox::SetSponsors(const DB::CCeo_List_SponsorsPtr& sponsor) {
    if (!sponsor) return;
    SelectRaw();
    auto objective = DB::DAO::Ceo_List_Sponsors_Objectives->getByid(sponsor->id_objective);
    if (primarySponsorImage)
        primarySponsorImage->sprite =
            resourceSprite(DB::CCeo_List_SponsorsDAO::GetSprite(sponsor->id).path);
    if (primaryNameText) primaryNameText->setText(LocaleManager::getLiteral(sponsor->name.str()));
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // Without a CEO team mode the amount is 0, and the label still shows it. The objective may be
    // null here and is passed on as it is.
    float money = team ? team->GetSponsorSeasonMoney(sponsor->id, objective) : 0;
    if (primaryBudgetText) primaryBudgetText->setText(creatorBudgetText(money));
    // What follows serves only the objective label, so a box without one skips the division
    // lookup.
    if (!objectiveText) return;
    // Bronze stands in when there is no team or its division text does not parse, which leads to
    // the sponsor's own objective below.
    DB::KYNLeagueType division = DB::KYNLeagueType::LeagueBronze;
    if (team && team->KynTeam())
        if (auto parsed =
                parseEnum<DB::KYNLeagueType>(team->KynTeam()->current_division.str(), true))
            division = *parsed;
    // Only a Challenger club asks for its active objective: a club being founded has none yet.
    auto active = team && division == DB::KYNLeagueType::LeagueChallenger
                      ? team->GetSponsorObjective()
                      : nullptr;
    // Only an active objective with id 2 replaces the text; any other id, or none, shows the
    // objective of the sponsor's row, or an empty label if that row was not found.
    if (active && active->id == 2)
        objectiveText->setText(LocaleManager::getLiteral("_ui_objetive_sponsors_top_three"));
    else
        objectiveText->setText(objective ? LocaleManager::getLiteral(objective->locale.str())
                                         : std::string());
}

// --- Editor ---

void UICEOCreatorTeamEditor::Init(UICEOCreatorTeam* wizard) {
    creatorTeam = engine::Ref<UICEOCreatorTeam>(wizard);
    if (shieldBox) shieldBox->Init([this] { OnShieldButton(); });
    if (shirtBox) shirtBox->Init([this] { OnShirtButton(); });
    if (shieldPanel) shieldPanel->Init(this);
    if (shirtPanel) shirtPanel->Init(this);
    if (conferencePanel) conferencePanel->Init(conferencePopup.get());
    if (conferencePopup) conferencePopup->Init(this, wizard);
    if (nameInput) {
        nameInput->characterLimit = kNameLimit;
        nameInput->refusedCharacters = DB::kRefusedTypedCharacters;
        // The name is checked when editing ends, not on each key. Old listeners go first so that a
        // second Init does not check twice.
        nameInput->onEndEdit.removeAllListeners();
        nameInput->onEndEdit.addListener(this, &UICEOCreatorTeamEditor::checkName);
    }
    // Set directly rather than through OpenTeamEditor, so the navigation modes stay as they are;
    // the first CloseTeamEditor needs this flag to take effect.
    _isTeamEditorOpened = true;
}

bool UICEOCreatorTeamEditor::IsCustomizationOk() const {
    return shirtBox && shirtBox->IsOk() && shieldBox && shieldBox->IsOk();
}

// Finds or creates the team's customization row, lets both panels write into it, then replaces the
// team's logo and shirt pictures.
void UICEOCreatorTeamEditor::SaveTeam(int teamId) {
    using characters::PhotocallTeam;
    auto row = DB::DAO::kyn_team_customize_data->getByid(teamId);
    if (!row) {
        // A new row gets its id before it is saved, as later calls look it up by team id and so
        // reuse it instead of adding another.
        row = std::make_shared<DB::Ckyn_team_customize_data>();
        row->id = teamId;
        DB::DAO::kyn_team_customize_data->save(row, true);
    }
    if (shieldPanel) shieldPanel->SaveData(*row);
    if (shirtPanel) shirtPanel->SaveData(*row);
    // The old pictures are dropped only after the panels have filled the row and before new ones
    // are requested; asking first would mean deleting what was just requested.
    PhotocallTeam::DeleteAndClearLogo(teamId);
    PhotocallTeam::DeleteAndClearTShirt(teamId);
    PhotocallTeam::GetLogo(teamId, nullptr);
    PhotocallTeam::GetTShirt(teamId, nullptr);
}

namespace {

// Works on the CanvasGroup of the component's own object; without such a group the call has no
// effect.
void makeInteractable(engine::Component& panel, bool on) {
    if (auto* group = panel.gameObject().getComponent<engine::ui::CanvasGroup>())
        group->interactable = on;
}

void setNavigation(engine::ui::Selectable* selectable, engine::ui::Navigation::Mode mode) {
    if (selectable) selectable->navigation.mode = mode;
}

}  // namespace

void UICEOCreatorTeamEditor::OnShieldButton() {
    // The check comes before the lock: disabling the page with no designer to open would leave the
    // player stuck on it.
    if (!shieldPanel) return;
    shieldPanel->Open();
    makeInteractable(*this, false);
}

void UICEOCreatorTeamEditor::OnShirtButton() {
    if (!shirtPanel) return;
    shirtPanel->Open();
    makeInteractable(*this, false);
}

void UICEOCreatorTeamEditor::OnConferenceButton() {
    if (conferencePopup) conferencePopup->Open();
}

void UICEOCreatorTeamEditor::OnCountryButton() {
    if (conferencePopup) conferencePopup->Open();
}

void UICEOCreatorTeamEditor::CloseTeamEditor() {
    // The flag makes repeated calls harmless, and both boxes must exist because they are
    // dereferenced below. Their buttons and the name field may be missing, as setNavigation
    // accepts null.
    if (!_isTeamEditorOpened || !shieldBox || !shirtBox) return;
    _isTeamEditorOpened = false;
    const auto none = engine::ui::Navigation::Mode::None;
    setNavigation(nameInput.get(), none);
    setNavigation(shieldBox->thisButton.get(), none);
    setNavigation(shirtBox->thisButton.get(), none);
    if (conferencePopup)
        if (auto* pad = conferencePopup->gameObject().getComponent<ConsolePadNavigation>())
            pad->SetConsolePadActive(false);
}

// Mirror of CloseTeamEditor. The modes are set to Automatic, not restored, so a different mode
// used before closing is lost.
void UICEOCreatorTeamEditor::OpenTeamEditor() {
    if (_isTeamEditorOpened || !shieldBox || !shirtBox) return;
    _isTeamEditorOpened = true;
    const auto automatic = engine::ui::Navigation::Mode::Automatic;
    setNavigation(nameInput.get(), automatic);
    setNavigation(shieldBox->thisButton.get(), automatic);
    setNavigation(shirtBox->thisButton.get(), automatic);
    if (conferencePopup)
        if (auto* pad = conferencePopup->gameObject().getComponent<ConsolePadNavigation>())
            pad->SetConsolePadActive(true);
}

void UICEOCreatorTeamEditor::SetLogoShield() {
    if (shieldBox) shieldBox->SelectRaw();
}

void UICEOCreatorTeamEditor::SetTShirt() {
    if (shirtBox) shirtBox->SelectRaw();
}

void UICEOCreatorTeamEditor::OnScreenOpened(club::CEOHUDScreenOpenedClosed& event) {
    // Other screens raise the same event; only the pause screen takes the navigation from this
    // page.
    if (event.gui != GUIType::PAUSE) return;
    if (event.opened)
        CloseTeamEditor();
    else
        OpenTeamEditor();
}

// The listener lives from awake to onDestroy, not from onEnable to onDisable, so a pause is still
// followed while the page is disabled.
void UICEOCreatorTeamEditor::awake() {
    core::GameMode_EventManager::AddListener<club::CEOHUDScreenOpenedClosed>(
        this, &UICEOCreatorTeamEditor::OnScreenOpened);
}

void UICEOCreatorTeamEditor::onDestroy() {
    core::GameMode_EventManager::RemoveListener<club::CEOHUDScreenOpenedClosed>(
        this, &UICEOCreatorTeamEditor::OnScreenOpened);
}

void UICEOCreatorTeamEditor::onEnable() {
    // False on the first enabling, so the cameras are restarted only after onDisable has really
    // stopped them.
    if (!liveViewsStopped_) return;
    liveViewsStopped_ = false;
    if (characters::PhotocallTeam* rig = characters::PhotocallTeam::Existing()) {
        rig->ToggleShowRoom(true);
        rig->ToggleLogoRoom(true);
    }
}

void UICEOCreatorTeamEditor::onDisable() {
    // The designers' live views are for this page: their cameras stop with it (their targets
    // keep the last picture), not to be drawn on every frame of the career after it.
    if (characters::PhotocallTeam* rig = characters::PhotocallTeam::Existing()) {
        rig->ToggleShowRoom(false);
        rig->ToggleLogoRoom(false);
        // Set only when a rig was there to stop; otherwise the next onEnable has nothing to
        // resume.
        liveViewsStopped_ = true;
    }
}

void UICEOCreatorTeamEditor::checkName(const std::string&) {
    if (creatorTeam) creatorTeam->CheckActiveNextStep();
}

}  // namespace ui
