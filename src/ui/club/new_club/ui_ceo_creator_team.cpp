/*
 * Drives the two pages of the new-club wizard and turns the collected choices into one club
 * record. FillData hands the wizard to its panels; their picks come back through the OnSelected
 * methods or the public fields, and the Check methods then decide whether a Next button opens. On
 * the first page CheckActiveNextStep unlocks name, shield, shirt and country in turn and moves the
 * focus along with them. OnNextButtonFirst settles the team id and swaps pages, and OnFinishButton
 * passes everything to ClubFounding. In founding mode OnNextButtonFirst runs straight on into
 * OnFinishButton.
 */
#include "ui/club/new_club/ui_ceo_creator_team.h"

#include <cctype>
#include <string>

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/club_founding.h"
#include "club/flow/create_team_extras.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/recruit_balance.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/ceo_history_events.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "data/world/countries.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/club/new_club/ui_ceo_creator_team_gamers.h"
#include "ui/club/new_club/ui_ceo_creator_team_sponsor.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using core::LocaleManager;

namespace {

// Narrows the range from first up to, but not including, last from both ends. "  FC A " has 7
// characters, ends with first 2 and last 6, and gives "FC A". Text of spaces alone lets first
// reach last and gives an empty string. The cast is needed because isspace is undefined for
// negative char values, which bytes of accented letters can be.
std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

// A missing editor or input reads as an empty name, so callers need no separate test for it.
std::string nameOf(const UICEOCreatorTeamEditor* editor) {
    return editor && editor->nameInput ? editor->nameInput->text() : std::string();
}

engine::ui::Button* buttonOf(UICEOCreatorTeamEditorBox* box) {
    return box ? box->thisButton.get() : nullptr;
}

engine::ui::Button* countryButtonOf(UICEOCreatorTeamEditor* editor) {
    return editor && editor->conferencePanel ? editor->conferencePanel->selectCountryButton.get()
                                             : nullptr;
}

// A step's control usable or locked, with its canvas group's alpha.
void unlock(engine::ui::Button* button, engine::GameObject* holder, bool usable) {
    if (button) button->setInteractable(usable);
    if (holder)
        if (auto* group = holder->getComponent<engine::ui::CanvasGroup>())
            group->alpha = usable ? 1.0f : UICEOCreatorTeam::kLockedAlpha;
}

void unlockBox(UICEOCreatorTeamEditorBox* box, bool usable) {
    if (box) unlock(box->thisButton.get(), &box->gameObject(), usable);
}

void unlockCountry(UICEOCreatorTeamEditor* editor, bool usable) {
    if (engine::ui::Button* button = countryButtonOf(editor))
        unlock(button, &button->gameObject(), usable);
}

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Lets a missing component become a null focus target instead of being dereferenced.
engine::GameObject* objectOf(engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

// Without a running mode or a player the event is dropped, and the caller isn't told.
void sendToPlayer(core::BaseEventPtr event) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::move(event));
}

}  // namespace

// --- Information panel ---

void UICEOCreatorTeamInfo::Init(UICEOCreatorTeam* wizard) {
    creatorTeam = engine::Ref<UICEOCreatorTeam>(wizard);
}

// Reads the wizard's current selection and keeps no copy, so it has to be called again after a
// change. A missing country or division leaves the matching widgets as they were, while a region
// without an icon clears its image.
void UICEOCreatorTeamInfo::Refresh() {
    UICEOCreatorTeam* wizard = creatorTeam.get();
    if (!wizard) return;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (teamname) {
        // The typed name is shown as typed, never as mark-up.
        if (club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES) && team)
            teamname->setPlainText(team->TeamName());
        else
            teamname->setPlainText(nameOf(wizard->teamEditorPanel.get()));
    }
    const auto& regions = league::KYNTournamentInfo::ConferenceIcons();
    auto region = regions.find(wizard->selectedConference);
    if (conferenceImage)
        conferenceImage->sprite =
            region != regions.end() ? widgets::toSprite(region->second) : nullptr;
    if (conferenceText)
        conferenceText->setText(
            league::KYNTournamentInfo::getConferenceName(wizard->selectedConference));
    if (const auto& country = wizard->selectedCountry) {
        if (countryImage)
            countryImage->sprite =
                widgets::toSprite(league::KYNTournamentInfo::getCountryIcon(country->id));
        if (countryText) countryText->setText(LocaleManager::getLiteral(country->name.str()));
    }
    auto kynTeam = team ? team->KynTeam() : nullptr;
    auto division = kynTeam ? parseEnum<DB::KYNLeagueType>(kynTeam->current_division.str(), true)
                            : std::nullopt;
    // From here on everything depends on the division, so a club without a readable one ends the
    // refresh.
    if (!division) return;
    const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
    auto icon = icons.find(*division);
    if (leagueImage && icon != icons.end()) leagueImage->sprite = resourceSprite(icon->second.path);
    if (leagueText) leagueText->setText(league::KYNTournamentInfo::getLeagueName(*division));
}

