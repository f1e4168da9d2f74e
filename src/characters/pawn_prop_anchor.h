#pragma once

#include "base/util/enum_util.h"

namespace characters {

// The hooks of a character's body that held objects attach to.
VANTARO_ENUM(PawnPropAnchor, int, None = 0, Hook_Hand_L = 1, Hook_Hand_R = 2, Hook_Extern_01 = 3,
             Hook_Extern_02 = 4, Hook_Extern_03 = 5, Hook_Extern_04 = 6, Hook_Extern_05 = 7,
             Headset = 8, SkillUp_Spawn = 9, BodyCollider = 10, Root = 11, FX = 12);

}  // namespace characters
