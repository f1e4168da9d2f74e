/*
 * Shows the club's gamers in five main boxes and the bench, passes drag, selection, upgrade and
 * captain events on to the boxes, the level-up panel and the team stats, and finally turns changed
 * positions into moves of the club's members. The first fill by Init records where each shown
 * gamer stood, and CheckForLineupChanges compares that record with the present positions. It runs
 * from the next button when the screen was opened on the way to a match, otherwise when the
 * component is destroyed.
 */
#include "ui/club/players/players_line_up.h"

#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/ceo_team_member.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/ports/club_house_port.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "ui/club/match/info/info_match.h"
#include "ui/club/players/players_draggable.h"
#include "ui/club/players/players_level_up.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace ui {

namespace {

bool onBench(const DB::CGamer_Data_Ceo& gamer) {
    return gamer.current_position > 5;
}

// Every gamer of the club, in contract order.
std::vector<DB::CGamer_Data_CeoPtr> clubGamers() {
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto kynTeam = team ? team->KynTeam() : nullptr;
    if (!kynTeam) return gamers;
    for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*kynTeam, false))
        if (gamer) gamers.push_back(gamer);
    return gamers;
}

}  // namespace

UICEOCommonGamerAvatarBox* UICEOPlayersAlineacion::mainBox(int position) const {
    switch (position) {
        case 1:
            return topGamerBox.get();
        case 2:
            return midGamerBox.get();
        case 3:
            return adcGamerBox.get();
        case 4:
            return jungleGamerBox.get();
        case 5:
            return supportGamerBox.get();
        default:
            return nullptr;
    }
}

void UICEOPlayersAlineacion::Init() {
    // The match-day path keeps its next button and its flag over a new fill.
    if (nextButton) setShown(&nextButton->gameObject(), comingFromMatch);
    // SetGamerData appends to both lists, so a refill has to start from empty ones.
    avatarBoxList.clear();
    draggableList.clear();
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto kynTeam = team ? team->KynTeam() : nullptr;
    teamMembersGamerData = clubGamers();
    if (!kynTeam) {
        // No club to show: every box stays empty.
        for (int position = 1; position <= 5; ++position)
            SetGamerData(nullptr, mainBox(position));
        for (const auto& box : suplentBoxList)
            SetGamerData(nullptr, box.get());
        // Leaves before the baseline is marked as taken, so a later fill with a club can still
        // record it.
        return;
    }

    // The bench, shown as far as there are boxes for it.
    size_t benchIndex = 0;
    for (const auto& gamer : teamMembersGamerData) {
        if (!onBench(*gamer)) continue;
        if (benchIndex >= suplentBoxList.size()) break;
        SetGamerData(gamer, suplentBoxList[benchIndex++].get());
    }
    for (; benchIndex < suplentBoxList.size(); ++benchIndex)
        SetGamerData(nullptr, suplentBoxList[benchIndex].get());

    if (teamMembersGamerData.size() > 4) {
        for (int position = 1; position <= 5; ++position) {
            DB::CGamer_Data_CeoPtr holder;
            for (const auto& gamer : teamMembersGamerData)
                if (gamer->current_position == position) {
                    holder = gamer;
                    break;
                }
            SetGamerData(holder, mainBox(position));
        }
        // The bench was filled before the main slots, so the front entry is a benched gamer if one
        // got a box, otherwise the first main slot filled.
        if (!draggableList.empty() && draggableList.front()) {
            UICEOPlayersDraggable& first = *draggableList.front();
            setShown(first.selectedGO.get(), true);
            if (levelUpPanel && first.thisGamerBox)
                levelUpPanel->Init(first.thisGamerBox->gamerDataCeo, *this);
        }
        if (teamStats) teamStats->Refresh();
    } else {
        engine::Log::error("not enough gamers for main team!!");
        for (int position = 1; position <= 5; ++position)
            SetGamerData(nullptr, mainBox(position));
    }
    // From now on refills leave the recorded positions alone, so moves made before a refill still
    // count as changes.
    hasBaseline_ = true;
    setShown(gamerBannedWarningGO.get(), !team->canPlayMatch());
    if (comingFromMatch) refreshNextButton();
}

void UICEOPlayersAlineacion::SetGamerData(const DB::CGamer_Data_CeoPtr& gamerData,
                                          UICEOCommonGamerAvatarBox* box) {
    if (!box) return;
    auto* draggable = box->gameObject().getComponent<UICEOPlayersDraggable>();
    // An empty box is hidden and kept out of both lists, so the loops over them see only boxes
    // that were given a gamer.
    if (!gamerData) {
        box->gameObject().setActive(false);
        return;
    }
    box->gameObject().setActive(true);
    if (!hasBaseline_)
        originalGamerIdsAndPositions.emplace(gamerData->id.get(), gamerData->current_position);
    // A main slot shows the position played there; the bench the one each gamer trained for.
    box->useNaturalPosition = onBench(*gamerData);
    box->Init(gamerData);
    avatarBoxList.emplace_back(box);
    if (draggable) draggable->Init(*this);
    // Added even when null, which keeps this list in step with avatarBoxList; readers therefore
    // test each entry.
    draggableList.emplace_back(draggable);
}

void UICEOPlayersAlineacion::setComingFromMatch() {
    comingFromMatch = true;
    if (nextButton) {
        setShown(&nextButton->gameObject(), true);
        nextButton->setInteractable(false);
        nextButton->onClick.removeAllListeners();
        nextButton->onClick.addListener(this, &UICEOPlayersAlineacion::onNextButton);
    }
    teamMembersGamerData = clubGamers();
}

