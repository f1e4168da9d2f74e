/*
 * Prepares a tip object to show its text, reusing a tip component and text found among its
 * children; a description already set is kept, and Init comes last.
 */
#include "ui/club/dayflow/tutorial_tip_port.h"

#include "engine/core/object.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"

namespace ui {

void TutorialTipObjects::InitTipObject(engine::GameObject& tip, const std::string& locale) {
    auto* object = tip.getComponentInChildren<UICEOTutorialObject>(true);
    if (!object) object = tip.addComponent<UICEOTutorialObject>();
    if (!object->description)
        object->description =
            engine::Ref<engine::ui::Text>(tip.getComponentInChildren<engine::ui::Text>(true));
    object->Init(locale);
}

}  // namespace ui
