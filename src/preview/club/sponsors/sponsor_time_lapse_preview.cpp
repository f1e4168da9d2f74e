// The time lapse of a sponsor event of the preview club's main sponsor, as the event starts.

#include "base/ui/gui_type.h"
#include "core/screens/screen_service.h"
#include "core/screens/sponsor_requests.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// Event durations are in hours while the schedule clock counts days.
constexpr float kHoursPerDay = 24.0f;

// Takes the first active contract marked as main and looks its sponsor up in the catalog. The
// result is null when no contract qualifies or the catalog lacks that sponsor, and the caller
// checks for it.
DB::CCeo_List_SponsorsPtr mainSponsor() {
    for (const auto& contract : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
        if (contract && contract->is_main_sponsor == 1)
            return DB::DAO::Ceo_List_Sponsors->getByid(contract->id_sponsor);
    return nullptr;
}

void openTimeLapse(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    manager.ShowGUI(type.type);
    auto kinds = DB::DAO::Ceo_List_Sponsors_Events->fill();
    auto sponsor = mainSponsor();
    // The screen is already shown by now, so a missing event or sponsor leaves it open without its
    // request.
    if (kinds->empty() || !kinds->front() || !sponsor) return;
    const auto& event = kinds->front();
    const float start = core::ScheduleManager::CurrentTime();
    // The end is the start plus the duration in days: a 6-hour event starting at 10.0 ends at
    // 10.25. The cast keeps the division in floating point.
    core::screens().open(core::SponsorTimeLapseRequest{
        sponsor, event, start, start + static_cast<float>(event->duration) / kHoursPerDay});
}

const ScreenPreview kTimeLapsePreview{ui::GUIType::CEO_TIME_LAPSE, openTimeLapse};

}  // namespace
}  // namespace vantaro
