#include "ui/framework/gui_manager_screens.h"

#include <string>

#include "base/util/enum_util.h"
#include "base/view/context_menu_builder.h"
#include "club/ceo_tutorial_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/structures.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "engine/core/log.h"
#include "house/ceo_staff_member.h"
#include "house/ceo_team_member.h"
#include "ui/club/career_end/ui_ceo_low_money_alert.h"
#include "ui/club/competition/ui_ceo_alert_start_competition.h"
#include "ui/club/competition/ui_ceo_competition.h"
#include "ui/club/dayflow/ui_ceo_time_lapse.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"
#include "ui/club/gamer_card/ui_ceo_player_info.h"
#include "ui/club/house/ui_ceo_move_house.h"
#include "ui/club/hud/hud_day_prompts.h"
#include "ui/club/hud/hud_gamer_info.h"
#include "ui/club/hud/hud_people_waiting.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/match_result/ui_ceo_match_result.h"
#include "ui/club/meeting/ui_ceo_meeting.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/physio/ui_ceo_fisio.h"
#include "ui/club/physio/ui_ceo_gamer_ban_injury.h"
#include "ui/club/players/ui_ceo_players.h"
#include "ui/club/preseason/ui_ceo_hud_preseason.h"
#include "ui/club/rival/ui_ceo_rival_team.h"
#include "ui/club/sponsors/ui_ceo_mission.h"
#include "ui/club/sponsors/ui_ceo_sponsor_event.h"
#include "ui/club/web/ui_ceo_web.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/frontend/loading.h"
#include "ui/layouts/screen_types.h"

