#pragma once

// The two camera holders a cinematic switches off while it plays: the GUI camera's and the
// camera manager's active one.

namespace view {

void setGuiCameraOn(bool on);
void setActiveCameraOn(bool on);

}  // namespace view
