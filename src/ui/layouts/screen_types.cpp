#include "ui/layouts/screen_types.h"

#include "ui/club/calendar/ui_ceo_calendar.h"
#include "ui/club/career_end/ui_ceo_credit_screen.h"
#include "ui/club/career_end/ui_ceo_game_over.h"
#include "ui/club/career_end/ui_ceo_low_money_alert.h"
#include "ui/club/career_start/ui_ceo_start_season_competitions.h"
#include "ui/club/career_start/ui_ceo_start_season_objectives.h"
#include "ui/club/competition/ui_ceo_alert_start_competition.h"
#include "ui/club/competition/ui_ceo_competition.h"
#include "ui/club/context_menu/ui_context_menu.h"
#include "ui/club/dayflow/ui_ceo_day_summary.h"
#include "ui/club/dayflow/ui_ceo_time_lapse.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"
#include "ui/club/diets/ui_ceo_diets.h"
#include "ui/club/gamer_card/ui_ceo_player_info.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"
#include "ui/club/house/ui_ceo_change_house.h"
#include "ui/club/house/ui_ceo_info_house.h"
#include "ui/club/house/ui_ceo_move_house.h"
#include "ui/club/hud/hud_gamer_info.h"
#include "ui/club/hud/hud_people_waiting.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/hud/ui_common_radial_menu.h"
#include "ui/club/mail/ui_ceo_mail.h"
#include "ui/club/main_menu/ceo_main_menu.h"
#include "ui/club/market/ui_ceo_market.h"
#include "ui/club/match/ban_heroes.h"
#include "ui/club/match/heroes_picks.h"
#include "ui/club/match/heroes_select.h"
#include "ui/club/match/info_match.h"
#include "ui/club/match/match_presentation.h"
#include "ui/club/match/match_simulator.h"
#include "ui/club/match/new_day_match_info.h"
#include "ui/club/match_result/ui_ceo_match_result.h"
#include "ui/club/meeting/ui_ceo_meeting.h"
#include "ui/club/missions/ui_ceo_history.h"
#include "ui/club/missions/ui_ceo_history_invitation.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"
#include "ui/club/new_club/ui_ceo_creator_team_players.h"
#include "ui/club/new_club/ui_ceo_select_team.h"
#include "ui/club/new_club/ui_ceo_team_offers.h"
#include "ui/club/overlays/hover_tooltips.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/club/overlays/ui_ceo_3d_tasks.h"
#include "ui/club/physio/ui_ceo_fisio.h"
#include "ui/club/physio/ui_ceo_gamer_ban_injury.h"
#include "ui/club/players/players_heroes.h"
#include "ui/club/players/ui_ceo_players.h"
#include "ui/club/players/win_power.h"
#include "ui/club/prematch/ui_ceo_prematch.h"
#include "ui/club/prematch/ui_ceo_prematch_autoresolve.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"
#include "ui/club/preseason/preseason_league.h"
#include "ui/club/preseason/start_league.h"
#include "ui/club/preseason/ui_ceo_hud_preseason.h"
#include "ui/club/preseason/ui_ceo_time_lapse_season.h"
#include "ui/club/profile/ui_ceo_info_ceo.h"
#include "ui/club/rival/ui_ceo_rival_team.h"
#include "ui/club/season_end/ui_ceo_end_season.h"
#include "ui/club/sponsors/ui_ceo_mission.h"
#include "ui/club/sponsors/ui_ceo_sponsor_event.h"
#include "ui/club/sponsors/ui_ceo_sponsors.h"
#include "ui/club/team/ui_ceo_hire_staff.h"
#include "ui/club/team/ui_ceo_team.h"
#include "ui/club/team/ui_ceo_team_finances.h"
#include "ui/club/training/team_training.h"
#include "ui/club/training/team_training_result.h"
#include "ui/club/web/ui_ceo_web.h"
#include "ui/club/web/web_news.h"
#include "ui/club/week_summary/ui_ceo_week_summary.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo_mobile.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo_status.h"
#include "ui/debug/cheats/ui_cheat_screen_fps.h"
#include "ui/debug/cheats/ui_free_cam_control.h"
#include "ui/debug/match/ui_cheat_screen_ceo_match.h"
#include "ui/framework/ui_alert_text.h"
#include "ui/framework/ui_auto_save.h"
#include "ui/framework/ui_ceo_alert_text.h"
#include "ui/frontend/creator/ui_character_creator.h"
#include "ui/frontend/creator/ui_character_creator_name.h"
#include "ui/frontend/creator/ui_character_creator_talents.h"
#include "ui/frontend/creator/ui_color_picker.h"
#include "ui/frontend/creator/ui_npc_data_loader.h"
#include "ui/frontend/creator/ui_wardrobe.h"
#include "ui/frontend/pause/ui_match_pause.h"
#include "ui/frontend/pause/ui_pause.h"
#include "ui/frontend/pause/ui_pause_options.h"
#include "ui/layouts/club/ban_heroes_layouts.h"
#include "ui/layouts/club/calendar_layouts.h"
#include "ui/layouts/club/career_end_layouts.h"
#include "ui/layouts/club/career_start_layouts.h"
#include "ui/layouts/club/ceo_main_menu_layout.h"
#include "ui/layouts/club/club_team_layouts.h"
#include "ui/layouts/club/competition_layouts.h"
#include "ui/layouts/club/context_menu_layout.h"
#include "ui/layouts/club/dayflow_layouts.h"
#include "ui/layouts/club/diets_layouts.h"
#include "ui/layouts/club/gamer_card_layouts.h"
#include "ui/layouts/club/gamer_sheet_layouts.h"
#include "ui/layouts/club/heroes_picks_layouts.h"
#include "ui/layouts/club/heroes_select_layouts.h"
#include "ui/layouts/club/house_layouts.h"
#include "ui/layouts/club/hud_layout.h"
#include "ui/layouts/club/hud_lineup_layouts.h"
#include "ui/layouts/club/hud_message_layouts.h"
#include "ui/layouts/club/hud_preseason_layout.h"
#include "ui/layouts/club/info_match_layouts.h"
#include "ui/layouts/club/mail_layouts.h"
#include "ui/layouts/club/market_layouts.h"
#include "ui/layouts/club/match_presentation_layouts.h"
#include "ui/layouts/club/match_result_layouts.h"
#include "ui/layouts/club/match_simulator_layouts.h"
#include "ui/layouts/club/meeting_layouts.h"
#include "ui/layouts/club/missions_layouts.h"
#include "ui/layouts/club/negotiation_layouts.h"
#include "ui/layouts/club/new_club_layouts.h"
#include "ui/layouts/club/new_club_players_layouts.h"
#include "ui/layouts/club/new_day_match_info_layouts.h"
#include "ui/layouts/club/overlay_layouts.h"
#include "ui/layouts/club/physio_layouts.h"
#include "ui/layouts/club/players_layouts.h"
#include "ui/layouts/club/prematch_layouts.h"
#include "ui/layouts/club/preseason_layouts.h"
#include "ui/layouts/club/profile_layouts.h"
#include "ui/layouts/club/radial_menu_layout.h"
#include "ui/layouts/club/rival_team_layouts.h"
#include "ui/layouts/club/season_end_layouts.h"
#include "ui/layouts/club/select_team_layouts.h"
#include "ui/layouts/club/sponsor_layouts.h"
#include "ui/layouts/club/team_layouts.h"
#include "ui/layouts/club/team_training_layouts.h"
#include "ui/layouts/club/web_layouts.h"
#include "ui/layouts/club/week_summary_layouts.h"
#include "ui/layouts/club/win_power_layouts.h"
#include "ui/layouts/debug/cheats_layouts.h"
#include "ui/layouts/debug/match_cheats_layouts.h"
#include "ui/layouts/framework/framework_layouts.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/frontend/creator_layouts.h"
#include "ui/layouts/frontend/creator_name_layouts.h"
#include "ui/layouts/frontend/pause_layouts.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

