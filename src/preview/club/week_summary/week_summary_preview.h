#pragma once

// The week summary of a fixture club on the 15th of January, for a person to look at it.

namespace vantaro {

// A week of money movements, a Gold division standing, a fame change and five starters' gains,
// and the open week summary filled with them.
void openWeekSummaryPreview();

}  // namespace vantaro
