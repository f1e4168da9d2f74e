// What each option of the world context menu does once the menu has closed.

#include <memory>
#include <string>

#include "base/club/ceo_flow_events.h"
#include "base/club/ceo_types.h"
#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "base/view/context_menu_builder.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/member_events.h"
#include "club/house/npc_follow_events.h"
#include "club/house/social_npc_controller.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/player/story_events.h"
#include "core/screens/gamer_requests.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/context_menu/ui_context_menu.h"

namespace ui {

namespace {

using O = view::ContextOptionType;
using club::CEOMeetingType;
using club::CEOTimerTask;
using Events = core::GameMode_EventManager;

// Hands the event to the current mode's player. With no mode or no player the event is dropped
// without a log, and runOption still reports the option as handled.
void toPlayer(const core::BaseEventPtr& e) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(e);
}

// Same as toPlayer, but for the mode's PlayerCEO, which takes the screens, meetings and
// negotiations of the CEO options.
void toManager(const core::BaseEventPtr& e) {
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* manager = mode ? mode->PlayerCEO() : nullptr)
        manager->ManageEvent(e);
}

// For the events that are built from the clicked transform alone. An event with more arguments, or
// with none, is made in its own case and given to toPlayer there.
template <class Event>
void walkTo(engine::Transform* clicked) {
    toPlayer(std::make_shared<Event>(clicked));
}

// Leaves the task with the member instead of sending an event. Without a member nothing is stored.
void storeTask(house::CEOTeamMember* member, CEOTimerTask task) {
    if (member) member->StoreNextIndividualTask_OLD(task);
}

// Takes a row of the team task list, not a member: these tasks concern the whole team, so the
// clicked member plays no part in them.
void teamTaskScreen(const DB::CCeo_List_Team_TasksPtr& task) {
    toManager(std::make_shared<club::ScreenTeamTaskInfoEvent>(task));
}

// The request is taken by value and moved into the event. Callers pass either a plain GUIType or a
// request with data of its own, such as GamerSheetRequest; both convert to HeldScreenRequest.
void genericScreen(core::HeldScreenRequest screen) {
    toManager(std::make_shared<club::CEOShowGenericGUIEvent>(std::move(screen)));
}

// Gives -1 when there is no member or the member has no gamer data. The value isn't filtered here,
// so it reaches the training screen and the gamer sheet as it is.
int gamerIdOf(const house::CEOTeamMember* member) {
    return member && member->GamerDataCEO ? member->GamerDataCEO->id.get() : -1;
}

// The member's full gamer sheet, opening on that tab.
void gamerSheet(house::CEOTeamMember* member, PlayerInfoFullScreenTabs tab) {
    // The request carries just the gamer's id, so the tab travels through this static and has to
    // be set before the event goes out.
    ClubScreenTabs::playerInfoFullScreen = tab;
    genericScreen(core::GamerSheetRequest{gamerIdOf(member)});
}

// Finds the social NPC that belongs to the clicked transform. The callers test the result and do
// nothing when it is null.
house::SocialNPCController* visitorOn(engine::Transform* clicked) {
    return house::GameMode_SpawnerManager::SocialNPCOn(clicked);
}

// The two members of the discussion: the angry one and the other one, or none.
void discussionPair(house::CEOTeamMember*& angry, house::CEOTeamMember*& other) {
    // Both are cleared first, so a caller can tell a missing member by its null pointer, also when
    // there is no team.
    angry = other = nullptr;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    const int count = team ? team->TeamMembersCount() : 0;
    // Team indices run from 1 to the count, inclusive; in the builder, an index of 0 marks a menu
    // that isn't about a team member.
    for (int index = 1; index <= count; ++index) {
        house::CEOTeamMember* member = team->GetTeamMemberByIndex(index);
        if (!member || !member->isInDiscussion()) continue;
        // Mood alone tells the two apart. While no angry member has turned up, a later calm one
        // replaces an earlier one: with members 1 and 2 calm and 3 angry, all in discussion, the
        // pair is 3 and 2. The loop stops as soon as both are found.
        if (member->Mood_State() == house::CEOTeamMember::MoodState::Angry)
            angry = member;
        else
            other = member;
        if (angry && other) break;
    }
}

