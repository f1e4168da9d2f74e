/*
 * Queues a step on the glyph's node that gives the built object a pad shortcut, bound to the
 * button on its direct parent, or to none if there is no such button.
 */
#include "ui/club/hud/hud_pad_glyphs.h"

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "ui/console/console_pad_shortcuts.h"

namespace layout {

toolkit::Node hudPadGlyph(toolkit::Node glyph, input::ButtonsShortcuts which) {
    glyph.additions.push_back([which](engine::GameObject& object) {
        auto* pad = object.addComponent<ui::ConsolePadShortcuts>();
        pad->buttonShortcut = which;
        engine::Transform* parent = object.transform().parent();
        pad->buttonListener = engine::Ref<engine::ui::Button>(
            parent ? parent->gameObject().getComponent<engine::ui::Button>() : nullptr);
    });
    return glyph;
}

}  // namespace layout
