/*
 * Shows what a match earned the club: followers, hype money, win bonus and sponsor mission. Init
 * clears the panel, works out the state before the match and hands the match's followers to the
 * team; Animate then starts a routine that only replays those stored numbers. Init must therefore
 * come first. The counts run through LerpCoroutine, mostly one after another, and the money parts
 * add up in gainedMoneyTotal until the final total. Fast-forward speeds up global time, which the
 * end of the routine and onDisable both reset.
 */
#include "ui/club/match_result/result_payment_panel.h"

#include <charconv>

#include "assets/ts_resources_catalog.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/food_talents.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/club/staff_bonus.h"
#include "data/club/staff_state.h"
#include "data/club/team_relation.h"
#include "data/league/fixtures.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/ceo_match_data.h"
#include "match/kyn_sponsor_challenges_manager.h"
#include "ui/club/match/match_view_time.h"
#include "ui/framework/widget_setters.h"

namespace ui {

using core::LocaleManager;
using Panel = UICEOMatchResultPaymentEffects;
using Talents = DB::CCeo_List_Captain_TalentsDAO;

namespace {

std::string money(float value) {
    return LocaleManager::formatMoney(value, 0);
}
std::string number(int value) {
    return LocaleManager::formatNumber(value);
}

}  // namespace

// More than a reset: it also passes the match to the team's follower count, so it belongs once to
// each finished match. The statement order matters, since the starting figures must be read before
// that happens.
void Panel::Init(std::shared_ptr<match::CEOMatchData> data, bool won) {
    weWin = won;
    matchData = std::move(data);
    for (const auto& object :
         {hypeBox, activeFansBox, activeDonationBox, hypeGO, activeSponsorBox, sponsorBox,
          victoryBox, matchMaxMoney, defeatBox, activeMissionBox, missionCompletedBox,
          missionFailedBox, totalBox, activeTotalBox, MoneyTotalBox})
        setShown(object, false);
    for (const auto& text : {rewardFansText, rewardDonationText, TotalFansText, rewardSponsorText,
                             rewardMissionText, rewardMoneyText})
        setShown(text.get(), false);
    setShown(nextButton.get(), false);
    for (const auto& text : {rewardFansText, TotalFansText, rewardDonationText, rewardMoneyText,
                             currentMoneyText, TotalMoneyText})
        setText(text, "");
    setText(hypeTaskLevelText, "0");
    setText(hypeMultiplier, "0%");
    setText(hypeMoneyText, money(0));
    // These texts were created at run time by showBonusText, so hiding is not enough; without
    // this, bonuses from an earlier showing would pile up under the anchor.
    for (const auto& text : bonusTexts)
        if (text) engine::destroy(&text->gameObject());
    bonusTexts.clear();

    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    setText(currentFansText, number(team ? team->TeamFollowers() : 0));
    setShown(fastForwardButton.get(), true);
    if (fastForwardButton) {
        fastForwardButton->onClick.removeAllListeners();
        fastForwardButton->onClick.addListener([] { engine::Time::setTimeScale(20); });
    }
    // Read before AddFollowersMatch below, so that the animation can count from the old number to
    // the new one.
    initialFollowers = team ? team->TeamFollowers() : 0;
    // What the hand-over booked for this very match: the hype money, and the win bonus after a
    // win; the money before the match is the current money without them.
    gainedMoneyHype = finances ? finances->lastGameHypeMoney : 0;
    gainedMoneyVictory = finances && won ? finances->lastGameVictoryBonus : 0;
    core::GameMode_DataManager* dataManager = core::DM::Get();
    // With 10000 in hand, 1200 hype money and an 800 win bonus, this gives 8000, and the animation
    // counts back up to 10000. After a defeat the bonus part is 0.
    initialMoney = static_cast<int>(dataManager ? dataManager->GetMoney() : 0.0f) -
                   gainedMoneyVictory - gainedMoneyHype;
    isVictory = won;
    const auto& match = matchData ? matchData->leagueMatch : nullptr;
    if (team && match) {
        // Both amounts are asked for before AddFollowersMatch, so they are worked out from the
        // team as it was before this match was added.
        gainedFollowers = team->GetFollowersMatch(*match, won);
        baseGainedFollowers = team->calculeBaseFollowersMatch(*match, won, false);
        team->AddFollowersMatch(*match, won);
    }
    if (!club::GameMode_CEOHistory::Get() ||
        !club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::SPONSORS)) {
        setShown(sponsorBox, false);
        return;
    }
    auto* challenges = match::KYNSponsorChallengesManager::Instance();
    challenge = challenges ? challenges->getChallenge() : nullptr;
    isCompleted = challenges && challenges->getIsCompleted();
    if (isCompleted && challenge)
        gainedMoneyMissions =
            static_cast<int>(match::KYNSponsorChallengesManager::GetRealReward(*challenge));
    // A challenge can only have come from the manager, so this test also covers the use of
    // challenges below.
    if (challenge) {
        setText(missionTitleText,
                DB::CCeo_List_Sponsor_ChallengesDAO::getChallengeName(*challenge));
        setText(missionDescriptionText,
                DB::CCeo_List_Sponsor_ChallengesDAO::getChallengeDesc(*challenge));
        // Progress reads as current over required, for example "3/5".
        setText(missionProgressText,
                number(challenges->getCurrentAmount()) + "/" + number(challenge->amount_required));
    }
}