// --- Wizard ---

float UICEOCreatorTeam::SalaryBudget(float seasonMoney) {
    // The fraction is dropped, not rounded: with a share of 0.25, a season's 1001 gives 250.25 and
    // a budget of 250.
    float share = DB::DAO::Ceo_GameBalance_Recruit->gb_New_Team_Recruit_Sponsor_Percentage.value();
    return static_cast<float>(DB::truncToInt(seasonMoney * share));
}

// Looks up positions 1 to 5 one at a time instead of counting entries, because an entry under
// another key must not stand in for a missing position. A null gamer counts as missing.
bool UICEOCreatorTeam::RosterComplete() const {
    for (int position = 1; position <= kPositions; ++position) {
        auto found = gamerDataByPosition.find(position);
        if (found == gamerDataByPosition.end() || !found->second) return false;
    }
    return true;
}

// Cuts before adding, so two salaries of 10.9 count as 20 and not 21. The 0 for an incomplete
// roster means "not known yet", so callers must test RosterComplete as well.
float UICEOCreatorTeam::ChosenSalaries() const {
    if (!RosterComplete()) return 0;
    float sum = 0;
    // RosterComplete has vouched for positions 1 to 5 and no others, so the range test has to come
    // before the gamer is dereferenced.
    for (const auto& [position, gamer] : gamerDataByPosition)
        if (position >= 1 && position <= kPositions)
            sum += static_cast<float>(DB::truncToInt(creatorGamerSalary(*gamer)));
    return sum;
}

void UICEOCreatorTeam::FillData() {
    gamerDataByPosition.clear();
    // The panels get their link to the wizard before the checks below, which read the editor's
    // state.
    if (teamEditorPanel) teamEditorPanel->Init(this);
    if (teamSponsor) teamSponsor->Init(this);
    if (teamGamersPanel) teamGamersPanel->Init(this);
    if (teamInfoPanel) teamInfoPanel->Init(this);

    show(firstPanel, true);
    if (nextButtonFirst) nextButtonFirst->setInteractable(false);
    // Overrides the locked state just set when the editor already holds a complete first page.
    CheckNextButtonFirst();
    show(secondPanel, false);
    if (nextButtonSecond) nextButtonSecond->setInteractable(false);
    CheckNextButtonSecond();

    // Hidden until OnSelectedSponsors shows them; the roster boxes below are locked until the same
    // call.
    for (auto& object : objectsToBeActivatedOnSponsorSelect)
        show(object, false);
    if (teamGamersPanel) teamGamersPanel->SetBoxesClickable(false);
    CheckActiveNextStep();
    if (club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::GO_TO_TOURNAMENT)) {
        club::CEOMissionTriggerEvent trigger(DB::CEOMissions::TASK_CREATE_TEAM);
        core::GameMode_EventManager::TriggerEvent(trigger);
    }
    AddConsolePadListeners();
}

void UICEOCreatorTeam::Init(bool creatingCeo) {
    // Must be set before the jump below, because OnNextButtonFirst branches on it.
    isCreatingCeo = creatingCeo;
    if (teamGamersPanel) teamGamersPanel->Init(this);
    // With this mission done the first page is skipped. FillData shows the first page, so the jump
    // lasts only if FillData doesn't run after it.
    if (club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::RESOLVE_ANGRY))
        OnNextButtonFirst();
}

