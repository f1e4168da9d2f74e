/*
 * Offers up to three sponsors in random order and passes the chosen one to the club wizard. The
 * summary box opens the panel; there, a toggle switched on stores its sponsor, which enables the
 * save button, and saving updates the budget, the summary box and the wizard before the panel is
 * hidden. InitSingleSponsor has to run first, as it builds the offers and connects the toggles.
 */
#include "ui/club/new_club/ui_ceo_creator_team_sponsor.h"

#include "base/util/extensions.h"
#include "club/game_mode_ceo_team.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/hub/dao.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/club/new_club/ui_ceo_creator_team_gamers.h"
#include "ui/framework/widgets/sponsor_card.h"

namespace ui {

// --- Panel ---

void UICEOCreatorTeamSponsors::InitSingleSponsor(UICEOCreatorTeam* wizard) {
    creatorTeam = engine::Ref<UICEOCreatorTeam>(wizard);
    singleSponsor = true;
    if (multipleSponsorsGO) multipleSponsorsGO->setActive(false);
    baseInit();

    // Without the club's league team there is no division to offer sponsors from.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    const auto available = team && team->KynTeam()
                               ? DB::CCeo_List_SponsorsDAO::GetAvailableSponsors(false)
                               : DB::CCeo_List_SponsorsDAO::List{};
    offers.clear();
    for (int objective : kOfferObjectives) {
        DB::CCeo_List_SponsorsPtr offer;
        // Takes the first sponsor found for the objective; if there is none, the null offer is
        // still added, so the list keeps three entries. Shuffled, objectives 1, 2, 4 may come out
        // as 4, 1, 2, and card 0 then shows the one for 4.
        for (const auto& sponsor : available)
            if (sponsor->id_objective == objective) {
                offer = sponsor;
                break;
            }
        offers.push_back(offer);
    }
    core::Extensions::Shuffle(offers);

    for (size_t i = 0; i < offers.size() && i < sponsorsBox.size(); ++i) {
        if (sponsorsBox[i]) sponsorsBox[i]->Init(offers[i], true);
        if (i >= sponsorsToggleList.size() || !sponsorsToggleList[i]) continue;
        engine::ui::Toggle* toggle = sponsorsToggleList[i].get();
        if (sponsorsToggleGroup) toggle->setGroup(sponsorsToggleGroup.get());
        // Clears the listener of an earlier Init, which would store the previous offer.
        toggle->onValueChanged.removeAllListeners();
        // A missing offer leaves its card empty and its toggle off.
        toggle->setInteractable(offers[i] != nullptr);
        if (!offers[i]) continue;
        DB::CCeo_List_SponsorsPtr offer = offers[i];
        // Switching off is ignored, so the stored sponsor stays until another toggle goes on.
        toggle->onValueChanged.addListener([this, offer](bool isOn) {
            if (isOn) StoreSponsor(SponsorType::PRIMARY, offer);
        });
    }
}

void UICEOCreatorTeamSponsors::baseInit() {
    chosenSponsors.clear();
    chosenObjective = nullptr;
    if (!saveButton) return;
    // Save stays disabled until StoreSponsor has a choice to keep.
    saveButton->setInteractable(false);
    saveButton->onClick.removeAllListeners();
    saveButton->onClick.addListener(this, &UICEOCreatorTeamSponsors::Close);
}

void UICEOCreatorTeamSponsors::Open() {
    gameObject().setActive(true);
}

// A later choice of the same type replaces the earlier one, and the objective is looked up again
// to stay in step with it.
void UICEOCreatorTeamSponsors::StoreSponsor(SponsorType type,
                                            const DB::CCeo_List_SponsorsPtr& sponsor) {
    if (!sponsor) return;
    chosenSponsors[type] = sponsor;
    chosenObjective = DB::DAO::Ceo_List_Sponsors_Objectives->getByid(sponsor->id_objective);
    if (singleSponsor && saveButton) saveButton->setInteractable(true);
}

void UICEOCreatorTeamSponsors::Close() {
    // Without a stored main sponsor nothing is passed on and the panel is just hidden.
    auto primary = chosenSponsors.find(SponsorType::PRIMARY);
    UICEOCreatorTeam* wizard = creatorTeam.get();
    if (wizard && primary != chosenSponsors.end()) {
        if (wizard->teamGamersPanel)
            wizard->teamGamersPanel->RefreshTotalBudget(primary->second, chosenObjective);
        if (wizard->teamSponsor && wizard->teamSponsor->sponsorBox)
            wizard->teamSponsor->sponsorBox->SetSponsors(primary->second);
        wizard->OnSelectedSponsors(primary->second, chosenObjective);
    }
    gameObject().setActive(false);
}

// --- Summary ---

void UICEOCreatorTeamSponsor::Init(UICEOCreatorTeam* wizard) {
    creatorTeam = engine::Ref<UICEOCreatorTeam>(wizard);
    if (sponsorBox) sponsorBox->Init([this] { OnSponsorButton(); });
    if (sponsorPanel) sponsorPanel->InitSingleSponsor(wizard);
}

void UICEOCreatorTeamSponsor::OnSponsorButton() {
    if (sponsorPanel) sponsorPanel->Open();
}

}  // namespace ui
