/*
 * Receives the club's visitors and turns the player's choice into a refusal, a negotiation or a
 * talk. The saved waiting type selects the branch on entry: due gamers are seated from the
 * market's list, while a special character is placed from a story. The visit can span several
 * entries, since a negotiation leaves this state and may come back to it. The flags isFirstTime
 * and isCharacterSpawned, with the list of gamers, therefore outlive the exit and tell the next
 * entry what is already in the scene. The saved record is cleared when a visit is over.
 */
#include "club/flow/ceo_state_people_waiting_outside.h"

#include <algorithm>
#include <memory>

#include "club/flow/ceo_state_negotiation.h"
#include "club/flow/ceo_state_special_character_visit.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/visitor_ports.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/gamer_npc_controller.h"
#include "club/market_world_port.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/alert_requests.h"
#include "core/screens/hud_requests.h"
#include "core/state/h_state_machine.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/market.h"
#include "data/catalogs/special_characters.h"
#include "data/catalogs/special_stories.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace club {
namespace {

constexpr int kMaleSex = 1;

using core::is;

// Gives 0 when there is no club team.
int clubTeamId() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    auto kynTeam = team ? team->KynTeam() : nullptr;
    return kynTeam ? kynTeam->id.get() : 0;
}

float avatarSpeed() {
    return static_cast<float>(DB::DAO::Ceo_GameBalance->gb_avatar_speed.value());
}

// The time is counted in days and goes to the market to pick the day's negotiations; without a
// clock it is 0.
float now() {
    return core::ScheduleManager::Instance ? core::ScheduleManager::Instance->GetTime() : 0.0f;
}

// The id is a story's id for a special character. NONE with 0 clears the record, and
// SpawnSpecialCharacter reads 0 as no saved story.
void saveWaiting(core::CEOPeopleWaitingType type, int id) {
    if (core::GameMode_DataManager* data = core::DM::Get()) data->setPeopleWaitingOutside(type, id);
}

}  // namespace

void CEOState_PeopleWaitingOutside::InjectValues(const core::BaseEventPtr& e) {
    if (is<CEOPeopleWaitingOutsideEvent>(e))
        type = static_cast<const CEOPeopleWaitingOutsideEvent&>(*e).type;
}

void CEOState_PeopleWaitingOutside::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(false);
    core::screens().close(ui::GUIType::CEO_3DTASKS);
    core::screens().open(core::PeopleWaitingRequest{type});
    if (type == core::CEOPeopleWaitingType::SPECIAL_CHARACTERS) {
        // On a return to the state the character is already in the scene, so it isn't spawned
        // twice.
        if (!isCharacterSpawned) SpawnSpecialCharacter();
    } else if (type == core::CEOPeopleWaitingType::NEGOTIATION) {
        if (!isFirstTime) {
            // The check sets isFirstTime back to true when it ends the visit, so the flag read
            // next tells the outcomes apart. It may also change the state during the call, hence
            // the look at the current state's name before new gamers are spawned.
            checkAllNegotiationsEnded();
            // Still waiting; or the visit ended and the flow has left the door.
            if (!isFirstTime || !controller || controller->CurrentStateName() != Name) return;
        }
        visitorsPort().moveCameraToWaitingArea();
        SpawnGamers();
        isFirstTime = false;
    }
}

// Rebuilds both lists from the market. Each valid negotiation adds one entry to each list, even
// when its gamer can't be spawned, so that the same index means the same negotiation in both.
void CEOState_PeopleWaitingOutside::SpawnGamers() {
    negotiationGamers.clear();
    waitAnchors.clear();
    GameMode_CEOMarket* market = GameMode_CEOMarket::Get();
    if (!market) return;
    const int clubTeam = clubTeamId();
    for (const auto& due : market->getPendingNegotiationsForDay(now())) {
        if (!due) continue;
        const int gamerId = due->id_gamer;
        const int seat = visitorsPort().takeFreeSeat();
        waitAnchors.push_back(seat);
        if (!visitorsPort().spawnGamerOnSeat(gamerId, seat)) {
            negotiationGamers.push_back(std::nullopt);
            continue;
        }
        negotiationGamers.push_back(gamerId);
        auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId);
        // A gamer under contract with the club is offered a renewal; one from another team, or
        // without a contract, a signing. Both can be sent away.
        const bool ownGamer = contract && contract->id_team == clubTeam;
        auto bio = DB::DAO::Character_Bio->getByid(gamerId);
        // A gamer without a bio gets the female controller, as the test needs a bio to succeed.
        const bool male = bio && bio->sex == kMaleSex;
        visitorsPort().setUpVisitor(
            gamerId,
            {ownGamer ? VisitorOption::CEO_RENEW_GAMER : VisitorOption::CEO_NEGOTIATE,
             VisitorOption::CEO_NEGOTIATE_KICK},
            avatarSpeed(),
            male ? house::GamerNPCController::kDoorbellController
                 : house::GamerNPCController::kDoorbellControllerFemale);
    }
}

