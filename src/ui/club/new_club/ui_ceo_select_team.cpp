/*
 * Lets the player take over an existing league team as his club. The region and division toggles
 * decide which teams fill the boxes; a ticked box passes its team to the chooser, on to the screen
 * and from there to the preview, which keeps it. The next button reads the team from the preview,
 * creates the club, moves staff between teams and loads the cinematic scene. FillData has to come
 * before AfterOpen, since it sets up the preview, the chooser and the toggles that AfterOpen works
 * on.
 */
#include "ui/club/new_club/ui_ceo_select_team.h"

#include <string>

#include "base/club/ceo_types.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/new_game_ports.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/club/houses.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/teams.h"
#include "data/store/save_game_data.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "league/kyn_tournament_info.h"
#include "league/module_kyn_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/staff_card.h"

namespace ui {

namespace {

using DB::KYNConferences;

// The order is that of the region toggles: toggle i stands for entry i, in FillData as in
// selectTeamRegion.
constexpr KYNConferences kRegions[] = {KYNConferences::west_europe, KYNConferences::east_europe,
                                       KYNConferences::asia_oceania, KYNConferences::america};

void setText(engine::ui::Text* text, std::string value) {
    if (text) text->setPlainText(value);
}

void showFlag(engine::ui::Image* image, const TeamPtr& team) {
    if (!image) return;
    image->sprite =
        team ? widgets::toSprite(DB::Ckyn_team_dataDAO::getTeamCountryIcon(team.get())) : nullptr;
    ui::setShown(image, team != nullptr);
}

// The staff kinds of the preview's first three cards with the house's room for each.
struct StaffPost {
    club::CEOStaffType kind;
    int maxLevel;
};

// The order must match the preview's staff cards, which are paired with these entries by index.
// With no house the room is 0 for the three, so no employee is looked up.
std::vector<StaffPost> staffPosts(const DB::CCeo_List_HousesTeamsPtr& house) {
    return {{club::CEOStaffType::Coach, house ? house->coach_max_level : 0},
            {club::CEOStaffType::Marketing, house ? house->marketing_max_level : 0},
            {club::CEOStaffType::Shrink, house ? house->shrink_max_level : 0}};
}

}  // namespace

// Toggle 2 gives asia_oceania; an index outside 0 to 3, such as -1 or 4, falls back to
// west_europe.
DB::KYNConferences selectTeamRegion(int toggle) {
    if (toggle < 0 || toggle >= static_cast<int>(std::size(kRegions)))
        return KYNConferences::west_europe;
    return kRegions[toggle];
}

// Fetches the conference's teams by the enum's name as text, then keeps those of the division in
// the order fetched. UpdateConferenceTeams and SelectFirstTeam both rely on that order to agree on
// the first team.
std::vector<TeamPtr> selectableTeams(DB::KYNConferences conference, int division) {
    std::vector<TeamPtr> teams;
    for (const auto& team : DB::DAO::kyn_team_data->fillByconference(enumName(conference)))
        if (team && DB::Ckyn_team_dataDAO::GetDivision(*team) == division) teams.push_back(team);
    return teams;
}

// --- Preview ---

void UICEOSelectTeamInfo::Init(UICEOSelectTeam* owner) {
    parent = engine::Ref<UICEOSelectTeam>(owner);
    team = nullptr;
    // The card lists are rebuilt from the children on each Init, so they are emptied first, or the
    // cards would be listed twice.
    gamersBox.clear();
    for (auto* card : gameObject().getComponentsInChildren<UICEOCommonGamerAvatarBox>(true))
        gamersBox.emplace_back(card);
    staffsBox.clear();
    for (auto* card : gameObject().getComponentsInChildren<UICEOCommonStaff>(true))
        staffsBox.emplace_back(card);
    RefreshInfo();
}

void UICEOSelectTeamInfo::SetNewTeam(TeamPtr newTeam) {
    team = std::move(newTeam);
    RefreshInfo();
}

// Without a team the images are hidden, the texts emptied and the gamer cards cleared, while the
// staff cards keep their kinds but get no employee. A widget added to the filled state needs its
// counterpart in the empty one, or the last team's data would stay visible.
void UICEOSelectTeamInfo::RefreshInfo() {
    auto house = DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(0);
    std::vector<StaffPost> posts = staffPosts(house);
    if (!team) {
        ui::setShown(teamImage.get(), false);
        ui::setShown(countryImage.get(), false);
        ui::setShown(objectiveImage.get(), false);
        for (engine::ui::Text* text : {teamNameText.get(), countryText.get(), levelText.get(),
                                       objectiveText.get(), budgetImage.get()})
            setText(text, "");
        for (auto& card : gamersBox)
            if (card) card->Init(nullptr);
        for (size_t i = 0; i < posts.size() && i < staffsBox.size(); ++i)
            if (staffsBox[i]) staffsBox[i]->Init(posts[i].kind, nullptr, false);
        return;
    }
    ui::setShown(teamImage.get(), true);
    ui::setShown(countryImage.get(), true);
    ui::setShown(objectiveImage.get(), true);
    auto starters = DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true);
    // Cards beyond the starters are given null: with 5 starters and 6 cards, the last card gets no
    // gamer.
    for (size_t i = 0; i < gamersBox.size(); ++i)
        if (gamersBox[i]) gamersBox[i]->Init(i < starters.size() ? starters[i] : nullptr, 0);
    widgets::requestTeamEmblem(*team, teamImage.get());
    setText(teamNameText.get(), DB::Ckyn_team_dataDAO::getTeamName(*team));
    showFlag(countryImage.get(), team);
    setText(countryText.get(), std::to_string(team->id_country));
    setText(levelText.get(), std::to_string(DB::Ckyn_team_dataDAO::getTeamLevel(*team, true)));
    setText(budgetImage.get(), "");
    for (size_t i = 0; i < posts.size() && i < staffsBox.size(); ++i) {
        if (!staffsBox[i]) continue;
        DB::CCeo_Staff_StatePtr employee;
        // A post the house has no room for is not looked up; with maxLevel 0 the card gets its
        // kind but no employee.
        if (posts[i].maxLevel >= 1)
            employee = club::GameMode_CEOMarket::EmployeeForIATeam(team, posts[i].kind);
        staffsBox[i]->Init(posts[i].kind, employee, false);
        // A club being chosen is only looked at: its staff cannot be fired from here.
        if (staffsBox[i]->fireButton) staffsBox[i]->fireButton->gameObject().setActive(false);
    }
}

