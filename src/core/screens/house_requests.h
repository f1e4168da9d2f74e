#pragma once

// Requests of the house's menus, hover cards and alerts.

#include "base/ui/gui_type.h"
#include "engine/core/math.h"

namespace view {
class ContextMenuBuilder;
}  // namespace view
namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace core {

// The context menu of the builder's options over the prop, at the pointer; about the visitor
// `npcId` (-1 for none). A menu without a builder shows nothing.
struct ContextMenuRequest {
    view::ContextMenuBuilder* builder = nullptr;
    engine::Transform* prop = nullptr;
    engine::Vec3 pointer{};
    int npcId = -1;
    static constexpr ui::GUIType screen = ui::GUIType::CONTEXTUAL;
};

// The hover card of a team member (which may be none) beside the pointer.
struct TeamMemberHoverRequest {
    engine::Component* member = nullptr;
    engine::Vec3 pointer{};
    static constexpr ui::GUIType screen = ui::GUIType::CEO_CONTEXTUAL_INFO;
};

// The hover card of a staff member (which may be none) beside the pointer.
struct StaffMemberHoverRequest {
    engine::Component* member = nullptr;
    engine::Vec3 pointer{};
    static constexpr ui::GUIType screen = ui::GUIType::CEO_CONTEXTUAL_STAFF_INFO;
};

// The break alert of a house structure (its definition's id).
struct StructureBreakRequest {
    int structureId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_STRUCTURE_BREAK;
};

// The open looks editor shows its data again.
struct LooksEditorRefreshRequest {
    static constexpr ui::GUIType screen = ui::GUIType::NPC_DATA_EDITOR;
};

}  // namespace core