namespace ui {

namespace {

bool isGamerCard(ui::GUIType screen) {
    return screen == ui::GUIType::CEO_PLAYER_INFO;
}

bool takesGamer(ui::GUIType screen) {
    return isGamerCard(screen) || screen == ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN ||
           screen == ui::GUIType::CEO_HUD_GAMER_INFO;
}

// The card the flow shows is filled with its gamer once open: the stacked type's newest copy.
void initGamerCard(GameMode_GUIManager& manager, ui::GUIType screen, int gamerId) {
    UICEOPlayerInfo* card = nullptr;
    if (manager.IsStackableGUI(screen)) {
        const auto& copies = manager.StackableOpenGUIs();
        for (auto copy = copies.rbegin(); copy != copies.rend() && !card; ++copy)
            if (*copy && (*copy)->screen && (*copy)->screen->guiType == screen)
                card = dynamic_cast<UICEOPlayerInfo*>((*copy)->screen.get());
    } else {
        CanvasLoader* loader = manager.GetGUI(screen);
        card = dynamic_cast<UICEOPlayerInfo*>(loader ? loader->screen.get() : nullptr);
    }
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    if (card && gamer) card->Init(gamer);
}

// Values handed to a screen that takes none of them: the screen has no set-up for them.
void reportValuesNoScreenTakes(ui::GUIType screen, const core::ScreenValues& values) {
    const bool memberScreen =
        screen == ui::GUIType::CEO_FISIO || screen == ui::GUIType::CEO_GAMER_BANINJURY;
    if ((values.gamerId && !takesGamer(screen)) || (values.member && !memberScreen))
        engine::Log::error("The screen " + std::string(enumNameView(screen)) +
                           " takes none of the values it was opened with");
}

// The loaded screen of that type as its class, or none.
template <class Screen>
Screen* loadedScreen(ui::GUIType screen) {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* loader = manager ? manager->GetGUI(screen) : nullptr;
    return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
}

// The rival team screen takes its team, and whether closing ends the flow, before it opens.
void initRivalTeam(GameMode_GUIManager& manager, int teamId, bool stopTask) {
    CanvasLoader* loader = manager.GetGUI(ui::GUIType::CEO_NPC_TEAM);
    if (auto* rival = dynamic_cast<UICEORivalTeam*>(loader ? loader->screen.get() : nullptr))
        rival->Init(DB::DAO::kyn_team_data->getByid(teamId), stopTask);
}

// The meeting takes its form from what the flow gives: two gamers, a gift, one gamer or a visitor.
void initMeeting(UICEOMeeting& meeting, const core::ScreenValues& values) {
    if (values.storyMeeting) {
        const core::ScreenStoryMeeting& story = *values.storyMeeting;
        meeting.Init(story.dialoguePlayer, story.dialogueNpc, story.answer1, story.answer2,
                     story.answer, story.gamer, story.characterName,
                     story.visitor ? &story.visitor->gameObject() : nullptr);
        return;
    }
    const core::ScreenMemberMeeting& talk = *values.memberMeeting;
    if (talk.otherGamer)
        meeting.Init(talk.gamer, talk.otherGamer, talk.type);
    else if (talk.type == club::CEOMeetingType::WAITING_GIFT)
        meeting.Init(talk.gamer, talk.type, talk.gift);
    else
        meeting.Init(talk.gamer, talk.type);
}

// The physio and ban or injury pop-ups take the member's gamer before they show.
void initMemberScreen(GameMode_GUIManager& manager, ui::GUIType screen, engine::Component* member) {
    auto* clubMember = dynamic_cast<DB::ClubMember*>(member);
    DB::CGamer_Data_CeoPtr gamer = clubMember ? clubMember->GamerDataCEO : nullptr;
    CanvasLoader* loader = manager.GetGUI(screen);
    UIScreenBase* loaded = loader ? loader->screen.get() : nullptr;
    if (auto* fisio = dynamic_cast<UICEOFisio*>(loaded)) fisio->Init(gamer);
    if (auto* banInjury = dynamic_cast<UICEOGamerBanInjury*>(loaded)) banInjury->Init(gamer);
}

// The refresh of an open screen, by screen; none for a screen that has nothing to refresh.
// Fills the loaded screen of that type again.
void refill(ui::GUIType screen) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    if (!manager) return;
    auto loaded = manager->LoadedScreens().find(screen);
    if (loaded != manager->LoadedScreens().end() && loaded->second && loaded->second->screen)
        loaded->second->screen->FillData();
}

void refreshPreseasonHud() {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* loader = manager ? manager->GetGUI(ui::GUIType::HUD_CEO_INTERSEASON) : nullptr;
    if (auto* hud = dynamic_cast<UICEOHUD_Pretemporada*>(loader ? loader->screen.get() : nullptr))
        hud->Refresh();
}

// The club HUD's refresh shows the special characters' bonuses as they stand.
void refreshHud() {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* loader = manager ? manager->GetGUI(ui::GUIType::HUD_CEO) : nullptr;
    if (auto* hud = dynamic_cast<UICEOHUD*>(loader ? loader->screen.get() : nullptr))
        hud->RefreshSpecialCharacterBonus();
}

// The HUD's day prompts show the sponsor event that is ready; without the HUD nothing shows.
void showSponsorEventOnHud() {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* hud = manager && manager->IsScreenOpen(ui::GUIType::HUD_CEO)
                            ? manager->GetGUI(ui::GUIType::HUD_CEO)
                            : nullptr;
    auto* prompts =
        hud ? hud->gameObject().getComponentInChildren<UICEOHUD_PressetsParent>(true) : nullptr;
    if (prompts)
        prompts->showSponsorEvent();
    else
        engine::Log::warning("The sponsor event has no HUD to show on");
}

// The task's time lapse opens without data, and only when it is not loaded; the sponsor event's
// fills the opened overlay with its span.
void openTimeLapse(const core::ScreenValues& values) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    if (!values.sponsorTimeLapse) {
        const core::ScreenTimeLapse& lapse = *values.timeLapse;
        manager->ShowCEOTimeLapse(nullptr, lapse.duration, lapse.from, lapse.to);
        return;
    }
    manager->ShowGUI(ui::GUIType::CEO_TIME_LAPSE);
    CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_TIME_LAPSE);
    if (auto* lapse = dynamic_cast<UICEOTimeLapse*>(loader ? loader->screen.get() : nullptr)) {
        const core::ScreenSponsorTimeLapse& data = *values.sponsorTimeLapse;
        lapse->SetSponsorData(data.sponsor, data.event, data.from, data.to);
    }
}

// The web straight on a league: the flow has opened it, or it opens here.
void openWebOnLeague(int leagueId) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    if (!manager->IsScreenOpen(ui::GUIType::CEO_WEB)) manager->ShowGUI(ui::GUIType::CEO_WEB);
    CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_WEB);
    if (auto* web = dynamic_cast<UICEOWeb*>(loader ? loader->screen.get() : nullptr))
        web->openLeague(leagueId);
}