// Picks the meeting from the member's state, and the first match wins: a member who waits for a
// gift gets that meeting even while in a discussion. A member in none of the three states starts
// no meeting.
void sendToOffice(house::CEOTeamMember* member) {
    if (!member) return;
    if (member->IsWaitingForGift()) {
        toManager(
            std::make_shared<club::CEOStartMettingEvent>(member, CEOMeetingType::WAITING_GIFT));
    } else if (member->isInDiscussion()) {
        house::CEOTeamMember* angry = nullptr;
        house::CEOTeamMember* other = nullptr;
        // The pair is looked up in the whole team rather than taken from the clicked member, who
        // may be either side of the discussion. The event needs them in the order angry, other.
        discussionPair(angry, other);
        if (!other) engine::Log::error("No hemos encontrado el Other Gamer Discutiendo");
        // A discussion meeting needs its angry gamer.
        if (!angry) {
            engine::Log::error("No hemos encontrado el Angry Gamer Discutiendo");
            return;
        }
        toManager(
            std::make_shared<club::CEOStartMettingEvent>(angry, other, CEOMeetingType::DISCUSSION));
    } else if (member->isInSpecialMoodState()) {
        toManager(
            std::make_shared<club::CEOStartMettingEvent>(member, CEOMeetingType::SPECIAL_MOOD));
    }
}

// A missing mode or data manager counts as no active season, which sends CEO_RENEW_GAMER down its
// negotiation branch.
bool seasonActive() {
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_DataManager* data = mode ? mode->DataManager() : nullptr;
    return data && data->isSeasonActive();
}

}  // namespace

// Null when the current mode has no team. The index is passed on as it is, in the numbering from 1
// that discussionPair uses too.
house::CEOTeamMember* UIContextMenu::memberOf(int teamMemberIndex) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->GetTeamMemberByIndex(teamMemberIndex) : nullptr;
}

