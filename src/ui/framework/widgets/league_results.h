#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_ceo_dropdown.h"

namespace ui {

// One fixture of a results list: date, both teams with emblem and flag, the score and a
// marker on the club's own team.
class UICEOCommonResultsBox : public engine::Component {
  public:
    static constexpr const char* kOpenSlot = "winner nº ";

    engine::Ref<engine::ui::Text> dateText;
    engine::Ref<engine::ui::Text> resultText;
    engine::Ref<engine::ui::Image> playerImage;
    engine::Ref<engine::ui::Text> leftTeamNameText;
    engine::Ref<engine::ui::Image> leftTeamImage;
    engine::Ref<engine::ui::Image> leftCountryImage;
    engine::Ref<engine::ui::Text> rightTeamNameText;
    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Image> rightCountryImage;

    // `colorList` is the box's background colour; `isplayoff` is not read.
    void Init(const DB::Ckyn_league_match_data& match, bool isplayoff, engine::Color colorList);
};

// The fixtures and results of one round of a league.
class UICEOCommonResultsPanel : public engine::Component {
  public:
    static constexpr engine::Color kEvenRowColor{42 / 255.0f, 63 / 255.0f, 90 / 255.0f, 1};
    static constexpr engine::Color kOddRowColor{36 / 255.0f, 55 / 255.0f, 79 / 255.0f, 1};

    engine::Ref<UICEODropdown> jornadaDropdown;
    engine::Ref<engine::GameObject> parent;
    std::vector<engine::Ref<UICEOCommonResultsBox>> matchBoxes;

    std::vector<DB::Ckyn_league_match_dataPtr> matches;
    bool isPlayoff = false;
    // The round options built by Init, 1 to the highest round.
    std::vector<DataOption> roundOptions;
    // The highest round with a played fixture (0 when none is played).
    int lastPlayedRound = 0;

    // Fills the round selector and shows the latest round with a played fixture (round 1
    // before any is played).
    void Init(const DB::Ckyn_league_data& league);
    // Shows the fixtures of round `val` (the round number as text).
    void roundSelected(const std::string& val);
};

}  // namespace ui
