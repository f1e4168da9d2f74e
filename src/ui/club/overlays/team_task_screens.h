/*
 * Declares three screens built on UIScreenBase, with the row and box components two of them fill.
 * SetData only stores the task, and FillData then writes the elements, so the information screen
 * needs its task before it is filled. The result screen instead draws on the current team and
 * passes one member to each row. The mock-up differs in that it creates its boxes when shown.
 */
#pragma once

// The team task screens: the information screen that starts a task (CEO_TEAMTASK), the result
// screen with the team's changes and a row per member (CEO_TEAMTASK_RESULT), and the mock-up
// overview of all tasks.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui
namespace house {
class CEOTeamMember;
}

namespace ui {

// Describes one task and offers the button that starts it. The same stored task supplies the texts
// and is handed to the controller on a press, so the player starts what is described.
class UICEOTaskInfo : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Image> taskImage;
    engine::Ref<engine::ui::Text> nameText, descriptionText, priceText, moneyAfterText,
        durationText, starttimeText, endTimeText;
    engine::Ref<engine::ui::Slider> energySlider, focusSlider, moodSlider, teamworkSlider,
        teamfameSlider;
    engine::Ref<engine::ui::Text> energyText, focusText, moodText, teamworkText, teamfameText;
    engine::Ref<engine::GameObject> allInfoBox;
    engine::Ref<engine::ui::Text> allInfoText;
    engine::Ref<engine::ui::Button> taskButton;
    DB::CCeo_List_Team_TasksPtr teamTask;

    // Does not redraw anything: after a new task is set, FillData has to run again for the texts
    // to follow.
    void SetData(const DB::CCeo_List_Team_TasksPtr& _teamTask) { teamTask = _teamTask; }
    void FillData() override;
    void ShowData() override {}
    void GoToTask();
};

class UICEOTaskResultMember : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> avatarImage, personalityImage, scoreImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::GameObject> commentGo;
    engine::Ref<engine::ui::Text> energyText, focoText, moodText, teamworkText;
    engine::Ref<engine::ui::Slider> energySliderFront, energySliderBack, focoSliderFront,
        focoSliderBack, moodSliderFront, moodSliderBack, teamworkSliderFront, teamworkSliderBack;
    // Not owned, and null until Init. The row reads it during Init and does not keep it alive.
    house::CEOTeamMember* teamMember = nullptr;
    // Filled by Init from the interface colours, so SetSlidersData must not be called before it.
    engine::Color goodColor, badColor;

    void Init(house::CEOTeamMember* _teamMember);
    // Shows a value and its last change on two overlaid bars plus a signed label. Any of the three
    // references may be empty and is then skipped.
    void SetSlidersData(const engine::Ref<engine::ui::Text>& changeText,
                        const engine::Ref<engine::ui::Slider>& frontSlider,
                        const engine::Ref<engine::ui::Slider>& backSlider, float currentValue,
                        float deltaValue);
};

// Shows the team after a task. Its FillData takes the figures from the team game mode, and
// accepting passes a close event to the player.
class UICEOTaskResult : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Text> teamNameText, levelText;
    engine::Ref<engine::ui::Slider> teamworkSlider, teamfameSlider, teamlevelSlider;
    engine::Ref<engine::ui::Text> teamworkText, teamfameText, teamlevelText;
    // Order matters: the position decides the member, with the first box showing member 1. Empty
    // entries are skipped without shifting the others.
    std::vector<engine::Ref<UICEOTaskResultMember>> memberBox;
    engine::Ref<engine::ui::Button> acceptButton;
    DB::CCeo_List_Team_TasksPtr teamTask;

    void SetData(const DB::CCeo_List_Team_TasksPtr& _teamTask) { teamTask = _teamTask; }
    void FillData() override;
    void ShowData() override {}
    void OnAccept();
};

// One sample box of the mock-up, filled by its own Init after it is created from the template.
class UICEOTaskAllinfoBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> taskImage;
    engine::Ref<engine::ui::Text> nameText, durationText, priceText;
    engine::Ref<engine::ui::Slider> energySlider, focusSlider, moodSlider, teamworkSlider,
        teamfameSlider;
    engine::Ref<engine::ui::Text> energyText, focusText, moodText, teamworkText, teamfameText;
    engine::Ref<engine::ui::Button> taskButton;

    void Init();
    // Deliberately wired to the box's button although empty, so a press on a sample box starts
    // nothing.
    void GoToTask() {}
};

// A mock-up: sample values only, and no screen type opens it.
class UICEOTaskAllinfo : public UIScreenBase {
  public:
    static constexpr int kSampleTasks = 10;

    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Text> nameText, levelText, moneyText;
    engine::Ref<engine::ui::Slider> teamworkSlider, teamfameSlider, teamlevelSlider;
    engine::Ref<engine::GameObject> tasksParent;
    // Makes one box under the parent (the mock-up has no box asset of its own).
    engine::ui::WidgetTemplate taskBox;

    void FillData() override;
    // The boxes are made on showing, not on filling, so FillData alone leaves the parent without
    // them.
    void ShowData() override { InstantiateAllTasks(); }
    void InstantiateAllTasks();
};

}  // namespace ui
