#include "preview/screen_preview.h"

#include "preview/preview_club.h"
#include "preview/screen_previews.h"

#include "preview/club/mail/mail_meeting_preview.h"
#include "preview/club/match/draft_preview.h"
#include "preview/club/overlays/house_labels_preview.h"
#include "preview/club/season_end/end_league_preview.h"
#include "preview/story/story_preview.h"

#include <memory>
#include <set>
#include <string_view>

#include "base/club/ceo_types.h"
#include "base/util/enum_util.h"
#include "base/view/context_menu_builder.h"
#include "club/ceo_tutorial_manager.h"
#include "club/flow/ceo_state_echelons_finances.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/alert_requests.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "core/screens/team_requests.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/injuries_bans.h"
#include "data/catalogs/tactics.h"
#include "data/characters/character_bio.h"
#include "data/club/member_state.h"
#include "data/club/staff_state.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"
#include "ui/club/overlays/hover_tooltips.h"
#include "ui/club/players/players_heroes.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/frontend/title_scene_screens.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

constexpr const char* kMainScene = "Main";
constexpr int kMaxStartFrames = 600;
// Game time the house's flow has to open a tutorial.
constexpr float kTutorialSeconds = 2.0f;
// What the club owes when the board steps in.
constexpr float kShownDebt = 1800.0f;
// How far the shown special mood has gone, of 100.
constexpr float kShownMoodValue = 60.0f;
// The fixture club's one gamer.
constexpr int kFixtureGamer = 990001;

const layout::ScreenType* openableType(std::string_view name) {
    for (const layout::ScreenType& type : layout::screenTypes())
        if (type.assetPath && enumNameView(type.type) == name) return &type;
    return nullptr;
}

}  // namespace

int gamerToShow() {
    if (auto gamer = DB::DAO::Gamer_Data_Ceo->findFirstIf(
            [](const auto& row) { return row.natural_position >= 1; }))
        return gamer->id.get();
    auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
    gamer->id = kFixtureGamer;
    gamer->Skill1 = 64;
    gamer->Skill2 = 58;
    gamer->Skill3 = 71;
    gamer->Skill4 = 49;
    gamer->natural_position = gamer->current_position = 2;
    gamer->Mood_State = DB::DbString("Normal");
    DB::DAO::Gamer_Data_Ceo->save(gamer, false);
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->id = kFixtureGamer;
    bio->Name = DB::DbString("Dani");
    bio->Nick = DB::DbString("Vex");
    bio->Surname = DB::DbString("Ortega");
    bio->age = 21;
    bio->id_Country = 1;
    DB::DAO::Character_Bio->save(bio, false);
    return kFixtureGamer;
}

