#pragma once

// What the house screens show alike: the club's house, money without decimals, the weekly rent
// and a house's follower cap.

#include <memory>
#include <string>

#include "engine/core/object.h"

namespace DB {
class CCeo_List_HousesTeams;
}  // namespace DB

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace ui::house_screens {

// The house the club lives in; none past the last house.
std::shared_ptr<DB::CCeo_List_HousesTeams> clubHouse();
std::string money(float amount);
// The rent as money, "/" and the localised week.
std::string rentText(const DB::CCeo_List_HousesTeams& house);
// Followers_Max of the house's fame level + 1; 0 without the level.
int followerCap(const DB::CCeo_List_HousesTeams& house);
// The picture of that resource path; an image without a shipped picture is not drawn.
void setPicture(const engine::Ref<engine::ui::Image>& image, const std::string& path);
// The lowest level of the six built structures (0 for an area without one).
int lowestStructureLevel();

}  // namespace ui::house_screens
