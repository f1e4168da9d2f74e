/*
 * Declares a reusable card component whose widgets are all optional: each reference is tested
 * before use. Init has to come first, since the Show methods only reveal boxes that it has filled.
 */
#pragma once

// A gamer card with four views (general, data, stats, contract); its button opens the gamer's
// sheet.

#include "data/hub/table_fwd.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCommonGamerGeneralBox;
class UICEOCommonGamerDataBox;
class UICEOCommonGamerStatsBox;
class UICEOCommonGamerContractBox;
class UICEOPlayers;

class UICEOPlayersMember : public engine::Component,
                           public engine::ui::BeginDragHandler,
                           public engine::ui::DragHandler {
  public:
    // True sends the press through the player controller's event; false opens the stacked card
    // directly.
    bool showPlayerInfoFullOnClick = true;
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<UICEOCommonGamerGeneralBox> generalBox;
    engine::Ref<UICEOCommonGamerDataBox> dataBox;
    engine::Ref<UICEOCommonGamerStatsBox> statsBox;
    engine::Ref<UICEOCommonGamerContractBox> contractBox;
    engine::Ref<UICEOPlayers> parent;
    // Overwritten by each Init; while false, both drag handlers ignore the pointer.
    bool canDrag = false;
    // Null after an Init without a gamer, in which case the button does nothing.
    DB::CGamer_Data_CeoPtr GamerDataCEO;
    engine::Ref<engine::ui::Button> ButtonBox;
    bool canStartDrag = true;

    void Init(UICEOPlayers* parentScreen, const DB::CGamer_Data_CeoPtr& gamerData, bool allowDrag);
    void ShowGeneral();
    void ShowData();
    void ShowStats();
    void ShowContract();
    void ButtonClick();

    void onBeginDrag(engine::ui::PointerEventData& data) override;
    void onDrag(engine::ui::PointerEventData& data) override;

  private:
    // Hides the other view boxes too, so at most one is visible.
    void showOnly(engine::Component* shown);
};

}  // namespace ui
