#pragma once

// The result screen's payment step: the followers the match brought (a base and the relation,
// staff and captain bonuses), the hype and its money, the win bonus, the sponsor mission and
// the totals before and after, counted up one line after another.

#include <memory>
#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace match {
class CEOMatchData;
}  // namespace match

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOMatchResultPaymentEffects : public engine::Component {
  public:
    engine::Ref<engine::GameObject> hypeBox;
    engine::Ref<engine::ui::Text> rewardFansText;
    engine::Ref<engine::ui::Text> currentFansText;
    engine::Ref<engine::ui::Text> TotalFansText;
    engine::Ref<engine::ui::Text> rewardDonationText;
    engine::Ref<engine::GameObject> activeFansBox;
    engine::Ref<engine::GameObject> activeDonationBox;
    engine::Ref<engine::GameObject> bonusTextParentAnchor;
    engine::Ref<engine::GameObject> sponsorBox;
    engine::Ref<engine::GameObject> victoryBox;
    engine::Ref<engine::GameObject> defeatBox;
    engine::Ref<engine::GameObject> hypeGO;
    engine::Ref<engine::ui::Text> hypeTaskLevelText;
    engine::Ref<engine::ui::Text> hypeMultiplier;
    engine::Ref<engine::ui::Text> hypeMoneyText;
    engine::Ref<engine::GameObject> matchMaxMoney;
    engine::Ref<engine::ui::Text> rewardSponsorText;
    engine::Ref<engine::GameObject> activeSponsorBox;
    engine::Ref<engine::GameObject> activeMissionBox;
    engine::Ref<engine::GameObject> missionCompletedBox;
    engine::Ref<engine::GameObject> missionFailedBox;
    engine::Ref<engine::ui::Text> rewardMissionText;
    engine::Ref<engine::ui::Text> missionTitleText;
    engine::Ref<engine::ui::Text> missionDescriptionText;
    engine::Ref<engine::ui::Text> missionProgressText;
    engine::Ref<engine::GameObject> totalBox;
    engine::Ref<engine::GameObject> activeTotalBox;
    engine::Ref<engine::GameObject> MoneyTotalBox;
    engine::Ref<engine::ui::Text> rewardMoneyText;
    engine::Ref<engine::ui::Text> currentMoneyText;
    engine::Ref<engine::ui::Text> TotalMoneyText;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> fastForwardButton;

    float duration = 0.8f;
    int initialFollowers = 0;
    int initialMoney = 0;
    int baseGainedFollowers = 0;
    int gainedFollowers = 0;
    int gainedMoneyDonations = 0;
    int gainedMoneyVictory = 0;
    int gainedMoneyHype = 0;
    int gainedMoneyMissions = 0;
    int gainedMoneyTotal = 0;
    DB::CCeo_List_Sponsor_ChallengesPtr challenge;
    std::shared_ptr<match::CEOMatchData> matchData;
    bool weWin = false;
    bool isVictory = false;
    bool isCompleted = false;
    // The bonus texts shown, in order.
    std::vector<engine::Ref<engine::ui::Text>> bonusTexts;

    // Adds the match's followers to the club.
    void Init(std::shared_ptr<match::CEOMatchData> data, bool won);
    engine::Routine Animation();
    void Animate();
    engine::Routine LerpCoroutine(int from, int to, engine::Ref<engine::ui::Text> text,
                                  bool isMoney, bool isPercentage);

    void onDisable() override;

    // An amount as the bonus texts write it: "+", then the shortest plain decimal form.
    static std::string bonusAmount(float amount);

  private:
    void showBonusText(const std::string& key, float amount);
};

}  // namespace ui
