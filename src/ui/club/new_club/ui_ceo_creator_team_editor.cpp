#include "ui/club/new_club/ui_ceo_creator_team_editor.h"

#include "base/ports/port_slot.h"
#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/hub/dao.h"
#include "data/league/kyn_league_type.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using core::LocaleManager;

std::string creatorBudgetText(float amount) {
    return LocaleManager::formatMoney(amount, 0) + " (" +
           LocaleManager::formatMoney(amount * 0.25f, 0) + "/" +
           LocaleManager::getLiteral("_ui_common_week") + ")";
}

// --- Summary box ---

std::vector<toolkit::ReferenceField> UICEOCreatorTeamEditorBox::referenceFields() {
    return {toolkit::field("thisButton", &UICEOCreatorTeamEditorBox::thisButton),
            toolkit::field("emptyGo", &UICEOCreatorTeamEditorBox::emptyGo),
            toolkit::field("filledGo", &UICEOCreatorTeamEditorBox::filledGo)};
}

void UICEOCreatorTeamEditorBox::Init(std::function<void()> onClick) {
    if (emptyGo) emptyGo->setActive(true);
    if (filledGo) filledGo->setActive(false);
    if (!thisButton) return;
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

void UICEOCreatorTeamEditorBox::SetSponsors(const DB::CCeo_List_SponsorsPtr& sponsor) {
    if (!sponsor) return;
    SelectRaw();
    auto objective = DB::DAO::Ceo_List_Sponsors_Objectives->getByid(sponsor->id_objective);
    if (primarySponsorImage)
        primarySponsorImage->sprite =
            resourceSprite(DB::CCeo_List_SponsorsDAO::GetSprite(sponsor->id).path);
    if (primaryNameText) primaryNameText->setText(LocaleManager::getLiteral(sponsor->name.str()));
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    float money = team ? team->GetSponsorSeasonMoney(sponsor->id, objective) : 0;
    if (primaryBudgetText) primaryBudgetText->setText(creatorBudgetText(money));
    if (!objectiveText) return;
    DB::KYNLeagueType division = DB::KYNLeagueType::LeagueBronze;
    if (team && team->KynTeam())
        if (auto parsed =
                parseEnum<DB::KYNLeagueType>(team->KynTeam()->current_division.str(), true))
            division = *parsed;
    auto active = team ? team->GetSponsorObjective() : nullptr;
    if (division == DB::KYNLeagueType::LeagueChallenger && active && active->id == 2)
        objectiveText->setText(LocaleManager::getLiteral("_ui_objetive_sponsors_top_three"));
    else
        objectiveText->setText(objective ? LocaleManager::getLiteral(objective->locale.str())
                                         : std::string());
}

// --- Designers and popup: what is built of them ---

void UICEOCreatorTeamShield::Open() {
    base::notBuilt("UICEOCreatorTeamShield.Open");
}

void UICEOCreatorTeamShirts::Open() {
    base::notBuilt("UICEOCreatorTeamShirts.Open");
}

void UICEOCreatorTeamConference::Open() {
    base::notBuilt("UICEOCreatorTeamConference.Open");
}

std::vector<toolkit::ReferenceField> UICEOCreatorTeamConferencePanel::referenceFields() {
    return {toolkit::field("selectCountryButton",
                           &UICEOCreatorTeamConferencePanel::selectCountryButton)};
}

// --- Editor ---

std::vector<toolkit::ReferenceField> UICEOCreatorTeamEditor::referenceFields() {
    return {toolkit::field("nameInput", &UICEOCreatorTeamEditor::nameInput),
            toolkit::field("activeInputStepGo", &UICEOCreatorTeamEditor::activeInputStepGo),
            toolkit::field("shieldBox", &UICEOCreatorTeamEditor::shieldBox),
            toolkit::field("shieldPanel", &UICEOCreatorTeamEditor::shieldPanel),
            toolkit::field("activeShieldStepGo", &UICEOCreatorTeamEditor::activeShieldStepGo),
            toolkit::field("shirtBox", &UICEOCreatorTeamEditor::shirtBox),
            toolkit::field("shirtPanel", &UICEOCreatorTeamEditor::shirtPanel),
            toolkit::field("activeShirtStepGo", &UICEOCreatorTeamEditor::activeShirtStepGo),
            toolkit::field("conferencePopup", &UICEOCreatorTeamEditor::conferencePopup),
            toolkit::field("conferencePanel", &UICEOCreatorTeamEditor::conferencePanel),
            toolkit::field("activeLocationStepGo", &UICEOCreatorTeamEditor::activeLocationStepGo)};
}

void UICEOCreatorTeamEditor::Init(UICEOCreatorTeam* wizard) {
    creatorTeam = engine::Ref<UICEOCreatorTeam>(wizard);
    if (shieldBox) shieldBox->Init([this] { OnShieldButton(); });
    if (shirtBox) shirtBox->Init([this] { OnShirtButton(); });
    if (conferencePanel && conferencePanel->selectCountryButton) {
        conferencePanel->selectCountryButton->onClick.removeAllListeners();
        conferencePanel->selectCountryButton->onClick.addListener(
            this, &UICEOCreatorTeamEditor::OnCountryButton);
    }
    if (nameInput) {
        nameInput->characterLimit = kNameLimit;
        nameInput->onEndEdit.removeAllListeners();
        nameInput->onEndEdit.addListener(this, &UICEOCreatorTeamEditor::checkName);
    }
}

bool UICEOCreatorTeamEditor::IsCustomizationOk() const {
    return shirtBox && shirtBox->IsOk() && shieldBox && shieldBox->IsOk();
}

void UICEOCreatorTeamEditor::SaveTeam(int) {
    base::notBuilt("UICEOCreatorTeamEditor.SaveTeam");
}

void UICEOCreatorTeamEditor::OnShieldButton() {
    if (shieldPanel) shieldPanel->Open();
}

void UICEOCreatorTeamEditor::OnShirtButton() {
    if (shirtPanel) shirtPanel->Open();
}

void UICEOCreatorTeamEditor::OnCountryButton() {
    if (conferencePopup) conferencePopup->Open();
}

void UICEOCreatorTeamEditor::checkName(const std::string&) {
    if (creatorTeam) creatorTeam->CheckActiveNextStep();
}

}  // namespace ui
