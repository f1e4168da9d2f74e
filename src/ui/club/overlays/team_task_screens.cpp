/*
 * Fills the team task screens from the club's state at the moment FillData runs; nothing here
 * refreshes them afterwards. Most writes go through small helpers that skip an unset reference, so
 * a layout may leave elements out. Pictures arrive through callbacks and buttons call back later,
 * so those lambdas hold a Ref to their owner and test it before use. Control leaves through the
 * player controller: one button asks it to run the task, another sends it a close event.
 */
#include "ui/club/overlays/team_task_screens.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/events/base_event.h"
#include "characters/photocall.h"
#include "club/flow/ceo_state_team_task.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/characters/character_bio.h"
#include "data/club/team_tasks.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using core::LocaleManager;

namespace {

// Null when no game mode is running, and callers have to allow for that.
GameMode_GUIManager* guiManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->GUIManager() : nullptr;
}

engine::Color interfaceColor(const std::string& key) {
    // The running mode's manager decides the colour first. Without a manager the shared colour
    // asset answers, so a caller gets a colour either way.
    if (GameMode_GUIManager* manager = guiManager()) return manager->GetGUIColor(key);
    return ColorHolderAsset::interfaceColors()->GetColor(key);
}

void setLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

// A signed change in the positive colour from 0 up, else the negative one.
void writeChange(const engine::Ref<engine::ui::Text>& label, float change) {
    if (!label) return;
    label->setText(LocaleManager::formatNumberWithSymbol(change));
    label->color = interfaceColor(change >= 0 ? "positive_result" : "negative_result");
}

void setSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    // Sets the value without raising the slider's change event, so filling a screen is not
    // mistaken for input by the player.
    if (slider) slider->setValueWithoutNotify(value);
}

void setFillColor(const engine::Ref<engine::ui::Slider>& slider, engine::Color color) {
    // The colour belongs to the Image on the slider's fill rectangle, not to the slider itself.
    // Each link of that chain may be missing, and then nothing is coloured.
    engine::ui::RectTransform* fill = slider ? slider->fillRect.get() : nullptr;
    auto* image = fill ? fill->gameObject().getComponent<engine::ui::Image>() : nullptr;
    if (image) image->color = color;
}

void hide(const engine::Ref<engine::ui::Slider>& slider) {
    if (slider) slider->gameObject().setActive(false);
}

void hide(const engine::Ref<engine::ui::Text>& label) {
    if (label) label->gameObject().setActive(false);
}

}  // namespace

// ---------------------------------------------------------------- task information

void UICEOTaskInfo::FillData() {
    if (taskImage) taskImage->sprite = nullptr;
    // Both literal keys are built from the id: an id of "walk" gives "_ceo_task_walk" and
    // "_ceo_task_walk_desc". Without a task the id is empty, and the lookups still run with the
    // bare prefix.
    std::string id = teamTask ? teamTask->id.str() : std::string();
    setLabel(nameText, LocaleManager::getLiteral("_ceo_task_" + id));
    setLabel(descriptionText, LocaleManager::getLiteral("_ceo_task_" + id + "_desc"));
    // A task holds the team for a fixed span from now.
    constexpr int kMinutesPerDay = 24 * 60;
    // The duration is passed on as a fraction of a day: 360 minutes would be 360 / 1440 = 0.25.
    // The cast to float must stay, since integer division would turn any span under a day into 0.
    const int minutes = club::CEOState_TeamTask::kTaskMinutes;
    setLabel(durationText,
             LocaleManager::formatTimeLeft(static_cast<float>(minutes) / kMinutesPerDay, true));
    // Start and end are both counted from the clock's current date at filling. Without a clock the
    // two labels keep the text they had.
    if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get()) {
        setLabel(starttimeText, LocaleManager::formatHour(clock->CurrentDate()));
        setLabel(endTimeText, LocaleManager::formatHour(clock->CurrentDate().addMinutes(minutes)));
    }
    setLabel(allInfoText, "");
    if (taskButton) {
        // Clears earlier listeners first, because filling the screen again would otherwise stack a
        // second one and a single press would ask for the task twice.
        taskButton->onClick.removeAllListeners();
        taskButton->onClick.addListener([self = engine::Ref<UICEOTaskInfo>(this)] {
            if (self) self->GoToTask();
        });
    }
}

