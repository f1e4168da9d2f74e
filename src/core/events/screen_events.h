#pragma once

// What the screen manager and the canvases tell the rest of the game.

#include "base/events/game_event.h"
#include "base/ui/gui_type_fwd.h"

namespace core {

// A screen ran its open sequence.
class ShowScreenEvent : public GameEvent {
  public:
    explicit ShowScreenEvent(ui::GUIType guiType) : guiType(guiType) {}
    ui::GUIType guiType;
};

// A loaded screen was closed and removed from the records.
class DisableScreenEvent : public GameEvent {
  public:
    explicit DisableScreenEvent(ui::GUIType guiType) : guiType(guiType) {}
    ui::GUIType guiType;
};

// The dialogue screen was shown.
class TalkGUISpawnedEvent : public GameEvent {};

// The house cameras hold still.
class LockCameraEvent : public GameEvent {};

// The house cameras stop being locked.
class UnlockCameraEvent : public GameEvent {};

// The house camera rotated, panned or zoomed.
class UpdatedCameraEvent : public GameEvent {};

// The graphics options were applied: canvases recompute their scale.
class GraphicUISizeChangeEvent : public GameEvent {};

}  // namespace core
