#pragma once

// One gamer of the market list (GUI_CEO_Market_Player_Row): portrait, flag, name, age, rating,
// progression, position, his team's logo and name, and his contract; a click stacks his card.

#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "engine/core/object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class ConsolePad;

class UICEOMarket_PlayersBox : public engine::Component {
  public:
    // The catalog's name for the row in the spawn log.
    static constexpr const char* kLogName = "UICEOMarket_PlayersBox";

    engine::Ref<engine::ui::Button> playerbutton;
    engine::Ref<ConsolePad> shortcut;
    engine::Ref<engine::ui::Image> countryImage, faceImage;
    engine::Ref<engine::ui::Text> nameText, ageText, ratingText;
    engine::Ref<engine::ui::Image> progressionImage, rolImage;
    engine::Ref<engine::ui::Text> rolText;
    engine::Ref<engine::ui::Image> injuriesImage, teamCountryImage, teamLogoImage;
    engine::Ref<engine::ui::Text> teamName;
    engine::Ref<engine::ui::Image> relationshipImage;
    engine::Ref<engine::ui::Text> salaryText, clausuleText, contractYearsText;

    DB::CGamer_Data_CeoPtr gamerData;
    DB::CCharacter_BioPtr bio;
    DB::Ckyn_team_memberPtr teamMembership;
    DB::Ckyn_team_dataPtr team;

    // False (the row destroyed) without a contract or a gamer record.
    bool Init(const DB::Ckyn_team_memberPtr& contract, const DB::CCharacter_BioPtr& _bio,
              const DB::CGamer_Data_CeoPtr& gamer);
    void TriggerLoadPhotos();
    void RefreshProgressionImage();
    void OnPlayerButton();

    int gamerId() const { return gamerData ? gamerData->id.get() : 0; }
};

}  // namespace ui
