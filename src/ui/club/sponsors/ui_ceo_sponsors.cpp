/*
 * Runs two sponsor choices, the one that opens a season and the single secondary contract added
 * later, and signs the result with the club team. Each ShowData resets the choice, asks the
 * catalog for candidates and fills the boxes; a clicked box flips its own mark and reports its row
 * to the parent it was given. The parent records the row, unmarks a box that it displaces and
 * updates its confirm button. Confirming signs through GameMode_CEOTeam and then sends the player
 * an event that moves the flow on. A confirmed_ flag, cleared by ShowData, keeps a second press
 * from signing again.
 */
#include "ui/club/sponsors/ui_ceo_sponsors.h"

#include <algorithm>
#include <string>

#include "base/club/ceo_types.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/houses.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "ui/console/console_focus.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/sponsor_card.h"

namespace ui {

namespace {

// Drops the event silently when there is no game mode or no player, so callers need not check for
// either.
void sendToPlayer(const core::BaseEventPtr& event) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(event);
}

// Compares by id, so two separate copies of one catalog row still match; a missing row equals
// nothing, not even another missing one.
bool sameSponsor(const SponsorRow& a, const SponsorRow& b) {
    return a && b && a->id == b->id;
}

int houseId() {
    auto house = club::GameMode_CEO::GetHouseData();
    return house ? house->id : 0;
}

// The catalog is offered at the club's division: without the club's league team there is none.
bool hasClubTeam() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (team && team->KynTeam()) return true;
    engine::Log::info("No club team to offer sponsors to");
    return false;
}

int currentSeason() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->getCurrentSeason() : 0;
}

void setInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
    if (button) button->setInteractable(interactable);
}

}  // namespace

// --- Box ---

void UICEOSponsorsItem::baseInit(const SponsorRow& row) {
    setShown(selectedImg, false);
    sponsor = row;
    objective = row ? DB::DAO::Ceo_List_Sponsors_Objectives->getByid(row->id_objective) : nullptr;
    selected = false;
    // The card reads mainSponsor, so both Init versions set it before they call here. A missing
    // row gives a blocked card.
    if (UICEOCommonSponsor* card = sponsorCommon.get()) {
        if (sponsor)
            card->Init(sponsor, mainSponsor);
        else
            card->InitAsBlocked(std::string(), false);
    }
    bindButton();
}

void UICEOSponsorsItem::bindButton() {
    if (!selectButton) return;
    // Boxes are filled again on each ShowData; without the removal one click would run onSelect
    // twice, marking the box and unmarking it at once.
    selectButton->onClick.removeAllListeners();
    selectButton->onClick.addListener(this, &UICEOSponsorsItem::onSelect);
}

void UICEOSponsorsItem::Init(const SponsorRow& row, UICEOSponsors* parent, bool isMain) {
    // One parent is set and the other cleared, since onSelect tells the two screens apart by which
    // reference is filled.
    uiParent = engine::Ref<UICEOSponsors>(parent);
    uiParentSelect = engine::Ref<UICEOSelectSponsor>();
    mainSponsor = isMain;
    baseInit(row);
}

void UICEOSponsorsItem::Init(const SponsorRow& row, UICEOSelectSponsor* parent) {
    uiParent = engine::Ref<UICEOSponsors>();
    uiParentSelect = engine::Ref<UICEOSelectSponsor>(parent);
    mainSponsor = false;
    baseInit(row);
}

void UICEOSponsorsItem::onSelect() {
    if (!sponsor) return;
    // The row is kept: a parent's bookkeeping may refill this box.
    const SponsorRow row = sponsor;
    if (selected) {
        selected = false;
        if (mainSponsor && uiParent)
            uiParent->onMainUnselect();
        else if (uiParent)
            uiParent->onSecondaryUnselect(row);
        else if (uiParentSelect)
            uiParentSelect->onSecondaryUnselect(row);
    } else {
        selected = true;
        if (mainSponsor && uiParent)
            uiParent->onMainSponsorSelected(row);
        else if (uiParent)
            uiParent->onSecondarySponsorSelected(row);
        else if (uiParentSelect)
            uiParentSelect->onSecondarySponsorSelected(row);
    }
    // Reads the flag again instead of assuming the outcome, so the picture follows a parent that
    // cleared the mark during its callback.
    setShown(selectedImg, selected);
}

void UICEOSponsorsItem::setNotSelected() {
    selected = false;
    setShown(selectedImg, false);
}

void UICEOSponsorsItem::OpenTooltip() {
    if (sponsor) setShown(tooltip, true);
}

void UICEOSponsorsItem::CloseTooltip() {
    setShown(tooltip, false);
}