// Only bans in slots 1 to 5 count. A banned gamer in slot 3 locks the button; with him at position
// 6 and nobody else banned in the line-up, it opens.
void UICEOPlayersAlineacion::refreshNextButton() {
    int banned = 0;
    for (const auto& gamer : teamMembersGamerData)
        if (gamer && gamer->current_position >= 1 && gamer->current_position <= 5 &&
            DB::CCeo_My_TeamMembers_StateDAO::isBanned(gamer->id.get()))
            ++banned;
    if (nextButton) nextButton->setInteractable(banned == 0);
}

void UICEOPlayersAlineacion::onNextButton() {
    // Has to be called here because onDestroy skips it on this path, and it comes before the
    // pre-match screen opens so that the moves are already applied.
    CheckForLineupChanges();
    core::screens().close(GUIType::CEO_PLAYERS);
    core::screens().open(GUIType::CEO_PREMATCH);
}

// Edits a copy of the member dictionary, keyed by main position, and hands it over at the end. The
// baseline is not updated, so a second run would repeat the same moves, such as generating a
// member again.
void UICEOPlayersAlineacion::CheckForLineupChanges() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return;
    auto members = team->GetTeamMemberDictionaryCopy();
    auto gamers = team->getAllGamerDataCeo();
    for (const auto& [id, from] : originalGamerIdsAndPositions) {
        DB::CGamer_Data_CeoPtr gamer;
        for (const auto& candidate : gamers)
            if (candidate && candidate->id.get() == id) gamer = candidate;
        if (!gamer) continue;
        const int to = gamer->current_position;
        if (from == to) continue;
        const bool fromMain = from >= 1 && from <= 5;
        const bool toMain = to >= 1 && to <= 5;
        if (fromMain && toMain) {
            // Looked up in the team rather than in the copy. When slots 1 and 3 swap, the first
            // write to the copy replaces the other gamer's entry, yet his own turn does not depend
            // on that entry.
            members.set(to, engine::Ref<house::CEOTeamMember>(team->GetTeamMemberById(id)));
        } else if (fromMain) {
            // For A going from 2 to 7 and B from 7 to 2, A is swapped out here and B gets a new
            // member below, written to slot 2 of the copy. Moves within the bench match no branch.
            if (house::CEOTeamMember* member = team->GetTeamMemberById(id))
                team->swapOutMember(*member);
        } else if (toMain) {
            house::CEOTeamMember* member = team->GenerateTeamMember(to, id, false);
            members.set(to, engine::Ref<house::CEOTeamMember>(member));
            if (member) {
                club::clubHousePort().GoToIdleArea(*member);
                if (club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get())
                    timer->RestoreIndividualTask(*member);
            }
        }
    }
    team->ReplaceTeamMemberDictionary(std::move(members));
}

void UICEOPlayersAlineacion::onDestroy() {
    // The match-day path applied the line-up through its next button.
    if (!comingFromMatch) CheckForLineupChanges();
}

void UICEOPlayersAlineacion::OnBeginDrag(UICEOPlayersDraggable& dragged) {
    isDragging = true;
    draggedPlayer = engine::Ref<UICEOPlayersDraggable>(&dragged);
    if (dropZone) dropZone->gameObject().setActive(true);
}

// The refreshes depend on current_position, so the drop must have been applied before this call.
// The ban check may open or lock the next button, and the panel reconsiders its captain button,
// which depends on the slot.
void UICEOPlayersAlineacion::OnEndDrag() {
    isDragging = false;
    draggedPlayer.reset();
    if (dropZone) dropZone->gameObject().setActive(false);
    if (comingFromMatch) refreshNextButton();
    if (levelUpPanel) levelUpPanel->refreshGamerLevel();
    if (teamStats) teamStats->Refresh();
}

// Clears the marks of the other gamers only; the chosen gamer's own mark is not switched on here.
void UICEOPlayersAlineacion::SetGamerSelected(const DB::CGamer_Data_CeoPtr& gamer) {
    if (!gamer) return;
    for (const auto& draggable : draggableList) {
        if (!draggable || !draggable->thisGamerBox) continue;
        auto shown = draggable->thisGamerBox->gamerDataCeo;
        if (!shown || shown->id.get() != gamer->id.get())
            setShown(draggable->selectedGO.get(), false);
    }
    if (levelUpPanel) levelUpPanel->Init(gamer, *this);
}

void UICEOPlayersAlineacion::OnGamerUpgraded(const DB::CGamer_Data_CeoPtr& gamer) {
    if (!gamer) return;
    for (const auto& box : avatarBoxList)
        if (box && box->gamerDataCeo && box->gamerDataCeo->id.get() == gamer->id.get())
            box->Init(gamer);
}

// One pass takes the mark off the old captain and gives it to the new one, so the old id is not
// needed. If the new captain has no box, no mark is shown.
void UICEOPlayersAlineacion::OnCapitainChanged(int newCapitainId) {
    for (const auto& box : avatarBoxList)
        if (box && box->capitainImage)
            box->capitainImage->gameObject().setActive(
                box->gamerDataCeo && box->gamerDataCeo->id.get() == newCapitainId);
}

void UICEOPlayersAlineacion::ResetCaptainImages() {
    for (const auto& box : avatarBoxList)
        if (box && box->capitainImage) box->capitainImage->gameObject().setActive(false);
}

}  // namespace ui