void UICEOCreatorTeam::OnNextButtonFirst() {
    if (isCreatingCeo) {
        _selectedTeamID = club_flow::ClubFounding::foundingTeamId();
    } else {
        // Rebuilding works on the first stored club. An empty table gives id 0, and when no team
        // is found for the id, the country and name stay as they were.
        const auto clubs = DB::DAO::Ceo_Team_Data->fill();
        _selectedTeamID = clubs->empty() ? 0 : (*clubs)[0]->id.get();
        if (auto kynTeam = DB::DAO::kyn_team_data->getByid(_selectedTeamID)) {
            selectedCountry = DB::DAO::Ceo_List_Countries->getByid(kynTeam->id_country);
            UICEOCreatorTeamEditor* editor = teamEditorPanel.get();
            // Puts the stored name where nameOf looks for it, since OnFinishButton takes the
            // club's name from there, without setting off the input's change listeners.
            if (editor && editor->nameInput)
                editor->nameInput->setTextWithoutNotify(kynTeam->name.str());
            if (teamInfoPanel) widgets::requestTeamEmblem(*kynTeam, teamInfoPanel->teamLogo.get());
        }
    }
    show(firstPanel, false);
    show(secondPanel, true);
    // Comes after the country and name are filled in, because Refresh reads both.
    if (teamInfoPanel) teamInfoPanel->Refresh();
    // Rebuild mode stops here and waits for the player to pick a sponsor and gamers.
    if (!isCreatingCeo) return;
    // The wizard's own sponsor shows as a chosen one does: its card and the budget it gives.
    const auto defaults = DB::DAO::Ceo_List_Sponsor_Default->fill();
    // The first default row names the sponsor; with no row it is null, and the steps below still
    // run.
    auto sponsor = defaults->empty()
                       ? nullptr
                       : DB::DAO::Ceo_List_Sponsors->getByid((*defaults)[0]->sponsorId);
    auto objective =
        DB::DAO::Ceo_List_Sponsors_Objectives->getByid(club_flow::ClubFounding::kDefaultObjective);
    if (teamGamersPanel) teamGamersPanel->RefreshTotalBudget(sponsor, objective);
    if (sponsor && teamSponsor && teamSponsor->sponsorBox)
        teamSponsor->sponsorBox->SetSponsors(sponsor);
    // Stores the sponsor and objective that OnFinishButton copies into the club, so the two calls
    // can't be swapped. Finishing is called directly here, so the roster and budget test behind
    // the Next button has no say.
    OnSelectedSponsors(sponsor, objective);
    OnFinishButton();
}

void UICEOCreatorTeam::OnBackButtonFirst() {
    club::CEOState_CreateTeam_Extras::SetExtras(1, club::SpecialReturnPointType::NONE);
    core::SceneLoader::LoadScene(core::SceneType::CEO_CUSTOMIZE_MENU);
}

// Swaps the pages and nothing else: the sponsor, gamers and team id chosen so far are kept.
void UICEOCreatorTeam::OnBackButtonSecond() {
    show(firstPanel, true);
    show(secondPanel, false);
}

void UICEOCreatorTeam::OnFinishButton() {
    // Blocks a second press after a successful write, which would otherwise write the club and
    // advance the flow again.
    if (finished_) return;
    club_flow::NewClub club;
    club.teamId = _selectedTeamID;
    for (int position = 1; position <= kPositions; ++position) {
        // Positions count from 1 and the array from 0, so position 5 lands in slot 4. A position
        // without a gamer leaves its slot at the default.
        auto found = gamerDataByPosition.find(position);
        if (found != gamerDataByPosition.end())
            club.gamers[static_cast<size_t>(position - 1)] = found->second;
    }
    club.sponsor = chosenSponsor;
    club.objective = chosenObjective;
    club.founding = isCreatingCeo;
    club.name = nameOf(teamEditorPanel.get());
    club.countryId = selectedCountry ? selectedCountry->id : 0;
    // On failure finished_ is still false, so the button can be pressed again and the flow stays
    // on this screen.
    if (!club_flow::ClubFounding::finish(club)) return;
    finished_ = true;
    // The editor's part is saved only for a founded club, and only once the club itself has been
    // written.
    if (isCreatingCeo && teamEditorPanel) teamEditorPanel->SaveTeam(club.teamId);
    sendToPlayer(std::make_shared<club::CEONewGame_NextStep>());
    club::CEOState_CreateTeam_Extras::specialReturnPointType =
        isCreatingCeo ? club::SpecialReturnPointType::TEAM_PLAYERS_TUTORIAL
                      : club::SpecialReturnPointType::TEAM_PLAYERS_POST_TUTORIAL;
}