// --- Sponsors screen ---

int UICEOSponsors::requiredSecondarySponsors(int quality) {
    // Levels of 0 and below ask for none, 1 and 2 for one, 3 and above for two.
    if (quality <= 0) return 0;
    return quality <= 2 ? 1 : 2;
}

void UICEOSponsors::ShowData() {
    // A reopened screen must not keep the last visit's choice: the boxes are refilled unmarked
    // below, and a leftover row would let Continue sign something that no box shows.
    confirmed_ = false;
    mainSponsorSelected = oldSecondarySponsorSelected = newSecondarySponsorSelected = nullptr;
    objectiveSelected = nullptr;
    if (continueButton) {
        continueButton->onClick.removeAllListeners();
        continueButton->onClick.addListener(this, &UICEOSponsors::onClickContinue);
        continueButton->setInteractable(false);
    }

    setShown(SecondarySponsorFirstBlock, false);
    setShown(SecondarySponsorSecondBlock, false);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    staffquality = team ? team->GetStaffQuality(club::CEOStaffType::Marketing) : 0;
    setShown(secondarysponsorsGrid, true);
    // The blocks follow requiredSecondarySponsors: quality 0, which is also the value without a
    // team, shows both, quality 2 only the second, and quality 3 neither.
    if (staffquality <= 0) setShown(SecondarySponsorFirstBlock, true);
    if (staffquality <= 2) setShown(SecondarySponsorSecondBlock, true);

    // An odd draw of 0..9 offers objective 4 as the third candidate, an even one objective 3.
    const int third = engine::Random::Range(0, 10) % 2 == 1 ? 4 : 3;
    const int objectives[] = {1, 2, third};
    const char* missing[] = {"sponsor objective 1 no encontrado para house ",
                             "sponsor objective 2 no encontrado para house ",
                             "sponsor objective 3 or 4 no encontrado para house "};
    mainSponsors.clear();
    const bool offering = hasClubTeam();
    for (int i = 0; i < 3 && offering; ++i) {
        SponsorRow candidate =
            DB::CCeo_List_SponsorsDAO::getCandidateSponsorForObjective(objectives[i]);
        // A missing candidate is logged but still pushed, so entry i keeps belonging to
        // objectives[i].
        if (!candidate) engine::Log::error(missing[i] + std::to_string(houseId()));
        mainSponsors.push_back(candidate);
    }

    mainSponsorBoxes.clear();
    for (size_t i = 0; i < mainSponsorsBox.size() && i < mainSponsors.size(); ++i) {
        if (!mainSponsors[i]) break;
        if (UICEOSponsorsItem* box = mainSponsorsBox[i].get()) {
            box->Init(mainSponsors[i], this, true);
            mainSponsorBoxes.push_back(box);
        }
    }
    for (size_t i = 0; i < mainSponsorsBox.size(); ++i)
        setShown(mainSponsorsBox[i].get(), i < mainSponsors.size() && mainSponsors[i]);

    secondarySponsors = offering ? DB::CCeo_List_SponsorsDAO::GetAvailableSponsors(false)
                                 : std::vector<SponsorRow>{};
    // A sponsor offered as main must not appear in the grid as well, or it could be picked for
    // both contracts.
    std::erase_if(secondarySponsors, [this](const SponsorRow& row) {
        return std::any_of(mainSponsors.begin(), mainSponsors.end(),
                           [&](const SponsorRow& main) { return sameSponsor(main, row); });
    });
    secondarySponsorBoxes.clear();
    const bool pad = input::InputEventManager::IsGamePadControlled();
    for (size_t i = 0; i < secondarySponsorsBox.size(); ++i) {
        UICEOSponsorsItem* box = secondarySponsorsBox[i].get();
        if (!box) continue;
        if (i < secondarySponsors.size()) {
            box->Init(secondarySponsors[i], this, false);
            secondarySponsorBoxes.push_back(box);
            // With a pad the boxes are hidden at quality 0, when no secondary sponsor is asked
            // for; with other input they stay shown.
            setShown(box, !pad || staffquality > 0);
        } else {
            setShown(box, false);
        }
    }
}

void UICEOSponsors::OnInputDeviceChanged(input::InputDeviceChangedEvent& event) {
    UIScreenBase::OnInputDeviceChanged(event);
    GameMode_GUIManager* manager = UI::Get();
    // Only a switch to the pad needs a focused widget; the first main box is then the starting
    // point.
    if (!input::InputEventManager::IsGamePadControlled() || !manager) return;
    if (!mainSponsorBoxes.empty() && mainSponsorBoxes.front()->selectButton)
        manager->SetFocus(&mainSponsorBoxes.front()->selectButton->gameObject());
}

