#pragma once

// A line-up gamer box as the pointer and the line-up pad move it, and the drop zone behind the
// boxes that sends a box dropped on nothing back to its slot.

#include "data/catalogs/negotiation_types.h"
#include "data/hub/table_fwd.h"
#include "engine/ui/event_handlers.h"
#include "ui/console/line_up_gamer_box.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui
namespace engine {
class Animator;
}  // namespace engine

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOPlayersAlineacion;

class UICEOPlayersDraggable : public LineUpGamerBox,
                              public engine::ui::BeginDragHandler,
                              public engine::ui::DragHandler,
                              public engine::ui::EndDragHandler,
                              public engine::ui::DropHandler,
                              public engine::ui::PointerEnterHandler,
                              public engine::ui::PointerExitHandler,
                              public engine::ui::PointerClickHandler,
                              public engine::ui::SubmitHandler {
  public:
    static constexpr float kTweenSeconds = 0.1f;

    engine::Ref<UICEOCommonGamerAvatarBox> thisGamerBox;
    // The slot the box sits in.
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Canvas> orderLayerCanvas;
    engine::Ref<engine::GameObject> highlightEffectGo, switchEffectGo, selectedGO;
    engine::Ref<engine::Animator> anim;
    bool isDraggable = false;
    engine::Ref<UICEOPlayersAlineacion> uiPlayers;
    bool hasToReturnToZero = false;

    void Init(UICEOPlayersAlineacion& line);

    // The captain's id when the exchange involves the bench and a captain, else -1; raises
    // the line-up mission's step for any exchange with the bench.
    static int CheckCaptainToBench(const DB::CGamer_Data_CeoPtr& gamer1,
                                   const DB::CGamer_Data_CeoPtr& gamer2);
    // Exchanges the positions, and the contract roles when the bench is involved.
    static void SwapPlayersDB(const DB::CGamer_Data_CeoPtr& gamer1,
                              const DB::CGamer_Data_CeoPtr& gamer2);
    static void SwapPlayersUIs(UICEOPlayersDraggable& dragged, UICEOPlayersDraggable& target);
    // `dragged` (the box being moved) lands on this box.
    void DropOn(UICEOPlayersDraggable* dragged);
    void BeginDrag();
    void FinishDrag();
    void ReturnToZero();
    void Click();
    // Return or a pad's press: the line-up pad picks the box up, or drops the one it holds here.
    void Press();

    void onBeginDrag(engine::ui::PointerEventData& data) override;
    void onDrag(engine::ui::PointerEventData& data) override;
    void onEndDrag(engine::ui::PointerEventData& data) override;
    void onDrop(engine::ui::PointerEventData& data) override;
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;
    void onPointerClick(engine::ui::PointerEventData& data) override;
    void onSubmit() override;

    void OnBeginDragFromPad() override;
    void OnDropFromPad() override;
    void OnEndDragFromPad() override;
    void OnPointerEnterFromPad() override;
    void OnPointerExitFromPad() override;

    void update() override;

  private:
    void setBlocking(bool blocks);
    void setSortingOrder(int order);
    void PointerEnter();
    void PointerExit();
    // Tweens the box back onto its slot, then `done`.
    void tweenHome();
    bool _isSelected = false;
};

class UICEOPlayersDropZone : public engine::Component, public engine::ui::DropHandler {
  public:
    void onDrop(engine::ui::PointerEventData& data) override;
};

// The contract role as the roster reads it: a role that does not parse, or no contract, is
// never the captain: a starter in a main position, a substitute on the bench.
DB::TeamRoleType rosterRole(const DB::CGamer_Data_Ceo& gamer, bool ignoreCase = false);
// Writes the role's name to the gamer's contract, when he has one.
void setRosterRole(const DB::CGamer_Data_Ceo& gamer, DB::TeamRoleType role);

}  // namespace ui