// Asks the controller to run the task and reports a refusal through the game mode. Without a mode
// or controller nothing happens, and no refusal is reported. The screen is not closed here.
void UICEOTaskInfo::GoToTask() {
    core::GameMode_Base* mode = core::GM::Get();
    club::PlayerControllerCEO* controller = mode ? mode->PlayerCEO() : nullptr;
    if (controller && !controller->ExecuteTeamTask(teamTask))
        club::GameMode_CEO::OnCanNotExecuteTask();
}

// ---------------------------------------------------------------- member row

void UICEOTaskResultMember::Init(house::CEOTeamMember* _teamMember) {
    // Kept as a raw pointer, so the row does not own the member. Null is an accepted input and
    // hides the whole row.
    teamMember = _teamMember;
    if (!teamMember) {
        gameObject().setActive(false);
        return;
    }
    // Needed when a row is reused: an earlier call with a null member may have switched it off.
    gameObject().setActive(true);
    // Both colours have to be set before the mood sliders and the energy text below, which read
    // them.
    goodColor = interfaceColor("positive_bar");
    badColor = interfaceColor("negative_bar");
    if (avatarImage)
        characters::Photocall::GetPhoto(
            teamMember->GetId(),
            [self = engine::Ref<UICEOTaskResultMember>(this)](
                std::shared_ptr<const engine::ui::Sprite> portrait) {
                if (self && self->avatarImage) self->avatarImage->sprite = std::move(portrait);
            },
            false, false, characters::PhotocallPoseTypes::IDLE);
    if (nameText) nameText->setPlainText(teamMember->npcBio ? teamMember->npcBio->Name.str() : "");
    if (personalityImage) {
        assets::ResourceHandle* mood =
            house::CEOTeamMember::GetMoodStateSprite(enumName(teamMember->Mood_State()));
        // A mood without a sprite hides the picture and also clears it, so the one from an earlier
        // member cannot remain.
        personalityImage->gameObject().setActive(mood != nullptr);
        personalityImage->sprite = mood ? namedSprite(mood->Path()) : nullptr;
    }
    // No score is given to a member's task: no empty picture for it.
    if (scoreImage) {
        scoreImage->sprite = nullptr;
        scoreImage->gameObject().setActive(false);
    }
    SetSlidersData(moodText, moodSliderFront, moodSliderBack, teamMember->Mood(),
                   teamMember->LastDeltaMood());
    // Energy is the team's: a member shows only what the task took from it.
    if (energyText) {
        // This is a signed change despite the variable's name: +5 is shown in the good colour, -12
        // in the bad one.
        const float spent = teamMember->LastDeltaEnergy();
        energyText->setText(LocaleManager::formatNumberWithSymbol(spent));
        energyText->color = spent > 0 ? goodColor : badColor;
    }
}

void UICEOTaskResultMember::SetSlidersData(const engine::Ref<engine::ui::Text>& changeText,
                                           const engine::Ref<engine::ui::Slider>& frontSlider,
                                           const engine::Ref<engine::ui::Slider>& backSlider,
                                           float currentValue, float deltaValue) {
    // The back bar always reaches past the front one by the size of the change, and that stretch
    // carries the colour. For a mood of 60 after +10, the front stands at 50 and the back at 60 in
    // the good colour. For 60 after -10, the front stands at 60 and the back at 70, the value
    // before the loss, in the bad colour. With no change both stand at 60.
    bool gain = deltaValue > 0;
    engine::Color color = gain ? goodColor : badColor;
    setSlider(frontSlider, gain ? currentValue - deltaValue : currentValue);
    setSlider(backSlider, gain ? currentValue : currentValue + std::abs(deltaValue));
    setFillColor(backSlider, color);
    if (changeText) {
        changeText->setText(LocaleManager::formatNumberWithSymbol(deltaValue));
        changeText->color = color;
    }
}

