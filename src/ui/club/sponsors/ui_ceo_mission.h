/*
 * Declares the panel for a sponsor challenge and the list of challenge kinds. Outside code drives
 * it through Init, refreshAmount and the two show calls, while pointer events reach the same
 * object through the handler interfaces and only pull triggers on anim. The stored row is what
 * these calls share: progress is measured against its required amount.
 */
#pragma once

// The sponsor challenge panel over the match screens: the challenge's name, description and
// progress in a short and a long view; the long view opens while the pointer is on the panel.

#include <memory>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "engine/core/object.h"
#include "engine/ui/animator.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
// Declared only: a shared_ptr member and a reference parameter need no full type here.
class CCeo_List_Sponsor_Challenges;
}

namespace ui {

VANTARO_ENUM(SponsorChallengeType, int, NONE = 0, WIN_ROUNDS = 1, KILL_ENEMIES_TOTAL = 2,
             KILL_ENEMIES_ROUND = 3, NO_DIE_TOTAL = 4, NO_DIE_ROUND = 5, KILL_WITH_TOP = 6,
             KILL_WITH_JUNGLE = 7, KILL_WITH_MID = 8, KILL_WITH_SUPPORT = 9, KILL_WITH_ADC = 10,
             DESTROY_TOWERS = 11, WIN_ROUND_MAXHP = 12, WIN_ALL_ROUNDS = 13, WIN_MVP = 14,
             WIN_MVP_PERFECT = 15);

class UICEOMission : public UIScreenBase,
                     public engine::ui::PointerEnterHandler,
                     public engine::ui::PointerExitHandler {
  public:
    // Takes Show and Hide from the pointer; Completed and Failed go to longAnim and shortAnim
    // instead.
    engine::Ref<engine::ui::Animator> anim;
    engine::Ref<engine::ui::Text> longTitleText;
    engine::Ref<engine::ui::Text> longDescriptionBox;
    engine::Ref<engine::ui::Slider> longProgressSlider;
    engine::Ref<engine::ui::Text> longProgressText;
    engine::Ref<engine::ui::Animator> longAnim;
    engine::Ref<engine::ui::Text> shortDescriptionBox;
    engine::Ref<engine::ui::Slider> shortProgressSlider;
    engine::Ref<engine::ui::Text> shortProgressText;
    engine::Ref<engine::ui::Animator> shortAnim;

    // Null until Init is given a row; shared ownership keeps the row alive while the panel holds
    // it.
    std::shared_ptr<DB::CCeo_List_Sponsor_Challenges> challenge;
    SponsorChallengeType type = SponsorChallengeType::NONE;

    // Left empty because the content arrives through Init, not through the screen's own fill.
    void FillData() override {}
    void ShowData() override {}

    void Init(const std::shared_ptr<DB::CCeo_List_Sponsor_Challenges>& row);
    std::string getProgressText(int count) const;
    void refreshAmount(int count);
    void showCompleted(int count);
    void showFailed(int count);
    void PPointerEnter();
    void PPointerExit();
    void onPointerEnter(engine::ui::PointerEventData&) override { PPointerEnter(); }
    void onPointerExit(engine::ui::PointerEventData&) override { PPointerExit(); }

  private:
    int required() const;
};

}  // namespace ui