// Chooses the story first, then its owner, then a place. A saved id comes before the others, so an
// interrupted visit resumes with the same story; next comes the tutorial's story while its mission
// runs, and last a random one. A saved id missing from the catalog drops the visit and doesn't
// fall back to a random story.
void CEOState_PeopleWaitingOutside::SpawnSpecialCharacter() {
    core::GameMode_DataManager* data = core::DM::Get();
    const int savedId = data ? data->getPeopleWaitingId() : 0;
    DB::CCeo_List_Special_Characters_HistoriesPtr story;
    GameMode_CEOHistory* history = GameMode_CEOHistory::Get();
    if (savedId != 0) {
        story = DB::DAO::Ceo_List_Special_Characters_Histories->getByid(savedId);
        if (!story)
            engine::Log::warning("The waiting special character's story " +
                                 std::to_string(savedId) + " is not in the catalog");
    } else if (history && history->isInProgress(DB::CEOMissions::TASK_SPECIAL_CHARACTER_1)) {
        story = DB::CCeo_List_Special_Characters_HistoriesDAO::getRandomHistoryForTutorial();
    } else {
        story = DB::CCeo_List_Special_Characters_HistoriesDAO::GetRandomStory(true);
    }
    if (!story) {
        dropVisit();
        return;
    }
    auto character = DB::DAO::Ceo_List_Special_Characters->getByid(story->owner_id);
    if (!character) {
        engine::Log::warning("The story " + std::to_string(story->id) +
                             " has no special character in the catalog");
        dropVisit();
        return;
    }
    // Without a place of its own the character comes to the door.
    VisitorPlace place;
    const std::string anchorType = character->anchor_type.str();
    if (!visitorsPort().hasSpecialCharacterAnchors()) {
        engine::Log::warning("The scene has no special-character anchors; " + character->id.str() +
                             " comes to the door");
    } else {
        // An anchor is used just for the type "random" and when the scene has at least one such
        // anchor. Every other type keeps the door, and all but "door" itself log a warning.
        const int randomAnchors = anchorType == "random" ? visitorsPort().randomAnchorCount() : 0;
        if (randomAnchors > 0) {
            place.atDoor = false;
            place.randomIndex = engine::Random::Range(0, randomAnchors);
        } else if (anchorType != "door") {
            engine::Log::warning("Special character " + character->id.str() +
                                 " has no anchor of type '" + anchorType +
                                 "'; it comes to the door");
        }
        visitorsPort().moveCameraToPlace(place);
    }
    const int characterId = visitorsPort().spawnSpecialCharacter(*character, place, story->id);
    // Id 0 means that no character came into the scene, so there is nobody to give options to.
    if (characterId != 0)
        visitorsPort().setUpVisitor(characterId, {VisitorOption::CEO_SPECIAL_CHARACTER_TALK},
                                    avatarSpeed(), "");
    isCharacterSpawned = true;
    // The story's id is saved, not the character's: the owner is looked up again from the story.
    saveWaiting(core::CEOPeopleWaitingType::SPECIAL_CHARACTERS, story->id);
}

// The record is cleared before the task stops, so the next visit doesn't take up the same story id
// again.
void CEOState_PeopleWaitingOutside::dropVisit() {
    isCharacterSpawned = false;
    saveWaiting(core::CEOPeopleWaitingType::NONE, 0);
    stopTask();
}

