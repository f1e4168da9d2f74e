#pragma once

// The grocery's shopkeeper: a clickable town character whose menu offers the shop.

#include "club/house/npc_controller.h"

namespace story {

class ShopkeeperNPCController : public house::NPCController {};

}  // namespace story
