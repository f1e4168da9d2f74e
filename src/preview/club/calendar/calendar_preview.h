#pragma once

// The calendar on a fixture month, for a person to look at it.

namespace vantaro {

// Opens the calendar on this month with a won fixture, a later fixture, a sponsor event and an
// accepted friendly of the club (a fixture club and league when the data has none).
void openCalendarPreview();

}  // namespace vantaro