std::string_view ScreenType::assetName() const {
    std::string_view path = assetPath ? assetPath : "";
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

const std::vector<ScreenType>& screenTypes() {
    static const std::vector<ScreenType> table{
        {GUIType::CEO_3DTASKS, "CEOMode/UICEO3DTasks/GUI_CEO_3DTasks", "_ui_title_tasks",
         L::GUI_World, Frame::Hud, false, false, screenOf<ui::UICEO3DTasks>(), tasks3DLayout},
        {GUIType::CEO_ALERT, "CEOMode/UICEOAlertText/GUI_CEO_Alert_Text", nullptr, L::GUI_Alerts,
         Frame::Popup, true, false, screenOf<ui::UICEOAlertText>(), clubAlertLayout},
        {GUIType::CEO_MATCH_BANS, "CEOMode/UICEOBanHeroes/GUI_CEO_Match_Ban_Heroes",
         "_ui_title_match_bans", L::GUI_Screens, Frame::Hud, false, false,
         screenOf<ui::UICEOBanHeroes>(), banHeroesLayout},
        {GUIType::CEO_GAMER_BANINJURY, "CEOMode/UICEOBanInjury/GUI_CEO_Alert_BanInjury",
         "_ui_title_ban_injury", L::GUI_Alerts, Frame::Popup, true, false,
         screenOf<ui::UICEOGamerBanInjury>(), gamerBanInjuryLayout},
        {GUIType::CEO_CALENDAR, "CEOMode/UICEOCalendar/GUI_CEO_Calendar", "_ui_title_calendar",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOCalendar>(), calendarLayout},
        {GUIType::CEO_MATCH_PRESENTATION, "CEOMode/UICEOCombatLaneInfo/GUI_CEO_Combat_Lane_Info",
         "_ui_title_lane_info", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOCombatLaneInfo>(), matchPresentationLayout, finishMatchPresentation},
        {GUIType::CEO_HERO_DETAIL, "CEOMode/UICEOCommon/GUI_Hero_Info", "_ui_title_hero_info",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOPlayersHeroPanel>(),
         heroDetailLayout},
        {GUIType::CEO_CREATE_TEAM, "CEOMode/UICEOCreatorTeam/GUI_CEO_Creator_Team",
         "_ui_title_create_team", L::GUI_Screens, Frame::Full, false, false, creatorTeamScreen(),
         creatorTeamLayout, finishCreatorTeam},
        {GUIType::CEO_CEO_HIRED, "CEOMode/UICEOCreatorTeam/GUI_CEO_CreatorTeam_CEO_Hired",
         "_ui_title_manager_hired", L::GUI_Screens, Frame::Full, false, false, ceoHiredScreen(),
         ceoHiredLayout},
        {GUIType::CEO_CREATE_TEAM_TUTORIAL,
         "CEOMode/UICEOCreatorTeam/GUI_CEO_Creator_Team_Tutorial", "_ui_title_create_team_tutorial",
         L::GUI_Screens, Frame::Full, false, false, creatorTeamScreen(), creatorTeamLayout,
         finishCreatorTeam},
        {GUIType::CEO_CREATE_TEAM_PLAYERS, "CEOMode/UICEOCreatorTeam/GUI_CEO_Creator_Team_Players",
         "_ui_title_create_team_players", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOCreatorTeamPlayers>(), creatorTeamPlayersLayout},
        {GUIType::CEO_DIETS, "CEOMode/UICEODiets/GUI_CEO_Diets", "_ui_title_diets", L::GUI_Screens,
         Frame::Full, true, false, screenOf<ui::UICEODiets>(), dietsLayout},
        {GUIType::CEO_END_LEAGUE, "CEOMode/UICEOEndLeague/GUI_CEO_End_League",
         "_ui_title_end_league", L::GUI_Popups, Frame::Popup, false, false, endLeagueScreen(),
         endLeagueLayout},
        {GUIType::CEO_FINANCES, "CEOMode/UICEOFinances/GUI_CEO_Finances", "_ui_title_finances",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOTeam_Finances>(),
         financesLayout},
        {GUIType::CEO_FISIO, "CEOMode/UICEOFisio/GUI_CEO_Fisio", "_ui_title_physio", L::GUI_Popups,
         Frame::Popup, true, false, screenOf<ui::UICEOFisio>(), fisioLayout},
        {GUIType::CEO_GAMEOVER, "CEOMode/UICEOGameOver/GUI_CEO_Game_Over", "_ui_title_game_over",
         L::GUI_Screens, Frame::Full, false, false, screenOf<ui::UICEOGameOver>(), gameOverLayout},
        {GUIType::HUD_CEO, "CEOMode/UICEOHUD/GUI_CEO_HUD", "_ui_title_hud", L::GUI_HUD, Frame::Hud,
         false, false, screenOf<ui::UICEOHUD>(), hudLayout},
        {GUIType::HUD_CEO_INTERSEASON, "CEOMode/UICEOHUD/GUI_CEO_HUD_PreTemporada",
         "_ui_title_hud_preseason", L::GUI_HUD, Frame::Hud, false, false,
         screenOf<ui::UICEOHUD_Pretemporada>(), hudPreseasonLayout},
        {GUIType::CEO_PEOPLE_WAITING, "CEOMode/UICEOHUD/GUI_CEO_HUD_PeopleWaiting",
         "_ui_title_people_waiting", L::GUI_HUD, Frame::Hud, false, false,
         screenOf<ui::UICEOHUD_PeopleWaiting>(), peopleWaitingLayout},
        {GUIType::CEO_STAFF_MARKET, "CEOMode/UICEOHireStaff/GUI_CEO_Hire_Staff",
         "_ui_title_hire_staff", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOHireStaff>(), hireStaffLayout},
        {GUIType::CEO_HISTORY, "CEOMode/UICEOHistory/GUI_CEO_History", "_ui_title_history",
         L::GUI_HUD, Frame::Hud, false, false, screenOf<ui::UICEOHistory>(), historyLayout,
         finishHistory},
        {GUIType::CEO_HISTORY_INVITATION_LEAGUE, "CEOMode/UICEOHistory/GUI_CEO_History_Invitation",
         "_ui_title_history_invitation", L::GUI_Popups, Frame::Popup, true, false,
         screenOf<ui::UICEOHistoryInvitation>(), historyInvitationLayout},
        {GUIType::CEO_INFO_CEO, "CEOMode/UICEOInfoCEO/GUI_CEO_Info_CEO", "_ui_title_manager_info",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOInfoCEO>(), infoCeoLayout},
        {GUIType::CEO_STRUCTURES, "CEOMode/UICEOInfoHouse/GUI_CEO_InfoHouse",
         "_ui_title_structures", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOInfoHouse>(), infoHouseLayout},
        {GUIType::CEO_INFO_MATCH, "CEOMode/UICEOInfoMatch/GUI_CEO_Info_Match",
         "_ui_title_match_info", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOInfoMatch>(), infoMatchLayout},
        {GUIType::CEO_PREMATCH_INFO, "CEOMode/UICEOInfoMatch/GUI_CEO_Info_Pre_Match",
         "_ui_title_prematch_info", L::GUI_Popups, Frame::Overlay, false, false,
         screenOf<ui::UICEOPrematchButtons>(), prematchButtonsLayout},
        {GUIType::CEO_FINANCES_ADVISE, "CEOMode/UICEOLowMoneyAlert/GUI_CEO_Low_Money_Alert",
         "_ui_title_low_money", L::GUI_Alerts, Frame::Popup, true, false,
         screenOf<ui::UICEOLowMoneyAlert>(), lowMoneyAlertLayout},
        {GUIType::CEO_MAILS, "CEOMode/UICEOMail/GUI_CEO_Mail", "_ui_title_mail", L::GUI_Screens,
         Frame::Full, true, false, screenOf<ui::UICEOMail>(), mailLayout},
        {GUIType::CEO_MAIN_MENU, "CEOMode/UICEOMainMenu/GUI_CEO_Main_Menu", "_ui_title_main_menu",
         L::GUI_Screens, Frame::Hud, false, false, screenOf<ui::UICEOMainMenu>(), ceoMainMenuLayout,
         finishCeoMainMenu},
        {GUIType::CEO_MARKET, "CEOMode/UICEOMarket/GUI_CEO_Market", "_ui_title_market",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOMarket>(), marketLayout},
        {GUIType::CEO_MATCH_RESULT, "CEOMode/UICEOMatchResult/GUI_CEO_Match_Result",
         "_ui_title_match_result", L::GUI_Screens, Frame::Full, false, false,
         screenOf<ui::UICEOMatchResult>(), matchResultLayout, finishMatchResult},
        {GUIType::CEO_MATCH_SIMULATOR, "CEOMode/UICEOMatchSimulator/GUI_CEO_Match_Simulator",
         "_ui_title_match_simulator", L::GUI_Screens, Frame::Hud, false, false,
         screenOf<ui::UICEOMatchSimulator>(), matchSimulatorLayout, finishMatchSimulator},
        {GUIType::CEO_OFFICE_MEETING, "CEOMode/UICEOMeeting/GUI_CEO_Meeting", "_ui_title_meeting",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOMeeting>(), meetingLayout},
        {GUIType::CEO_MOVEHOUSE, "CEOMode/UICEOMoveHouse/GUI_CEO_MoveHouse", "_ui_title_move_house",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOMoveHouse>(), moveHouseLayout},
        {GUIType::CEO_SALARY_NEGOTIATION, "CEOMode/UICEONegotiation/GUI_CEO_Negotiation",
         "_ui_title_negotiation", L::GUI_Screens, Frame::Full, false, false,
         screenOf<ui::UICEONegotiation>(), negotiationLayout},
        {GUIType::CEO_NEW_DAY_MATCH_INFO, "CEOMode/UICEONewDayMatchInfo/GUI_CEO_New_Day_Match_Info",
         "_ui_title_new_day_match", L::GUI_Popups, Frame::Popup, true, false,
         screenOf<ui::UICEONewDayMatchInfo>(), newDayMatchInfoLayout},
        {GUIType::CEO_NEWS_POPUP, "CEOMode/UICEONewsPopup/GUI_CEO_News_Popup", "_ui_title_news",
         L::GUI_Popups, Frame::Popup, true, false, screenOf<ui::UICEONewsPopup>(), newsPopupLayout},
        {GUIType::CEO_PLAYER_INFO, "CEOMode/UICEOPlayerInfo/GUI_CEO_Player_Info",
         "_ui_title_player_info", L::GUI_Screens, Frame::Full, true, true,
         screenOf<ui::UICEOPlayerInfo>(), gamerCardLayout},
        {GUIType::CEO_HUD_GAMER_INFO, "CEOMode/UICEOHUD/GUI_CEO_HUD_Gamer_Info",
         "_ui_title_gamer_mood", L::GUI_Popups, Frame::Hud, true, false,
         screenOf<ui::UICEOHUD_GamerInfo>(), gamerInfoPopupScreenLayout},
        {GUIType::CEO_PLAYER_INFO_FULLSCREEN,
         "CEOMode/UICEOPlayerInfo/GUI_CEO_Player_Info_Fullscreen", "_ui_title_player_profile",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOPlayerInfoFullScreen>(),
         gamerSheetLayout},
        {GUIType::CEO_PLAYERS, "CEOMode/UICEOPlayers/GUI_CEO_Players", "_ui_title_players",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOPlayers>(), playersLayout},
        {GUIType::CEO_START_PRESEASON, "CEOMode/UICEOPreSeason/GUI_CEO_PreSeason_Start",
         "_ui_title_preseason_start", L::GUI_Screens, Frame::Full, false, false,
         screenOf<ui::UICEOStartPreSeason>(), startPreSeasonLayout},
        {GUIType::CEO_PREMATCH, "CEOMode/UICEOPrematch/GUI_CEO_Prematch", "_ui_title_prematch",
         L::GUI_Screens, Frame::Full, false, false, screenOf<ui::UICEOPrematch>(), prematchLayout},
        {GUIType::CEO_PREMATCH_AUTORESOLVE, "CEOMode/UICEOPrematch/GUI_CEO_Prematch_Autoresolver",
         "_ui_title_prematch_auto", L::GUI_Popups, Frame::Full, true, false,
         screenOf<ui::UICEOPrematchAutoresolve>(), prematchAutoresolveLayout},
        {GUIType::CEO_PRESEASON_CURRENT_LEAGUE,
         "CEOMode/UICEOPreseasonLeague/GUI_CEO_Preseason_League", "_ui_title_preseason_league",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOPreseasonLeague>(),
         preseasonLeagueLayout},
        {GUIType::CEO_GAMER_PROGRESSION_INFO,
         "CEOMode/UICEOProgressionAlertPopup/GUI_CEO_Progression_Alert_Popup",
         "_ui_title_progression", L::GUI_Alerts, Frame::Popup, true, false,
         screenOf<ui::UICEOProgressionAlertPopup>(), progressionAlertLayout},
        {GUIType::COMMON_RADIAL_MENU, "CEOMode/UICEORadialMenu/UICommonRadialMenu",
         "_ui_title_radial_menu", L::GUI_contextual_Menu, Frame::Overlay, false, false,
         screenOf<ui::UICommonRadialMenu>(), radialMenuLayout},
        {GUIType::CEO_NPC_TEAM, "CEOMode/UICEORivalTeam/GUI_CEO_Rival_Team", "_ui_title_rival_team",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEORivalTeam>(), rivalTeamLayout},
        {GUIType::CEO_SELECT_SPONSORS, "CEOMode/UICEOSelectSponsor/GUI_CEO_Select_Sponsor",
         "_ui_title_select_sponsor", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOSelectSponsor>(), selectSponsorLayout},
        {GUIType::CEO_SELECT_TEAM, "CEOMode/UICEOSelectTeam/GUI_CEO_Select_Team",
         "_ui_title_select_team", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOSelectTeam>(), selectTeamLayout},
        {GUIType::CEO_SPONSOR_EVENT_RESULT, "CEOMode/UICEOSponsorEvent/GUI_CEO_Event_Result",
         "_ui_title_event_result", L::GUI_Popups, Frame::Popup, false, false,
         screenOf<ui::UICEOSponsorEventResult>(), sponsorEventResultLayout},
        {GUIType::CEO_SPONSOR_RESULTS, "CEOMode/UICEOSponsorResults/GUI_CEO_Sponsor_Results",
         "_ui_title_sponsor_results", L::GUI_Popups, Frame::Full, false, false,
         sponsorResultsScreen(), sponsorResultsLayout},
        {GUIType::CEO_SPONSORS, "CEOMode/UICEOSponsors/GUI_CEO_Sponsors", "_ui_title_sponsors",
         L::GUI_Screens, Frame::Full, false, false, screenOf<ui::UICEOSponsors>(), sponsorsLayout},
        {GUIType::CEO_CONTEXTUAL_INFO, "CEOMode/UICEONPCTolltipInfo/GUI_CEO_NPC_Tolltip_Info",
         "_ui_title_member_info", L::GUI_Tooltips, Frame::Hud, false, false,
         screenOf<ui::UICEONPCTolltipInfo>(), npcTooltipLayout},
        {GUIType::CEO_TEAMTASK, "CEOMode/UICEOTaskInfo/GUI_CEO_Task_Info", "_ui_title_team_task",
         L::GUI_Popups, Frame::Popup, true, false, screenOf<ui::UICEOTaskInfo>(), taskInfoLayout},
        {GUIType::CEO_TEAMTASK_RESULT, "CEOMode/UICEOTaskResult/GUI_CEO_Task_Result",
         "_ui_title_team_task_result", L::GUI_Popups, Frame::Popup, false, false,
         screenOf<ui::UICEOTaskResult>(), taskResultLayout},
        {GUIType::CEO_CONTEXTUAL_STAFF_INFO,
         "CEOMode/UICEOStaffTolltipInfo/GUI_CEO_Staff_Tolltip_Info", "_ui_title_staff_info",
         L::GUI_Tooltips, Frame::Hud, false, false, screenOf<ui::UICEOStaffTolltipInfo>(),
         staffTooltipLayout},
        {GUIType::CEO_START_LEAGUE, "CEOMode/UICEOStartLeague/GUI_CEO_Start_League",
         "_ui_title_start_league", L::GUI_Popups, Frame::Full, false, false, startLeagueScreen(),
         startLeagueLayout},
        {GUIType::CEO_STRUCTURE_BREAK, "CEOMode/UICEOStructureBreak/GUI_CEO_Structure_Break",
         "_ui_title_structure_break", L::GUI_Popups, Frame::Popup, true, false,
         screenOf<ui::UICEOStructureBreak>(), structureBreakLayout},
        {GUIType::CEO_TEAM, "CEOMode/UICEOTeam/GUI_CEO_Team", "_ui_title_team", L::GUI_Screens,
         Frame::Full, true, false, screenOf<ui::UICEOTeam>(), teamLayout},
        {GUIType::CEO_TIME_LAPSE, "CEOMode/UICEOTimeLapse/GUI_CEO_Time_Lapse",
         "_ui_title_time_lapse", L::GUI_Popups, Frame::Popup, true, false,
         screenOf<ui::UICEOTimeLapse>(), timeLapseLayout},
        {GUIType::CEO_TIME_LAPSE_SEASON, "CEOMode/UICEOTimeLapse/GUI_CEO_Time_Lapse_Season",
         "_ui_title_time_lapse_season", L::GUI_Popups, Frame::Popup, true, false,
         screenOf<ui::UICEOTimeLapseSeason>(), timeLapseSeasonLayout},
        {GUIType::CEO_TUTORIAL, "CEOMode/UICEOTutorial/GUI_CEO_Tutorial", nullptr, L::GUI_Popups,
         Frame::Overlay, true, false, screenOf<ui::UICEOTutorial>(), tutorialLayout},
        {GUIType::CEO_TUTORIAL_BLACK, "CEOMode/UICEOTutorial/GUI_CEO_Tutorial_Black", nullptr,
         L::GUI_Popups, Frame::Overlay, false, false, screenOf<ui::UICEOTutorialBlack>(),
         tutorialBlackLayout},
        {GUIType::CEO_TUTORIAL_MATCH, "CEOMode/UICEOTutorialMatch/GUI_CEO_Tutorial_Match",
         "_ui_title_tutorial_match", L::GUI_Popups, Frame::Overlay, false, false,
         screenOf<ui::UICEOTutorialMatch>(), tutorialMatchLayout, finishTutorialMatch},
        {GUIType::CEO_WEB, "CEOMode/UICEOWeb/GUI_CEO_Web", "_ui_title_web", L::GUI_Screens,
         Frame::Full, true, false, screenOf<ui::UICEOWeb>(), webLayout, finishWeb},
        {GUIType::CEO_WEEK_SUMMARY, "CEOMode/UICEOWeekSummary/GUI_CEO_Week_Summary",
         "_ui_title_week_summary", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOWeekSummary>(), weekSummaryLayout},
        {GUIType::CHARACTER_CREATION, "CharacterCreator/GUI_CharacterCreator",
         "_ui_title_character_creator", L::GUI_Screens, Frame::Full, false, false,
         screenOf<ui::UICharacterCreator>(), characterCreatorLayout},
        {GUIType::CHARACTER_CREATOR_TALENTS, "CharacterCreator/GUI_CharacterCreatorTalents",
         "_ui_title_character_talents", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICharacterCreatorTalents>(), characterTalentsLayout},
        {GUIType::CHARACTER_CREATION_NAME, "CharacterCreator/GUI_CharacterCreatorName",
         "_ui_title_character_name", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICharacterCreatorPanelName>(), characterNameLayout},
        {GUIType::NPC_DATA_EDITOR, "CharacterCreator/GUI_NPCDataEditor", "_ui_title_npc_editor",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICharacterCreator_NPCDataLoader>(),
         npcDataEditorLayout},
        {GUIType::CEO_CREATE_TEAM_PLAYERS_EDIT_BASIC, "CharacterCreator/GUI_GamerCreatorBio",
         "_ui_title_gamer_bio", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOCreatorTeamGamerEditBasic>(), gamerEditBasicLayout},
        {GUIType::CHEATS, "Cheats/GUI_Cheats", "_ui_title_cheats", L::GUI_Popups, Frame::Popup,
         true},
        {GUIType::BRASK_DEBUGGING, "Cheats/GUI_BRASKDEBUGGING", "_ui_title_network_debugging",
         L::GUI_Popups, Frame::Popup, true},
        {GUIType::MATCH_CHEATS, "Cheats/GUI_MatchCheats", "_ui_title_match_cheats", L::GUI_Popups,
         Frame::Popup, true},
        {GUIType::CHEATS_FPS, "Cheats/GUI_Cheats_FPS", "_ui_title_cheats_fps", L::GUI_Tooltips,
         Frame::Overlay, false, false, screenOf<ui::UICheatScreenFPS>(), cheatsFpsLayout},
        {GUIType::CHEATS_CEO, "Cheats/GUI_Cheats_CEO", "_ui_title_cheats_club", L::GUI_Popups,
         Frame::Full, true, false, screenOf<ui::UICheatScreenCEO>(), clubCheatsLayout},
        {GUIType::CEO_MATCH_CHEATS, "Cheats/GUI_Cheats_CEO_Match", "_ui_title_cheats_club_match",
         L::GUI_Popups, Frame::Popup, true, false, screenOf<ui::UICheatScreenCEOMatch>(),
         matchCheatsLayout},
        {GUIType::CHEATS_CEO_STATUS, "Cheats/GUI_Cheats_CEO_Status", "_ui_title_cheats_club_status",
         L::GUI_Popups, Frame::Overlay, true, false, screenOf<ui::UICheatScreenCEOStatus>(),
         cheatsStatusLayout},
        {GUIType::CEO_FREECAM_CONTROL, "Cheats/GUI_CEO_CheatCam", "_ui_title_free_camera",
         L::GUI_Tooltips, Frame::Overlay, false, false, screenOf<ui::UIFreeCamControl>(),
         freeCamControlLayout},
        {GUIType::CHEATS_CEO_MOBILE, "Cheats/GUI_Cheats_CEO_Mobile", "_ui_title_cheats_phone",
         L::GUI_Tooltips, Frame::Overlay, false, false, screenOf<ui::UICheatScreenCEOMobile>(),
         cheatsMobileLayout},
        {GUIType::ALERT, "Common/GUI_Alert_Text", nullptr, L::GUI_Alerts, Frame::Popup, true, false,
         screenOf<ui::UIAlertText>(), alertLayout},
        {GUIType::COLOR_PICKER, "Common/GUI_ColorPicker", "_ui_title_color_picker", L::GUI_Popups,
         Frame::Popup, true, false, screenOf<ui::UIColorPicker>(), colorPickerLayout},
        {GUIType::ANY_TIME_CHEATS, "Common/GUI_AnyTimeCheats", "_ui_title_any_time_cheats",
         L::GUI_Popups, Frame::Popup, true, false, screenOf<ui::UIAnyTimeCheats>(),
         anyTimeCheatsLayout},
        {GUIType::AUTO_SAVE, "Common/GUI_AutoSave", "_ui_title_auto_save", L::GUI_Loading,
         Frame::Overlay, false, false, screenOf<ui::UIAutoSave>()},
        {GUIType::CONTEXTUAL, "ContextMenu/GUI_ContextualMenu", "_ui_title_context_menu",
         L::GUI_contextual_Menu, Frame::Hud, true, false, screenOf<ui::UIContextMenu>(),
         contextMenuLayout},
        {GUIType::CEO_CREDITS, "Credits/GUI_CreditsScreen", "_ui_title_credits", L::GUI_Screens,
         Frame::Full, false, false, screenOf<ui::UICEOCreditScreen>(), creditsLayout},
        {GUIType::PAUSE, "Pause/GUI_Pause", "_ui_title_pause", L::GUI_Popups, Frame::Popup, true,
         false, screenOf<ui::UIPause>(), pauseLayout},
        {GUIType::MATCH_PAUSE, "Pause/GUI_Pause_Match", "_ui_title_pause_match", L::GUI_Popups,
         Frame::Popup, true, false, screenOf<ui::UIMatch_Pause>(), matchPauseLayout},
        {GUIType::PAUSE_OPTIONS, "Pause/GUI_PauseOptions", "_ui_title_pause_options", L::GUI_Popups,
         Frame::Popup, true, false, screenOf<ui::UIPause_Options>(), pauseOptionsLayout},
        {GUIType::MOBILE},
        {GUIType::MONITOR},
        {GUIType::MONITOR_PLAY},
        {GUIType::MONITOR_SHOP},
        {GUIType::MONITOR_SHOP_GAMES},
        {GUIType::MONITOR_SHOP_PC},
        {GUIType::MONITOR_SHOP_HOUSE},
        {GUIType::MONITOR_VIDREL},
        {GUIType::STOP_TASK},
        {GUIType::SNACK_SELECTION},
        {GUIType::TALK_NPC},
        {GUIType::CITY},
        {GUIType::FAMILY_RELATIONS},
        {GUIType::CROSSAIR},
        {GUIType::MINIGAME_FLIRT},
        {GUIType::GROCERY_SHOP},
        {GUIType::MINIGAME_CLEAN_LAPTOP},
        {GUIType::CITY_MAP},
        {GUIType::MINIGAME_TRASH_OUT},
        {GUIType::MONITOR_VIDREL_CHANNELS},
        {GUIType::MONITOR_VIDREL_WATCH},
        {GUIType::MONITOR_VIDREL_STATISTICS},
        {GUIType::MINIGAME_VIDREL_RESUME},
        {GUIType::MINIGAME_VIDREL},
        {GUIType::CHANGE_HARDWARE},
        {GUIType::MONITOR_VIDREL_STREAM_CONFIRMATION},
        {GUIType::BRASK},
        {GUIType::BRASK_TOURNAMENTS},
        {GUIType::BRASK_NEW_TOURNAMENT_DETAIL},
        {GUIType::BRASK_CALENDAR},
        {GUIType::BRASK_CALENDAR_MATCH_RESUME},
        {GUIType::BRASK_LEADERBOARD},
        {GUIType::BRASK_TEAMS},
        {GUIType::BRASK_CREATE_TEAM},
        {GUIType::BRASK_TEAM_MANAGEMENT},
        {GUIType::BRASK_MATCH_RESULT},
        {GUIType::BRASK_TOURNAMENT_PAIRINGS},
        {GUIType::BRASK_PROFILE},
        {GUIType::BRASK_TEAM_PROFILE},
        {GUIType::BRASK_MESSAGES},
        {GUIType::BRASK_NEW_MESSAGE},
        {GUIType::BRASK_GAMER_SEARCH},
        {GUIType::BRASK_REGISTER_TEAM},
        {GUIType::BRASK_NEW_TIER},
        {GUIType::CHANGE_DECORATION},
        {GUIType::BURGER},
        {GUIType::MINIGAME_STUDY},
        {GUIType::CINEMA},
        {GUIType::EXAM_RESULT},
        {GUIType::GAME_PROGRESS},
        {GUIType::SKILL_UP},
        {GUIType::MOBILE_PHOTO},
        {GUIType::CHARACTER_CREATION_TEST},
        {GUIType::WARDROBE, "CharacterCreator/GUI_Wardrobe", "_ui_title_wardrobe", L::GUI_Screens,
         Frame::Full, false, false, screenOf<ui::UIWardrobe>(), wardrobeLayout},
        {GUIType::CLOTH_STORE},
        {GUIType::COSPLAY_STORE},
        {GUIType::HAIRDRESSER},
        {GUIType::STATS_EMPTY},
        {GUIType::MATCH_PRESELECTION},
        {GUIType::MATCH_PRESELECTION_DECK},
        {GUIType::MATCH_UI},
        {GUIType::MATCH_START_GAME},
        {GUIType::MATCH_END_GAME},
        {GUIType::MATCH_ADD_XP},
        {GUIType::HIRE_PC},
        {GUIType::AMATEUR_UI},
        {GUIType::AMATEUR_PAIRINGS},
        {GUIType::AMATEUR_PRE_MATCH},
        {GUIType::SIMULATE_MATCH},
        {GUIType::LOGIN_MATCH},
        {GUIType::MATCH_RESULT},
        {GUIType::TIME_LEFT},
        {GUIType::HISTORY_CALL},
        {GUIType::MATCH_NARRATION_INTRO},
        {GUIType::MATCH_DECISION_INTRO},
        {GUIType::CITY_MAP_HISTORY_STADIUM},
        {GUIType::RELATION},
        {GUIType::ALERT_CHALLENGE},
        {GUIType::HARDWARE_LEVELS},
        {GUIType::MATCH_ATTACK},
        {GUIType::TALENT_TREE},
        {GUIType::BARMAN_SHOP},
        {GUIType::UI_TUTORIAL_POPUP},
        {GUIType::CITY_MAP_MANSION},
        {GUIType::FAMILY_DINNER},
        {GUIType::TRAINING},
        {GUIType::CITY_MAP_TORNEO_ESPORTS_BAR},
        {GUIType::HISTORY_CHALLENGE},
        {GUIType::WATCHING_VIDREL},
        {GUIType::MATCH_TUTORIAL},
        {GUIType::MATCH_NARRATION},
        {GUIType::WEB_NEWS},
        {GUIType::CITY_MAP_TORNEO_FINAL},
        {GUIType::SHOP_MONEY},
        {GUIType::POP_NOTIFICATIONS},
        {GUIType::TASK_NEW_LEVEL},
        {GUIType::PLAYER_SHEET},
        {GUIType::INTRO_STADIUM_CAMERA},
        {GUIType::MATCH_WINPOINTS_INTRO},
        {GUIType::MATCH_RESPAWN_INTRO},
        {GUIType::PLAYER_LEVEL_UNLOCKS},
        {GUIType::SKILL_UP_MATCH},
        {GUIType::GUI_CHANGE_DECORATION},
        {GUIType::NEW_DAY},
        {GUIType::FIRST_TALENT},
        {GUIType::FINAL_SCREEN},
        {GUIType::MINIGAME_TUTORIAL},
        {GUIType::OPEN_MODE_JOIN_TOURNAMENT},
        {GUIType::MINIGAME_SELECTOR},
        {GUIType::STUDY_AUTO},
        {GUIType::SUPER_ALERT},
        {GUIType::PAUSE_SAVEAS},
        {GUIType::MATCH_MODE_TEAM_SELECTOR},
        {GUIType::END_TOURNAMENT_REWARDS},
        {GUIType::CHANGE_SPEED},
        {GUIType::CEO_PLAYER_TRAINING},
        {GUIType::MOC_UI},
        {GUIType::CEO_HERO_SELECT, "CEOMode/UICEOHeroesSelect/GUI_CEO_Heroes_Select",
         "_ui_title_hero_select", L::GUI_Popups, Frame::Full, true, false,
         screenOf<ui::UICEOHeroesSelect>(), heroesSelectLayout},
        {GUIType::CEO_TEAM_TRAINING, "CEOMode/UICEOTeamTraining/GUI_CEO_Team_Training",
         "_ui_title_team_training", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOTeamTraining>(), teamTrainingLayout},
        {GUIType::CEO_DAY_SUMMARY, "CEOMode/UICEODaySummary/GUI_CEO_Day_Summary",
         "_ui_title_day_summary", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEODaySummary>(), daySummaryScreenLayout},
        {GUIType::CEO_TEAM_TRAINING_RESULT,
         "CEOMode/UICEOTeamTraining/GUI_CEO_Team_Training_Result", "_ui_title_team_training_result",
         L::GUI_Popups, Frame::Popup, false, false, screenOf<ui::UICEOTeamTrainingResult>(),
         teamTrainingResultLayout},
        {GUIType::CEO_END_SEASON, "CEOMode/UICEOEndSeason/GUI_CEO_End_Season",
         "_ui_title_end_season", L::GUI_Screens, Frame::Full, false, false,
         screenOf<ui::UICEOEndSeason>(), endSeasonLayout},
        {GUIType::CEO_SEASON_OBJECTIVES,
         "CEOMode/UICEOStartSeasonObjectives/GUI_CEO_Season_Objectives",
         "_ui_title_season_objectives", L::GUI_Screens, Frame::Full, false, false,
         screenOf<ui::UICEOStartSeasonObjectives>(), startSeasonObjectivesLayout},
        {GUIType::CEO_SPONSOR_EVENT_START},
        {GUIType::MOC_CHEATS},
        {GUIType::CEO_WINPOWER, "CEOMode/UICEOWinpower/GUI_CEO_Winpower", "_ui_title_winpower",
         L::GUI_Screens, Frame::Full, true, false, screenOf<ui::UICEOWinpower>(), winpowerLayout},
        {GUIType::MOC_ENDGAME},
        {GUIType::CEO_CHANGEHOUSE, "CEOMode/UICEOChangeHouse/GUI_CEO_ChangeHouse",
         "_ui_title_change_house", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOChangeHouse>(), changeHouseLayout},
        {GUIType::CEO_END_SEASON_SUMMARY},
        {GUIType::CEO_ALERT_START_COMPETITION,
         "CEOMode/UICEOAlertStartCompetition/GUI_CEO_Alert_Start_Competition",
         "_ui_title_alert_start_competition", L::GUI_Popups, Frame::Popup, true, false,
         screenOf<ui::UICEOAlertStartCompetition>(), alertStartCompetitionLayout},
        {GUIType::CEO_DAILY_SCHEDULE},
        {GUIType::CEO_MATCH_PICKS, "CEOMode/UICEOHeroesPicks/GUI_CEO_Match_Heroes_Picks",
         "_ui_title_match_picks", L::GUI_Screens, Frame::Hud, false, false,
         screenOf<ui::UICEOHeroesPicks>(), heroesPicksLayout},
        {GUIType::CEO_START_SEASON_COMPETITIONS,
         "CEOMode/UICEOStartSeasonCompetitions/GUI_CEO_Start_Season_Competitions",
         "_ui_title_start_season_competitions", L::GUI_Screens, Frame::Full, false, false,
         screenOf<ui::UICEOStartSeasonCompetitions>(), startSeasonCompetitionsLayout},
        {GUIType::MOC_PAUSE},
        {GUIType::KNOWLEDGE_CHALLENGE_POPUP},
        {GUIType::KNOWLEDGE_CHALLENGE_COMPLETED_POPUP},
        {GUIType::GAME_OVER},
        {GUIType::CEO_SPONSOR_CHALLENGE, "CEOMode/UICEOMission/GUI_CEO_Sponsor_Challenge",
         "_ui_title_sponsor_challenge", L::GUI_HUD, Frame::Overlay, false, false,
         screenOf<ui::UICEOMission>(), sponsorChallengeLayout},
        {GUIType::CEO_TEAM_OFFER, "CEOMode/UICEOTeamOffers/GUI_CEO_Team_Offers",
         "_ui_title_team_offers", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOTeamOffers>(), teamOffersLayout},
        {GUIType::MOC_GALLERY},
        {GUIType::TASK_RESULTS},
        {GUIType::MONITOR_MOC},
        {GUIType::KNOWLEDGE_SKILL_UP},
        {GUIType::MONITOR_MOC_LINEUP},
        {GUIType::CEO_PREPARE_TRAVEL},
        {GUIType::CEO_COMPETITION_HUD, "CEOMode/UICEOCompetition/GUI_CEO_Competition",
         "_ui_title_competition", L::GUI_Screens, Frame::Full, true, false,
         screenOf<ui::UICEOCompetition>(), competitionLayout},
    };
    return table;
}

}  // namespace layout
