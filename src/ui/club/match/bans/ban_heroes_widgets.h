/*
 * Keeps the state the draft's widgets carry between calls. `Init` and `prepare` set it up for a
 * new draft, and `InitAsPickTurn` and `changePhase` then move grid items and previews from bans to
 * picks. Grid items call back into the screen through `uiParent`, while previews learn of the
 * hovered hero through an event and hold no link to the grid.
 */
#pragma once

// The hero draft's widgets: the grid item of a hero, the ban panels and their slots, the two
// hero previews and the map panel with each side's picked portraits.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "match/match_records.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
struct Sprite;
class Text;
}  // namespace engine::ui

namespace match {
class CEOMatchHeroTacticHoverEvent;
}

namespace ui {

class UICEOBanHeroes;
class UICEOCommonHeroBox;

// The tint that greys a portrait.
inline constexpr engine::Color kDraftGrey{0.38f, 0.38f, 0.40f, 1};

// One hero in the grid. Its single button serves both phases; which handler is bound decides
// whether a click bans or selects.
class UICEOBanHeroesHero : public engine::Component,
                           public engine::ui::PointerEnterHandler,
                           public engine::ui::PointerExitHandler {
  public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Image> heroImage;
    engine::Ref<engine::ui::Button> thisButton;
    // Multiplied into the portrait as its colour, despite the name; no material is swapped.
    engine::Color greyMaterial = kDraftGrey;
    engine::Ref<engine::GameObject> blockGo;
    engine::Ref<engine::GameObject> playerBestGO;
    engine::Ref<engine::GameObject> rivalBestGO;
    // Receives the item's bans, selections and stat hovers; each call is skipped while it is
    // unset.
    engine::Ref<UICEOBanHeroes> uiParent;
    DB::CCeo_List_HeroesPtr hero;
    // Set by `Init` or `OnBan`, and cleared only by another `Init`. It keeps `InitAsPickTurn` from
    // binding a selection.
    bool banned = false;
    // Follows `setInteractable` and, like `banned`, silences the pointer-enter reaction.
    bool disabled = false;
    // Shown while this hero is hovered on the map, not in the grid.
    engine::Ref<engine::GameObject> mapHoverGO;

    void Init(DB::CCeo_List_HeroesPtr shownHero, UICEOBanHeroes* parent, bool blocked);
    void SetBest(bool playerBest, bool rivalBest);
    void DisableHeroEffect(bool activateBanImage);
    void setInteractable(bool interactable);
    void InitAsPickTurn();
    void OnBan();
    void onSelectHero();
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;
    void onMapHeroHovered(match::CEOMatchHeroTacticHoverEvent& e);
    void onDestroy() override;

  private:
    void bindClick(void (UICEOBanHeroesHero::*handler)());
};

// One slot of a ban panel, which goes from empty to current to filled.
class UICEOBanHeroesBanPanelHero : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Image> heroImage;
    engine::Ref<engine::ui::Slider> levelSlider;
    engine::Ref<engine::ui::Text> skillsText;
    engine::Ref<engine::GameObject> turnEffectGo;
    engine::Ref<engine::GameObject> filledEffectGo;

    void InitEmpty();
    void InitCurrent();
    void InitHero(const DB::CCeo_List_HeroesPtr& hero);
};

// One side's bans, filled in slot order.
class UICEOBanHeroesBanPanel : public engine::Component {
  public:
    std::vector<engine::Ref<UICEOBanHeroesBanPanelHero>> heroesBox;
    // The next slot to fill, from 0 up to the number of slots; equal to that number, it means the
    // panel is full.
    int currentIndex = 0;

    void Init();
    void setCurrentTurn();
    void setHero(const DB::CCeo_List_HeroesPtr& hero);
};

// Shows one side's hero and gamer for the lane of the hovered hero. `myTeam` and `banPhase`
// together decide which hero that is and whether the frame is highlighted.
class UICEOBanHeroesHeroPreview : public engine::Component {
  public:
    engine::Ref<UICEOCommonHeroBox> heroBox;
    engine::Color normalBorder{0.30f, 0.32f, 0.40f, 1};
    engine::Color hoverBorder{0.98f, 0.78f, 0.24f, 1};
    engine::Ref<engine::ui::Image> borderImage;
    engine::Color normalBackground{0.10f, 0.11f, 0.16f, 0.96f};
    engine::Color hoverBackground{0.18f, 0.20f, 0.30f, 0.96f};
    engine::Ref<engine::ui::Image> BackgroundImage;
    engine::Ref<engine::GameObject> hiddenGO;
    engine::Ref<engine::GameObject> visibleGO;
    engine::Ref<engine::GameObject> starsGO;
    engine::Color greyscaleMat = kDraftGrey;
    // Searched by lane on each hover; the first hero of the lane is used.
    match::HeroList recommendedHeroes;
    std::vector<DB::CGamer_Data_CeoPtr> teamMembers;
    bool myTeam = true;
    // True during the bans; `changePhase` clears it and only `prepare` can set it again.
    bool banPhase = true;
    // True for the club's own side, and for the rival only when its tactics are scouted. It also
    // controls the stars.
    bool canSeeHero = true;

    void prepare(bool _myTeam, bool _banPhase, match::HeroList _recommendedHeroes,
                 std::vector<DB::CGamer_Data_CeoPtr> gamers);
    void changePhase();
    void prepareCosmetic();
    void OnHeroHover(match::CEOMatchHeroTacticHoverEvent& e);
    void onDestroy() override;

  private:
    void setPortraitMirrored(bool mirrored);
};

// The lists are indexed by position, so the same index means the same lane for the club and the
// rival.
class UICEOBanHeroesMapPanel : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ui::Image>> playerGamerHeroImages;
    std::vector<engine::Ref<engine::GameObject>> playerSelectedHeroGO;
    std::vector<engine::Ref<engine::ui::Image>> rivalGamerHeroImages;
    std::vector<engine::Ref<engine::GameObject>> rivalSelectedHeroGO;

    void HighlightPosition(int index);
    void DisableHighlights();
    void SetImageAtPosition(std::shared_ptr<const engine::ui::Sprite> sprite, int index,
                            bool isPlayersTeam);
    engine::ui::Image* GetImageByPosition(int index, bool isPlayersTeam);
};

}  // namespace ui
