#pragma once

// The context menus the house's props and characters carry: which options each kind of prop,
// each staff member and each member's furniture offers, set on their builders as the scenes and
// prefabs are built.

#include <vector>

#include "base/club/ceo_types.h"
#include "base/view/context_option_type.h"

namespace engine {
class GameObject;
}
namespace view {
class ContextMenuBuilder;
}

namespace house {

using MenuOptions = std::vector<view::ContextOptionType>;

// The options of the desk and of the staff member of that kind; none for None, and none for
// the marketing post, whose options do nothing yet.
MenuOptions staffMenuOptions(club::CEOStaffType type);
// The team-building area's options.
MenuOptions teamBuildingMenuOptions();
// A member's own bed and computer: their options act on the member of that line-up index.
MenuOptions memberBedMenuOptions();
MenuOptions memberComputerMenuOptions();

// Adds a builder with those options to the object; a member's furniture names the member's
// line-up index. Call before the prop's own component is added, which finds the builder then.
view::ContextMenuBuilder& addContextMenu(engine::GameObject& object, MenuOptions options,
                                         int teamMemberIndex = 0);

// A staff member's builder takes its kind's options when it has none of its own yet.
void giveStaffMenu(view::ContextMenuBuilder* builder, club::CEOStaffType type);

}  // namespace house