// --- Team box ---

void UICEOSelectTeamChooseTeamBox::Init(UICEOSelectTeamChooseTeam* owner) {
    parent = engine::Ref<UICEOSelectTeamChooseTeam>(owner);
    team = nullptr;
    RefreshInfo();
    selectToggle = engine::Ref<engine::ui::Toggle>(gameObject().getComponent<engine::ui::Toggle>());
    if (!selectToggle) return;
    if (owner && owner->teamsToggleGroup) selectToggle->setGroup(owner->teamsToggleGroup.get());
    selectToggle->onValueChanged.addListener(this, &UICEOSelectTeamChooseTeamBox::OnSelectTeam);
}

void UICEOSelectTeamChooseTeamBox::SetNewTeam(TeamPtr newTeam) {
    team = std::move(newTeam);
    RefreshInfo();
}

void UICEOSelectTeamChooseTeamBox::RefreshInfo() {
    // A box without a team hides itself, so after Init it is out of sight until
    // UpdateConferenceTeams gives it one.
    gameObject().setActive(team != nullptr);
    if (team) widgets::requestTeamEmblem(*team, teamImage.get());
}

// A tick for the team already selected ends here. That is the case when UpdateConferenceTeams
// ticks the box again after a refill, and the preview is then not redrawn.
void UICEOSelectTeamChooseTeamBox::OnSelectTeam(bool isOn) {
    if (!isOn || !team || !parent) return;
    if (parent->selectedTeam && parent->selectedTeam->id == team->id) return;
    // The listener is off while the selection is passed on, so a toggle change made meanwhile
    // cannot enter this method again.
    if (selectToggle) selectToggle->onValueChanged.removeAllListeners();
    parent->SelectNewTeam(team);
    if (selectToggle)
        selectToggle->onValueChanged.addListener(this, &UICEOSelectTeamChooseTeamBox::OnSelectTeam);
}

void UICEOSelectTeamChooseTeamBox::onPointerEnter(engine::ui::PointerEventData&) {
    if (parent) parent->UpdateTeamName(team);
}

void UICEOSelectTeamChooseTeamBox::onPointerExit(engine::ui::PointerEventData&) {
    // Null makes UpdateTeamName fall back to the selected team.
    if (parent) parent->UpdateTeamName(nullptr);
}

// --- Chooser ---

