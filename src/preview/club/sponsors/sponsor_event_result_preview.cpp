// The result of a sponsor event of the preview club's main sponsor, attended.

#include <memory>

#include "base/ui/gui_type.h"
#include "club/flow/ceo_state_season_start.h"
#include "club/game_mode_ceo_team.h"
#include "core/screens/screen_service.h"
#include "core/screens/sponsor_requests.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

constexpr float kRelationChange = 5.0f;

// The club's first planned event, or one of the catalog's first kind planned for today, as the
// season's planning makes them.
DB::CCeo_Sponsor_EventPtr eventToShow() {
    for (const auto& planned : *DB::DAO::Ceo_Sponsor_Event->fill())
        if (planned) return planned;
    auto kinds = DB::DAO::Ceo_List_Sponsors_Events->fill();
    if (kinds->empty() || !kinds->front()) return nullptr;
    for (const auto& contract : DB::DAO::Ceo_Sponsor_State->fillByactive(1)) {
        if (!contract || contract->is_main_sponsor != 1) continue;
        const auto& kind = *kinds->front();
        auto event = std::make_shared<DB::CCeo_Sponsor_Event>();
        event->id_sponsor = contract->id_sponsor;
        event->id_event = kind.id;
        event->followers = static_cast<float>((kind.followers_min + kind.followers_max) / 2);
        event->team_relation_change = kRelationChange;
        event->time = core::ScheduleManager::CurrentTime();
        DB::DAO::Ceo_Sponsor_Event->save(event, true);
        return event;
    }
    return nullptr;
}

void openEventResult(ui::GameMode_GUIManager&, const layout::ScreenType& type) {
    // The team's energy as the season's start leaves it: the event spends from it.
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
        team->setTeamEnergy(club::CEOState_SeasonStart::kStartEnergy);
    if (auto event = eventToShow())
        core::screens().open(core::SponsorEventResultRequest{event, 0});
    else
        core::screens().open(type.type);
}

const ScreenPreview kEventResultPreview{ui::GUIType::CEO_SPONSOR_EVENT_RESULT, openEventResult};

}  // namespace
}  // namespace vantaro
