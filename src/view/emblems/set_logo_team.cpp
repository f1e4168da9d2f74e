/*
 * Puts a sprite's texture on a prop's material as both main texture and emission map, for one prop
 * or all that the runtime finds.
 */
#include "view/emblems/set_logo_team.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace view {

void SetLogoTeam::SetLogo(const std::shared_ptr<const engine::ui::Sprite>& sp2) {
    // A failed prop keeps its old look, and SetLogoOnAll goes on.
    if (!materialTeam || !sp2 || !sp2->texture) {
        engine::Log::error("materialTeam or sprite texture NULL SetLogoTeam");
        return;
    }
    materialTeam->mainTexture = sp2->texture;
    materialTeam->setTexture("_EmissionMap", sp2->texture);
}

void SetLogoTeam::SetLogoOnAll(const std::shared_ptr<const engine::ui::Sprite>& sp2) {
    for (SetLogoTeam* logo : engine::Runtime::get().findObjectsOfType<SetLogoTeam>())
        logo->SetLogo(sp2);
}

}  // namespace view
