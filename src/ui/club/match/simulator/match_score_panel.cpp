/*
 * Runs the score panel between rounds and the banner that announces a round. The score panel first
 * stores what it has to show, then switches its object on; onEnable hides the widgets and starts a
 * routine that reveals them one after another, ending with the Next button. That button hides the
 * panel and runs the callback given at the start of the match. The banner works in a similar way
 * with a fixed wait, after which it runs a callback that is used once.
 */
#include "ui/club/match/simulator/match_score_panel.h"

#include <algorithm>

#include "club/game_mode_ceo.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "data/store/challenges.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8_case.h"
#include "engine/world/animator.h"
#include "match/match_records.h"
#include "ui/club/match/match_view_time.h"
#include "ui/club/match/simulator/match_info_panels.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::LocaleManager;
using widgets::setLabel;
using Score = UICEOMatchSimulatorScore;
using Banner = UICEOMatchSimulatorStartMatchPanel;

namespace {

constexpr const char* kRoundKey = "_ui_common_round";
constexpr const char* kRoundUpSound = "Match/marvek_audio_fx_match_counter_round_up";

std::string roundTitle(int number) {
    return LocaleManager::getLiteral(kRoundKey, {{"number", std::to_string(number)}});
}

// Gives null for an index outside the list, so a match with more rounds than the layout has rows
// does not read past the end.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void completeFirstWin() {
    auto* mode = core::GMCEO::Get();
    core::GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr;
    if (challenges)
        challenges->CompleteChallenge(DB::DAO::List_Challenges_Marvek->ACH_FIRST_PLAY_MATCH_WIN);
}

void playMusic(const std::string& clip) {
    core::SoundManager* sound = core::SoundManager::Instance();
    if (sound && !clip.empty()) sound->ChangeDefaultMusic(clip);
}

}  // namespace

void Score::InitStart(std::function<void()> _afterResults, int roundsToWin) {
    afterResults = std::move(_afterResults);
    isRoundVictory = isGameVictory = finishGame = isAfterRound = false;
    currentRound = 0;
    myPreviousScore = rivalPreviousScore = 0;
    result.reset();
    // The most rounds a match can take: 2 to win gives 3, 1 gives 1, and 0 or less is treated as
    // 1.
    roundsAmount = 2 * std::max(1, roundsToWin) - 1;
    setLabel(blueResultText.get(), "-");
    setLabel(redResultText.get(), "-");
    setLabel(rountTitleText.get(), roundTitle(1));
    if (DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("SPONSORS")) InitChallenge();
    playMusic(screenMusic);
    gameObject().setActive(true);
    setShown(missionGo, false);
    // Goes straight through the Next button's path: the panel is hidden again and the callback
    // runs before InitStart returns. The state above must therefore be complete by now, and no
    // score is displayed before the first round.
    onNextButton();
}

void Score::InitAfterRound(std::shared_ptr<match::MatchCEOResult> _result, bool iWonLastRound) {
    result = std::move(_result);
    int won = 0;
    int lost = 0;
    // An empty round entry counts as lost.
    if (result)
        for (const auto& round : result->rounds)
            (round && round->myTeamWin ? won : lost) += 1;
    // Reverses the sum in InitStart: 3 rounds give (3 + 1) / 2 = 2 to win.
    int roundsToWin = (roundsAmount + 1) / 2;
    finishGame = won >= roundsToWin || lost >= roundsToWin;
    if (finishGame) {
        // The round that ends the match is won by the match winner, so the last round's outcome is
        // enough here.
        isGameVictory = iWonLastRound;
        if (iWonLastRound && DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("LEAGUES"))
            completeFirstWin();
    }
    myPreviousScore = won;
    rivalPreviousScore = lost;
    currentRound = won + lost;
    // The panel opens with the score before this round, and display() adds the point with an
    // animation. At 2 - 1 after a won round it opens with 1 - 1 and then counts up to 2. The lower
    // bound keeps a missing result from showing -1.
    int& winner = iWonLastRound ? myPreviousScore : rivalPreviousScore;
    winner = std::max(0, winner - 1);
    isAfterRound = true;
    isRoundVictory = iWonLastRound;
    setLabel(blueResultText.get(), std::to_string(myPreviousScore));
    setLabel(redResultText.get(), std::to_string(rivalPreviousScore));
    setLabel(rountTitleText.get(), roundTitle(currentRound));
    playMusic(screenMusic);
    // Showing it again restarts the display.
    gameObject().setActive(false);
    // Enabling starts display(), which reads the fields set above, so this has to stay last.
    gameObject().setActive(true);
}