namespace {

// The free coaches the hiring screen offers: the data's, else (the main scene loads no game)
// three fixture coaches.
void freeCoachesToShow() {
    if (!club::GameMode_CEOMarket::GetFreeStaff(club::CEOStaffType::Coach,
                                                club::GameMode_CEO::GetHouseData())
             .empty())
        return;
    const char* names[] = {"Marta", "Iker", "Lena"};
    for (int i = 0; i < 3; ++i) {
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->Name = DB::DbString(names[i]);
        DB::DAO::Character_Bio->save(bio, true);
        auto staff = std::make_shared<DB::CCeo_Staff_State>();
        staff->id_staff = bio->id;
        staff->type = DB::DbString("Coach");
        staff->quality = 10.0f + 5.0f * static_cast<float>(i);
        staff->salary = 600.0f + 250.0f * static_cast<float>(i);
        staff->staff_skill_1 = 1;
        staff->staff_skill_value_1 = 5 + 5 * i;
        DB::DAO::Ceo_Staff_State->save(staff, true);
    }
}

bool isShown(const ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    if (!type.stackable) return manager.IsScreenOpen(type.type);
    for (const auto& copy : manager.StackableOpenGUIs())
        if (copy && copy->screen && copy->screen->guiType == type.type && copy->screen->IsOpen())
            return true;
    return false;
}

// The hero detail screen is filled by its opener: here the gamer's first hero of his position.
void showHero(ui::GameMode_GUIManager& manager, int gamerId) {
    ui::CanvasLoader* loader = manager.GetGUI(ui::GUIType::CEO_HERO_DETAIL);
    auto* view = dynamic_cast<ui::UICEOPlayersHeroPanel*>(loader ? loader->screen.get() : nullptr);
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    if (!view || !gamer) return;
    auto heroes = DB::CCeo_List_HeroesDAO::getHeroesByPosition(gamer->current_position);
    if (heroes && !heroes->empty()) view->Init(gamer, heroes->front());
}

// The menu of the club's member at position 1: his sheet, the office (not now) and the renewal
// of his last year, opened right of the middle.
void showMemberMenu() {
    using Option = view::ContextOptionType;
    const int gamerId = gamerToShow();
    auto* member = engine::GameObject::create("Member Menu");
    auto* builder = member->addComponent<view::ContextMenuBuilder>();
    builder->OverrideOptions(
        {Option::CEO_PLAYER_INFO, Option::CEO_SEND_TO_OFFICE, Option::CEO_RENEW_GAMER});
    builder->DisableOption(Option::CEO_SEND_TO_OFFICE);
    builder->SetAditionalInfo(Option::CEO_RENEW_GAMER,
                              core::LocaleManager::getLiteral("_ui_ceo_preseason_renew"));
    DB::CCharacter_BioPtr bio = DB::DAO::Character_Bio->getByid(gamerId);
    builder->setTitle(bio ? bio->Name.str() : std::string());
    builder->TeamMemberIndex = 1;
    engine::ui::Vec2 screen = engine::ui::Screen::size();
    core::screens().open(core::ContextMenuRequest{
        builder, &member->transform(), {screen.x * 0.6f, screen.y * 0.4f, 0}, -1});
}

// The hover card of the fixture gamer, beside a pointer left of the middle.
void showMemberCard(ui::GameMode_GUIManager& manager) {
    engine::ui::Vec2 screen = engine::ui::Screen::size();
    core::screens().open(
        core::TeamMemberHoverRequest{nullptr, {screen.x * 0.3f, screen.y * 0.3f, 0}});
    ui::CanvasLoader* loader = manager.GetGUI(ui::GUIType::CEO_CONTEXTUAL_INFO);
    auto* card = dynamic_cast<ui::UICEONPCTolltipInfo*>(loader ? loader->screen.get() : nullptr);
    if (card && card->avatarBox)
        card->avatarBox->Init(DB::DAO::Gamer_Data_Ceo->getByid(gamerToShow()), 0);
}

// The board's first rescue: the wages have taken the club into the red, and the board grants
// what the game's rescue grants.
void showBoardRescue() {
    core::GameMode_DataManager* data = core::DM::Get();
    if (club::GameMode_Finances* finances = club::GameMode_Finances::Get(); finances && data)
        finances->ProcesarMovimientoDeDinero(club::FinancesType::SalarioJugadores,
                                             -(data->GetMoney() + kShownDebt), "", false, false);
    core::GameMode_DataManager::GetPlayerHistorySheet(
        club::GameMode_Finances::playerPendingAdviseType_sheetKey)
        ->Value = static_cast<float>(static_cast<int>(club::LowMoneyAdvise::GiveMoney));
    core::screens().open(core::BoardAdviceRequest{club::CEOState_EchelonsFinances::RescueAmount()});
}

// The mood pop-up of the line-up's first member, stressed, as his box's mood button opens it.
void showMemberMood() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOTeamMember* member = team ? team->GetTeamMemberByIndex(1) : nullptr;
    if (!member || !member->GamerDataCEO) {
        core::screens().open(core::GamerMoodRequest{gamerToShow()});
        return;
    }
    member->changeToSpecialMoodState(DB::ClubMember::MoodState::Stressed, kShownMoodValue, false,
                                     "", false, false);
    core::screens().open(core::GamerMoodRequest{member->GamerDataCEO->id.get()});
}

