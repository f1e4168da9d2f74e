/*
 * Fills a gamer card and switches between its four view boxes, of which the general one is shown
 * after a fill. Init hands one gamer to the avatar and to the view boxes, so the Show methods
 * change visibility only and read no data again. The button leads to a sheet request or a card
 * request, depending on a flag. Drag events move the card's own rectangle, under the permission
 * given to Init.
 */
#include "ui/club/players/players_member.h"

#include <memory>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "ui/club/players/ui_ceo_players.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_contract_box.h"
#include "ui/framework/widgets/gamer_info_boxes.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"

namespace ui {

// May be called again on the same card. A null gamer hides the whole card and leaves the boxes as
// they were; a later call with a gamer shows it again.
void UICEOPlayersMember::Init(UICEOPlayers* parentScreen, const DB::CGamer_Data_CeoPtr& gamerData,
                              bool allowDrag) {
    parent = engine::Ref<UICEOPlayers>(parentScreen);
    GamerDataCEO = gamerData;
    canDrag = allowDrag;
    if (!GamerDataCEO) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    if (avatarBox) {
        avatarBox->Init(GamerDataCEO);
        avatarBox->Show();
    }
    if (ButtonBox) {
        // Without this a second Init would leave two listeners, and one press would send two
        // requests. It also drops listeners that others put on the button.
        ButtonBox->onClick.removeAllListeners();
        ButtonBox->onClick.addListener(this, &UICEOPlayersMember::ButtonClick);
    }
    if (generalBox) generalBox->Init(GamerDataCEO);
    if (dataBox) dataBox->Init(GamerDataCEO);
    if (statsBox) statsBox->Init(GamerDataCEO);
    if (contractBox) contractBox->Init(GamerDataCEO);
    ShowGeneral();
}

// Compares by pointer, so a null argument matches no box: if statsBox is not set, ShowStats hides
// the other three and the card shows no view.
void UICEOPlayersMember::showOnly(engine::Component* shown) {
    for (engine::Component* box : std::initializer_list<engine::Component*>{
             generalBox.get(), dataBox.get(), statsBox.get(), contractBox.get()})
        if (box) box->gameObject().setActive(box == shown);
}

void UICEOPlayersMember::ShowGeneral() {
    showOnly(generalBox.get());
}
void UICEOPlayersMember::ShowData() {
    showOnly(dataBox.get());
}
void UICEOPlayersMember::ShowStats() {
    showOnly(statsBox.get());
}
void UICEOPlayersMember::ShowContract() {
    showOnly(contractBox.get());
}

// Both ways pass on the gamer's id, not the record.
void UICEOPlayersMember::ButtonClick() {
    if (!GamerDataCEO) return;
    if (showPlayerInfoFullOnClick) {
        core::GameMode_Base* mode = core::GM::Get();
        // The sheet is asked for through the club's player controller. With no game mode or no
        // controller the press does nothing; it does not fall back to the stacked card.
        if (club::PlayerControllerCEO* controller = mode ? mode->PlayerCEO() : nullptr)
            controller->ManageEvent(std::make_shared<club::CEOShowGenericGUIEvent>(
                core::GamerSheetRequest{GamerDataCEO->id.get()}));
        return;
    }
    core::screens().open(core::StackedGamerCardRequest{GamerDataCEO->id.get()});
}

// Raises the card's own canvas, if it has one, so that it is drawn over canvases of a lower
// sorting order.
void UICEOPlayersMember::onBeginDrag(engine::ui::PointerEventData&) {
    if (!canDrag || !canStartDrag) return;
    canStartDrag = false;
    if (auto* canvas = getComponent<engine::ui::Canvas>()) canvas->sortingOrder = 3;
}

void UICEOPlayersMember::onDrag(engine::ui::PointerEventData& data) {
    if (!canDrag) return;
    // The pointer moves in pixels while anchoredPosition is in canvas units. At a scale of 2, a
    // move of 10 pixels shifts the card by 5 units. A scale of zero or less counts as 1, which
    // avoids a division by zero.
    const float scale = engine::ui::pixelScaleOf(gameObject());
    engine::ui::RectTransform& rect = engine::ui::rectTransformOf(gameObject());
    rect.anchoredPosition.x += data.delta.x / (scale > 0 ? scale : 1);
    rect.anchoredPosition.y += data.delta.y / (scale > 0 ? scale : 1);
}

}  // namespace ui
