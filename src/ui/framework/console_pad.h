#pragma once

#include "engine/core/object.h"
#include "engine/ui/ui_event.h"

namespace ui {

// The base of every gamepad pad: an own active flag, a high priority that lets the pad act over
// other screens and through the tutorial lock, and, for closable pads, Back raising the close
// event.
class ConsolePad : public engine::Component {
  public:
    // The pad's reported active state. Every pad of the layer reports the own flag or its high
    // priority; the base reports the own flag alone.
    virtual bool IsConsolePadActive() const { return _isConsolePadActive; }
    // Switches the pad on or off; derived pads attach or detach their input listeners here.
    virtual void SetConsolePadActive(bool active) { _isConsolePadActive = active; }

    bool IsHighPriority() const { return _highPriority; }
    bool IsClosable() const { return _isClosable; }

    // Back: the innermost open closable pad of the top screen raises its close event.
    virtual void OnBack();

    // Subscribes (enable) and unsubscribes (disable) Back for closable pads; derived pads call
    // these from their own hooks.
    void onEnable() override;
    void onDisable() override;

    // Set on the screen's objects.
    bool _highPriority = false;
    bool _isClosable = false;
    engine::ui::UIEvent<> _eventClose;

  protected:
    bool _isConsolePadActive = true;
};

}  // namespace ui
