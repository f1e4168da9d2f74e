/*
 * Decides whether a mission's objectives are met and records unlocked story blocks. An objective
 * check picks one slot's type, target and amount from the mission and its progress row, then
 * compares the amount with the target parsed as a number. A slot that awaits another mission reads
 * that mission's rows from the shared DAO tables instead. Only unlocking a block adds a row.
 */
#include "data/catalogs/missions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "data/hub/dao.h"

namespace DB {
namespace {

// Borrows both strings from the mission row, so it must not outlive that row.
struct Slot {
    const DbString* type;
    const DbString* target;
    float amount;
};

Slot slotOf(const CCeo_List_Missions& mission, const CCeo_Missions& progress, int slot) {
    switch (slot) {
        case 1:
            return {&mission.objective_type1, &mission.objective_value1, progress.amount1};
        case 2:
            return {&mission.objective_type2, &mission.objective_value2, progress.amount2};
        default:
            return {&mission.objective_type3, &mission.objective_value3, progress.amount3};
    }
}

// The amount, truncated toward zero, reaches the target read as a whole number. A target that
// is no whole number is never reached.
std::optional<long long> wholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // from_chars accepts no leading plus sign, but reads a minus sign itself.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "3.5" stops at the point and gives none, as does a number
    // too large for long long.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

bool amountReaches(float amount, const DbString& target) {
    auto value = wholeNumber(target.str());
    if (!value) return false;
    // An amount of 2.9 counts as 2: it reaches a target of 2 but not 3.
    return static_cast<long long>(std::trunc(amount)) >= *value;
}

}  // namespace

bool CCeo_MissionsDAO::isMissionCompleted(std::string_view mission) {
    auto row = DAO::Ceo_Missions->getByid_mission(mission);
    return row && row->completed;
}

bool CCeo_MissionsDAO::isObjectiveReached(const CCeo_List_Missions& mission,
                                          const CCeo_Missions& progress, int slot) {
    Slot s = slotOf(mission, progress, slot);
    if (*s.type == "NONE") return true;
    if (*s.type == "COMPLETE_MISSION") {
        // Here the target is a mission id, and the slot's own amount plays no part; nor does the
        // awaited mission's completed flag.
        auto awaited = DAO::Ceo_List_Missions->getByid(*s.target);
        auto awaitedProgress = DAO::Ceo_Missions->getByid_mission(s.target->str());
        if (!awaited || !awaitedProgress) return false;
        return amountReaches(awaitedProgress->amount1, awaited->objective_value1);
    }
    return amountReaches(s.amount, *s.target);
}

bool CCeo_MissionsDAO::areObjectivesReached(const CCeo_List_Missions& mission,
                                            const CCeo_Missions& progress) {
    for (int slot = 1; slot <= 3; ++slot)
        if (!isObjectiveReached(mission, progress, slot)) return false;
    return true;
}

bool CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked(std::string_view block) {
    return DAO::Ceo_HistoryBlocks->getByid_block(block) != nullptr;
}

bool CCeo_HistoryBlocksDAO::unlockHistoryBlock(std::string_view block) {
    // Looking first keeps a repeated unlock from adding a second row.
    if (isHistoryBlockUnlocked(block)) return false;
    auto row = std::make_shared<CCeo_HistoryBlocks>();
    row->id_block = DbString(block);
    DAO::Ceo_HistoryBlocks->save(row, true);
    return true;
}

}  // namespace DB
