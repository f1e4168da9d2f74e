#pragma once

// How a screen opens in --open-screen when the preview world alone does not fill it: its
// fixture registers an opener for its screen type, in the fixture's own file, with a static
//
//     const vantaro::ScreenPreview kRivalTeam{ui::GUIType::CEO_NPC_TEAM, openRivalTeam};
//
// A type without one opens plainly. The executable links every preview object, so a fixture
// needs no line anywhere else.

#include <vector>

#include "base/ui/gui_type.h"

namespace layout {
struct ScreenType;
}  // namespace layout
namespace ui {
class GameMode_GUIManager;
}  // namespace ui

namespace vantaro {

using PreviewOpener = void (*)(ui::GameMode_GUIManager& manager, const layout::ScreenType& type);

struct ScreenPreview {
    // The first opener of a type is kept; another is noted (duplicatePreviews).
    ScreenPreview(ui::GUIType type, PreviewOpener open);
};

// The opener registered for the type, or none.
PreviewOpener previewOf(ui::GUIType type);

// The types that were given a second opener.
const std::vector<ui::GUIType>& duplicatePreviews();

}  // namespace vantaro
