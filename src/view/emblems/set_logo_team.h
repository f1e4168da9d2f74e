#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace view {

// A prop whose material shows the club's emblem, and glows with it.
class SetLogoTeam : public engine::Component {
  public:
    std::shared_ptr<engine::Material> materialTeam;

    void SetLogo(const std::shared_ptr<const engine::ui::Sprite>& sp2);
    // Hands the emblem to every emblem prop of the loaded scenes.
    static void SetLogoOnAll(const std::shared_ptr<const engine::ui::Sprite>& sp2);
};

}  // namespace view
