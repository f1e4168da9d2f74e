/*
 * Brings the club's gamers and staff into the house and connects the team to the calendar. Init
 * loads the club's rows, picks the line-up from its contracts and spawns each gamer through
 * GenerateTeamMember, which gets its character from GetNPCInstance. Members land in _teamMembers,
 * and _hasTeamMembers tells CompleteInit whether there is anyone to finish, so Init has to run
 * first. From Init until onDisable, calendar events reach OnCalendarEvent.
 */
#include "club/game_mode_ceo_team.h"

#include <algorithm>
#include <string>

#include "assets/resource_catalog.h"
#include "base/events/event_manager.h"
#include "base/view/outline_object.h"
#include "club/game_mode_ceo.h"
#include "club/house/ceo_weekly_events_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/sponsors.h"
#include "data/characters/character_bio.h"
#include "data/club/member_state.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

using house::CEOTeamMember;

namespace club {

namespace {

constexpr const char* kTeamMemberAsset = "NPC_CEO_TeamMember";
constexpr const char* kSocialBodyAsset = "NPC_Social_mainchar";
constexpr const char* kBodyColliderAnchor = "BodyCollider";

// A saved biography names its special body; only a named resource of the catalogue that this
// build can make is taken, never a path.
bool isNamedBody(const std::string& name) {
    // Both tests must pass: the runtime has to know the prefab and the catalogue has to list the
    // name.
    if (name.empty() || !engine::Runtime::get().hasPrefab(name)) return false;
    for (const auto& accessor : assets::catalogAccessors())
        if (name == accessor.name) return true;
    return false;
}

// Searches depth first and returns the first match. The root's own name is not tested.
engine::Transform* findDescendant(engine::Transform& root, const std::string& name) {
    for (engine::Transform* child : root.children()) {
        if (child->gameObject().name() == name) return child;
        if (engine::Transform* found = findDescendant(*child, name)) return found;
    }
    return nullptr;
}

// The club's sponsor contracts in force.
bool hasActiveSponsor(int sponsorId) {
    for (const auto& state : *DB::DAO::Ceo_Sponsor_State->fill())
        if (state->active == 1 && state->id_sponsor == sponsorId) return true;
    return false;
}

// One contract in force is enough to keep a sponsor's events; otherwise all events of that sponsor
// go at once.
void removeStaleSponsorEvents() {
    for (const auto& event : DB::CCeo_List_SponsorsDAO::GetAllActiveEvents())
        if (event && !hasActiveSponsor(event->id_sponsor))
            DB::CCeo_List_SponsorsDAO::deleteAllEventsForSponsor(event->id_sponsor);
}

}  // namespace

GameMode_CEOTeam* GameMode_CEOTeam::Get() {
    GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->gameObject().getComponent<GameMode_CEOTeam>() : nullptr;
}

engine::Routine GameMode_CEOTeam::Init() {
    _npcPrefabs.clear();
    int clubId = static_cast<int>(
        core::GameMode_DataManager::GetPlayerHistorySheet("mode_CEO_team_id")->Value);
    // Either row may be missing, for instance before the club is created, so later uses have to
    // test for null.
    ceoTeamData = DB::DAO::Ceo_Team_Data->getByid(clubId);
    kynTeamData = DB::DAO::kyn_team_data->getByid(clubId);

    // Outside the home scenes, members are set up only once the player has created a team.
    bool spawn = core::SceneLoader::IsHome() || GameMode_CEO::HasCreatedTeam();
    // A tactic id of 0 marks a club without a tactic yet.
    if (ceoTeamData && ceoTeamData->tacticId == 0)
        DB::CCeo_Team_DataDAO::EnsureTactic(*ceoTeamData);

    if (spawn) {
        auto contracts = DB::DAO::kyn_team_member->fillByid_team(clubId);
        // Drops contracts without a gamer record and gamers beyond position 5, the substitutes.
        // The position search below reads the record without a null test and relies on this
        // filter.
        std::erase_if(contracts, [](const DB::Ckyn_team_memberPtr& contract) {
            auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
            return !gamer || gamer->current_position > 5;
        });
        // A short line-up is only logged; the positions that are filled still spawn.
        if (contracts.size() <= 4)
            engine::Log::warning(
                "el equipo tiene menos de 5 gamers con current_position <= 5. Tiene: " +
                std::to_string(contracts.size()) + " kynteamID " + std::to_string(clubId));
        _teamMembers.clear();
        // Set even when nobody is spawned, as in the team creation scene, so CompleteInit then
        // works on an empty map instead of stopping early.
        _hasTeamMembers = true;
        if (core::SceneLoader::ActualScene() != core::SceneType::CEO_CREATE_TEAM) {
            _staffMembers.clear();
            temporalStaffList.clear();
            // Team 0 holds the market's free staff: a club without its id yet has no staff.
            if (TeamId() > 0)
                for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(TeamId()))
                    GenerateStaffMember(staff->id_staff, true);
            // The position becomes the member's key in the map. If two gamers share position 3,
            // the first one found is spawned and the other is left out; a position without a gamer
            // stays without an entry.
            for (int position = 1; position <= 5; ++position) {
                auto found = std::find_if(contracts.begin(), contracts.end(), [&](const auto& c) {
                    return DB::DAO::Gamer_Data_Ceo->getByid(c->id_gamer)->current_position ==
                           position;
                });
                if (found == contracts.end()) continue;
                int gamerId = (*found)->id_gamer;
                contracts.erase(found);
                GenerateTeamMember(position, gamerId, true);
            }
        }
    }