// The sheet opens on the overview of a gamer who is banned, injured and off his position.
void showGamerSheet() {
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerToShow());
    if (!gamer) return;
    gamer->current_position = gamer->natural_position == 1 ? 2 : 1;
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamer->id.get());
    if (!state) state = DB::CCeo_My_TeamMembers_StateDAO::generateMemberState(gamer->id.get());
    core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    const float now = schedule ? schedule->GetTime() : 0.0f;
    auto bans = DB::DAO::Ceo_List_Bans->fill();
    auto injuries = DB::DAO::Ceo_List_Injurys->fill();
    if (state && !bans->empty()) {
        state->ban_id = DB::DbString(bans->front()->id.str());
        state->ban_start_date = now;
        state->ban_end_date = now + 3.0f;
    }
    if (state && !injuries->empty()) {
        state->injury_id = DB::DbString(injuries->front()->id.str());
        state->injury_start_date = now;
        state->injury_end_date = now + 5.0f;
    }
    ui::UICEOPlayerInfoFullScreen::initialTab() = ui::PlayerInfoFullScreenTabs::Overview;
    core::screens().open(core::GamerSheetRequest{gamer->id.get()});
}

// Over the club house's HUD: the camera tutorial's panel, or the cash tutorial's tip on the money.
void showTutorial(ui::GameMode_GUIManager& manager, bool camera) {
    manager.ShowGUI(ui::GUIType::HUD_CEO);
    settlePreviewHouse(engine::Runtime::get());
    const DB::CEOMissionTutorial tutorial =
        camera ? DB::CEOMissionTutorial::TUTORIAL_CAMERA : DB::CEOMissionTutorial::TUTORIAL_CASH;
    // Its first time: the house's arrival may have shown and closed it already.
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(
        club::CEOTutorialManager::completedKey(tutorial))
        ->Value = 0;
    club::CEOTutorialManager::Init(tutorial, camera);
    // The idle day hands the tutorial to the manager's flow, which opens it a frame later.
    const ui::GUIType shown = camera ? ui::GUIType::CEO_TUTORIAL : ui::GUIType::CEO_TUTORIAL_BLACK;
    playUntil([&manager, shown] { return manager.IsScreenOpen(shown); }, kTutorialSeconds);
    // The cash tutorial's tip over the money is drawn once the tutorial has stood a moment.
    if (!camera) playUntil([] { return false; }, kTutorialSeconds);
}

using Manager = ui::GameMode_GUIManager;
using Type = layout::ScreenType;

