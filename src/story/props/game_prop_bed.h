#pragma once

// The story bed: sleeping, and sleeping together when the lover or the date is at home.

#include "base/house/game_prop_base.h"
#include "engine/core/object.h"

namespace core {
class CameraAnchor;
}  // namespace core

namespace story {

class GamePropBed : public house::GamePropBase {
  public:
    engine::Ref<core::CameraAnchor> anchor_Sleep, anchor_Relax;

    void Click() override;
    void ShowContextual() override;
};

}  // namespace story