// Uses the figures stored by Init, so Init has to be called beforehand.
void Panel::Animate() {
    startRoutine(Animation());
}

// Stopping the routines skips the reset at the end of Animation, so normal speed is restored here
// when the panel closes early.
void Panel::onDisable() {
    stopAllRoutines();
    engine::Time::setTimeScale(1);
}

// std::to_chars writes the shortest text that reads back as the same float, whatever the locale:
// 12.5 gives "+12.5" and 40 gives "+40". If the conversion fails, the text is "+0".
std::string Panel::bonusAmount(float amount) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return "+" + (ec == std::errc() ? std::string(buffer, end) : std::string("0"));
}

void Panel::showBonusText(const std::string& key, float amount) {
    if (!bonusTextParentAnchor) return;
    engine::GameObject* object =
        assets::TSResources::CEOMode::UICEOMatchResult::GUI_CEO_Match_Result_LevelUp_Bonus_Text()
            .Instantiate(&bonusTextParentAnchor->transform());
    auto* text = object ? object->getComponent<engine::ui::Text>() : nullptr;
    if (!text) return;
    text->setText(LocaleManager::getLiteral(key, {{"amount", bonusAmount(amount)}}));
    // Remembered so that the next Init can destroy it.
    bonusTexts.emplace_back(text);
}

