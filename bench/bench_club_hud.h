#pragma once

// The whole club HUD filled over an empty store, for the HUD's benchmarks.

#include "bench_club_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/club/hud/hud_layout.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/toolkit/layout_interpreter.h"

inline ui::UICEOHUD* openClubHudBench(const char* folder) {
    startClubScreenBench(folder);
    auto* canvas = engine::GameObject::create("HUD Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*canvas).stretch();
    auto* hud = canvas->addComponent<ui::UICEOHUD>();
    toolkit::expand(layout::hudLayout(), *canvas);
    hud->FillData();
    return hud;
}
