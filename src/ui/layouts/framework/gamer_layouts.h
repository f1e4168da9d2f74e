#pragma once

// Layouts of the gamer card and the gamer detail boxes.

#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_contract_box.h"
#include "ui/framework/widgets/gamer_hero_chance.h"
#include "ui/framework/widgets/gamer_heroes_box.h"
#include "ui/framework/widgets/gamer_info_boxes.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

template <class Widget>
using GamerPart = toolkit::Part<engine::GameObject, engine::ui::RectTransform, Widget>;

// Every part of the card: portrait (the information button), names, age and country, rating,
// tier, position, mood, injury and ban panels, captain and contract role, relation, personality
// and the four skills; an empty-slot panel instead when there is no gamer.
GamerPart<ui::UICEOCommonGamerAvatarBox> gamerAvatarBoxLayout();
// The card for a fifth or a tenth of the screen's width: the name and surname wrap under the
// nick, the country takes a line under the flag and the age, the relation's caption stands over
// its bar, the personality's values and the skills go one to a line, and the parts close up.
GamerPart<ui::UICEOCommonGamerAvatarBox> narrowGamerAvatarBoxLayout();
// The narrow card of a match day, a tenth of the screen's width and no scrolling: without the
// personality, which the gamer's full card shows.
GamerPart<ui::UICEOCommonGamerAvatarBox> matchDayGamerAvatarBoxLayout();
// The card for a fifth of the screen's width that keeps its figures side by side: its name and
// surname wrap under the nick and the four skills stand two to a row, so each caption has the
// width to wrap at its spaces, never inside a word.
GamerPart<ui::UICEOCommonGamerAvatarBox> gamerAvatarBoxSkillsInTwoRowsLayout();
// The card's names over its origin (flag, country, age) and its position row (icon, position,
// tier, the contract role when asked for, rating), `spacing` apart; it takes the width left.
toolkit::Node gamerCardHeader(bool withContractRole, float spacing);
GamerPart<ui::UICEOCommonGamerContractBox> gamerContractBoxLayout();
GamerPart<ui::UICEOCommonGamerDataBox> gamerDataBoxLayout();
// Each skill's preview bar under its base bar.
GamerPart<ui::UICEOCommonGamerSkillsSlidersBox> gamerSkillsSlidersBoxLayout();
GamerPart<ui::UICEOCommonGamerGeneralBox> gamerGeneralBoxLayout();
GamerPart<ui::UICEOCommonGamerStatsBox> gamerStatsBoxLayout();
GamerPart<ui::UICEOCommonGamerHeroChance> gamerHeroChanceLayout();
// `cards` compact hero cards, `columns` a row.
GamerPart<ui::UICEOCommonGamerHeroesBox> gamerHeroesBoxLayout(int cards = 6, int columns = 3);

}  // namespace layout
