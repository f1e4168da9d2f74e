/*
 * Judges the active sponsor contracts and plays the outcome back as a timed reveal. FillData turns
 * the contracts into two flat lists, goals met and prizes, in the order main objective, main win
 * rate, first secondary, second secondary. Effects::Init stores them and hides the boxes, then
 * Sequence shows the boxes in turn while the total counts up. Sequence is started by
 * Effects::onEnable and reads the prizes before its first wait, so Init has to come first. The one
 * payment made here is the main objective bonus, and the saved season number keeps it from being
 * paid twice.
 */
#include "ui/club/season_end/ui_ceo_sponsor_results.h"

#include <string>

#include "base/club/ceo_types.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/sponsors.h"
#include "data/club/experience.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "ui/club/season_end/season_end_common.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/sponsor_card.h"

namespace ui {

namespace {

using Box = UICEOSponsorResultsBox;
using Effects = UICEOSponsorResultsEffects;

// Two results for the main sponsor, its objective and its win rate, and one for each of two
// secondary sponsors: 2 + 1 + 1.
constexpr size_t kResults = 4;
constexpr float kEmptySlotAlpha = 0.2f;

// Tests the component first, because gameObject() cannot be reached through a null pointer and the
// references here may be unset.
engine::GameObject* objectOf(engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

void setAlpha(Box* box, float alpha) {
    if (!box) return;
    // A box without a CanvasGroup keeps the look it has.
    if (auto* group = box->gameObject().getComponent<engine::ui::CanvasGroup>())
        group->alpha = alpha;
}

}  // namespace

// --- Sponsor box ---

void Box::onEnable() {
    // A box with a single goal may leave the second objective unset; the parts of a goal are
    // touched only when its objective box exists.
    if (objectiveBox1)
        for (engine::GameObject* part : {activeObjectiveBox1.get(), objectOf(resultText1.get()),
                                         doneBox1.get(), faileedBox1.get()})
            setShown(part, false);
    if (objectiveBox2)
        for (engine::GameObject* part : {activeObjectiveBox2.get(), objectOf(resultText2.get()),
                                         doneBox2.get(), faileedBox2.get()})
            setShown(part, false);
    for (engine::GameObject* part : {filledBox.get(), emptyBox.get(), activeRewardBox.get(),
                                     activeRewardMainObjectiveBox.get()})
        setShown(part, false);
    // The texts go back to "0" while hidden, so a reopened box does not flash the last amount
    // before its count starts.
    for (const auto& label : {rewardText, rewardMainObjectiveText}) {
        if (!label) continue;
        label->setText("0");
        setShown(&label->gameObject(), false);
    }
}

// Shows exactly one of the two marks. Until this is called both stay hidden, as onEnable left
// them.
void Box::ObjectiveResult1(bool success) {
    setShown(doneBox1.get(), success);
    setShown(faileedBox1.get(), !success);
}

void Box::ObjectiveResult2(bool success) {
    setShown(doneBox2.get(), success);
    setShown(faileedBox2.get(), !success);
}

// --- Reveal ---

void Effects::onEnable() {
    setShown(objectOf(fastButton.get()), true);
    if (fastButton) {
        // Listeners are cleared before adding, so enabling the component again does not make one
        // press call FastButton twice.
        fastButton->onClick.removeAllListeners();
        fastButton->onClick.addListener(this, &Effects::FastButton);
    }
    startRoutine(Sequence());
}

void Effects::onDisable() {
    // The time scale is global, so it is touched here only if the speed-up is still on; otherwise
    // nothing of this component needs undoing.
    if (isQuickScreen) ResetTimeScale();
}

void Effects::Init(const std::vector<bool>& achievedList, const std::vector<float>& prizeList) {
    // Both lists must hold exactly four entries. On a mismatch nothing changes: the stored results
    // and the shown parts stay as they were.
    if (achievedList.size() != kResults || prizeList.size() != kResults) {
        engine::Log::error("failed initializing the effects. bool list count is: " +
                           std::to_string(achievedList.size()));
        return;
    }
    Init(achievedList[0], achievedList[1], achievedList[2], achievedList[3], prizeList[0],
         prizeList[1], prizeList[2], prizeList[3]);
}

void Effects::Init(bool mainObjective, bool mainWinRate, bool secondary1WinRate,
                   bool secondary2WinRate, float main1, float main2, float secondary1,
                   float secondary2) {
    mainSponsorObjectiveSuccess = mainObjective;
    mainSponsorWinPercentageSuccess = mainWinRate;
    secondarySponsor1WinPercentageSuccess = secondary1WinRate;
    secondarySponsor2WinPercentageSuccess = secondary2WinRate;
    prizeMain1 = main1;
    prizeMain2 = main2;
    prizeSecondary1 = secondary1;
    prizeSecondary2 = secondary2;
    // Sequence turns these parts on again one by one. A box has to be shown before its parts are,
    // because Box::onEnable hides them.
    for (engine::GameObject* part :
         {objectOf(sponsorBox1.get()), objectOf(sponsorBox2.get()), objectOf(sponsorBox3.get()),
          totalRewardBox.get(), objectOf(nextButton.get()), activeTotalRewardBox.get()})
        setShown(part, false);
    if (totalRewardText) totalRewardText->setText("0");
}

void Effects::FastButton() {
    isQuickScreen = true;
    // The effects stay hidden for the rest of the reveal; ResetTimeScale does not bring them back.
    for (const auto& vfx : vfxGo)
        setShown(vfx.get(), false);
    engine::Runtime::get().setTimeScale(speedScreen);
}

void Effects::ResetTimeScale() {
    isQuickScreen = false;
    engine::Runtime::get().setTimeScale(1);
}

engine::Routine Effects::wait(float seconds) {
    // The flag is read only when a wait begins. After FastButton the later waits return at once,
    // while one already running goes on to its end.
    if (!isQuickScreen) co_await engine::seconds(seconds);
}

engine::Routine Effects::countTotal(int from, int to) {
    setShown(activeTotalRewardBox.get(), true);
    co_await season_end::countUp(from, to, totalRewardText, duration,
                                 season_end::FigureFormat::Money);
    setShown(activeTotalRewardBox.get(), false);
}

// Reveals a sponsor with a single goal. The total starts at what the earlier boxes gave: with main
// prizes of 1000 and 500 and secondary prizes of 300 and 200, the second box counts 1500 to 1800
// and the third 1800 to 2000.
engine::Routine Effects::secondaryBox(Box* box, bool owned, bool success, int prize,
                                      int totalBefore) {
    setShown(objectOf(box), true);
    if (!box) co_return;
    if (!owned) {
        setShown(box->emptyBox.get(), true);
        // An unowned slot is dimmed and takes no further steps, so the total stays where it was.
        setAlpha(box, kEmptySlotAlpha);
        co_return;
    }
    // Undoes the dimming that an earlier showing of the box as an empty slot may have left.
    setAlpha(box, 1);
    setShown(box->filledBox.get(), true);
    co_await wait(0.2f);
    setShown(box->activeObjectiveBox1.get(), true);
    co_await wait(0.2f);
    setShown(objectOf(box->resultText1.get()), true);
    co_await wait(0.4f);
    // A secondary sponsor's win rate uses the first goal of the box; the main sponsor has its
    // objective there and its win rate in the second.
    box->ObjectiveResult1(success);
    co_await wait(0.5f);
    setShown(box->activeObjectiveBox1.get(), false);
    setShown(box->activeRewardBox.get(), true);
    co_await wait(0.2f);
    setShown(objectOf(box->rewardText.get()), true);
    co_await season_end::countUp(1, prize, box->rewardText, duration,
                                 season_end::FigureFormat::Money);
    setShown(box->activeRewardBox.get(), false);
    co_await countTotal(totalBefore, totalBefore + prize);
}

engine::Routine Effects::Sequence() {
    using season_end::countUp;
    using season_end::FigureFormat;
    // Prizes count as whole amounts, and the total sums the whole amounts.
    const int main1 = static_cast<int>(prizeMain1);
    // Prizes of 1000.6 and 500.7 become 1000 and 500, so the total ends at 1500, the sum of the
    // figures on screen, and not at 1501.
    const int main2 = static_cast<int>(prizeMain2);
    const int secondary1 = static_cast<int>(prizeSecondary1);
    const int secondary2 = static_cast<int>(prizeSecondary2);
    co_await wait(3.0f);
    Box* box = sponsorBox1.get();
    setShown(objectOf(box), true);
    co_await wait(0.3f);
    setShown(totalRewardBox.get(), true);
    co_await wait(0.5f);
    if (box) {
        setShown(box->activeObjectiveBox1.get(), true);
        co_await wait(0.2f);
        setShown(objectOf(box->resultText1.get()), true);
        co_await wait(0.4f);
        box->ObjectiveResult1(mainSponsorObjectiveSuccess);
        co_await wait(0.5f);
        setShown(box->activeObjectiveBox1.get(), false);
        setShown(box->activeRewardMainObjectiveBox.get(), true);
        co_await wait(0.2f);
        setShown(objectOf(box->rewardMainObjectiveText.get()), true);
        // The objective prize has its own text and highlight, so it stays readable while the
        // win-rate prize counts in rewardText.
        co_await countUp(1, main1, box->rewardMainObjectiveText, duration, FigureFormat::Money);
        co_await countTotal(1, main1);
        co_await wait(0.5f);

        setShown(box->activeRewardMainObjectiveBox.get(), false);
        setShown(box->activeObjectiveBox2.get(), true);
        co_await wait(0.2f);
        setShown(objectOf(box->resultText2.get()), true);
        co_await wait(0.4f);
        box->ObjectiveResult2(mainSponsorWinPercentageSuccess);
        co_await wait(0.5f);
        setShown(box->activeObjectiveBox2.get(), false);
        setShown(box->activeRewardBox.get(), true);
        co_await wait(0.2f);
        setShown(objectOf(box->rewardText.get()), true);
        co_await countUp(1, main2, box->rewardText, duration, FigureFormat::Money);
        setShown(box->activeRewardBox.get(), false);
        co_await countTotal(main1, main1 + main2);

        if (auto* animator = box->gameObject().getComponent<engine::ui::Animator>())
            animator->setTrigger("Hide");
    }
    co_await wait(0.3f);
    co_await wait(0.3f);
    co_await secondaryBox(sponsorBox2.get(), ownedSponsor2, secondarySponsor1WinPercentageSuccess,
                          secondary1, main1 + main2);
    co_await wait(0.3f);
    co_await secondaryBox(sponsorBox3.get(), ownedSponsor3, secondarySponsor2WinPercentageSuccess,
                          secondary2, main1 + main2 + secondary1);
    // The fast button goes before the time scale is reset, so no press can speed the game up again
    // once the reveal is over.
    setShown(objectOf(fastButton.get()), false);
    ResetTimeScale();
    setShown(objectOf(nextButton.get()), true);
}

// --- Screen ---

void UICEOSponsorResults::bookObjectiveBonus(float prize) {
    core::GameMode_DataManager* data = core::DM::Get();
    const int season = data ? data->getCurrentSeason() : 0;
    auto booked = DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(kObjectiveBonusSeasonKey);
    // The record holds a season number and not a flag, so a new season stops matching by itself
    // and nothing has to be cleared.
    if (DB::truncToInt(booked->Value) == season) return;
    // Marked before the experience, money and challenge calls, so a call that led back here would
    // find the season booked.
    booked->Value = static_cast<float>(season);
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
        team->AddCEOExperience(DB::DAO::Ceo_List_Ceo_Experience->objective_accomplished);
    if (club::GameMode_Finances* finances = club::GameMode_Finances::Get())
        finances->ProcesarMovimientoDeDinero(club::FinancesType::Sponsor, prize, "", false, true);
    core::GameMode_Base* mode = core::GM::Get();
    if (core::GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr)
        challenges->CompleteChallenge(DB::DAO::List_Challenges_Marvek->ACH_OBJECTIVE_SPONSORS);
}

void UICEOSponsorResults::FillData() {
    if (!effects) effects = engine::Ref(gameObject().getComponent<UICEOSponsorResultsEffects>());
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    std::vector<std::shared_ptr<DB::CCeo_Sponsor_State>> contracts;
    if (team) contracts = team->GetActiveSponsors();
    std::vector<bool> achieved;
    // Starts after the last contract: with one contract and three boxes, boxes 1 and 2 are
    // blocked.
    std::vector<float> prizes;
    // A place without a contract shows its empty slot, not a card left unfilled.
    for (size_t i = contracts.size(); i < sponsorBoxes.size(); ++i)
        if (sponsorBoxes[i] && sponsorBoxes[i]->sponsorCommon)
            sponsorBoxes[i]->sponsorCommon->InitAsBlocked("_ui_sponsor_empty_slot", false);
    for (size_t i = 0; i < contracts.size(); ++i) {
        const auto& contract = contracts[i];
        if (i >= sponsorBoxes.size()) {
            engine::Log::error("Mas de 3 sponsors activos!!!");
            continue;
        }
        if (sponsorBoxes[i] && sponsorBoxes[i]->sponsorCommon)
            sponsorBoxes[i]->sponsorCommon->Init(contract);
        // The team cannot be null here, since the list has entries only if a team supplied them.
        const int winRate = team->GetSponsorWinrate(*contract);
        auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(contract->id_sponsor);
        const float required = sponsor ? sponsor->win_percentage_required : 0;
        // The main contract adds two results and the others one, so the order Init expects holds
        // only when the main contract comes first.
        if (contract->is_main_sponsor) {
            const bool met = team->IsSponsorObjectiveRelationshipMet();
            achieved.push_back(met);
            const float prize = met ? static_cast<float>(contract->bonus_main_objective) : 0;
            if (met) bookObjectiveBonus(prize);
            prizes.push_back(prize);
        }
        // The win-rate bonuses are shown here and paid with the season's finances.
        const bool winRateMet = required <= static_cast<float>(winRate);
        // Reaching the requirement exactly counts: 60 required and a win rate of 60 gives the
        // bonus, 59 gives 0.
        prizes.push_back(winRateMet ? static_cast<float>(contract->bonus_winrate) : 0);
        achieved.push_back(winRateMet);
    }
    if (effects) {
        effects->ownedSponsor2 = contracts.size() > 1;
        effects->ownedSponsor3 = contracts.size() > 2;
        // Init rejects short lists, so they are filled up: a main contract alone yields two
        // results and gets two more of false and 0.
        while (achieved.size() < kResults)
            achieved.push_back(false);
        while (prizes.size() < kResults)
            prizes.push_back(0);
        effects->Init(achieved, prizes);
    }
}

void UICEOSponsorResults::ShowData() {
    if (effects && effects->fastButton) {
        // Replaces the listener that Effects::onEnable may have added with the same one, so either
        // order leaves a single call per press.
        effects->fastButton->onClick.removeAllListeners();
        effects->fastButton->onClick.addListener(effects.get(),
                                                 &UICEOSponsorResultsEffects::FastButton);
    }
    if (!nextButton) return;
    nextButton->onClick.removeAllListeners();
    nextButton->onClick.addListener(this, &UICEOSponsorResults::onClickContinue);
}

void UICEOSponsorResults::onEnable() {
    UIScreenBase::onEnable();
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
}

void UICEOSponsorResults::onDisable() {
    // Undone in the reverse order of onEnable: console navigation is released before the base
    // screen closes.
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDisable();
}

void UICEOSponsorResults::onClickContinue() {
    season_end::sendNextToFlow(GUIType::CEO_SPONSOR_RESULTS);
}

}  // namespace ui
