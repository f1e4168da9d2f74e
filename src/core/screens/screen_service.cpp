/*
 * Turns calls with plain arguments into the opening of a screen type: each method fills its own
 * fields of a fresh ScreenValues, leaves the rest at their defaults and passes it to open.
 */
#include "core/screens/screen_service.h"
#include "base/ui/gui_type.h"

#include <utility>

namespace core {

void ScreenService::alert(const std::string& title, const std::string& description, bool hasCancel,
                          std::function<void(bool ok)> answer, const LocaleLabels& labels) {
    ScreenValues values;
    values.alert = ScreenAlert{title, description, hasCancel, std::move(answer), labels};
    open(ui::GUIType::CEO_ALERT, values);
}

void ScreenService::contextMenu(view::ContextMenuBuilder& builder, engine::Transform& prop,
                                engine::Vec3 pointer, int npcId) {
    ScreenValues values;
    // Holds the addresses of builder and prop, not copies, so both must live as long as they are
    // used through it.
    values.menu = ScreenMenu{&builder, &prop, npcId};
    values.pointer = pointer;
    open(ui::GUIType::CONTEXTUAL, values);
}

void ScreenService::refresh(ui::GUIType screen) {
    ScreenValues values;
    values.refresh = true;
    open(screen, values);
}

void ScreenService::portraitLoading(bool shown) {
    ScreenValues values;
    // The type passed is NONE, so this value alone carries the request.
    values.portraitLoading = shown;
    open(ui::GUIType::NONE, values);
}

}  // namespace core