    removeStaleSponsorEvents();
    // Removing first keeps a single registration when Init runs again; otherwise each calendar
    // event would be handled twice.
    core::GameMode_EventManager::RemoveListener<core::CalendarEvent>(
        this, &GameMode_CEOTeam::OnCalendarEvent);
    core::GameMode_EventManager::AddListener<core::CalendarEvent>(
        this, &GameMode_CEOTeam::OnCalendarEvent);
    _listeningCalendar = true;
    // Nothing above suspends; this statement is what makes the function a coroutine.
    co_return;
}

void GameMode_CEOTeam::CompleteInit() {
    if (!_hasTeamMembers) {
        engine::Log::info(
            "No esta inicializado Dictionary _teamMembers de CEOTeam. No pasa nada. Tranquilidad. "
            "Es nueva partida");
        return;
    }
    for (house::CEOTeamMember* member : liveMembers())
        member->CompleteEnterState();
}

void GameMode_CEOTeam::onDisable() {
    // The flag makes a second disable, or one before Init, do nothing.
    if (!_listeningCalendar) return;
    core::GameMode_EventManager::RemoveListener<core::CalendarEvent>(
        this, &GameMode_CEOTeam::OnCalendarEvent);
    _listeningCalendar = false;
}

void GameMode_CEOTeam::OnCalendarEvent(core::CalendarEvent& e) {
    auto has = [&](core::CalendarDateType type) {
        return std::any_of(e.calendarDates.begin(), e.calendarDates.end(),
                           [&](const auto& date) { return date && date->eventType == type; });
    };
    if (has(core::CalendarDateType::CEO_GAMER_BAN_INJURY_HEAL))
        DB::CCeo_My_TeamMembers_StateDAO::checkTeamRecovery();
    // The save check comes second, so it is asked only when a weekly event is among the dates.
    if (has(core::CalendarDateType::CEO_WEEKLY_GAMER_EVENT) && DB::SaveGame::CanSaveGame(true))
        house::CEOWeeklyEventsManager::Instance()->hasToShowTeamMemberEventPopup();
}

engine::GameObject* GameMode_CEOTeam::GetNPCInstance(const std::string& npcResource, int idGamer) {
    engine::Runtime& runtime = engine::Runtime::get();
    // The lookup adds an empty slot for a new asset name. If the template cannot be made the slot
    // stays empty, and the next call tries again.
    engine::Ref<engine::GameObject>& cached = _npcPrefabs[npcResource];
    if (!cached) {
        engine::GameObject* made = runtime.instantiate(npcResource);
        if (!made) return nullptr;
        // The template is never shown itself; it stays inactive under this component and serves as
        // the holder in which new characters are put together.
        made->setActive(false);
        made->transform().setParent(&transform(), false);
        cached = made;
    }

    // The body: the biography's special one, else the social body.
    std::string body = kSocialBodyAsset;
    if (auto bio = DB::DAO::Character_Bio->getByid(idGamer))
        if (isNamedBody(bio->Special_prefab().str())) body = bio->Special_prefab().str();

    // Built under the inactive holder, so the character starts with its body and finds the
    // body's click box.
    engine::GameObject* instance = runtime.instantiate(npcResource, &cached->transform());
    if (!instance) return nullptr;
    // A body the runtime cannot make is skipped, and the character is returned without one.
    if (runtime.hasPrefab(body)) runtime.instantiate(body, &instance->transform());
    // Switched off before leaving the inactive holder, so that the move does not start it; it
    // wakes once it stands on its own in the scene.
    instance->setActive(false);
    instance->transform().setParent(nullptr, true);
    instance->setActive(true);

    if (auto* outline = instance->getComponentInChildren<view::OutlineObject>(true)) {
        // The anchor is searched in the whole character because it may sit deep inside the body
        // added above. Without it the outline stays where it was and the character is still
        // returned.
        if (engine::Transform* anchor = findDescendant(instance->transform(), kBodyColliderAnchor))
            outline->transform().setParent(anchor, true);
        else
            engine::Log::error("mainchar ERROR: Hook_BodyCollider not found on : " +
                               gameObject().name());
    }
    return instance;
}

house::CEOTeamMember* GameMode_CEOTeam::GenerateTeamMember(int index, int gamerId,
                                                           bool addToDictionary) {
    engine::GameObject* instance = GetNPCInstance(kTeamMemberAsset, gamerId);
    if (!instance) return nullptr;
    auto* member = instance->getComponent<house::CEOTeamMember>();
    // The component may sit on the root or on a child of the asset.
    if (!member) member = instance->getComponentInChildren<house::CEOTeamMember>(true);
    if (!member) {
        // Without the component the character is of no use, so it is destroyed rather than left
        // standing in the scene.
        engine::destroy(instance);
        return nullptr;
    }
    member->transform().setParent(nullptr, true);
    member->Init(gamerId);
    if (addToDictionary) {
        _teamMembers.set(index, member);
        _hasTeamMembers = true;
    }
    // A member made while the mode is still loading is not customized here; one made later, during
    // play, is customized at once, after its Init.
    if (core::GameMode_Base* mode = core::GM::Get(); mode && mode->GameLoaded())
        member->Customize();
    return member;
}

}  // namespace club
