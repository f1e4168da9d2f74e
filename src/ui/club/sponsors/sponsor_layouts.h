#pragma once

// Layouts of the sponsor screens: the season's sponsor choice, the mid-season secondary sponsor,
// the sponsor event's prompt (inside the HUD) and result, and the match's sponsor challenge.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node sponsorsLayout();
toolkit::Node selectSponsorLayout();
toolkit::Node sponsorEventStartLayout();
toolkit::Node sponsorEventResultLayout();
toolkit::Node sponsorChallengeLayout();

}  // namespace layout