// The previews whose fixture is a few lines, kept here; the larger ones register in their
// fixture's own file.
const ScreenPreview kPreviews[] = {
    {ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN, [](Manager&, const Type&) { showGamerSheet(); }},
    {ui::GUIType::CEO_PLAYER_INFO,
     [](Manager&, const Type& type) {
         if (type.stackable)
             core::screens().open(core::StackedGamerCardRequest{gamerToShow()});
         else
             core::screens().open(core::GamerCardRequest{gamerToShow()});
     }},
    {ui::GUIType::CEO_HUD_GAMER_INFO, [](Manager&, const Type&) { showMemberMood(); }},
    // A signing talk with the fixture gamer.
    {ui::GUIType::CEO_SALARY_NEGOTIATION,
     [](Manager&, const Type&) {
         core::screens().open(
             core::NegotiationRequest{DB::DAO::Gamer_Data_Ceo->getByid(gamerToShow())});
     }},
    // The board's first rescue of a club in the red.
    {ui::GUIType::CEO_FINANCES_ADVISE, [](Manager&, const Type&) { showBoardRescue(); }},
    // A career lost through money.
    {ui::GUIType::CEO_GAMEOVER,
     [](Manager&, const Type& type) {
         club::GameMode_CEO::MarkGameAsLost(club::GameMode_CEO::GameOverType::Money);
         core::screens().open(type.type);
     }},
    // The draft itself, without the first draft's tips over it (the picks' too: the preview
    // fills the picks behind the bans).
    {ui::GUIType::CEO_MATCH_BANS,
     [](Manager& manager, const Type& type) {
         for (auto tutorial : {DB::CEOMissionTutorial::TUTORIAL_BAN_HEROES,
                               DB::CEOMissionTutorial::TUTORIAL_PICK_HEROES})
             DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(
                 club::CEOTutorialManager::completedKey(tutorial))
                 ->Value = 1;
         manager.ShowGUI(type.type);
         fillHeroDraft();
     }},
    {ui::GUIType::CEO_MATCH_PICKS,
     [](Manager& manager, const Type& type) {
         manager.ShowGUI(type.type);
         fillHeroDraft();
     }},
    {ui::GUIType::CEO_TEAMTASK,
     [](Manager&, const Type&) {
         core::screens().open(
             core::TeamTaskInfoRequest{DB::DAO::Ceo_List_Team_Tasks->team_meeting.row()});
     }},
    {ui::GUIType::CEO_TEAMTASK_RESULT,
     [](Manager&, const Type&) {
         core::screens().open(
             core::TeamTaskResultRequest{DB::DAO::Ceo_List_Team_Tasks->team_meeting.row()});
     }},
    // The result of a training of the catalog's first tactic.
    {ui::GUIType::CEO_TEAM_TRAINING_RESULT,
     [](Manager&, const Type&) {
         auto tactics = DB::DAO::Ceo_Tactics_Qor->fill();
         core::screens().open(
             core::TeamTrainingResultRequest{tactics->empty() ? nullptr : tactics->front()});
     }},
    {ui::GUIType::CEO_CONTEXTUAL_INFO,
     [](Manager& manager, const Type&) { showMemberCard(manager); }},
    {ui::GUIType::CONTEXTUAL, [](Manager&, const Type&) { showMemberMenu(); }},
    {ui::GUIType::CEO_HERO_DETAIL,
     [](Manager& manager, const Type& type) {
         manager.ShowGUI(type.type);
         showHero(manager, gamerToShow());
     }},
    {ui::GUIType::CEO_MAILS, [](Manager&, const Type&) { openMailPreview(gamerToShow()); }},
    {ui::GUIType::CEO_OFFICE_MEETING,
     [](Manager&, const Type&) { openMeetingPreview(gamerToShow()); }},
    // The alert names the first structure of the catalog.
    {ui::GUIType::CEO_STRUCTURE_BREAK,
     [](Manager&, const Type& type) {
         auto structures = DB::DAO::Ceo_List_Structures->fill();
         if (!structures->empty())
             core::screens().open(core::StructureBreakRequest{structures->front()->id});
         else
             core::screens().open(type.type);
     }},
    // The alert opens once the player has paid to discover the gamer's progression.
    {ui::GUIType::CEO_GAMER_PROGRESSION_INFO,
     [](Manager& manager, const Type& type) {
         manager.ShowGUI(type.type);
         ui::CanvasLoader* loader = manager.GetGUI(type.type);
         auto* popup =
             dynamic_cast<ui::UICEOProgressionAlertPopup*>(loader ? loader->screen.get() : nullptr);
         if (auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerToShow()); popup && gamer) {
             DB::CGamer_Data_Ceo discovered = *gamer;
             discovered.progression_known = true;
             popup->Init(discovered);
         }
     }},
    // The hiring screen offers the free coaches.
    {ui::GUIType::CEO_STAFF_MARKET,
     [](Manager&, const Type&) {
         freeCoachesToShow();
         core::screens().open(core::HireStaffRequest{club::CEOStaffType::Coach});
     }},
    // The HUD of the club's house, filled by the game, once the season's start is read.
    {ui::GUIType::HUD_CEO,
     [](Manager& manager, const Type& type) {
         manager.ShowGUI(type.type);
         settlePreviewHouse(engine::Runtime::get());
     }},
    // The alert announces the Gold division.
    {ui::GUIType::CEO_ALERT_START_COMPETITION,
     [](Manager&, const Type&) {
         const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
         const auto& trophies = DB::Ckyn_league_dataDAO::LeagueTrophies();
         const auto gold = DB::KYNLeagueType::LeagueGold;
         core::screens().open(core::CompetitionStartRequest{
             icons.count(gold) ? icons.at(gold) : base::TSResourceEntry{},
             trophies.count(gold) ? trophies.at(gold) : base::TSResourceEntry{},
             league::KYNTournamentInfo::getLeagueName(gold)});
     }},
    {ui::GUIType::CEO_TUTORIAL, [](Manager& manager, const Type&) { showTutorial(manager, true); }},
    {ui::GUIType::CEO_TUTORIAL_BLACK,
     [](Manager& manager, const Type&) { showTutorial(manager, false); }},
    // The summary alone, without the end-of-day tutorial it opens the first time.
    {ui::GUIType::CEO_DAY_SUMMARY,
     [](Manager& manager, const Type& type) {
         DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(
             club::CEOTutorialManager::completedKey(DB::CEOMissionTutorial::TUTORIAL_END_DAY))
             ->Value = 1;
         manager.ShowGUI(type.type);
     }},
    // The same twelve teams, playing the first division.
    {ui::GUIType::CEO_START_SEASON_COMPETITIONS,
     [](Manager& manager, const Type& type) {
         fillEndLeaguePreview();
         for (const auto& league : DB::Ckyn_league_dataDAO::getMyCurrentLeagues())
             league->type = DB::DbString("ProLeague1stDivision");
         manager.ShowGUI(type.type);
     }},
};

