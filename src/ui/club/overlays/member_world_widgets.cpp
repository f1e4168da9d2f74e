/*
 * Forwards the house's requests about status icons and task panels to the overlay components on
 * the given objects. It keeps no state: each call looks the component up afresh, and an object
 * without one is silently left alone.
 */
#include "ui/club/overlays/member_world_widgets.h"

#include "assets/resource_handle.h"
#include "ui/club/overlays/world_overlays.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

namespace {

template <class Overlay>
Overlay* overlayOn(engine::GameObject& object) {
    // A component on the object itself wins over one further down; null means neither was found,
    // which the callers check.
    if (auto* own = object.getComponent<Overlay>()) return own;
    return object.getComponentInChildren<Overlay>(true);
}

}  // namespace

void MemberWorldWidgets::AddStatusInfo(engine::GameObject& widget, house::GamerStatusInfo info) {
    if (auto* status = overlayOn<UICEOWorld_GamerStatus>(widget)) status->AddStatusInfo(info);
}

void MemberWorldWidgets::RemoveStatusInfo(engine::GameObject& widget, house::GamerStatusInfo info) {
    if (auto* status = overlayOn<UICEOWorld_GamerStatus>(widget)) status->RemoveStatusInfo(info);
}

void MemberWorldWidgets::setParentStatusInfoVisibility(engine::GameObject& widget, bool active) {
    if (auto* status = overlayOn<UICEOWorld_GamerStatus>(widget))
        status->setParentStatusInfoVisibility(active);
}

void MemberWorldWidgets::SetData(engine::GameObject& panel, assets::ResourceHandle& icon,
                                 float startTime, float endTime) {
    // The icon's path is turned into a sprite only when there is a panel to show it.
    if (auto* task = overlayOn<UICEOWorld_TaskInfo>(panel))
        task->SetData(namedSprite(icon.Path()), startTime, endTime);
}

void MemberWorldWidgets::ClearInside(engine::GameObject& panel) {
    if (auto* task = overlayOn<UICEOWorld_TaskInfo>(panel)) task->ClearInside();
}

}  // namespace ui