void UICEOSponsors::onEnable() {
    UIScreenBase::onEnable();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        activateConsoleFocus(*console, *this);
    }
}

void UICEOSponsors::onDisable() {
    // Undoes onEnable in reverse, the console side first and the base class last. The null check
    // covers a manager that is already gone.
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDisable();
}

void UICEOSponsors::GetFocus() {
    if (padNavigation) padNavigation->SetConsolePadActive(true);
}

void UICEOSponsors::FocusOut() {
    if (padNavigation) padNavigation->SetConsolePadActive(false);
}

UICEOSponsorsItem* UICEOSponsors::boxOf(const std::vector<UICEOSponsorsItem*>& boxes,
                                        const std::vector<SponsorRow>& sponsors,
                                        const SponsorRow& sponsor) {
    // Looks the box up by position, on the assumption that boxes[i] shows sponsors[i]. A sponsor
    // outside the shown boxes gives null, so callers check the result.
    for (size_t i = 0; i < boxes.size() && i < sponsors.size(); ++i)
        if (sameSponsor(sponsors[i], sponsor)) return boxes[i];
    return nullptr;
}

bool UICEOSponsors::isChoiceComplete() const {
    if (!mainSponsorSelected) return false;
    // With one place the pick sits in oldSecondarySponsorSelected; with two, both fields must be
    // filled. onSecondarySponsorSelected decides which field a pick goes to.
    switch (requiredSecondarySponsors(staffquality)) {
        case 0:
            return true;
        case 1:
            return oldSecondarySponsorSelected != nullptr;
        default:
            return oldSecondarySponsorSelected && newSecondarySponsorSelected;
    }
}

void UICEOSponsors::refreshContinue() {
    setInteractable(continueButton, isChoiceComplete());
}

void UICEOSponsors::onMainSponsorSelected(const SponsorRow& sponsor) {
    if (mainSponsorSelected && !sameSponsor(mainSponsorSelected, sponsor))
        if (UICEOSponsorsItem* box = boxOf(mainSponsorBoxes, mainSponsors, mainSponsorSelected))
            box->setNotSelected();
    mainSponsorSelected = sponsor;
    // The objective follows the main sponsor and is signed together with it in onClickContinue.
    objectiveSelected =
        sponsor ? DB::DAO::Ceo_List_Sponsors_Objectives->getByid(sponsor->id_objective) : nullptr;
    refreshContinue();
}

void UICEOSponsors::onMainUnselect() {
    mainSponsorSelected = nullptr;
    objectiveSelected = nullptr;
    refreshContinue();
}

void UICEOSponsors::onSecondarySponsorSelected(const SponsorRow& sponsor) {
    // The older pick gives way. With two places, choosing A, B and C in turn leaves new A alone,
    // then old A and new B, then old B and new C, with A's box unmarked. With one place the pick
    // stays in old and new remains empty.
    if (oldSecondarySponsorSelected)
        if (UICEOSponsorsItem* box =
                boxOf(secondarySponsorBoxes, secondarySponsors, oldSecondarySponsorSelected))
            box->setNotSelected();
    if (requiredSecondarySponsors(staffquality) <= 1) {
        oldSecondarySponsorSelected = sponsor;
    } else {
        oldSecondarySponsorSelected = newSecondarySponsorSelected;
        newSecondarySponsorSelected = sponsor;
    }
    refreshContinue();
}

void UICEOSponsors::onSecondaryUnselect(const SponsorRow& sponsor) {
    // Taking back the newer pick moves the older one into its slot: from old A and new B, dropping
    // B leaves new A and old empty, so the next pick joins A instead of replacing it.
    if (sameSponsor(newSecondarySponsorSelected, sponsor)) {
        newSecondarySponsorSelected = oldSecondarySponsorSelected;
        oldSecondarySponsorSelected = nullptr;
    } else if (sameSponsor(oldSecondarySponsorSelected, sponsor)) {
        oldSecondarySponsorSelected = nullptr;
    }
    refreshContinue();
}

void UICEOSponsors::onClickContinue() {
    // A second press before the flow closes the screen signs nothing more.
    if (confirmed_ || !isChoiceComplete()) return;
    confirmed_ = true;
    const bool wizard = core::SceneLoader::ActualScene() == core::SceneType::CEO_MANAGER_START;
    // Both sign for the next season: the pre-season's, and the one that the league start after
    // the manager's start begins (a contract for the running season would never pay).
    const int season = currentSeason() + 1;
    // The contracts are signed before the event goes out, since the flow may close the screen or
    // read them as soon as it arrives.
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get()) {
        team->SetMainSponsor(mainSponsorSelected, objectiveSelected, season);
        if (newSecondarySponsorSelected)
            team->SetSecondarySponsor(newSecondarySponsorSelected, season);
        if (oldSecondarySponsorSelected)
            team->SetSecondarySponsor(oldSecondarySponsorSelected, season);
    }
    setInteractable(continueButton, false);
    if (wizard)
        sendToPlayer(std::make_shared<club::CEONewGame_NextStep>());
    else
        sendToPlayer(std::make_shared<club::CEOGUIClickNextEvent>(GUIType::CEO_SPONSORS));
}

