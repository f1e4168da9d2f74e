#pragma once

// The two camera holders a cinematic switches off while it plays: the GUI camera's and the
// camera manager's active one.

namespace core {
class CameraHolder;
}  // namespace core

namespace view {

// Switches the holder's camera on or off; nothing without a holder.
void setHolderOn(core::CameraHolder* holder, bool on);
void setGuiCameraOn(bool on);
void setActiveCameraOn(bool on);

}  // namespace view
