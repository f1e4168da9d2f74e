#pragma once

// The one way every layer reaches the screens: open, close and ask by screen type. The screen
// layer implements it on its screen manager; the null service answers for runs without screens.

#include <functional>
#include <optional>
#include <string>

#include "base/club/ceo_types.h"
#include "base/localization/locale_labels.h"
#include "base/ports/port_slot.h"
#include "base/ui/gui_type.h"
#include "data/catalogs/mission_types.h"
#include "engine/core/math.h"

namespace view {
class ContextMenuBuilder;
}  // namespace view
namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace core {

// An alert's texts (localisation keys) and the answer it gives back (true for accept).
struct ScreenAlert {
    std::string title;
    std::string description;
    bool hasCancel = false;
    std::function<void(bool ok)> answer;
    // Fill the description's placeholders.
    LocaleLabels labels;
};

// A context menu's options and where it was asked for.
struct ScreenMenu {
    view::ContextMenuBuilder* builder = nullptr;
    engine::Transform* prop = nullptr;
    // The visitor the menu is about; -1 for none.
    int npcId = -1;
};

// What a screen is opened with; each screen reads the values it takes, the rest stay empty.
struct ScreenValues {
    std::optional<int> gamerId;
    // The gamer's card is stacked over the cards already open.
    bool stackable = false;
    std::optional<int> teamId;
    // A house character's screens (a team or staff member); the member may be none.
    std::optional<engine::Component*> member;
    // Where the pointer is, for tooltips and menus.
    engine::Vec3 pointer{};
    std::optional<ScreenMenu> menu;
    // The broken house structure (its definition's id).
    std::optional<int> structureId;
    std::optional<DB::CEOMissionTutorial> tutorial;
    // Closing the screen stops the running team task.
    bool stopTask = false;
    std::optional<club::CEOStaffType> staffType;
    std::optional<ScreenAlert> alert;
    // The tab a screen of tabs opens on (0 the first).
    std::optional<int> tab;
};

class ScreenService {
  public:
    virtual ~ScreenService() = default;
    virtual bool isOpen(ui::GUIType screen) = 0;
    virtual void open(ui::GUIType screen, const ScreenValues& values = {}) = 0;
    virtual void close(ui::GUIType screen) = 0;

    // The club alert with its texts and answer.
    void alert(const std::string& title, const std::string& description, bool hasCancel,
               std::function<void(bool ok)> answer, const LocaleLabels& labels = {});
    // The context menu of the builder's options over the prop, at the pointer.
    void contextMenu(view::ContextMenuBuilder& builder, engine::Transform& prop,
                     engine::Vec3 pointer, int npcId);
};

// No screens: nothing is open and nothing opens.
class NullScreenService : public ScreenService {
  public:
    bool isOpen(ui::GUIType) override { return false; }
    void open(ui::GUIType, const ScreenValues&) override {}
    void close(ui::GUIType) override {}
};

}  // namespace core

// Until a screen layer is installed, the null service answers.
template <>
struct base::NotBuiltOf<core::ScreenService> {
    using type = core::NullScreenService;
};

namespace core {
// The installed service.
inline ScreenService& screens() {
    return base::port<ScreenService>();
}
}  // namespace core