// Runs after the menu has been disabled, so it works from its arguments and not from the menu's
// fields. True means that the option is known, not that something happened: a missing member,
// visitor or player still gives true. On true the caller sends ContextOptionClickedEvent; on false
// it sends nothing. The three pointers may each be null.
bool UIContextMenu::runOption(view::ContextOptionType option, engine::Transform* clicked,
                              house::CEOTeamMember* member,
                              const view::ContextMenuBuilder* builder) {
    using core::PCUsageType;
    // There is no default label, so a build with enum switch warnings can point at a new option
    // that has no case yet.
    switch (option) {
        // The computer options share one event and differ in the PCUsageType, which tells the
        // player what the computer is wanted for.
        case O::PLAY:
            toPlayer(std::make_shared<core::ClickedUsePCEvent>(clicked, PCUsageType::MOC, false));
            return true;
        case O::VIDREL:
            toPlayer(
                std::make_shared<core::ClickedUsePCEvent>(clicked, PCUsageType::VIDREL, false));
            return true;
        case O::SHOP:
            toPlayer(std::make_shared<core::ClickedUsePCEvent>(clicked, PCUsageType::SHOP, false));
            return true;
        case O::BRASK:
            toPlayer(std::make_shared<core::ClickedUsePCEvent>(clicked, PCUsageType::BRASK, false));
            return true;
        case O::WEB_NEWS:
            toPlayer(std::make_shared<core::ClickedUsePCEvent>(clicked, PCUsageType::NEWS, false));
            return true;
        // The bed has two uses, told apart by BedUsageType in the same way.
        case O::SLEEP:
            toPlayer(
                std::make_shared<core::ClickedUseBedEvent>(clicked, core::BedUsageType::SLEEP));
            return true;
        case O::RELAX:
            toPlayer(
                std::make_shared<core::ClickedUseBedEvent>(clicked, core::BedUsageType::RELAX));
            return true;
        case O::EAT:
            walkTo<core::ClickedEatEvent>(clicked);
            return true;
        // The home building is named by its scene type, so the clicked transform isn't needed.
        case O::CITY_HOME:
            toPlayer(std::make_shared<core::ClickedCityBuildingEvent>(core::SceneType::HOME));
            return true;
        case O::FAMILY_RELATIONS:
            toPlayer(std::make_shared<core::ClickedFamilyRelationsEvent>());
            return true;
        case O::DANCE:
            walkTo<core::ClickedDanceEvent>(clicked);
            return true;
        case O::FLIRT:
            walkTo<core::ClickedFlirtEvent>(clicked);
            return true;
        case O::DRINK:
            walkTo<core::ClickedBarmanEvent>(clicked);
            return true;
        case O::CITY:
            toPlayer(std::make_shared<core::ClickedCityEvent>());
            return true;
        case O::GROCERY_SHOP:
            walkTo<core::ClickedShopkeeperEvent>(clicked);
            return true;
        case O::CITY_MAP:
            toPlayer(std::make_shared<core::ClickedCityMapEvent>());
            return true;
        case O::CHANGE_HARDWARE:
            toPlayer(std::make_shared<core::ClickedChangeHardwareEvent>());
            return true;
        case O::BURGER:
            walkTo<core::ClickedFastFoodEvent>(clicked);
            return true;
        case O::CINEMA:
            walkTo<core::ClickedCinemaTicketsEvent>(clicked);
            return true;
        case O::EXAM:
            toPlayer(std::make_shared<core::ClickedExamEvent>());
            return true;
        // The wardrobe and the three shops share one event; the GUIType in it is what tells them
        // apart.
        case O::WARDROBE:
            toPlayer(std::make_shared<core::ClickedChangeClothEvent>(GUIType::WARDROBE));
            return true;
        case O::CLOTH_STORE:
            toPlayer(std::make_shared<core::ClickedChangeClothEvent>(GUIType::CLOTH_STORE));
            return true;
        case O::COSPLAY_STORE:
            toPlayer(std::make_shared<core::ClickedChangeClothEvent>(GUIType::COSPLAY_STORE));
            return true;
        case O::HAIRDRESSER:
            toPlayer(std::make_shared<core::ClickedChangeClothEvent>(GUIType::HAIRDRESSER));
            return true;
        case O::HIRE_PC:
            walkTo<core::ClickedHirePCsEvent>(clicked);
            return true;
        case O::AMATEUR_PAIRINGS:
            toPlayer(std::make_shared<core::AmateurPairingsClickEvent>());
            return true;
        // Following is announced through the event manager instead of being handed to the player,
        // so whoever listens for these events acts on them. The clicked transform tells which NPC
        // is meant.
        case O::FRIEND_FOLLOWME:
            Events::TriggerEvent(house::NPCStartFollowPlayerEvent(clicked));
            return true;
        case O::FRIEND_GOHOME:
            Events::TriggerEvent(house::NPCStopFollowPlayerEvent(clicked));
            return true;
        // Both lines start a dialogue on the clicked NPC in the same way; the spawner isn't told
        // which of the two was chosen. Without a current spawner no dialogue starts.
        case O::ROMANCE_LOVEYOU:
        case O::ROMANCE_HAVETOTALK:
            if (house::GameMode_SpawnerManager* spawner = house::GameMode_SpawnerManager::Current())
                spawner->SpawnDialogue(clicked, std::string());
            return true;
        case O::ROMANCE_KISS:
            walkTo<core::PlayerRomanceKissEvent>(clicked);
            return true;
        case O::ROMANCE_SLEEPTOGETHER:
            walkTo<core::PlayerRomanceSleepTogetherEvent>(clicked);
            return true;
        case O::OPEN_BOX:
            toPlayer(std::make_shared<core::OpenDeliveryBoxEvent>());
            return true;
        case O::RECREATIVE:
            walkTo<core::ClickedRecreativeEvent>(clicked);
            return true;
        case O::SKATE_TRICKS:
            walkTo<core::ClickedSkateTricks_AutoEvent>(clicked);
            return true;
        case O::TAKE_SUN:
            walkTo<core::ClickedTakeSun_AutoEvent>(clicked);
            return true;
        case O::SWIMMING_POOL:
            walkTo<core::ClickedSwimmingPool_AutoEvent>(clicked);
            return true;
        case O::GYM_RUN:
            walkTo<core::ClickedGymRun_AutoEvent>(clicked);
            return true;
        case O::GYM_WEIGHTS:
            walkTo<core::ClickedGymWeights_AutoEvent>(clicked);
            return true;

        // Opens the training screen for the member's gamer through the manager; the id is -1 if
        // the member has no gamer data.
        case O::CEO_PLAY:
            toManager(std::make_shared<club::CEOShowTMGUIEvent>(
                GUIType::CEO_PLAYER_TRAINING, gamerIdOf(member), GUIType::NONE, true));
            return true;
        // Goes straight to the member, not through the manager: the sleep event is wrapped in an
        // idle queue event, so it is the queue event that the member receives.
        case O::CEO_SLEEP:
            if (member)
                member->ManageEvent(std::make_shared<house::TMIdleQueueStateEvent>(
                    std::make_shared<house::TMSleepEvent>()));
            return true;
        // This option and the four after it store a timer task on the member and open no screen.
        // CEO_RELAX is the one whose task, TeamRest, isn't named as an individual one.
        case O::CEO_FREE_DAY:
            storeTask(member, CEOTimerTask::INDIVIDUAL_OutHouse);
            return true;
        case O::CEO_RELAX:
            storeTask(member, CEOTimerTask::TeamRest);
            return true;
        case O::CEO_GO_TO_FISIO:
            storeTask(member, CEOTimerTask::INDIVIDUAL_GoToFisio);
            return true;
        case O::CEO_STAFF_TALK_CEO:
            storeTask(member, CEOTimerTask::INDIVIDUAL_TalkCEO);
            return true;
        case O::CEO_STAFF_SPEECH_PSYCOLOGIST:
            storeTask(member, CEOTimerTask::INDIVIDUAL_SpeechPsycologist);
            return true;
        case O::CEO_DIRECTOR_OPENPC:
        case O::CEO_DIRECTOR_STAFF:
        case O::CEO_DIRECTOR_GAMEHOUSE:
        case O::CEO_DIRECTOR_FICHAJES:
        case O::CEO_DIRECTOR_MONEY:
        case O::CEO_MARQUETING_SPONSORS:
            engine::Log::info("TODO");
            return true;
        // The coach's meeting and rival analysis, and the psychologist's team building, each show
        // the info screen of a fixed row of the team task list.
        case O::CEO_COACH_MEETING:
            teamTaskScreen(DB::DAO::Ceo_List_Team_Tasks->team_meeting.row());
            return true;
        case O::CEO_COACH_RIVAL_ANALISIS:
            teamTaskScreen(DB::DAO::Ceo_List_Team_Tasks->team_analisys.row());
            return true;
        case O::CEO_PSICOLOGIST_TEAMBUILDING:
            teamTaskScreen(DB::DAO::Ceo_List_Team_Tasks->team_team_building.row());
            return true;
        case O::CEO_PSICOLOGIST_EATOUTSIDE:
            engine::Log::error("Not implemented");
            return true;
        // The three staff director options open a whole screen by its GUIType and need neither the
        // clicked object nor a member.
        case O::CEO_STAFF_DIRECTOR_DIETS:
            genericScreen(GUIType::CEO_DIETS);
            return true;
        case O::CEO_STAFF_DIRECTOR_PLAYERS:
            genericScreen(GUIType::CEO_PLAYERS);
            return true;
        case O::CEO_STAFF_DIRECTOR_TEAM:
            genericScreen(GUIType::CEO_TEAM);
            return true;
        // The NPC comes from the clicked object, since a visitor has no team member index. The
        // last argument is false here and true when CEO_RENEW_GAMER negotiates.
        case O::CEO_NEGOTIATE:
            if (house::SocialNPCController* npc = visitorOn(clicked))
                toManager(std::make_shared<club::CEONegotiationEvent>(npc->idNPC, false));
            return true;
        case O::CEO_NEGOTIATE_KICK:
            if (house::SocialNPCController* npc = visitorOn(clicked))
                toManager(std::make_shared<club::CEONegotiationKickEvent>(npc->idNPC));
            return true;
        case O::CEO_SEND_TO_OFFICE:
            sendToOffice(member);
            return true;
        // A penalties multiplier below 1 opens the sheet on Overview, otherwise it opens on Stats:
        // 0.8 gives Overview, 1.0 gives Stats. A member without gamer data counts as not
        // penalised.
        case O::CEO_PLAYER_INFO: {
            if (!member) return true;
            const bool penalised =
                member->GamerDataCEO &&
                DB::CGamer_Data_CeoDAO::getPenaltiesMultiplier(*member->GamerDataCEO) < 1.0f;
            gamerSheet(member, penalised ? PlayerInfoFullScreenTabs::Overview
                                         : PlayerInfoFullScreenTabs::Stats);
            return true;
        }
        // The same sheet as CEO_PLAYER_INFO, but on the Status tab whatever the penalties are.
        case O::CEO_PLAYER_RESOLVE_CONFLICTS:
            if (member) gamerSheet(member, PlayerInfoFullScreenTabs::Status);
            return true;
        // Unlike the negotiations, which pass the NPC's id, this event carries the controller
        // itself.
        case O::CEO_SPECIAL_CHARACTER_TALK:
            if (house::SocialNPCController* npc = visitorOn(clicked))
                toManager(std::make_shared<club::CEOSpecialCharacterTalkEvent>(npc));
            return true;
        // During an active season the contract is handled on the member's sheet. Otherwise a
        // negotiation starts with the NPC id kept in the builder, or 0 without a builder; the
        // clicked object isn't searched for a visitor here.
        case O::CEO_RENEW_GAMER:
            if (seasonActive()) {
                if (member) gamerSheet(member, PlayerInfoFullScreenTabs::Contract);
            } else {
                toManager(std::make_shared<club::CEONegotiationEvent>(builder ? builder->idNpc : 0,
                                                                      true));
            }
            return true;

        // Nothing runs here for these, but they return true, so the menu still sends
        // ContextOptionClickedEvent and a listener can act on the choice.
        case O::TALK:
        case O::CITY_HIGHSCHOOL:
        case O::STUDY:
        case O::GAB:
        case O::CHANGE_DECORATION:
        case O::CEO_MARQUETING_STREAMING:
        case O::CEO_MARQUETING_FANS:
        case O::CEO_COACH_TRAIN:
        case O::CEO_PSICOLOGIST_CHAT:
        case O::CEO_PSICOLOGIST_FREEDAY:
        case O::CEO_COACH_TRAINING_MATCH:
        case O::CEO_PSICOLOGIST_PARTYHOUSE:
        case O::CEO_FINANCIAL_ADVISE:
            return true;

        // Logged with a message of its own and refused: with false no ContextOptionClickedEvent
        // follows.
        case O::CITY_CONVENIENCE_STORE:
            engine::Log::error("ContextOptionType not implemented: " + enumName(option));
            return false;
        // These leave the switch and end in the log below, as would a value outside the enum.
        case O::CITY_ESPORT_BAR:
        case O::CITY_HOUSE_NPC_ZORO:
        case O::DRINK_2:
        case O::DRINK_3:
        case O::DRINK_4:
        case O::CEO_STAFF_SPEECH_COACH:
        case O::CEO_STAFF_SPEECH_MARKETING:
            break;
    }
    engine::Log::error("unknown ContextOptionType: " + enumName(option));
    return false;
}

}  // namespace ui
