/*
 * Fills the team training result and starts its gamer boxes one by one. The tactic has to be set
 * before FillData, which first collects the latest tactic training of each box's gamer and then
 * uses those records to compare the team's average level before and after. Enabling the screen
 * starts a timed routine over the same boxes, and the accept button asks the player controller to
 * close.
 */
#include "ui/club/training/team_training_result.h"

#include "base/events/base_event.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/stats_change_log.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/tactic_box.h"

namespace ui {

// The two pointers are stored even when null, so data from an earlier gamer does not linger in
// them. Without a gamer the widgets are left untouched.
void UICEOTeamTrainingResultGamer::Init(const DB::CCeo_Stats_Change_LogPtr& change,
                                        const DB::CGamer_Data_CeoPtr& gamer) {
    statsChange = change;
    gamerData = gamer;
    if (!gamer) return;
    if (gamerInfo) gamerInfo->Init(gamer, 0);
    // An id of 0 or below stands for no hero and skips the table lookup. An id the table does not
    // know has the same effect if the lookup gives null.
    startingHero = gamer->last_selected_hero > 0
                       ? DB::DAO::Ceo_List_Heroes->getByid(gamer->last_selected_hero)
                       : nullptr;
    // A gamer who has played no hero yet has no hero card.
    if (heroInfo) heroInfo->gameObject().setActive(startingHero != nullptr);
    if (heroInfo && startingHero) heroInfo->Init(startingHero, gamer);
}

void UICEOTeamTrainingResultGamer::startBarsAnimation(float duration) {
    MAX_TIME = duration;
    timeCounter = 0;
    counting = true;
}

// InitGamers has to run first, because InitTactic reads the changes it collects.
void UICEOTeamTrainingResult::FillData() {
    InitGamers();
    InitTactic();
    engine::Log::info("FILL DATA");
    if (acceptButton) {
        // Clearing first keeps a repeated FillData from making one click call OnAccept twice.
        acceptButton->onClick.removeAllListeners();
        acceptButton->onClick.addListener([self = engine::Ref<UICEOTeamTrainingResult>(this)] {
            if (self) self->OnAccept();
        });
    }
}

void UICEOTeamTrainingResult::ShowData() {
    engine::Log::info("SHOW DATA");
}

// One entry is pushed per box, null included, so changes[i] belongs to gamerBox[i]. Line-up
// members are numbered from 1: box 0 asks for member 1, box 4 for member 5. Without a team the
// boxes still get their Init, with nulls.
void UICEOTeamTrainingResult::InitGamers() {
    changes.clear();
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    for (size_t i = 0; i < gamerBox.size(); ++i) {
        house::CEOTeamMember* member =
            team ? team->GetTeamMemberByIndex(static_cast<int>(i) + 1) : nullptr;
        DB::CGamer_Data_CeoPtr gamer = member ? member->GamerDataCEO : nullptr;
        changes.push_back(gamer ? DB::CCeo_Stats_Change_LogDAO::getLastChangeForGamerAndType(
                                      gamer->id.get(), DB::CEOStatsChangeType::TrainTactic)
                                : nullptr);
        if (UICEOTeamTrainingResultGamer* box = gamerBox[i].get()) box->Init(changes.back(), gamer);
    }
}

void UICEOTeamTrainingResult::InitTactic() {
    if (!tactic || !tacticBox) return;
    // A gamer without a training row has nothing to take back.
    DB::CCeo_Tactics_QorDAO::ChangeList found;
    for (const auto& change : changes)
        if (change) found.push_back(change);
    // Both averages are held as whole numbers, so 61 before and 62 after counts as a rise, while
    // 61 and 61 does not.
    const int before = DB::CCeo_Tactics_QorDAO::getMyTeamAvgDomainPrevious(*tactic, found);
    const int after = DB::CCeo_Tactics_QorDAO::getMyTeamAvgDomain(*tactic);
    tacticBox->InitAsResult(tactic, before < after);
}

void UICEOTeamTrainingResult::OnAccept() {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
}

void UICEOTeamTrainingResult::onEnable() {
    engine::Log::info("ON ENABLE");
    InitAnimations();
}

void UICEOTeamTrainingResult::InitAnimations() {
    startRoutine(waitAndAnimate());
}

// The wait comes before the first box: starting from index 0, box 0 begins after about 0.8 seconds
// and box 4 after about 4. The position is a member, not a local, so it can change while the
// routine sleeps, and it is tested again before use.
engine::Routine UICEOTeamTrainingResult::waitAndAnimate() {
    // The boxes start one after the other, WAIT_TIME apart.
    while (currentIndex < gamerBox.size()) {
        co_await engine::seconds(WAIT_TIME);
        if (currentIndex >= gamerBox.size()) co_return;
        if (UICEOTeamTrainingResultGamer* box = gamerBox[currentIndex].get())
            box->startBarsAnimation(WAIT_TIME);
        ++currentIndex;
    }
}

}  // namespace ui