// Clearing first makes repeated calls harmless: FillData and SettingFocus both come here, and
// without it one press would run its action several times. It also drops listeners added to these
// buttons elsewhere.
void UICEOCreatorTeam::AddConsolePadListeners() {
    const std::pair<engine::ui::Button*, void (UICEOCreatorTeam::*)()> bindings[] = {
        {nextButtonFirst.get(), &UICEOCreatorTeam::OnNextButtonFirst},
        {backButtonFirst.get(), &UICEOCreatorTeam::OnBackButtonFirst},
        {nextButtonSecond.get(), &UICEOCreatorTeam::OnFinishButton},
        {backButtonSecond.get(), &UICEOCreatorTeam::OnBackButtonSecond}};
    for (const auto& [button, action] : bindings) {
        if (!button) continue;
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, action);
    }
}

// The region popup calls this while it opens. The actions return through CheckActiveNextStep,
// whose focus routine ends in AddConsolePadListeners.
void UICEOCreatorTeam::RemoveConsolePadsListeners() {
    if (nextButtonFirst)
        nextButtonFirst->onClick.removeListener(this, &UICEOCreatorTeam::OnNextButtonFirst);
    if (backButtonFirst)
        backButtonFirst->onClick.removeListener(this, &UICEOCreatorTeam::OnBackButtonFirst);
    if (nextButtonSecond)
        nextButtonSecond->onClick.removeListener(this, &UICEOCreatorTeam::OnFinishButton);
    if (backButtonSecond)
        backButtonSecond->onClick.removeListener(this, &UICEOCreatorTeam::OnBackButtonSecond);
}

void UICEOCreatorTeam::CheckNextButtonFirst() {
    UICEOCreatorTeamEditor* editor = teamEditorPanel.get();
    // The name is trimmed for this test, so spaces alone don't open Next.
    bool ready = !trimmed(nameOf(editor)).empty() && selectedCountry && editor &&
                 editor->IsCustomizationOk();
    if (nextButtonFirst) nextButtonFirst->setInteractable(ready);
}

void UICEOCreatorTeam::CheckNextButtonSecond() {
    // Stays 0 when the sponsor, the objective or the team mode is missing.
    float budget = 0;
    if (chosenSponsor && chosenObjective)
        if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
            budget = SalaryBudget(team->GetSponsorSeasonMoney(chosenSponsor->id, chosenObjective));
    // RosterComplete has to be tested too: an incomplete roster costs 0, which even a budget of 0
    // would cover. Spending the budget exactly is allowed, so five salaries of 50 fit a budget of
    // 250.
    bool ready = RosterComplete() && chosenSponsor && budget >= ChosenSalaries();
    if (nextButtonSecond) nextButtonSecond->setInteractable(ready);
}

// Later conditions overwrite target, so the focus goes to the furthest step reached: a name leads
// to the shield box, a chosen shield to the shirt box and a chosen shirt to the country button.
void UICEOCreatorTeam::CheckActiveNextStep() {
    UICEOCreatorTeamEditor* editor = teamEditorPanel.get();
    engine::GameObject* target = nullptr;
    if (editor) {
        if (auto* group = editor->gameObject().getComponent<engine::ui::CanvasGroup>())
            group->interactable = true;
        const bool shield = editor->shieldPanel && editor->shieldPanel->shieldSelected;
        const bool shirt = editor->shirtPanel && editor->shirtPanel->shirtSelected;
        const bool region = editor->conferencePopup && editor->conferencePopup->conferenceSelected;
        if (!nameOf(editor).empty()) {
            unlockBox(editor->shieldBox.get(), true);
            target = objectOf(editor->shieldBox.get());
            show(editor->activeInputStepGo, false);
            show(editor->activeShieldStepGo, true);
            if (shield) {
                unlockBox(editor->shirtBox.get(), true);
                target = objectOf(editor->shirtBox.get());
                show(editor->activeShieldStepGo, false);
            }
            if (shirt) {
                unlockCountry(editor, true);
                target = objectOf(countryButtonOf(editor));
            }
            // All choices are made, so the step markers go and CheckNextButtonFirst has the last
            // word on Next.
            if (region && shield && shirt) {
                CheckNextButtonFirst();
                for (auto* marker : {&editor->activeInputStepGo, &editor->activeLocationStepGo,
                                     &editor->activeShieldStepGo, &editor->activeShirtStepGo})
                    show(*marker, false);
            }
        } else {
            // Clearing the name locks the later steps again but leaves the selected flags alone,
            // so typing a new name reopens the steps as far as they had come.
            target = objectOf(editor->nameInput.get());
            show(editor->activeInputStepGo, true);
            show(editor->activeLocationStepGo, false);
            show(editor->activeShieldStepGo, false);
            show(editor->activeShirtStepGo, false);
            unlockBox(editor->shieldBox.get(), false);
            unlockBox(editor->shirtBox.get(), false);
            unlockCountry(editor, false);
            if (nextButtonFirst) nextButtonFirst->setInteractable(false);
        }
    }
    startFocus(target);
}