void CEOState_PeopleWaitingOutside::ManageEvent(const core::BaseEventPtr& e) {
    // Closing leaves the gamers' list, the flags and the saved record untouched, so the visitors
    // are still known on the next entry.
    if (is<core::ClickedCloseEvent>(e)) {
        stopTask();
    } else if (is<CEONegotiationKickEvent>(e)) {
        sendAway(static_cast<const CEONegotiationKickEvent&>(*e).gamerID);
    } else if (is<CEONegotiationEvent>(e)) {
        negotiate(static_cast<const CEONegotiationEvent&>(*e), e);
    } else if (is<CEOSpecialCharacterTalkEvent>(e)) {
        // Cleared first: a talk that ends at once must not bring the visitor back.
        isCharacterSpawned = false;
        saveWaiting(core::CEOPeopleWaitingType::NONE, 0);
        if (controller && controller->stateMachine())
            controller->stateMachine()->ChangeState(CEOState_SpecialCharacterVisit::Name,
                                                    core::StateChangeReason::ACTION, true, e);
    }
}

// The market hears of the refusal first, because the final check asks it what is still due. The
// check comes last since it can end the visit.
void CEOState_PeopleWaitingOutside::sendAway(int gamerID) {
    if (GameMode_CEOMarket* market = GameMode_CEOMarket::Get())
        market->PlayerEndNegotiation_Fail(gamerID);
    removeGamerFromNegotiation(gamerID);
    checkAllNegotiationsEnded();
}

void CEOState_PeopleWaitingOutside::negotiate(const CEONegotiationEvent& negotiation,
                                              const core::BaseEventPtr& e) {
    const int gamerID = negotiation.gamerID;
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerID);
    GameMode_Finances* finances = GameMode_Finances::Get();
    // The release clause matters just for a gamer of another team. With the club as team 3, a
    // gamer of team 7 whose clause can't be paid is refused with an alert, while one of team 3 or
    // team 0 goes on to the negotiation.
    if (contract && finances && !finances->CanPay(contract->clausule) && contract->id_team != 0 &&
        contract->id_team != clubTeamId()) {
        core::screens().open(core::AlertRequest{
            "_ui_common_enough_money", "ceo_new_offer_alert_enough_money", false, nullptr});
        sendAway(gamerID);
        return;
    }
    if (controller && controller->stateMachine())
        controller->stateMachine()->ChangeState(CEOState_Negotiation::Name,
                                                core::StateChangeReason::ACTION, true, e);
    // The gamer leaves the door whatever the negotiation brings. Whether the visit is over is not
    // checked here but in OnEnter, when the flow comes back.
    removeGamerFromNegotiation(gamerID);
}

void CEOState_PeopleWaitingOutside::removeGamerFromNegotiation(int gamerID) {
    auto found =
        std::find(negotiationGamers.begin(), negotiationGamers.end(), std::optional<int>(gamerID));
    // Only this list shrinks. With gamers 12, none, 30 and three seats, removing 12 leaves none,
    // 30 against three seats, so the indices of the two lists match just until the first removal.
    // The remaining count of waiting gamers is then 1, as empty entries don't count.
    if (found != negotiationGamers.end()) negotiationGamers.erase(found);
    marketWorldPort().CleanNPCFromScene(gamerID);
}

int CEOState_PeopleWaitingOutside::waitingGamers() const {
    return static_cast<int>(
        std::count_if(negotiationGamers.begin(), negotiationGamers.end(),
                      [](const std::optional<int>& g) { return g.has_value(); }));
}

void CEOState_PeopleWaitingOutside::checkAllNegotiationsEnded() {
    GameMode_CEOMarket* market = GameMode_CEOMarket::Get();
    // Both conditions must hold for the visit to go on; without a market it ends.
    if (waitingGamers() > 0 && market && !market->getPendingNegotiationsForDay(now()).empty())
        return;
    isCharacterSpawned = false;
    // Set before the task stops, so the next entry spawns afresh.
    isFirstTime = true;
    saveWaiting(core::CEOPeopleWaitingType::NONE, 0);
    stopTask();
}

void CEOState_PeopleWaitingOutside::OnExit() {
    // The inherited Reset leaves this class's own flags and lists alone; OnEnter relies on that to
    // recognise a visit under way.
    Reset();
    core::screens().close(ui::GUIType::CEO_PEOPLE_WAITING);
}

}  // namespace club