// --- Select-sponsor screen ---

void UICEOSelectSponsor::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
    UIScreenBase::Open();
}

void UICEOSelectSponsor::ShowData() {
    confirmed_ = false;
    secondarySponsorSelected = nullptr;
    if (selectButton) {
        selectButton->onClick.removeAllListeners();
        selectButton->onClick.addListener(this, &UICEOSelectSponsor::onClickSelected);
        selectButton->setInteractable(false);
    }
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // The main sponsor already under contract must not be offered again as a secondary one, so its
    // id is looked up first; the first main contract found is enough.
    int mainSponsorId = 0;
    if (team)
        for (const auto& state : team->GetActiveSponsors())
            if (state->is_main_sponsor) {
                mainSponsorId = state->id_sponsor;
                break;
            }
    // Without a main contract every available sponsor is offered.
    secondarySponsors = hasClubTeam() ? DB::CCeo_List_SponsorsDAO::GetAvailableSponsors(false)
                                      : std::vector<SponsorRow>{};
    std::erase_if(secondarySponsors,
                  [&](const SponsorRow& row) { return row && row->id == mainSponsorId; });
    secondarySponsorBoxes.clear();
    for (size_t i = 0; i < secondarySponsorsBox.size(); ++i) {
        UICEOSponsorsItem* box = secondarySponsorsBox[i].get();
        if (!box) continue;
        // Boxes past the end of the list keep their old content but are hidden.
        const bool used = i < secondarySponsors.size();
        if (used) {
            box->Init(secondarySponsors[i], this);
            secondarySponsorBoxes.push_back(box);
        }
        setShown(box, used);
    }
}

void UICEOSelectSponsor::CloseScreen(bool raiseCloseEvent) {
    // Another console UI may have taken over by now, so deactivation is asked for only while this
    // screen is the current one.
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        if (console->IsCurrentConsoleUI(&gameObject())) console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEOSelectSponsor::onSecondarySponsorSelected(const SponsorRow& sponsor) {
    // There is one place to fill, so a new pick replaces the earlier one, whose box is found by
    // the position it shares with its row.
    if (secondarySponsorSelected && !sameSponsor(secondarySponsorSelected, sponsor))
        for (size_t i = 0; i < secondarySponsorBoxes.size() && i < secondarySponsors.size(); ++i)
            if (sameSponsor(secondarySponsors[i], secondarySponsorSelected))
                secondarySponsorBoxes[i]->setNotSelected();
    secondarySponsorSelected = sponsor;
    setInteractable(selectButton, true);
}

void UICEOSelectSponsor::onSecondaryUnselect(const SponsorRow& sponsor) {
    if (sameSponsor(secondarySponsorSelected, sponsor)) secondarySponsorSelected = nullptr;
    setInteractable(selectButton, secondarySponsorSelected != nullptr);
}

void UICEOSelectSponsor::onClickSelected() {
    if (confirmed_) return;
    confirmed_ = true;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    core::GameMode_DataManager* data = core::DM::Get();
    // Signs for the running season, unlike the season screen, which signs for the next one.
    // Without a team or a pick, or when the signing fails, no events are planned, yet the screen
    // still closes and the flow goes on.
    if (team && secondarySponsorSelected &&
        team->SetSecondarySponsor(secondarySponsorSelected, currentSeason())) {
        // The events planned are those of the contract just signed, not of an older one.
        std::shared_ptr<DB::CCeo_Sponsor_State> signed_;
        // The loop runs on past a match, so if the sponsor has two secondary entries the later one
        // is kept.
        for (const auto& state : team->GetActiveSponsors())
            if (!state->is_main_sponsor && state->id_sponsor == secondarySponsorSelected->id)
                signed_ = state;
        // First events are planned only while a season is active; outside one the contract is
        // signed without them.
        if (signed_ && data && data->isSeasonActive())
            DB::CCeo_List_SponsorsDAO::GenerateFirstSponsorSecondaryEvents(signed_);
    }
    CloseScreen(false);
    sendToPlayer(std::make_shared<club::CEOShowGenericGUIEvent>(GUIType::CEO_TEAM));
}

}  // namespace ui
