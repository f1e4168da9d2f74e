/*
 * Turns the results of a task into rows that appear one after another. SetResults starts the
 * addRows routine, which waits before each value and passes the nonzero ones to addRow. That
 * copies the row template and has the reward item write the title and the coloured amount.
 */
#include "ui/story/ui_task_results.h"

#include "engine/ui/slider.h"
#include "ui/framework/widget_setters.h"

namespace ui {

void UITaskResultsRewardItem::SetReward(const std::string& titleKeyLabel, int rewardAmount,
                                        const std::string& suffix) {
    if (TextZanth* title = rewardTitleText.get()) title->SetKeyLabel(titleKeyLabel);
    TextZanth* amount = rewardAmountText.get();
    if (!amount) return;
    amount->setPlainText(std::to_string(rewardAmount) + suffix);
    amount->color = rewardAmount >= 1 ? positiveColor : negativeColor;
}

void UITaskResults::SetResults(int energyDiff, int moodDiff, int relationshipDiff, int examDiff,
                               int minutesTaken) {
    startRoutine(addRows(energyDiff, moodDiff, relationshipDiff, examDiff, minutesTaken));
}

engine::Routine UITaskResults::addRows(int energyDiff, int moodDiff, int relationshipDiff,
                                       int examDiff, int minutesTaken) {
    // The waits run for zero values too, so each row has a fixed moment: a change of the exam
    // chance alone appears after 5 x 0.25 = 1.25 seconds.
    co_await engine::realSeconds(kRowSeconds);
    if (minutesTaken != 0) addRow("_ui_end_task_result_time", minutesTaken, ":00");
    co_await engine::realSeconds(kRowSeconds);
    if (energyDiff != 0) addRow("_Energy", energyDiff, "");
    co_await engine::realSeconds(kRowSeconds);
    if (moodDiff != 0) addRow("_Mood", moodDiff, "");
    co_await engine::realSeconds(kRowSeconds);
    if (relationshipDiff != 0) addRow("_ui_common_family relationship", relationshipDiff, "");
    co_await engine::realSeconds(kRowSeconds);
    if (examDiff != 0) addRow("_ui_exam_chance", examDiff, "");
}

void UITaskResults::addRow(const std::string& titleKey, int amount, const std::string& suffix) {
    engine::GameObject* holder = rewardItemsHolder.get();
    if (!holder) return;
    engine::GameObject* row = rewardsItemPrefab.instantiate(holder->transform());
    if (!row) return;
    if (auto* reward = row->getComponent<UITaskResultsRewardItem>())
        reward->SetReward(titleKey, amount, suffix);
    // The row is filled before it is switched on; moving it first pushes the earlier rows down.
    row->setActive(true);
    row->transform().setAsFirstSibling();
}

}  // namespace ui
