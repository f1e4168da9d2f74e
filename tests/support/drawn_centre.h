#pragma once

// Where the screen draws an object's graphic: the middle of its rectangle as laid out now.

#include <optional>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"

inline std::optional<engine::ui::Vec2> drawnCentreOf(const engine::GameObject* object) {
    if (!object) return std::nullopt;
    for (const auto& placed :
         engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height()))
        if (&placed.graphic->gameObject() == object)
            return engine::ui::Vec2{placed.rect.x + placed.rect.width / 2,
                                    placed.rect.y + placed.rect.height / 2};
    return std::nullopt;
}