// Counts a text from one number to another over duration. Arguments are taken by value because the
// routine can outlive the call that starts it, as with the fan count that Animation starts without
// waiting.
engine::Routine Panel::LerpCoroutine(int from, int to, engine::Ref<engine::ui::Text> text,
                                     bool isMoney, bool isPercentage) {
    const std::string suffix = isPercentage ? "%" : "";
    // Capturing by reference is fine here: parameters and locals live in the coroutine's frame and
    // stay valid across each wait.
    auto write = [&](int value) {
        if (text)
            text->setText(isMoney ? money(static_cast<float>(value)) : number(value) + suffix);
    };
    // An unchanged value plays no sound, but the count still takes its full duration.
    if (from != to) playMatchSound("marvek_audio_fx_final_season_reward_money");
    float elapsed = 0;
    while (elapsed < duration) {
        // Going from 100 to 200 with a duration of 2, an elapsed time of 0.5 writes 125. The cast
        // cuts off fractions.
        write(static_cast<int>(static_cast<float>(from) +
                               static_cast<float>(to - from) * elapsed / duration));
        co_await engine::nextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // Frames rarely land exactly on the end, so the exact target is written last. With a duration
    // of 0 the loop is skipped and this is the only write.
    write(to);
}

// Reveals the boxes on a fixed timetable first, then counts hype, followers, win bonus and total
// money in that order.
engine::Routine Panel::Animation() {
    using engine::seconds;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    co_await seconds(0.5f);
    setShown(hypeBox, true);
    co_await seconds(0.6f);
    setShown(sponsorBox, true);
    setShown(totalBox, true);
    co_await seconds(0.3f);
    setShown(activeFansBox, true);
    co_await seconds(0.3f);
    setShown(hypeGO, true);
    const int hypeLevel = team ? team->GetHypeLevel() : 0;
    setText(hypeMultiplier, number(0) + "%");
    co_await seconds(0.5f);
    setShown(rewardFansText.get(), true);
    setText(rewardFansText, number(0));
    playMatchSound("marvek_audio_fx_final_season_appear");
    co_await seconds(0.3f);
    // Start of the running sum behind rewardMoneyText; it must be back at 0 or a replay would add
    // to the previous total.
    gainedMoneyTotal = 0;
    setShown(activeDonationBox, false);
    setShown(activeSponsorBox, true);
    co_await seconds(0.3f);
    setShown(isVictory ? victoryBox : defeatBox, true);
    co_await seconds(0.3f);
    setShown(rewardSponsorText.get(), true);
    setText(rewardSponsorText, money(0));
    co_await seconds(0.3f);
    engine::Log::info("gainedMoneyVictory " + std::to_string(gainedMoneyVictory));
    co_await seconds(0.3f);
    setShown(activeMissionBox, true);
    co_await seconds(0.3f);
    setShown(isCompleted ? missionCompletedBox : missionFailedBox, true);
    co_await seconds(0.3f);
    setShown(rewardMissionText.get(), true);
    setText(rewardMissionText, money(0));
    co_await seconds(0.3f);
    co_await seconds(0.3f);

    const int hypeMoney = gainedMoneyHype;
    // Turned into a whole percentage: a multiplier of 0.25 is shown as 25%.
    const int hypePercentage =
        team ? static_cast<int>(team->calculeHypeMultiplierMatch() * 100) : 0;
    // Started without co_await, so the followers climb to a fifth of the base while the hype
    // levels tick up beside them.
    startRoutine(LerpCoroutine(0, baseGainedFollowers / 5, rewardFansText, false, false));
    for (int i = 1; i <= hypeLevel; ++i) {
        // The levels share 2 seconds: level 4 waits 0.5 for each step. At level 0 the loop body
        // never runs, so there is no division by zero.
        co_await seconds(2.0f / static_cast<float>(hypeLevel));
        setText(hypeTaskLevelText, number(i));
    }
    co_await seconds(0.2f);
    co_await LerpCoroutine(0, hypePercentage, hypeMultiplier, false, true);
    co_await LerpCoroutine(0, baseGainedFollowers, rewardFansText, false, false);
    co_await LerpCoroutine(0, hypeMoney, hypeMoneyText, true, false);
    co_await seconds(0.3f);
    // The sound belongs to the text's first appearance and is skipped if the text is already
    // visible.
    if (rewardMoneyText && !rewardMoneyText->gameObject().activeSelf()) {
        playMatchSound("marvek_audio_fx_final_season_appear");
        setShown(rewardMoneyText.get(), true);
    }
    co_await seconds(0.3f);
    co_await LerpCoroutine(gainedMoneyTotal, gainedMoneyTotal + hypeMoney, rewardMoneyText, true,
                           false);
    // Added only after the count has ended, because the call above needs the old sum as its
    // starting point.
    gainedMoneyTotal += hypeMoney;
    co_await seconds(0.3f);

    int counted = baseGainedFollowers;
    const float relation = DB::CCeo_Team_RelationDAO::calculeTotalFollowersMultiplier();
    // The relation is a multiplier with 1 as neutral: 1.25 on a base of 400 shows a bonus of 100
    // and moves the count from 400 to 500.
    if (relation > 1) {
        co_await seconds(0.2f);
        float amount = (relation - 1) * static_cast<float>(baseGainedFollowers);
        showBonusText("_ui_endmatch_followers_relation_bonus", amount);
        counted += static_cast<int>(amount);
        engine::Log::info("CurrentGainedFollowers " + std::to_string(counted));
        co_await LerpCoroutine(baseGainedFollowers, counted, rewardFansText, false, false);
        co_await seconds(0.6f);
    }
    // Unlike the relation and the captain's talent, this bonus is a percentage, hence the division
    // by 100: 10 on a base of 400 shows 40.
    const float staff =
        DB::CCeo_Staff_StateDAO::GetBonusAmount(DB::CEOStaffBonus::M2_Followers_Increase);
    if (staff > 0) {
        co_await seconds(0.2f);
        showBonusText("_ui_endmatch_followers_staff_bonus",
                      staff / 100 * static_cast<float>(baseGainedFollowers));
        // Ends on the gainedFollowers stored by Init, not on a sum of the amounts shown.
        co_await LerpCoroutine(counted, gainedFollowers, rewardFansText, false, false);
        co_await seconds(0.6f);
    }
    using Talent = Talents::CaptainTalentType;
    // The talent must be both owned and active, otherwise the bonus is 0 and its text is skipped.
    // A multiplier of 1.5 becomes 0.5, which shows 200 on a base of 400.
    float captain = Talents::CaptainHasTalent(Talent::FOLLOWER_GAIN) && Talents::IsTalentActive()
                        ? Talents::GetTalentMultiplier(Talent::FOLLOWER_GAIN) - 1
                        : 0;
    if (captain > 0) {
        co_await seconds(0.2f);
        showBonusText("_ui_iniciative_cap_bonus",
                      captain * static_cast<float>(baseGainedFollowers));
        co_await LerpCoroutine(counted, gainedFollowers, rewardFansText, false, false);
        co_await seconds(0.6f);
    }
    setShown(TotalFansText.get(), true);
    // Display only: the team already received these followers in Init.
    co_await LerpCoroutine(initialFollowers, initialFollowers + gainedFollowers, TotalFansText,
                           false, false);
    setShown(activeFansBox, false);
    co_await seconds(0.3f);
    // The win bonus first counts up in its own box and then joins the running sum; after a defeat
    // the sum holds just the hype money.
    if (isVictory) {
        co_await LerpCoroutine(0, gainedMoneyVictory, rewardSponsorText, true, false);
        co_await LerpCoroutine(gainedMoneyTotal, gainedMoneyTotal + gainedMoneyVictory,
                               rewardMoneyText, true, false);
        gainedMoneyTotal += gainedMoneyVictory;
    }
    setShown(activeSponsorBox, false);
    co_await seconds(0.3f);
    co_await seconds(0.3f);
    setShown(MoneyTotalBox, true);
    setText(currentMoneyText, money(static_cast<float>(initialMoney)));
    engine::Log::info("gainedMoneyTotal " + std::to_string(gainedMoneyTotal));
    // Init took the hype money and win bonus off the current money, so adding them back ends on
    // the club's actual balance: 8000 plus 2000 is 10000 again.
    co_await LerpCoroutine(initialMoney, initialMoney + gainedMoneyTotal, TotalMoneyText, true,
                           false);
    // The next button appears only once every count is done, and normal speed returns before the
    // player can move on.
    setShown(fastForwardButton.get(), false);
    engine::Time::setTimeScale(1);
    setShown(nextButton.get(), true);
}

}  // namespace ui