// The screens that read the club through the club mode open over a founded club.
bool needsClub(ui::GUIType type) {
    using T = ui::GUIType;
    static const std::set<T> club{T::CEO_PLAYERS,
                                  T::CEO_MAILS,
                                  T::CEO_START_LEAGUE,
                                  T::CEO_END_SEASON,
                                  T::CEO_SPONSOR_RESULTS,
                                  T::CEO_TEAM,
                                  T::CEO_SPONSORS,
                                  T::CEO_SPONSOR_EVENT_RESULT,
                                  T::CEO_TIME_LAPSE,
                                  T::CEO_GAMER_BANINJURY,
                                  T::CEO_SELECT_TEAM,
                                  T::CEO_TEAM_OFFER,
                                  T::CEO_PRESEASON_CURRENT_LEAGUE,
                                  T::CEO_CEO_HIRED,
                                  T::CEO_CONTEXTUAL_STAFF_INFO,
                                  T::CEO_FINANCES,
                                  T::CEO_FISIO,
                                  T::CEO_NEWS_POPUP,
                                  T::CEO_SEASON_OBJECTIVES,
                                  T::CEO_SELECT_SPONSORS,
                                  T::CEO_SPONSOR_CHALLENGE,
                                  T::CEO_STRUCTURES,
                                  T::CEO_TEAMTASK,
                                  T::CEO_TEAMTASK_RESULT,
                                  T::CEO_MOVEHOUSE,
                                  T::CEO_TEAM_TRAINING,
                                  T::CEO_WINPOWER,
                                  T::CEO_GAMEOVER,
                                  T::CEO_FINANCES_ADVISE,
                                  T::CEO_CREATE_TEAM_PLAYERS,
                                  T::CEO_CREATE_TEAM_PLAYERS_EDIT_BASIC,
                                  T::CEO_NPC_TEAM,
                                  T::CEO_INFO_CEO,
                                  T::CEO_COMPETITION_HUD,
                                  T::HUD_CEO_INTERSEASON,
                                  T::CEO_WEB,
                                  T::CHEATS_CEO_STATUS,
                                  T::CEO_PREMATCH,
                                  T::CEO_PREMATCH_INFO,
                                  T::CEO_DIETS,
                                  T::CEO_PREMATCH_AUTORESOLVE,
                                  T::CEO_MATCH_BANS,
                                  T::CEO_MATCH_PICKS,
                                  T::CEO_MATCH_PRESENTATION,
                                  T::CEO_MATCH_SIMULATOR,
                                  T::CEO_INFO_MATCH,
                                  T::CEO_MATCH_RESULT,
                                  T::CEO_NEW_DAY_MATCH_INFO,
                                  T::CEO_TUTORIAL_MATCH,
                                  T::CEO_MATCH_CHEATS,
                                  T::CHEATS,
                                  T::ANY_TIME_CHEATS,
                                  T::MATCH_CHEATS,
                                  T::BRASK_DEBUGGING};
    return club.count(type) > 0;
}

