#pragma once

#include <vector>

#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace ui {

// One match of a bracket: both teams with emblem and score.
class UICEOCommonBracket : public engine::Component {
  public:
    static constexpr const char* kUnknown = "??";

    engine::Ref<engine::ui::Image> playerImage;
    engine::Ref<engine::GameObject> resultGo;
    engine::Ref<engine::GameObject> nextmatchGo;
    engine::Ref<engine::ui::Image> leftTeamImage;
    engine::Ref<engine::ui::Text> leftTeamNameText;
    engine::Ref<engine::ui::Text> leftTeamScoreText;
    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Text> rightTeamNameText;
    engine::Ref<engine::ui::Text> rightTeamScoreText;

    void Init(const DB::Ckyn_league_match_data& match);
};

// One bracket: its match boxes, the final ranking and the champion once it has finished.
class UICEOCommonPlayoffPanel : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Text> teamNameText;
    // The first round's matches, then the second's, up to the final.
    std::vector<engine::Ref<UICEOCommonBracket>> bracketBox;
    std::vector<engine::Ref<engine::ui::Text>> listTeamNameText;
    std::vector<engine::Ref<engine::ui::Image>> listTeamimage;

    void Init(const DB::Ckyn_league_data& league);
};

// Shows the bracket for 32, 16 or 8 teams that fits the league, or none.
class UICEOCommonPlayoff : public engine::Component {
  public:
    engine::Ref<UICEOCommonPlayoffPanel> playoff32;
    engine::Ref<UICEOCommonPlayoffPanel> playoff16;
    engine::Ref<UICEOCommonPlayoffPanel> playoff8;

    void Init(const DB::Ckyn_league_data& league);
};

}  // namespace ui
