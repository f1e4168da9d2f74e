/*
 * Builds the bed's context menu and decides if the sleep-together option shows, and if it is
 * usable. ShowContextual looks for a lover first and asks the spawner if that character is on
 * screen. Only without a lover does it search the characters spawned at home for a date. Both
 * paths end in the same two helpers, which add, disable or remove the option on the one menu
 * builder that the prop reuses between openings.
 */
#include "story/props/game_prop_bed.h"

#include <vector>

#include "base/view/context_option_type.h"
#include "club/house/game_mode_spawner_manager.h"
#include "core/localization/locale_manager.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/story/npc_relation.h"

namespace story {
namespace {

using view::ContextOptionType;

// Lists the option and leaves it enabled, or disabled with the time left until `block`.
void offerSleepTogether(view::ContextMenuBuilder& menu, float block, bool blocked) {
    // The builder may still hold the option from an earlier opening, so it is added only when
    // absent.
    if (!menu.HasOption(ContextOptionType::ROMANCE_SLEEPTOGETHER))
        menu.AddOption(ContextOptionType::ROMANCE_SLEEPTOGETHER);
    if (blocked) {
        float now = core::ScheduleManager::CurrentTime();
        menu.DisableOption(ContextOptionType::ROMANCE_SLEEPTOGETHER);
        menu.SetAditionalInfo(ContextOptionType::ROMANCE_SLEEPTOGETHER,
                              core::LocaleManager::formatTimeLeft(block - now, true));
    } else {
        menu.EnableOption(ContextOptionType::ROMANCE_SLEEPTOGETHER);
    }
}

void withdrawSleepTogether(view::ContextMenuBuilder& menu) {
    if (menu.HasOption(ContextOptionType::ROMANCE_SLEEPTOGETHER))
        menu.RemoveOption(ContextOptionType::ROMANCE_SLEEPTOGETHER);
}

// Strictly later than now: a block until 120 holds at time 100, with 20 left, and is over at
// exactly 120.
bool blockLasts(const DB::CNPC_RelationPtr& relation) {
    return relation->SleepTogether_TimeBlock > core::ScheduleManager::CurrentTime();
}

}  // namespace

void GamePropBed::Click() {
    if (view::ContextMenuBuilder* builder = GetContextMenuBuilder())
        builder->setTitle(menuTitleKey());
    propClick();
}

void GamePropBed::ShowContextual() {
    view::ContextMenuBuilder* menu = GetContextMenuBuilder();
    if (!menu) return;
    menu->Prepare();
    menu->EnableOption(ContextOptionType::SLEEP);
    house::GameMode_SpawnerManager* spawner = house::GameMode_SpawnerManager::Current();
    if (DB::CNPC_RelationPtr lover = DB::CNPC_RelationDAO::GetLover()) {
        if (spawner && spawner->NPCOnScreen(lover->id))
            offerSleepTogether(*menu, lover->SleepTogether_TimeBlock, blockLasts(lover));
        else
            withdrawSleepTogether(*menu);
    } else {
        std::vector<int> broughtHome;
        // Without a current spawner the list stays empty, so no date is found and the option is
        // withdrawn.
        if (spawner) broughtHome = spawner->GetallNPCSpawnedByMe();
        DB::CNPC_RelationPtr date;
        for (int id : broughtHome) {
            DB::CNPC_RelationPtr row = DB::DAO::NPC_Relation->getByid(id);
            // Ids without a relation row are skipped, and the first match in the spawner's order
            // becomes the date.
            if (row && row->Romance.str() == "Enrollados") {
                date = row;
                break;
            }
        }
        if (!date)
            withdrawSleepTogether(*menu);
        else
            offerSleepTogether(*menu, date->SleepTogether_TimeBlock,
                               broughtHome.size() > 1 || blockLasts(date));
    }
    core::screens().open(core::ContextMenuRequest{menu, &transform(), pointerPosition, -1});
}

}  // namespace story