void open(Manager& manager, const Type& type) {
    if (PreviewOpener opener = previewOf(type.type))
        opener(manager, type);
    else if (type.stackable)
        manager.ShowStackableGUI(type.type);
    else
        manager.ShowGUI(type.type);
}

}  // namespace

std::vector<std::string> openableScreens() {
    std::vector<std::string> names;
    std::set<ui::GUIType> seen;
    for (const layout::ScreenType& type : layout::screenTypes())
        if (type.assetPath && seen.insert(type.type).second)
            names.emplace_back(enumNameView(type.type));
    // The story screens open from their builders.
    for (const std::string& name : storyPreviewScreens())
        names.push_back(name);
    return names;
}

bool isOpenableScreen(const std::string& name) {
    return openableType(name) != nullptr || isStoryPreviewScreen(name);
}

bool openScreenAlone(engine::Runtime& runtime, const std::string& name) {
    // A preview that plays its screen's reveal fast leaves no pace to the next.
    engine::Time::setTimeScale(1);
    const layout::ScreenType* type = openableType(name);
    const bool story = !type && isStoryPreviewScreen(name);
    if (!type && !story) {
        engine::Log::error("The screen " + name + " has no layout");
        return false;
    }
    // A mode already running is the old scene's: wait for it to go and the new one to load.
    engine::Ref<core::GameMode_Base> before(core::GM::Get());
    const bool hadMode = before.get() != nullptr;
    runtime.loadScene(kMainScene);
    for (int i = 0; i < kMaxStartFrames; ++i) {
        core::GameMode_Base* mode = core::GM::Get();
        if (mode && mode->GameLoaded() && (!hadMode || !before)) break;
        runtime.frame();
    }
    // The task labels stand over their rooms, the calendar reads the club's own fixtures, the HUD
    // and its tutorials the club's day, and the mood pop-up, the day's summary and the training's
    // result the gamers living in the house: all are shown in a new club's house.
    const bool inHouse =
        type &&
        (type->type == ui::GUIType::CEO_3DTASKS || type->type == ui::GUIType::CEO_CALENDAR ||
         type->type == ui::GUIType::CEO_DAY_SUMMARY || type->type == ui::GUIType::HUD_CEO ||
         type->type == ui::GUIType::CEO_HUD_GAMER_INFO || type->type == ui::GUIType::CEO_TUTORIAL ||
         type->type == ui::GUIType::CEO_TUTORIAL_BLACK ||
         type->type == ui::GUIType::CEO_TEAM_TRAINING_RESULT ||
         type->type == ui::GUIType::CEO_HISTORY);
    if (inHouse && !enterLabelsPreviewHouse(runtime)) return false;
    if (type && needsClub(type->type) && !enterPreviewClub(runtime)) return false;
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!manager) {
        engine::Log::error("The main scene has no screen manager; " + name + " did not open");
        return false;
    }
    for (const layout::ScreenType& shown : layout::screenTypes())
        if ((!type || shown.type != type->type) && manager->IsScreenOpen(shown.type))
            manager->DisableGUI(shown.type);
    // Without a favourite team the title opens its team choice; it stands behind nothing here.
    ui::TitleSceneScreens().SetTeamSelectionActive(false);
    if (story) {
        if (openStoryPreview(name)) return true;
        engine::Log::error("The screen " + name + " did not open");
        return false;
    }
    open(*manager, *type);
    if (!isShown(*manager, *type)) {
        engine::Log::error("The screen " + name + " did not open");
        return false;
    }
    return true;
}

}  // namespace vantaro