// The fills of screens that are open already, or that the flow opens its own way: the time
// lapses, the sponsor challenge, the web on a league, the refreshes, the sponsor event and the
// portraits' loading screen.
bool fillShownScreen(ui::GUIType screen, const core::ScreenValues& values) {
    if (values.timeLapse && screen == ui::GUIType::CEO_TIME_LAPSE_SEASON) {
        const core::ScreenTimeLapse& lapse = *values.timeLapse;
        if (GameMode_GUIManager* manager = UI::Get())
            manager->ShowCEOTimeLapseSeason(lapse.duration, lapse.from, lapse.to);
        return true;
    }
    if (values.timeLapse || values.sponsorTimeLapse) {
        openTimeLapse(values);
        return true;
    }
    if (values.amount && screen == ui::GUIType::CEO_SPONSOR_CHALLENGE) {
        if (auto* panel = loadedScreen<UICEOMission>(screen))
            panel->showCompleted(static_cast<int>(*values.amount));
        return true;
    }
    if (values.leagueId) {
        openWebOnLeague(*values.leagueId);
        return true;
    }
    if (values.refresh) {
        if (screen == ui::GUIType::NPC_DATA_EDITOR) {
            refill(screen);
        } else if (screen == ui::GUIType::HUD_CEO_INTERSEASON) {
            refreshPreseasonHud();
        } else if (screen == ui::GUIType::HUD_CEO) {
            refreshHud();
        }
        return true;
    }
    if (values.sponsorEventStart) {
        showSponsorEventOnHud();
        return true;
    }
    if (values.portraitLoading) {
        if (*values.portraitLoading)
            LoadingPhotocall::Show();
        else
            LoadingPhotocall::Hide();
        return true;
    }
    return false;
}

// The break alert, opened (when the flow has not yet) and filled with the broken structure.
void showStructureBreak(int structureId) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    if (!manager->IsScreenOpen(ui::GUIType::CEO_STRUCTURE_BREAK))
        manager->ShowGUI(ui::GUIType::CEO_STRUCTURE_BREAK);
    CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_STRUCTURE_BREAK);
    if (auto* alert = dynamic_cast<UICEOStructureBreak*>(loader ? loader->screen.get() : nullptr))
        alert->Init(DB::DAO::Ceo_List_Structures->getByid(structureId));
}

// The screens that open with their own values (the break alert, the hover cards), else the fills
// of shown screens; true when the request was one of them.
bool openWithOwnValues(ui::GUIType screen, const core::ScreenValues& values) {
    if (values.structureId) {
        showStructureBreak(*values.structureId);
        return true;
    }
    if (values.member && screen == ui::GUIType::CEO_CONTEXTUAL_INFO) {
        if (GameMode_GUIManager* manager = UI::Get())
            manager->ShowCEOContextualInfo(dynamic_cast<house::CEOTeamMember*>(*values.member),
                                           values.pointer);
        return true;
    }
    if (values.member && screen == ui::GUIType::CEO_CONTEXTUAL_STAFF_INFO) {
        if (GameMode_GUIManager* manager = UI::Get())
            manager->ShowCEOContextualStaffInfo(
                dynamic_cast<house::CEOStaffMember*>(*values.member), values.pointer);
        return true;
    }
    return fillShownScreen(screen, values);
}

}  // namespace

bool GUIManagerScreens::isOpen(ui::GUIType screen) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    return manager && manager->IsScreenOpen(screen);
}

bool GUIManagerScreens::canShow(ui::GUIType screen) {
    for (const layout::ScreenType& type : layout::screenTypes())
        if (type.type == screen) return type.assetPath && (type.factory.add || type.layout);
    return false;
}