void UICEOSelectTeamChooseTeam::Init(UICEOSelectTeam* owner) {
    parent = engine::Ref<UICEOSelectTeam>(owner);
    ui::setShown(countryImage.get(), false);
    setText(nameTeamText.get(), "");
    teamsBox.clear();
    // The screen may still be hidden: a box counts when its own object is on.
    for (auto* box : gameObject().getComponentsInChildren<UICEOSelectTeamChooseTeamBox>(true))
        if (box->gameObject().activeSelf()) teamsBox.emplace_back(box);
    for (auto& box : teamsBox)
        box->Init(this);
    for (auto& toggle : divisionsToggle)
        if (toggle && divisionsToggleGroup) toggle->setGroup(divisionsToggleGroup.get());
}

// The first toggle is switched on before its listener is added, so this does not refill the boxes.
// Both toggles have to exist; otherwise an error is logged and neither gets a listener.
void UICEOSelectTeamChooseTeam::AfterOpen() {
    if (divisionsToggle.size() <= 1 || !divisionsToggle[0] || !divisionsToggle[1]) {
        engine::Log::error("Divisions toggle - wrong initialization!");
        return;
    }
    divisionsToggle[0]->setIsOn(true);
    divisionsToggle[0]->onValueChanged.addListener(this,
                                                   &UICEOSelectTeamChooseTeam::OnFirstDivision);
    divisionsToggle[1]->onValueChanged.addListener(this,
                                                   &UICEOSelectTeamChooseTeam::OnSecondDivision);
}

// The toggle being switched off reports too and is ignored, so a change of division refills the
// boxes once.
void UICEOSelectTeamChooseTeam::OnFirstDivision(bool isOn) {
    if (!isOn) return;
    selectedDivision = 1;
    UpdateConferenceTeams(selectedConference);
}

void UICEOSelectTeamChooseTeam::OnSecondDivision(bool isOn) {
    if (!isOn) return;
    selectedDivision = 2;
    UpdateConferenceTeams(selectedConference);
}

// Refills the boxes and hides those left over: with 3 teams and 8 boxes, boxes 3 to 7 get null.
// The selected team is kept even if it is not in the new list, so the preview can go on showing a
// team from another region.
void UICEOSelectTeamChooseTeam::UpdateConferenceTeams(DB::KYNConferences conference) {
    if (teamsToggleGroup) teamsToggleGroup->setAllTogglesOff(false);
    selectedConference = conference;
    std::vector<TeamPtr> teams = selectableTeams(conference, selectedDivision);
    for (size_t i = 0; i < teamsBox.size(); ++i) {
        UICEOSelectTeamChooseTeamBox* box = teamsBox[i].get();
        if (!box) continue;
        box->SetNewTeam(i < teams.size() ? teams[i] : nullptr);
        // Compared by id, because the teams are fetched anew and need not be the same objects.
        if (box->team && selectedTeam && box->team->id == selectedTeam->id && box->selectToggle)
            box->selectToggle->setIsOn(true);
    }
}

// The first team here belongs to the first box, as UpdateConferenceTeams fills the boxes from the
// same query. The toggle is ticked without notifying, because SelectNewTeam is called directly and
// would otherwise be reached through the box as well.
void UICEOSelectTeamChooseTeam::SelectFirstTeam() {
    std::vector<TeamPtr> teams = selectableTeams(selectedConference, selectedDivision);
    if (teams.empty()) return;
    if (!teamsBox.empty() && teamsBox[0] && teamsBox[0]->selectToggle)
        teamsBox[0]->selectToggle->setIsOnWithoutNotify(true);
    SelectNewTeam(teams[0]);
}

void UICEOSelectTeamChooseTeam::SelectNewTeam(TeamPtr team) {
    selectedTeam = std::move(team);
    if (parent) parent->SelectNewTeam(selectedTeam);
    UpdateTeamName(nullptr);
}

void UICEOSelectTeamChooseTeam::UpdateTeamName(const TeamPtr& team) {
    // A hovered team is shown here without becoming the selected one.
    const TeamPtr& shown = team ? team : selectedTeam;
    showFlag(countryImage.get(), shown);
    setText(nameTeamText.get(), shown ? DB::Ckyn_team_dataDAO::getTeamName(*shown) : "");
}

// --- Screen ---

