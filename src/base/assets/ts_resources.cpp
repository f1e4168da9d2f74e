/*
 * Holds the fixed icon paths that the tables hand out, each list built on its first call and
 * shared by reference afterwards.
 */
#include "base/assets/ts_resources.h"

namespace base {

const std::vector<TSResourceEntry>& TSResources::BanIcons() {
    // Positions matter: the heavy icons are 0 to 3 and the light ones 4 to 7 in the same order, so
    // cheats is 1 and 5.
    static const std::vector<TSResourceEntry> icons{
        {"BanIcons/_ui_sprite_bad_language_heavy"}, {"BanIcons/_ui_sprite_cheats_heavy"},
        {"BanIcons/_ui_sprite_drugs_heavy"},        {"BanIcons/_ui_sprite_insult_heavy"},
        {"BanIcons/_ui_sprite_bad_language_light"}, {"BanIcons/_ui_sprite_cheats_light"},
        {"BanIcons/_ui_sprite_drugs_light"},        {"BanIcons/_ui_sprite_insult_light"}};
    return icons;
}

const std::vector<TSResourceEntry>& TSResources::InjuryIcons() {
    // A path must equal its catalog path character for character, or handleFor finds no handle.
    static const std::vector<TSResourceEntry> icons{
        {"InjuryIcons/_ui_sprite_injury_bursitis"},
        {"InjuryIcons/_ui_sprite_injury_cervical_sponndylosis"},
        {"InjuryIcons/_ui_sprite_injury_epicondytitis"},
        {"InjuryIcons/_ui_sprite_injury_quervain_syndrome"},
        {"InjuryIcons/_ui_sprite_injury_tendinitis"}};
    return icons;
}

}  // namespace base