void GUIManagerScreens::open(ui::GUIType screen, const core::ScreenValues& values) {
    if (openWithOwnValues(screen, values)) return;
    GameMode_GUIManager* manager = UI::Get();
    if (values.alert) {
        // No cancel answer: an alert with a cancel button is left through its accept button.
        const core::ScreenAlert& alert = *values.alert;
        if (!manager) return;
        if (alert.labels.empty())
            manager->ShowCEOAlert(alert.title, alert.description, alert.hasCancel, alert.answer,
                                  std::string(), std::string(), std::string());
        else
            manager->ShowCEOAlert(core::LocaleManager::getLiteral(alert.title),
                                  core::LocaleManager::getLiteral(alert.description, alert.labels),
                                  alert.hasCancel, alert.answer, nullptr);
        return;
    }
    if (values.menu) {
        const core::ScreenMenu& menu = *values.menu;
        if (manager && menu.builder)
            manager->ShowContextualMenu(*menu.builder, menu.prop, values.pointer, menu.npcId);
        return;
    }
    if (values.staffType) {
        if (manager) manager->ShowCEOHireStaffGUI(*values.staffType);
        return;
    }
    if (values.teamTask && manager && screen == ui::GUIType::CEO_TEAMTASK) {
        manager->ShowCEOTaskInfo(*values.teamTask);
        return;
    }
    if (values.teamTask && manager && screen == ui::GUIType::CEO_TEAMTASK_RESULT) {
        manager->ShowCEOTaskResult(*values.teamTask);
        return;
    }
    if (values.tactic && manager && screen == ui::GUIType::CEO_TEAM_TRAINING_RESULT) {
        manager->ShowCEOTeamTrainingResult(*values.tactic);
        return;
    }
    if (values.stackable && values.gamerId) {
        if (manager) manager->ShowPlayerInfoStackable(*values.gamerId);
        return;
    }
    if (values.member && manager &&
        (screen == ui::GUIType::CEO_FISIO || screen == ui::GUIType::CEO_GAMER_BANINJURY))
        initMemberScreen(*manager, screen, *values.member);
    if (values.gamerId && manager && screen == ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN) {
        manager->ShowCEOPlayerInfoFullScreen(*values.gamerId);
        return;
    }
    if (values.teamId && manager && screen == ui::GUIType::CEO_NPC_TEAM)
        initRivalTeam(*manager, *values.teamId, values.stopTask);
    if (manager) manager->ShowGUI(screen);
    if (values.gamerId && manager && isGamerCard(screen))
        initGamerCard(*manager, screen, *values.gamerId);
    if (values.gamerId && manager && screen == ui::GUIType::CEO_HUD_GAMER_INFO)
        if (CanvasLoader* loader = manager->GetGUI(screen))
            if (auto* mood = dynamic_cast<UICEOHUD_GamerInfo*>(loader->screen.get()))
                mood->Init(*values.gamerId);
    if (values.amount && manager && screen == ui::GUIType::CEO_FINANCES_ADVISE)
        if (CanvasLoader* loader = manager->GetGUI(screen))
            if (auto* alert = dynamic_cast<UICEOLowMoneyAlert*>(loader->screen.get())) {
                alert->Init(*values.amount);
                if (values.shown) values.shown();
            }
    if (values.negotiation && manager)
        if (CanvasLoader* loader = manager->GetGUI(screen))
            if (auto* negotiation = dynamic_cast<UICEONegotiation*>(loader->screen.get()))
                negotiation->Init(*values.negotiation, values.renewing);
    if (values.peopleWaiting && manager)
        if (CanvasLoader* banner = manager->GetGUI(screen))
            if (auto* waiting = dynamic_cast<UICEOHUD_PeopleWaiting*>(banner->screen.get()))
                waiting->Init(*values.peopleWaiting);
    if (values.tutorial && manager)
        if (CanvasLoader* popup = manager->GetGUI(screen))
            if (auto* tutorial = dynamic_cast<UICEOTutorial*>(popup->screen.get()))
                tutorial->Init(*values.tutorial, club::CEOTutorialManager::hasToStopTask);
    if (values.directToLeague && manager)
        if (CanvasLoader* result = manager->GetGUI(screen))
            if (auto* matchResult = dynamic_cast<UICEOMatchResult*>(result->screen.get()))
                matchResult->InitDirectToLeague();
    if (values.creatingCeo && manager)
        if (CanvasLoader* wizard = manager->GetGUI(screen))
            if (auto* creator = dynamic_cast<UICEOCreatorTeam*>(wizard->screen.get()))
                creator->Init(*values.creatingCeo);
    if (values.tab && screen == ui::GUIType::CEO_COMPETITION_HUD && manager)
        if (CanvasLoader* loader = manager->GetGUI(screen))
            if (auto* venue = dynamic_cast<UICEOCompetition*>(loader->screen.get()))
                venue->Init(static_cast<UICEOCompetition::CompetitionTabType>(*values.tab));
    if (values.competitionStart && manager)
        if (CanvasLoader* loader = manager->GetGUI(screen))
            if (auto* alert = dynamic_cast<UICEOAlertStartCompetition*>(loader->screen.get())) {
                const core::ScreenCompetitionStart& start = *values.competitionStart;
                alert->Init({start.leagueIcon, start.trophy, start.competitionName});
            }
    if (values.challenge)
        if (auto* panel = loadedScreen<UICEOMission>(screen)) panel->Init(*values.challenge);
    if (values.sponsorEventResult)
        if (auto* result = loadedScreen<UICEOSponsorEventResult>(screen)) {
            result->SetData(values.sponsorEventResult->event,
                            static_cast<UICEOSponsorEventResult::SponsorEventAsistanceType>(
                                values.sponsorEventResult->assistance));
            result->FillData();
        }
    if (values.comingFromMatch && manager)
        if (CanvasLoader* roster = manager->GetGUI(screen))
            if (auto* players = dynamic_cast<UICEOPlayers*>(roster->screen.get()))
                players->setComingFromMatch();
    if (values.memberMeeting || values.storyMeeting)
        if (auto* meeting = loadedScreen<UICEOMeeting>(screen)) initMeeting(*meeting, values);
    reportValuesNoScreenTakes(screen, values);
}

void GUIManagerScreens::close(ui::GUIType screen) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(screen);
}

engine::GameObject* GUIManagerScreens::focus() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    return manager ? manager->GetFocus() : nullptr;
}

void GUIManagerScreens::setFocus(engine::GameObject* element) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(element);
}

}  // namespace ui
