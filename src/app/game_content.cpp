#include "app/game_content.h"

#include <memory>
#include <string>

#include "app/display_port.h"
#include "app/input_screen_port.h"
#include "assets/league_catalog.h"
#include "assets/ts_sorting_layers.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "characters/customizer.h"
#include "characters/customizer_random_definition.h"
#include "characters/npc_manager.h"
#include "characters/photocall.h"
#include "characters/photocall_animated.h"
#include "characters/photocall_leaving_scene.h"
#include "characters/photocall_team.h"
#include "club/career_club_port.h"
#include "club/ceo_startup_port.h"
#include "club/ceo_tutorial_manager.h"
#include "club/club_cameras_port.h"
#include "club/club_portraits.h"
#include "club/club_services.h"
#include "club/flow/ceo_state_idle.h"
#include "club/flow/ceo_state_play_match.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/ceo_state_tournament_idle.h"
#include "club/flow/create_team_extras.h"
#include "club/flow/flow_ports.h"
#include "club/flow/house_visitors_port.h"
#include "club/flow/input_player_port.h"
#include "club/flow/match_day_ports.h"
#include "club/flow/new_game_pawn_port.h"
#include "club/flow/new_game_ports.h"
#include "club/flow/night_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/save_migration_port.h"
#include "club/flow/story_club_port.h"
#include "club/flow/team_building_area_port.h"
#include "club/flow/visitor_ports.h"
#include "club/flow/weekly_events_port.h"
#include "club/game_mode_ceo_history.h"
#include "club/house/ceo_house_structures_manager.h"
#include "club/house/clickable_npc_port.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/gamer_npc_ports.h"
#include "club/house/house_navigation_sample.h"
#include "club/house/house_view_port.h"
#include "club/house/house_walk_port.h"
#include "club/house/member_body_ports.h"
#include "club/house/member_club_house_port.h"
#include "club/house/member_individual_ports.h"
#include "club/house/member_presence_panel.h"
#include "club/house/member_presence_ports.h"
#include "club/house/member_task_ports.h"
#include "club/house/scene_characters_dressing.h"
#include "club/house/spawner_board_members.h"
#include "club/house/spawner_content.h"
#include "club/house/spawner_crowd.h"
#include "club/house/spawner_photo_bodies.h"
#include "club/house/spawner_ports.h"
#include "club/house/spawner_prefabs.h"
#include "club/house/staff_ports.h"
#include "club/house/visitor_looks.h"
#include "club/league_club_port.h"
#include "club/league_mail_port.h"
#include "club/market_world_port.h"
#include "club/match_club_port.h"
#include "club/season_club_port.h"
#include "club/story_ports.h"
#include "core/achievements/achievements_manager.h"
#include "core/analytics/my_analytics.h"
#include "core/camera/camera_rig_port.h"
#include "core/game_mode/game_mode_base.h"
#include "core/game_mode/scene_scripts_port.h"
#include "core/game_mode/title_scene_port.h"
#include "core/localization/locale_manager.h"
#include "core/names/gamer_generator.h"
#include "core/options/game_options.h"
#include "core/photo/game_photo_manager.h"
#include "core/player/player_controller_base.h"
#include "core/player/walk_ports.h"
#include "core/ports/core_ports.h"
#include "core/ports/table_services.h"
#include "core/scene/scene_gate_port.h"
#include "core/screens/screen_service.h"
#include "data/characters/character_bio.h"
#include "data/club/meeting_notice_port.h"
#include "data/ports/board_members_port.h"
#include "data/ports/character_parts_port.h"
#include "data/ports/club_house_port.h"
#include "data/ports/club_story_port.h"
#include "data/ports/social_npc_ports.h"
#include "data/story/npc_relation.h"
#include "engine/platform/external_page.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/dayflow/hud_pads_port.h"
#include "ui/club/dayflow/tutorial_tip_port.h"
#include "ui/club/hud/hud_mails.h"
#include "ui/club/hud/hud_match_screen_ports.h"
#include "ui/club/hud/hud_message_ports.h"
#include "ui/club/hud/hud_notifications.h"
#include "ui/club/hud/hud_ports.h"
#include "ui/club/main_menu/web_host.h"
#include "ui/club/overlays/member_world_widgets.h"
#include "ui/club/sponsors/ui_ceo_sponsor_event.h"
#include "ui/club/team/club_team_screen_port.h"
#include "ui/club/training/team_training.h"
#include "ui/frontend/title_scene_screens.h"

