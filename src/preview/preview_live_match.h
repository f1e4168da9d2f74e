#pragma once

// The live match the match's overlays are previewed over.

namespace ui {
class GameMode_GUIManager;
}

namespace vantaro {

// Shows the live match screen on the preview teams' league match, as the first match starts it.
void showPreviewLiveMatch(ui::GameMode_GUIManager& manager);

}  // namespace vantaro