// ---------------------------------------------------------------- task result

void UICEOTaskResult::FillData() {
    // May be null. The screen then shows an empty name, zeros for the numbers and no member rows.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // The club's name is typed by the player: shown as plain text.
    if (teamNameText) teamNameText->setPlainText(team ? team->TeamName() : std::string());
    if (team) {
        team->GetTeamSprite(
            [self = engine::Ref<UICEOTaskResult>(this)](int, DB::LeagueSpritePtr logo) {
                if (self && self->teamImage) self->teamImage->sprite = widgets::toSprite(logo);
            });
    }
    setLabel(levelText,
             LocaleManager::formatNumber(static_cast<float>(team ? team->TeamLevel() : 0), 0));
    setSlider(teamworkSlider, team ? static_cast<float>(team->TeamChemistry()) : 0);
    // The change is the one the team itself has stored as its last; nothing is subtracted here.
    writeChange(teamworkText, team ? team->LastDeltaTeam_Chemistry() : 0);
    setSlider(teamfameSlider, team ? static_cast<float>(team->TeamFollowers()) : 0);
    writeChange(teamfameText, team ? team->LastDeltaFollowers() : 0);
    // The team level is shown just as a number in levelText, so its bar and change label are
    // switched off.
    hide(teamlevelSlider);
    hide(teamlevelText);
    // Boxes count from 0 but members are asked for from 1: memberBox[0] shows member 1 and
    // memberBox[2] member 3. An index that yields no member hides its box through Init(nullptr).
    for (size_t k = 0; k < memberBox.size(); ++k)
        if (memberBox[k])
            memberBox[k]->Init(team ? team->GetTeamMemberByIndex(static_cast<int>(k) + 1)
                                    : nullptr);
    if (acceptButton)
        acceptButton->onClick.addListener([self = engine::Ref<UICEOTaskResult>(this)] {
            if (self) self->OnAccept();
        });
}

// Does not close the screen directly but hands a close event to the current player, whose event
// handling takes over. Without a player the press has no effect.
void UICEOTaskResult::OnAccept() {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
}

// ---------------------------------------------------------------- all tasks mock-up

void UICEOTaskAllinfoBox::Init() {
    // Each box gets the same fixed values; no task or team is read.
    setLabel(nameText, LocaleManager::getLiteral("_ceo_task_team_sample"));
    setLabel(durationText, "2:00");
    setLabel(priceText, LocaleManager::formatMoney(100, 0));
    for (const auto& bar : {energySlider, focusSlider, moodSlider, teamworkSlider, teamfameSlider})
        setSlider(bar, 50);
    for (const auto& label : {energyText, focusText, moodText, teamworkText, teamfameText})
        setLabel(label, "+5");
    if (taskButton) {
        taskButton->onClick.removeAllListeners();
        taskButton->onClick.addListener([self = engine::Ref<UICEOTaskAllinfoBox>(this)] {
            if (self) self->GoToTask();
        });
    }
}

void UICEOTaskAllinfo::FillData() {
    setLabel(nameText, LocaleManager::getLiteral("_ceo_task_team_sample"));
    setLabel(levelText, "1");
    setLabel(moneyText, LocaleManager::formatMoney(1000, 0));
    for (const auto& bar : {teamworkSlider, teamfameSlider, teamlevelSlider})
        setSlider(bar, 50);
}

void UICEOTaskAllinfo::InstantiateAllTasks() {
    // Both the parent and the template are required, since a box is made directly under the
    // parent.
    if (!tasksParent || !taskBox) return;
    for (int i = 0; i < kSampleTasks; ++i) {
        engine::GameObject* box = taskBox.instantiate(tasksParent->transform());
        // The template may yield no object, or one without the box component. Such a box is left
        // unfilled and the loop goes on.
        if (auto* sample = box ? box->getComponent<UICEOTaskAllinfoBox>() : nullptr) sample->Init();
    }
}

}  // namespace ui
