#pragma once

// The hover tooltip of a competition type: season start, weeks, teams that go up or qualify,
// format and prizes by place.

#include <string>
#include <vector>

#include "data/league/kyn_league_type.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOWebCompetitionTooltip : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> startDate, duration, format, classifiedTeams;
    std::vector<engine::Ref<engine::ui::Text>> classifiedTeamsInfo;
    std::vector<engine::Ref<engine::ui::Text>> leagueRewards;
    std::vector<engine::Ref<engine::GameObject>> rewardsGo;
    std::vector<engine::Ref<engine::GameObject>> teamsGOs;
    std::vector<engine::Ref<engine::ui::Image>> regionImage;
    std::vector<engine::Ref<engine::ui::Image>> competitionImage;
    engine::Ref<engine::GameObject> teamsContent;

    void Init(DB::KYNLeagueType type);
    static int getTeamsAmount(DB::KYNLeagueType type);
    static std::string getLeagueType(DB::KYNLeagueType type);
    // Weeks of the season of that type: the division's club calendar, else the weekly one.
    static int weeksOf(DB::KYNLeagueType type);
    void fillTeamsInfo(DB::KYNLeagueType type);
    void fillRewards(DB::KYNLeagueType type);
};

// A hover area naming a competition type; it drives the shared tooltip panel.
class UICEOWebInfoTooltip : public engine::Component,
                            public engine::ui::PointerEnterHandler,
                            public engine::ui::PointerExitHandler {
  public:
    engine::Ref<UICEOWebCompetitionTooltip> tooltip;
    DB::KYNLeagueType type = DB::KYNLeagueType::LeagueBronze;

    void Init(DB::KYNLeagueType leagueType) { type = leagueType; }
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;
};

}  // namespace ui