#include "app/game_scenes.h"
#include "core/save/disk_full_alert_port.h"
#include "core/save/load_refused_alert_port.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/league/league_ports.h"
#include "data/league/mail_ports.h"
#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"
#include "data/ports/house_port.h"
#include "data/ports/league_port.h"
#include "data/ports/save_load_port.h"
#include "data/ports/season_port.h"
#include "data/ports/session_port.h"
#include "data/ports/text_port.h"
#include "data/world/nick_generator.h"
#include "data/world/world_ports.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/core/sorting_layers.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/canvas_pass.h"
#include "input/input_configuration.h"
#include "input/input_manager.h"
#include "input/input_ports.h"
#include "input/input_services.h"
#include "league/careers/career_ports.h"
#include "league/careers/gamer_bios.h"
#include "league/kyn_news_generator.h"
#include "league/league_result_booking.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "match/match_league_port.h"
#include "match/match_ports.h"
#include "match/match_preparation.h"
#include "story/game_mode_super_initial_scene.h"
#include "story/module_mother.h"
#include "story/player/story_player_ports.h"
#include "ui/club/hud/hud_camera_ports.h"
#include "ui/club/match/info/info_match_port.h"
#include "ui/club/match_result/result_screen_port.h"
#include "ui/club/prematch/prematch_autoresolve_port.h"
#include "ui/console/console_pad_box.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/glyph_source_port.h"
#include "ui/framework/gui_manager_screens.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/save_alerts.h"
#include "ui/framework/small_components.h"
#include "ui/framework/ui_curtain.h"
#include "ui/framework/widgets/team_training_port.h"
#include "ui/frontend/house_view_screen_port.h"
#include "ui/frontend/loading.h"
#include "ui/frontend/report/http_report_upload.h"
#include "ui/frontend/screen_services.h"
#include "ui/layouts/screen_layouts.h"
#include "view/camera/house_camera_rig.h"
#include "view/cinematics/ceo_cinematic_presentations_controller.h"
#include "view/cinematics/cut_scene_director.h"
#include "view/cinematics/scene_scripts.h"
#include "view/outline/outline_world.h"

using club::ClubModePort;
using club::ClubModeState;
using club::GameSessionPort;
using core::AchievementsManager;
using core::CurrentGameType;
using core::DisplayPort;
using core::GameClockPort;
using core::GameDate;
using core::GameMode_Base;
using core::GameMode_EventManager;
using core::GameOptions;
using core::GamerGeneratorNames;
using core::GameScenes;
using core::GameType;
using core::LocaleManager;
using core::LocaleTextPort;
using core::MyAnalytics;
using core::SaveDataLoadPort;
using core::SceneLoader;
using core::ScheduleManager;
using core::StoryPlayerPort;

