#pragma once

namespace view {

class CEOCinematicPresentationsController;

// The cut-scene scene's stage: one presentation set and one cinematic per presentation type,
// with the stage camera; the module that plays them is returned.
CEOCinematicPresentationsController* buildPresentationScene();

}  // namespace view