void Score::InitChallenge() {
    if (missionBox) missionBox->Init();
}

void Score::onNextButton() {
    gameObject().setActive(false);
    if (afterResults) afterResults();
}

void Score::onEnable() {
    setShown(victoryGo, false);
    setShown(defeatGo, false);
    setShown(animPSCenterGo, false);
    setShown(blueResultText.get(), false);
    setShown(redResultText.get(), false);
    setShown(nextButton.get(), false);
    if (nextButton) {
        // onEnable runs at each showing; without clearing the listeners, one click would call
        // onNextButton several times.
        nextButton->onClick.removeAllListeners();
        nextButton->onClick.addListener([self = engine::Ref<Score>(this)] {
            if (self) self->onNextButton();
        });
    }
    for (const auto& row : roundsGo)
        setShown(row, false);
    startRoutine(display());
}

void Score::onDisable() {
    stopAllRoutines();
}

// Reveals the panel step by step. The waits add up to 4.1 s for three rows, 5.37 s after a round
// and 7.37 s when the match is over; the Next button appears after them, so the player cannot
// leave halfway.
engine::Routine Score::display() {
    co_await engine::seconds(1);
    setShown(animPSCenterGo, true);
    co_await engine::seconds(0.4);
    setShown(blueResultText.get(), true);
    co_await engine::seconds(0.3);
    setShown(redResultText.get(), true);
    co_await engine::seconds(1);

    for (int i = 0; i < roundsAmount; ++i) {
        setShown(at(roundsGo, i), true);
        std::string mine = "-";
        std::string rival = "-";
        // Rows up to currentRound have been played and show 1 and 0; later rows keep their dashes.
        // A played round with no stored result is shown as lost.
        if (i < currentRound) {
            bool won = result && i < static_cast<int>(result->rounds.size()) && result->rounds[i] &&
                       result->rounds[i]->myTeamWin;
            mine = won ? "1" : "0";
            rival = won ? "0" : "1";
        }
        setLabel(at(roundMyScoreText, i), mine);
        setLabel(at(roundRivalScoreText, i), rival);
        setLabel(at(roundTitleText, i), roundTitle(i + 1));
        co_await engine::seconds(0.3);
    }
    co_await engine::seconds(0.5);

    if (isAfterRound) {
        engine::Animator* anim = (isRoundVictory ? blueResultAnim : redResultAnim).get();
        if (anim) anim->setTrigger("Add");
        co_await engine::seconds(0.27);
        // The previous score was stored one point short for the winner, so adding one gives the
        // real score.
        int score = (isRoundVictory ? myPreviousScore : rivalPreviousScore) + 1;
        setLabel((isRoundVictory ? blueResultText : redResultText).get(), std::to_string(score));
        co_await engine::seconds(1);
    }
    std::string key = "_ui_common_next_round";
    if (finishGame) {
        setShown(isGameVictory ? victoryGo : defeatGo, true);
        co_await engine::seconds(2);
        key = "_ui_next";
    }
    setLabel(nextButtonText.get(), engine::ui::toUpperInvariant(LocaleManager::getLiteral(key)));
    setShown(nextButton.get(), true);
}

// Round 1 uses the plain key, later rounds a numbered one, such as "_ui_match_start_round_2" for
// round 2.
void Banner::Show(int currentRound, std::function<void()> _callback) {
    std::string key = currentRound <= 1 ? std::string("_ui_match_start_round")
                                        : "_ui_match_start_round_" + std::to_string(currentRound);
    setLabel(rountTitleText.get(), LocaleManager::getLiteral(key));
    playMatchSound(kRoundUpSound);
    callback = std::move(_callback);
    gameObject().setActive(true);
    setShown(animatingGO, true);
    if (anim) anim->setTrigger("Show");
    // Stops the timer of an earlier showing, which would otherwise end this one too soon and run
    // the new callback.
    stopAllRoutines();
    startRoutine(play());
}

engine::Routine Banner::play() {
    co_await engine::seconds(animationLength);
    OnAnimationFinished();
}

void Banner::OnAnimationFinished() {
    stopAllRoutines();
    setShown(animatingGO, false);
    // The callback is taken out and cleared before it runs, so it can call Show with a new
    // callback without losing it, and a second finish runs nothing.
    auto run = std::move(callback);
    callback = nullptr;
    if (run) run();
}

}  // namespace ui