namespace vantaro {

namespace {

// The alert screen of a full disk.
class ScreenDiskFullAlert : public DB::DiskFullAlertPort {
  public:
    void showDiskFullAlert(const std::string& titleKey, const std::string& textKey) override {
        ui::showDiskFullAlert(titleKey, textKey);
    }
};

// The alert screen of a save that cannot be loaded.
class ScreenLoadRefusedAlert : public DB::LoadRefusedAlertPort {
  public:
    void showLoadRefused(const std::string& titleKey, const std::string& textKey) override {
        ui::showLoadRefused(titleKey, textKey);
    }
    void offerBackup(const std::string& titleKey, const std::string& textKey,
                     const std::string& acceptKey, const std::string& cancelKey,
                     std::function<void()> onAccept) override {
        ui::offerBackup(titleKey, textKey, acceptKey, cancelKey, std::move(onAccept));
    }
};

}  // namespace

void connectDisplayOptions(engine::SdlBackendBase& backend) {
    base::installPort<DisplayPort>(std::make_shared<vantaro::BackendDisplayPort>(backend));
}

void disconnectDisplayOptions() {
    base::installPort<DisplayPort>(std::make_shared<core::NoDisplayPort>());
}

void installPorts() {
    using base::installPort;
    installPort<DB::ClockPort>(std::make_shared<GameClockPort>());
    installPort<DB::TextPort>(std::make_shared<LocaleTextPort>());
    installPort<DB::SaveLoadPort>(std::make_shared<SaveDataLoadPort>());
    installPort<DB::ClubPort>(std::make_shared<ClubModePort>());
    installPort<DB::SessionPort>(std::make_shared<GameSessionPort>());
    installPort<DB::PeopleNamesPort>(std::make_shared<GamerGeneratorNames>());
    // The generator's complete random gamers come from the story mode's character manager.
    installPort<core::RandomGamerPort>(std::make_shared<characters::NPCManagerRandomGamers>());
    installPort<DB::LeaguePort>(std::make_shared<match::MatchLeaguePort>());
    installPort<DB::HousePort>(std::make_shared<club::CurrentHousePort>());
    // The club mode's side of gamer careers and signings, the league tables, the inbox and the
    // season.
    installPort<league::CareerClubPort>(std::make_shared<club::CareerClub>());
    installPort<league::CareerSigningPort>(std::make_shared<club::CareerSigning>());
    installPort<DB::LeagueClubPort>(std::make_shared<club::LeagueClub>());
    installPort<DB::GamerBioPort>(std::make_shared<league::GamerBios>());
    installPort<DB::LeagueCatalogPort>(std::make_shared<assets::LeagueCatalog>());
    installPort<DB::LeagueMailPort>(std::make_shared<club::LeagueMail>());
    installPort<DB::MailAlertPort>(std::make_shared<ui::HudMailAlert>());
    installPort<DB::MeetingNoticePort>(std::make_shared<ui::HudMeetingNotice>());
    installPort<league::SeasonClubPort>(std::make_shared<club::SeasonClub>());

    installPort<core::InputPort>(std::make_shared<input::InputManagerPort>());
    installPort<core::ScreenPort>(std::make_shared<ui::LoadingScreenPort>());
    installPort<core::ClubStatePort>(std::make_shared<ClubModeState>());
    installPort<core::NextMatchPort>(std::make_shared<club::ClubNextMatch>());
    // Headless has no display; the back end installs its own.
    installPort<core::HudTimeControlsPort>(std::make_shared<ui::HudTimeControls>());
    // The story player's pending prop takes over before each change of its state.
    installPort<StoryPlayerPort>(std::make_shared<story::StoryPlayerPropChange>());
    installPort<DisplayPort>(std::make_shared<core::NoDisplayPort>());

    // Every layer reaches the screens through the screen manager.
    installPort<core::ScreenService>(std::make_shared<ui::GUIManagerScreens>());
    // The manager flow's club mode, camera and body.
    installPort<club::FlowPort>(std::make_shared<club::GameModeFlowPort>());
    // The HUD hands the night its speed back and keeps the week summary's follow-up; the weekly
    // deck answers for itself.
    installPort<club::NightPort>(std::make_shared<ui::HudNight>());
    installPort<club::WeeklyEventsPort>(std::make_shared<club::HouseWeeklyEvents>());
    // The save migrations reach the portrait rigs.
    installPort<club::SaveMigrationPort>(std::make_shared<club::PortraitRigMigrationPort>());
    // The house seats, spawns and places the visitors.
    installPort<club::VisitorsPort>(std::make_shared<club::HouseVisitorsPort>());
    // The pawn's locomotion answers for itself, the game mode and scene for the camera, spawner,
    // looks and mirrors of the new-game scenes; the cut-scene scene's presentations take the
    // choice of presentation.
    installPort<club::NewGamePawnPort>(std::make_shared<club::LocomotionNewGamePawn>());
    installPort<club::NewGamePort>(std::make_shared<club::SceneNewGamePort>());
    installPort<club::CinematicPort>(std::make_shared<view::PresentationCinematicPort>());
    // The match day's manager camera is the camera manager's.
    installPort<club::MatchDayPort>(std::make_shared<club::CameraManagerMatchDayPort>());
    // The portrait rig, the game mode's cameras, the character builder's random source and the
    // play-pause binding.
    installPort<club::ClubPortraitsPort>(std::make_shared<club::PortraitRigClubPortraits>());
    installPort<club::ClubCamerasPort>(std::make_shared<club::GameModeClubCameras>());
    installPort<club::CeoStartupPort>(std::make_shared<club::CeoStartup>());
    // The club story for the club team, with the house structures and flow events it reaches,
    // and the tutorial tips' objects.
    installPort<club::TutorialTipPort>(std::make_shared<ui::TutorialTipObjects>());
    installPort<ui::HudPadsPort>(std::make_shared<ui::HudPads>());
    installPort<club::StoryClubPort>(std::make_shared<club::StoryClubFlow>());
    installPort<club::ClubStoryPort>(std::make_shared<club::StoryMissionsForTeam>());

    // The board members who visit the club about its money come from the scene's spawner.
    installPort<club::BoardMembersPort>(std::make_shared<house::SpawnerBoardMembersPort>());

    // The club game mode for the match engine; the booking of the club's own match result and the
    // match preparation are the league's and the match engine's own.
    installPort<match::MatchClubPort>(std::make_shared<club::MatchClub>());
    installPort<match::MatchResultPort>(std::make_shared<league::LeagueResultBooking>());
    installPort<match::MatchPreparationPort>(std::make_shared<match::MatchPreparation>());
    // The club members, staff, portraits and the spawner's points answer for themselves; the HUD
    // refreshes its team and opens the renewal negotiation.
    installPort<club::ClubHousePort>(std::make_shared<house::MemberClubHousePort>());
    installPort<club::ClubTeamHooksPort>(std::make_shared<ui::HudTeamHooks>());
    // The house characters' breaks, effects and body hooks, on their locomotion.
    installPort<house::MemberLocomotionPort>(std::make_shared<house::MemberLocomotionPort>());
    // The task states' animator hooks, on the members' locomotion.
    installPort<house::MemberTaskBodyPort>(std::make_shared<house::MemberTaskBodyPort>());
    // The members answer for their task panels, the club screens' overlays float over them
    // and the spawner answers for its exit point.
    installPort<house::MemberTaskPanelPort>(std::make_shared<house::MemberPresencePanel>());
    installPort<house::MemberWidgetsPort>(std::make_shared<ui::MemberWorldWidgets>());
    installPort<house::MemberHandsPort>(std::make_shared<house::MemberHandsPort>());
    installPort<house::SceneExitPort>(std::make_shared<house::SpawnerSceneExitPort>());
    // The screen manager answers whether a screen takes the input.
    installPort<house::HouseViewPort>(std::make_shared<ui::HouseViewScreens>());
    // The house characters' looks builder and walks.
    installPort<house::CharacterPartsPort>(std::make_shared<house::CharacterPartsPort>());
    // The spawner answers for the staff's exit point; the outline and the menu's builder for the
    // staff's menu.
    installPort<house::StaffBodyPort>(std::make_shared<house::StaffBodyPort>());
    installPort<house::StaffScreenPort>(std::make_shared<house::StaffScreenPort>());
    // The looks builder reads the house's spawn points, puppets and props.
    installPort<characters::LooksSpawnPort>(std::make_shared<characters::LooksSpawnPort>());
    // The visitors' locomotion.
    installPort<house::SocialNPCBodyPort>(std::make_shared<house::SocialNPCBodyPort>());
    // The pad's button glyphs come from the resource files.
    installPort<ui::GlyphSourcePort>(std::make_shared<ui::ResourceGlyphSource>());
    // The title and credits scenes' screens.
    installPort<core::TitleScenePort>(std::make_shared<ui::TitleSceneScreens>());
    // The report form posts through the engine's HTTP client.
    installPort<ui::ReportUploadPort>(std::make_shared<ui::HttpReportUpload>());
    // A change of scene stops the portrait rig's work.
    installPort<core::LeavingScenePort>(std::make_shared<characters::PhotocallLeavingScene>());
    // Every scene change but the one to the main menu passes the household's gate.
    installPort<core::SceneGatePort>(std::make_shared<story::MotherSceneGate>());
    // The scene's prompters and cut-scenes start with its objects; their walks move the story
    // player's pawn.
    installPort<core::SceneScriptsPort>(std::make_shared<view::SceneScripts>());
    installPort<view::StoryPawnWalkPort>(std::make_shared<story::StoryPlayerPawnWalk>());
    // The first-start scene's team colours come with the emblems and shirts on props.
    installPort<story::TeamCosmeticsPort>(std::make_shared<story::SceneTeamCosmetics>());
    // The spawner answers for its gamers, their locomotion for their play breaks.
    installPort<house::GamerNPCPort>(std::make_shared<house::GamerNPCPort>());
    // The visitors sample the house's navigation mesh.
    installPort<house::NavigationSamplePort>(std::make_shared<house::HouseNavigationSample>());
    // The visitors' looks come from their looks builder, their portraits from the portrait rig.
    installPort<house::SocialNPCLooksPort>(std::make_shared<house::CustomizerVisitorLooks>());
    // The pawn's walks and the clicked props' approach points come from the house.
    installPort<core::WalkPort>(std::make_shared<house::HouseWalkPort>());
    // The camera man's orbit camera, the house intro rig and the free camera.
    installPort<core::CameraRigPort>(std::make_shared<view::HouseCameraRig>());
    // The camera's pad sources and the clickable manager read the open HUD.
    installPort<view::CameraHudPort>(std::make_shared<ui::HudCameraBlock>());
    installPort<view::ClickableHudPort>(std::make_shared<ui::HudClickablePads>());
    // The outlines ask the game mode, its camera manager and the club manager.
    installPort<view::OutlineWorldPort>(std::make_shared<view::GameOutlineWorld>());
    // The spawner answers the visitors' and members' spawn questions, and mounts the
    // characters' bodies.
    auto spawnerPorts = std::make_shared<house::CurrentSpawnerPorts>();
    installPort<house::SocialNPCSpawnerPort>(spawnerPorts);
    installPort<house::MemberSpawnerPort>(spawnerPorts);
    installPort<house::SpawnerCharactersPort>(std::make_shared<house::SpawnerCharactersPort>());
    // The crowd stands on the spawner's points.
    installPort<core::CrowdSpawnPort>(std::make_shared<house::SpawnerCrowdPort>());
    // The scene's start-up dresses the house characters.
    installPort<core::SceneCharactersPort>(std::make_shared<house::SceneCharactersDressing>());
    // The clickable manager reloads the clickable character.
    installPort<house::ClickableNPCPort>(std::make_shared<view::ClickableNPCs>());
    // The house answers for the market's visitors.
    installPort<club::MarketWorldPort>(std::make_shared<club::MarketWorldPort>());
    // The team emblems and shirts come from the team photo rig.
    installPort<DB::LeagueLookPort>(characters::makeTeamLookPort());
    // The animated poses take their bodies from the scene's spawner.
    installPort<characters::AnimatedPoseBodies>(std::make_shared<house::SpawnerBodies>());
    installPort<input::InputScreenPort>(std::make_shared<vantaro::InputScreensPort>());
    // The camera manager's cameras, the club player's door state and the outlines' camera lock.
    installPort<input::InputCameraPort>(std::make_shared<input::CameraManagerInputPort>());
    installPort<input::InputPlayerPort>(std::make_shared<club::ClubInputPlayer>());
    installPort<input::InputWorldPort>(std::make_shared<view::OutlineCameraLock>());
    // The team-building area a team task reaches.
    installPort<club::TeamBuildingAreaPort>(std::make_shared<club::HouseTeamBuildingArea>());
    // The team training screen takes the tactic chosen on a tactic card.
    installPort<ui::TeamTrainingScreenPort>(std::make_shared<ui::TeamTrainingScreens>());
    // The match result screen takes the finished match.
    installPort<ui::MatchResultScreenPort>(std::make_shared<ui::ScreenMatchResult>());
    // The pre-match bar's auto-resolve opens the auto-resolve screen with the match set-up.
    installPort<ui::PrematchAutoresolvePort>(std::make_shared<ui::ScreenPrematchAutoresolve>());
    // The match information screen shows the club's next league match when the HUD opens it;
    // the day prompts fill the sponsor event's prompt.
    installPort<ui::MatchInfoScreenPort>(std::make_shared<ui::InfoMatchScreen>());
    installPort<ui::SponsorEventStartPort>(std::make_shared<ui::SponsorEventStartPanel>());
    // The sponsor card's hire button switches the club screen to its staff tab.
    installPort<ui::ClubTeamScreenPort>(std::make_shared<ui::ClubTeamScreen>());
    // The save storage's disk-full alert opens the alert screen.
    installPort<DB::DiskFullAlertPort>(std::make_shared<ScreenDiskFullAlert>());
    // A save that cannot be loaded is told on the alert screen.
    installPort<DB::LoadRefusedAlertPort>(std::make_shared<ScreenLoadRefusedAlert>());
    // The members answer their individual tasks' bubbles, punch bag and phone themselves.
    installPort<house::MemberIndividualTaskPort>(
        std::make_shared<house::MemberPresenceIndividualTasks>());
}

void registerResets() {
    using engine::Resets;
    // Engine: the objects and scenes, the random source (the tests' fixed seed), the log's sinks
    // and the preferences (read from their file again at the next access).
    Resets::add("engine runtime", [] { engine::Runtime::reset(); });
    Resets::add("random", [] { engine::Random::seed(12345); });
    Resets::add("log sinks", [] { engine::Log::removeAllSinks(); });
    Resets::add("preferences", [] { engine::PlayerPrefs::reload(); });
    Resets::add("navigation surfaces", [] { engine::NavMesh::reset(); });
    // Tables: the hub (its caches go with it).
    Resets::add("table hub", [] { DB::DAO::reset(); });
    Resets::add("character bio list", [] { DB::CCharacter_BioDAO::resetCharacterBioList(); });
    Resets::add("relation tuning", [] { DB::CNPC_RelationDAO::clearForTesting(); });
    Resets::add("random looks", [] {
        characters::CustomizerRandomDefinition::resetForTesting();
        characters::Customizer::ResetRandomGenerator();
    });
    // Core.
    Resets::add("current game type", [] { CurrentGameType::set(GameType::HISTORY); });
    Resets::add("game mode", [] { GameMode_Base::resetForTesting(); });
    Resets::add("clickable manager", [] { view::ClickableManager::resetForTesting(); });
    Resets::add("spawner followers and areas", [] {
        house::GameMode_SpawnerManager::Reset();
        house::GameMode_SpawnerManager::ClearAllForbidenAreas();
    });
    Resets::add("event bus", [] { GameMode_EventManager::resetQuittingMark(); });
    Resets::add("clock", [] {
        ScheduleManager::TimeToTickInSeconds = 0.5f;
        ScheduleManager::TickTimeInMinutesBase = 5;
        ScheduleManager::startDate = GameDate::startDate();
    });
    Resets::add("localisation", [] { LocaleManager::resetForTesting(); });
    Resets::add("options", [] { GameOptions::resetForTesting(); });
    Resets::add("scene loader", [] { SceneLoader::resetForTesting(); });
    Resets::add("achievements", [] { AchievementsManager::resetForTesting(); });
    Resets::add("analytics", [] { MyAnalytics::resetForTesting(); });
    Resets::add("save games", [] { DB::SaveGame::resetForTesting(); });
    Resets::add("save-data manager", [] { DB::SaveDataManager::resetForTesting(); });
    // Subsystems and screens.
    Resets::add("input", [] {
        input::InputEventManager::resetForTesting();
        input::InputManager::resetForTesting();
        input::configureGameInput();
    });
    Resets::add("loading screen", [] {
        ui::Loading::resetForTesting();
        ui::LoadingPhotocall::resetForTesting();
    });
    Resets::add("web pages", [] {
        engine::ExternalPage::resetForTesting();
        ui::WebHost::resetForTesting();
    });
    Resets::add("curtain", [] { ui::UICurtain::resetForTesting(); });
    Resets::add("interface colours", [] { ui::ColorHolderAsset::resetForTesting(); });
    Resets::add("button glyphs", [] { ui::DestroyByPlatform::resetForTesting(); });
    Resets::add("console focus stack", [] { ui::ConsoleUIManager::resetForTesting(); });
    Resets::add("directional boxes", [] { ui::ConsolePadBoxDirectional::resetForTesting(); });
    Resets::add("pad glyphs", [] { ui::GameMode_GUIManager::ClearCache(); });
    Resets::add("canvas layer", [] { engine::ui::resetCanvasLayer(); });
    // The drawing layers as the catalog's handles number them.
    Resets::add("sorting layers", [] {
        engine::SortingLayers::configure(
            {assets::TSSortingLayers::kNames.begin(), assets::TSSortingLayers::kNames.end()});
    });
    Resets::add("pending club news", [] { league::KYNNewsGenerator::CEOPendingNewsId = 0; });
    Resets::add("nicknames", [] { DB::NickGenerator::reset(); });
    Resets::add("match", [] {
        match::KYNMatchSimulator::matchData = nullptr;
        match::KYNNextMatchInfo::nextMatchInfo = nullptr;
    });
    Resets::add("club story", [] {
        club::CEOTutorialManager::resetForTesting();
        club::GameMode_CEOHistory::ignoreTutorialHard = false;
        club::GameMode_CEOHistory::comesFromMainScene = false;
    });
    Resets::add("manager controller", [] { club::PlayerControllerCEO::resetStatics(); });
    Resets::add("club night", [] { club::CEOState_TeamSleep::resetStatics(); });
    Resets::add("day hub", [] { club::CEOState_Idle::afterMatchLeagueId = 0; });
    Resets::add("tournament hub", [] { club::CEOState_TournamentIdle::resetStatics(); });
    Resets::add("club creation extras", [] { club::CEOState_CreateTeam_Extras::resetStatics(); });
    Resets::add("match day", [] { club::CEOState_PlayMatch::resetStatics(); });
    Resets::add("photo cache", [] { core::GamePhotoManager::reset(); });
    Resets::add("kept player event", [] { core::PlayerControllerBase::PendingInitEvent.reset(); });
    Resets::add("team photo rig", [] { characters::PhotocallTeam::resetStatics(); });
    Resets::add("portrait rig", [] { characters::Photocall::resetStatics(); });
    Resets::add("club screen tabs", [] { ui::ClubScreenTabs::resetForTesting(); });
    Resets::add("hud notification maps", [] { ui::UICEOHUD_Notifications::resetForTesting(); });
    Resets::add("hud mail announcement", [] { ui::UICEOHUD_MailAlert::resetForTesting(); });
    // Last: the ports, wired as in production again.
    Resets::add("household module", [] { story::Module_Mother::resetForTesting(); });
    Resets::add("ports", [] { installPorts(); });
}

void registerGameContent(engine::Runtime& runtime, engine::SdlBackendBase& backend) {
    installPorts();
    registerResets();
    input::configureGameInput();
    connectDisplayOptions(backend);
    // The splash scene is registered first: the executable starts with it.
    GameScenes::registerAll(runtime);
    // The screens' layouts are the templates of their assets.
    layout::registerScreenLayouts(runtime);
    backend.addCanvasPass(drawScreens);
    // The visitors' template character.
    house::registerSpawnerPrefabs(runtime);
    // The standard body, the special visitors' effects and poses.
    house::registerSpawnerContent(runtime);
}

void drawScreens(engine::render::DrawList& list, int width, int height) {
    engine::ui::collectCanvases(list, width, height);
}

}  // namespace vantaro
