#pragma once

// Breaks the house structures: a planned break waits in the calendar; when it falls due one
// structure that is not broken (never the latest repaired) breaks, announced on the bus, by the
// HUD's notification and by the structure-break alert.

#include <memory>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace core {
class CalendarEvent;
}  // namespace core

namespace house {

class CEOHouseStructuresManager : public engine::Component {
  public:
    // The scene's manager, made on first use.
    static CEOHouseStructuresManager* Instance();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Plans a break at a free hour of the coming days; none when that moment is past.
    void prepareFutureBreak();
    // One break however many break entries fall due together.
    void onCalendarEvent(core::CalendarEvent& e);
    // The task's structure (again, even when broken), or a random candidate with no task.
    void breakStructure(const DB::CCeo_List_Team_TasksPtr& forcedTask);
    // An unbroken structure other than the latest repaired; none with fewer than two.
    static DB::CCeo_StructuresPtr getBrokenCandidate();

  private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace house
