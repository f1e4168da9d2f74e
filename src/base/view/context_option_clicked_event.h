#pragma once

// Bus: an option of the world context menu ran its action.

#include "base/events/game_event.h"
#include "base/view/context_option_type.h"

namespace engine {
class Transform;
}

namespace view {

class ContextOptionClickedEvent : public core::GameEvent {
  public:
    ContextOptionClickedEvent(engine::Transform* clickedTransform,
                              ContextOptionType contextOptionType)
        : clickedTransform(clickedTransform), contextOptionType(contextOptionType) {}
    // The object whose menu was used.
    engine::Transform* clickedTransform;
    ContextOptionType contextOptionType;
};

}  // namespace view
