#pragma once

// The HUD's team boxes: a team's logo, name, level and (for the next rival) initiative, and the
// box of the competitions a team is still playing.

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace club {
class CEOHistoryBlockUnlockedEvent;
class CEOSkillPointUsedEvent;
}  // namespace club
namespace house {
class CEOMemberChangedMoodEvent;
}
namespace DB {
class CEOBanInjuryStateEvent;
}

namespace ui {

class UICEOHUD_TeamInfo : public engine::Component {
  public:
    std::shared_ptr<DB::Ckyn_team_data> team;
    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> levelText;
    // Only the rival's box has the slider.
    engine::Ref<engine::ui::Slider> iniciativeSlider;
    engine::Ref<engine::ui::Text> iniciativeValue;

    void Init(const std::shared_ptr<DB::Ckyn_team_data>& shownTeam);
    // The level, or "???" while the club may not see skills.
    void refreshTeamLevelText();
    // The next rival's initiative, or 0 and "???" while scouting has not revealed it.
    void refreshRivalIniciative();

    void onDisable() override;
    void onDestroy() override;

    void OnChangedMood(house::CEOMemberChangedMoodEvent& e);
    void OnBanInjuryState(DB::CEOBanInjuryStateEvent& e);
    void OnSkillPointUsed(club::CEOSkillPointUsedEvent& e);
    void OnHistoryBlockUnlocked(club::CEOHistoryBlockUnlockedEvent& e);

  private:
    bool showsMyTeam() const;
    void writeLevel();
    void refreshOwnLevel();
    void listen();
    void stopListening();
};

// One competition slot of the competitions box; any part may be missing.
struct LeagueIngoPack {
    engine::Ref<engine::GameObject> leagueGO;
    engine::Ref<engine::ui::Text> rankText;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Button> buttons;
};

class UICEOHUD_TeamCompetitionsBox : public engine::Component {
  public:
    std::vector<LeagueIngoPack> leaguesInfo;
    std::shared_ptr<DB::Ckyn_team_data> team;
    std::vector<std::shared_ptr<DB::Ckyn_league_data>> currentLeagues;

    // Fills a slot per unfinished competition of the team, in list order.
    void Init(const std::shared_ptr<DB::Ckyn_team_data>& shownTeam);
    // Opens the league's page in the web screen.
    void onClickLeague(int leagueId);
};

}  // namespace ui
