/*
 * Declares the picks screen's widgets as components whose public Refs point at the texts, images
 * and marks they show. The slot, the panel item and the catalog item are each given a hero row
 * from outside, and the first two also keep the gamer row it is shown for. These two hold a Ref
 * back to UICEOHeroesPicks as well, while the statistics panel takes its numbers and rows as
 * arguments and has no link to the screen.
 */
#pragma once

// The hero picks screen's widgets: a gamer's position slot, an item of the hero panel with the
// gamer's domain level, and a side's statistics panel.

#include <string>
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
class Text;
}  // namespace engine::ui

namespace ui {

// Forward declared because the widgets here hold it only through Ref and raw pointers; a source
// that calls into the screen needs its full type.
class UICEOHeroesPicks;

class UICEOHeroesPicksPosition : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> heroImage;
    engine::Ref<engine::ui::Text> skillsText;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Button> thisButton;
    engine::Ref<engine::GameObject> imageGo;
    engine::Ref<engine::GameObject> selectedGo;
    DB::CCeo_List_HeroesPtr hero;
    DB::CGamer_Data_CeoPtr gamer;
    engine::Ref<UICEOHeroesPicks> uiPicks;
    bool heroSelected = false;

    void InitEmpty(DB::CGamer_Data_CeoPtr slotGamer, UICEOHeroesPicks* uiParent,
                   bool forceDisabled);
    void SetSelectedHero(const DB::CCeo_List_HeroesPtr& selected);
    void SetSelect(bool interactable);
    void onClickSelect();
    bool clickable() const;
};

// The two pointer interfaces are what make the item hoverable; the click is a separate path,
// through thisButton and onSelectHero.
class UICEOHeroesPicksHero : public engine::Component,
                             public engine::ui::PointerEnterHandler,
                             public engine::ui::PointerExitHandler {
  public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Image> heroImage;
    engine::Ref<engine::ui::Slider> levelSlider;
    engine::Ref<engine::ui::Button> thisButton;
    engine::Ref<engine::GameObject> bannedImg;
    engine::Ref<engine::GameObject> selectedImg;
    // A plain tint despite the name: a mid grey with slightly more blue, at full alpha.
    engine::Color greyMaterial{0.38f, 0.38f, 0.40f, 1};
    engine::Ref<UICEOHeroesPicks> uiPicks;
    DB::CCeo_List_HeroesPtr hero;
    DB::CGamer_Data_CeoPtr gamer;
    // Starts false, so an item does not count as available before it has been initialised.
    bool isAvailable = false;

    void InitAsBanned(DB::CCeo_List_HeroesPtr shownHero, DB::CGamer_Data_CeoPtr forGamer);
    void InitAsPicked(DB::CCeo_List_HeroesPtr shownHero, DB::CGamer_Data_CeoPtr forGamer);
    // The only one of the three Init variants that takes the screen; the banned and picked ones
    // get no parent to report to.
    void InitAvailable(DB::CCeo_List_HeroesPtr shownHero, DB::CGamer_Data_CeoPtr forGamer,
                       UICEOHeroesPicks* uiParent);
    void onSelectHero();
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;

  private:
    void initBase(DB::CCeo_List_HeroesPtr shownHero, DB::CGamer_Data_CeoPtr forGamer);
    void setTaken(bool banned);
};

// A hero of the catalog in the middle of the screen: still free, banned, or picked by a side.
class UICEOHeroesPicksPoolHero : public engine::Component {
  public:
    // The states exclude each other. Three of them have a mark object below, and Free has none.
    enum class State { Free, Banned, ClubPick, RivalPick };

    engine::Ref<engine::ui::Image> heroImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::GameObject> bannedMark;
    engine::Ref<engine::GameObject> clubMark;
    engine::Ref<engine::GameObject> rivalMark;
    engine::Color greyMaterial{0.38f, 0.38f, 0.40f, 1};
    DB::CCeo_List_HeroesPtr hero;
    State state = State::Free;

    void Show(DB::CCeo_List_HeroesPtr shownHero, State shownState);
};

class UICEOHeroesPicksStats : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> attackHeroText;
    engine::Ref<engine::ui::Text> defenseHeroText;
    engine::Ref<engine::ui::Text> attackCoreText;
    engine::Ref<engine::ui::Text> defenseCoreText;
    engine::Ref<engine::ui::Slider> iniciativaSlider;
    engine::Ref<engine::ui::Text> myIniciativa;
    engine::Ref<engine::ui::Text> rivalIniciativa;
    // Held by value, so the complete type from match_records.h has to be included here.
    match::TeamGlobalStats baseStats;

    void Init(const match::TeamGlobalStats& stats, const DB::Ckyn_team_dataPtr& team, int myWP,
              int rivalWP);
    void calculeHeroSelectStats(const DB::CCeo_List_HeroesPtr& hero,
                                const DB::CGamer_Data_CeoPtr& gamer);
    void calculeHeroHoverStats(const DB::CCeo_List_HeroesPtr& hero,
                               const DB::CGamer_Data_CeoPtr& gamer);
    void refreshStats();

  private:
    // Takes base and bonus apart, together with the label to write, so that one helper can serve
    // different stat texts.
    void setHoverValues(int base, int bonus, const engine::Ref<engine::ui::Text>& text);
};

}  // namespace ui
