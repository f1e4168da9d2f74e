/*
 * Maps staff kinds and furniture to lists of menu options and puts such lists on context menu
 * builders. addContextMenu creates the builder on an object, while giveStaffMenu fills one that
 * already exists. Both keep the builder's two side lists as long as its option list.
 */
#include "club/house/house_menus.h"

#include <string>
#include <utility>

#include "base/view/context_menu_builder.h"
#include "engine/core/object.h"

namespace house {

using O = view::ContextOptionType;

MenuOptions staffMenuOptions(club::CEOStaffType type) {
    switch (type) {
        case club::CEOStaffType::Coach:
            return {O::CEO_COACH_MEETING, O::CEO_COACH_RIVAL_ANALISIS};
        case club::CEOStaffType::Shrink:
            return {O::CEO_PSICOLOGIST_TEAMBUILDING};
        case club::CEOStaffType::Marketing:
            // None of the marketing post's options does anything yet: its menu offers none.
            break;
        case club::CEOStaffType::CEO:
            return {O::CEO_STAFF_DIRECTOR_PLAYERS, O::CEO_STAFF_DIRECTOR_TEAM,
                    O::CEO_STAFF_DIRECTOR_DIETS};
        case club::CEOStaffType::None:
            break;
    }
    return {};
}

MenuOptions teamBuildingMenuOptions() {
    return {O::CEO_PSICOLOGIST_TEAMBUILDING};
}

MenuOptions memberBedMenuOptions() {
    return {O::CEO_SLEEP};
}

MenuOptions memberComputerMenuOptions() {
    return {O::CEO_PLAYER_INFO};
}

view::ContextMenuBuilder& addContextMenu(engine::GameObject& object, MenuOptions options,
                                         int teamMemberIndex) {
    auto* builder = object.addComponent<view::ContextMenuBuilder>();
    builder->optionTypeList = std::move(options);
    builder->TeamMemberIndex = teamMemberIndex;
    // The flags and texts run parallel to the options: three options get three false flags and
    // three empty strings. The size comes from the builder's list because options has been moved
    // from.
    builder->optionTypeListDisabled.assign(builder->optionTypeList.size(), false);
    builder->optionTypeInfos.assign(builder->optionTypeList.size(), std::string());
    return *builder;
}

void giveStaffMenu(view::ContextMenuBuilder* builder, club::CEOStaffType type) {
    // A null builder is ignored, and one that already counts options keeps them, so menus set
    // through addContextMenu are not overwritten.
    if (!builder || builder->OptionCount() > 0) return;
    builder->optionTypeList = staffMenuOptions(type);
    builder->optionTypeListDisabled.assign(builder->optionTypeList.size(), false);
    builder->optionTypeInfos.assign(builder->optionTypeList.size(), std::string());
}

}  // namespace house