// Keeps one focus routine at most. The older one is stopped first, or it could wake later and pull
// the focus back to an outdated target.
void UICEOCreatorTeam::startFocus(engine::GameObject* target) {
    if (_lastSettingFocus) stopRoutine(_lastSettingFocus);
    _lastSettingFocus = 0;
    if (gameObject().activeInHierarchy())
        _lastSettingFocus = startRoutine(SettingFocus(engine::Ref<engine::GameObject>(target)));
}

engine::Routine UICEOCreatorTeam::SettingFocus(engine::Ref<engine::GameObject> target) {
    if (!target) {
        _lastSettingFocus = 0;
        co_return;
    }
    // Waits at least one frame end, then for as long as the target is hidden, so that focus
    // doesn't land on an object that isn't showing yet.
    do {
        co_await engine::endOfFrame();
    } while (target && !target->activeInHierarchy());
    // The target may have gone away during the wait, so it is tested again before use.
    if (!target) {
        _lastSettingFocus = 0;
        co_return;
    }
    UICEOCreatorTeamEditor* editor = teamEditorPanel.get();
    // Takes the selected look off the other unlocked steps, so that the target alone appears
    // focused.
    if (editor)
        for (engine::ui::Button* button :
             {buttonOf(editor->shieldBox.get()), buttonOf(editor->shirtBox.get()),
              countryButtonOf(editor)})
            if (button && button->interactable() && &button->gameObject() != target.get())
                button->onDeselect();
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(target.get());
    AddConsolePadListeners();
    _lastSettingFocus = 0;
}

// Tests from the last step backwards, so the furthest one wins: a chosen shirt gives the country
// button, a chosen shield the shirt box. With neither, an empty name gives the input and a typed
// one the shield box.
engine::GameObject* UICEOCreatorTeam::gamepadFocusTarget() const {
    UICEOCreatorTeamEditor* editor = teamEditorPanel.get();
    if (!editor) return nullptr;
    if (editor->shirtPanel && editor->shirtPanel->shirtSelected)
        return objectOf(countryButtonOf(editor));
    if (editor->shieldPanel && editor->shieldPanel->shieldSelected)
        return objectOf(editor->shirtBox.get());
    if (nameOf(editor).empty()) return objectOf(editor->nameInput.get());
    return objectOf(editor->shieldBox.get());
}

void UICEOCreatorTeam::onEnable() {
    // The target is worked out when the console manager makes the call, not now, so it follows the
    // progress made by then.
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject(), [this] { startFocus(gamepadFocusTarget()); });
}

void UICEOCreatorTeam::onDisable() {
    // Deactivates only while this screen is still the current one, so a screen that has taken over
    // keeps its console UI.
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        if (console->IsCurrentConsoleUI(&gameObject())) console->DeactivateConsoleUI(&gameObject());
}

void UICEOCreatorTeam::OnSelectedConference(DB::KYNConferences conference,
                                            std::shared_ptr<DB::CCeo_List_Countries> country) {
    selectedConference = conference;
    selectedCountry = std::move(country);
    CheckNextButtonFirst();
}

// Opens the roster step, since the budget is known from here on. A null sponsor is stored as it
// is, and CheckNextButtonSecond then keeps Next locked.
void UICEOCreatorTeam::OnSelectedSponsors(
    std::shared_ptr<DB::CCeo_List_Sponsors> sponsor,
    std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> objective) {
    chosenSponsor = std::move(sponsor);
    chosenObjective = std::move(objective);
    for (auto& object : objectsToBeActivatedOnSponsorSelect)
        show(object, true);
    if (teamGamersPanel) teamGamersPanel->SetBoxesClickable(true);
    CheckNextButtonSecond();
}

void UICEOCreatorTeam::OnSelectedGamer(const DB::CGamer_Data_CeoPtr& gamer) {
    if (!gamer) return;
    // One gamer per position: a second pick for position 3 replaces the first.
    gamerDataByPosition[gamer->natural_position] = gamer;
    CheckNextButtonSecond();
}

}  // namespace ui
