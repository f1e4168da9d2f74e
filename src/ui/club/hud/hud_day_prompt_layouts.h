#pragma once

// Layouts of the HUD's day prompts: the end-of-day prompt, the play-match prompt and the place
// of the sponsor event's start panel, under their holder.

#include "ui/club/hud/hud_day_prompts.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

WidgetPart<ui::UICEOHUD_PressetsEndDay> endDayPromptLayout();
WidgetPart<ui::UICEOHUD_PressetsPlayMatch> playMatchPromptLayout();
// The three prompts, all hidden until the holder opens one.
WidgetPart<ui::UICEOHUD_PressetsParent> dayPromptsLayout();

}  // namespace layout