void UICEOSelectTeam::FillData() {
    started_ = false;
    // The preview is set up before the chooser: SelectFirstTeam sends it a team, which a later
    // Init would clear.
    if (UICEOSelectTeamInfo* info = infoTeam.get()) info->Init(this);
    if (UICEOSelectTeamChooseTeam* chooser = chooseTeam.get()) {
        chooser->Init(this);
        chooser->UpdateConferenceTeams(seledctedConf);
        chooser->SelectFirstTeam();
    }
    for (int i = 0;
         i < static_cast<int>(std::size(kRegions)) && i < static_cast<int>(regionToggle.size());
         ++i) {
        engine::ui::Toggle* toggle = regionToggle[static_cast<size_t>(i)].get();
        if (!toggle) continue;
        if (regionToggleGroup) toggle->setGroup(regionToggleGroup.get());
        toggle->onValueChanged.removeAllListeners();
        DB::KYNConferences region = kRegions[i];
        toggle->onValueChanged.addListener([this, region](bool isOn) {
            if (isOn) OnSelectConference(region);
        });
    }
    // Writes the region's name and refills the boxes, which ticks the box of the team selected
    // above.
    OnSelectConference(seledctedConf);
    if (engine::ui::Button* button = backButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOSelectTeam::OnBackButton);
    }
    if (engine::ui::Button* button = nextButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOSelectTeam::OnNextButton);
    }
}

void UICEOSelectTeam::AfterOpen() {
    UIScreenBase::AfterOpen();
    if (regionToggle.size() > 3 && regionToggle[0])
        regionToggle[0]->setIsOn(true);
    else
        engine::Log::error("conferenceToggle toggle - wrong initialization!");
    if (UICEOSelectTeamChooseTeam* chooser = chooseTeam.get()) chooser->AfterOpen();
}

void UICEOSelectTeam::OnSelectConference(DB::KYNConferences conference) {
    seledctedConf = conference;
    setText(regionName.get(), league::KYNTournamentInfo::getConferenceName(conference));
    if (UICEOSelectTeamChooseTeam* chooser = chooseTeam.get())
        chooser->UpdateConferenceTeams(conference);
}

void UICEOSelectTeam::SelectNewTeam(TeamPtr team) {
    if (UICEOSelectTeamInfo* info = infoTeam.get()) info->SetNewTeam(std::move(team));
}

void UICEOSelectTeam::OnBackButton() {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<club::CEONewGame_PreviousStep>());
}

void UICEOSelectTeam::OnNextButton() {
    UICEOSelectTeamInfo* info = infoTeam.get();
    TeamPtr team = info ? info->team : nullptr;
    // The flag lets the creation run once; a second click before the scene changes would create
    // the club again. Without a team it stays unset, so the button still works once a team is
    // chosen.
    if (!team || started_) return;
    started_ = true;
    DB::CCeo_Team_DataDAO::CreateClub(team->id, team->name.str());
    DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*team, false);
    auto house = DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(0);
    if (house) DB::SaveGame::GetSaveGameData()->House = house->id - 1;
    const std::string manager(enumNameView(club::CEOStaffType::CEO));
    // The team's first employee of the CEO type is moved out before staff 1 is moved in, so this
    // search by team cannot pick staff 1 because of that move.
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(team->id))
        if (staff->type.str() == manager) {
            staff->id_team = 1;
            break;
        }
    if (auto player = DB::DAO::Ceo_Staff_State->getByid_staff(1)) {
        player->id_team = team->id;
        DB::DAO::Ceo_Staff_State->save(player, false);
    }
    if (house) {
        const std::pair<club::CEOStaffType, int> kinds[] = {
            {club::CEOStaffType::Coach, house->coach_max_level},
            {club::CEOStaffType::Shrink, house->shrink_max_level},
            {club::CEOStaffType::Marketing, house->marketing_max_level}};
        for (const auto& [kind, maxLevel] : kinds) {
            // Posts without room in the level 0 house get nobody, and where there is room the
            // lookup may still find no employee.
            if (maxLevel <= 0) continue;
            if (auto employee = club::GameMode_CEOMarket::EmployeeForIATeam(team, kind))
                employee->id_team = team->id;
        }
    }
    // Started as a routine: the lines below do not wait for it to finish.
    if (club::GameMode_CEOTeam* clubTeam = club::GameMode_CEOTeam::Get())
        startRoutine(clubTeam->Init());
    league::Module_KYNManager::CreateInitData_MyTeam();
    // Set before the scene is loaded, as LoadScene is not told which cinematic to play.
    club::cinematicPort().setCinematicType(club::CEOCinematicType::PresentacionCEO_MANAGER_START);
    core::SceneLoader::LoadScene(core::SceneType::CEO_CINEMATICS, false);
}

}  // namespace ui
