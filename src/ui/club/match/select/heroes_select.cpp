/*
 * Lets the user choose a hero for a gamer. SetData stores the gamer, the position and the callback
 * and has to come before FillData, which builds one box for each hero that fits the position. The
 * toggles then narrow the list by hero class, hiding boxes without rebuilding them. A choice, the
 * back button and CloseScreen all go through finish, which answers the callback once per SetData,
 * with null when no hero was chosen.
 */
#include "ui/club/match/select/heroes_select.h"

#include <algorithm>

#include "base/ui/gui_type.h"
#include "data/catalogs/heroes.h"
#include "data/hub/dao.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/hero_boxes.h"

namespace ui {

using Box = UICEOHeroesSelect_HeroBox;
using Screen = UICEOHeroesSelect;

namespace {

// Any other position than a lane shows every hero.
bool flaggedFor(const DB::CCeo_List_Heroes& hero, DB::CEOPosition position) {
    // Relies on the lane positions being contiguous in the enum, from Top to Bot_Support.
    if (position < DB::CEOPosition::Top || position > DB::CEOPosition::Bot_Support) return true;
    return DB::CCeo_List_HeroesDAO::playsPosition(hero, position);
}

}  // namespace

// --- Hero box ---

void Box::Init(UICEOHeroesSelect* _parent, DB::CCeo_List_HeroesPtr _hero,
               DB::CGamer_Data_CeoPtr gamer) {
    parent = engine::Ref<UICEOHeroesSelect>(_parent);
    hero = std::move(_hero);
    gamerDataCeo = std::move(gamer);
    heroBox = engine::Ref<UICEOCommonHeroBox>(
        gameObject().getComponentInChildren<UICEOCommonHeroBox>(true));
    if (heroBox) heroBox->Init(hero, gamerDataCeo);
    if (selectButton) {
        // Drops earlier listeners, so a second Init on the same box does not report one click
        // twice.
        selectButton->onClick.removeAllListeners();
        engine::Ref<Box> self(this);
        selectButton->onClick.addListener([self] {
            if (self) self->OnSelectButton();
        });
    }
}

void Box::Show() {
    gameObject().setActive(true);
}
void Box::Hide() {
    gameObject().setActive(false);
}

void Box::OnSelectButton() {
    if (parent) parent->HeroSelect(this);
}

void Box::onPointerEnter(engine::ui::PointerEventData& data) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    // The popup opens on the side of the box away from the nearer screen edge.
    bool leftHalf = data.position.x < engine::ui::Screen::width() / 2.0f;
    // On a screen 1920 wide, a pointer at x 500 is in the left half and uses the right anchor; one
    // at 960 or beyond uses the left anchor.
    const auto& anchor = leftHalf ? infoAnchorRight : infoAnchorLeft;
    manager->ShowCEOHeroInfo(hero, anchor ? &anchor->transform() : nullptr);
}

void Box::onPointerExit(engine::ui::PointerEventData&) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->HideCEOHeroInfo();
}

// --- Screen ---

void Screen::SetData(DB::CGamer_Data_CeoPtr gamer, DB::CEOPosition _showPositions,
                     OnHeroSelected callback) {
    gamerDataCeo = std::move(gamer);
    showPositions = _showPositions;
    onHeroSelected = std::move(callback);
    // Arms finish again, so a reused screen can report a new choice.
    finished_ = false;
    if (backButton) {
        backButton->onClick.removeAllListeners();
        engine::Ref<Screen> self(this);
        backButton->onClick.addListener([self] {
            if (self) self->onClickBack();
        });
    }
}

void Screen::FillData() {
    engine::Ref<Screen> self(this);
    // Passes the toggle's new state on to the member handler; the Ref is checked first, in case
    // the screen has gone by then.
    auto bind = [&](const engine::Ref<engine::ui::Toggle>& toggle, void (Screen::*handler)(bool)) {
        if (!toggle) return;
        toggle->onValueChanged.addListener([self, handler](bool isOn) {
            if (self) (self.get()->*handler)(isOn);
        });
    };
    bind(toggleAll, &Screen::ShowAll);
    bind(togglePosition1, &Screen::ShowAPosition1);
    bind(togglePosition2, &Screen::ShowAPosition2);
    bind(togglePosition3, &Screen::ShowAPosition3);
    bind(togglePosition4, &Screen::ShowAPosition4);
    bind(togglePosition5, &Screen::ShowAPosition5);

    allHeroes.clear();
    for (const auto& hero : *DB::DAO::Ceo_List_Heroes->fill())
        if (hero && flaggedFor(*hero, showPositions)) allHeroes.push_back(hero);

    // The objects are destroyed before the list is cleared, because clearing it alone would leave
    // the old copies in the container.
    for (const auto& box : heroBoxes)
        if (box) engine::destroy(&box->gameObject());
    heroBoxes.clear();
    for (const auto& hero : allHeroes) {
        if (!boxesParentContainer || !heroBoxTemplate) break;
        engine::GameObject* copy = heroBoxTemplate.instantiate(boxesParentContainer->transform());
        auto* box = copy ? copy->getComponentInChildren<Box>(true) : nullptr;
        // A copy without a box component is skipped, so heroBoxes can be shorter than allHeroes.
        if (!box) continue;
        box->Init(this, hero, gamerDataCeo);
        heroBoxes.emplace_back(box);
    }
    heroClassFilter = match::CEOHeroClass::None;
    RefreshListFilter();
}

// A toggle going off carries no choice of its own; only the one going on changes the filter.
void Screen::setFilter(bool isOn, match::CEOHeroClass heroClass) {
    if (!isOn) return;
    heroClassFilter = heroClass;
    RefreshListFilter();
}

void Screen::ShowAll(bool isOn) {
    setFilter(isOn, match::CEOHeroClass::None);
}
// Despite the name, this and the four handlers below filter by hero class and not by lane
// position; the position was already applied in FillData.
void Screen::ShowAPosition1(bool isOn) {
    setFilter(isOn, match::CEOHeroClass::Tank);
}
void Screen::ShowAPosition2(bool isOn) {
    setFilter(isOn, match::CEOHeroClass::Carry);
}
void Screen::ShowAPosition3(bool isOn) {
    setFilter(isOn, match::CEOHeroClass::Bruiser);
}
void Screen::ShowAPosition4(bool isOn) {
    setFilter(isOn, match::CEOHeroClass::Class4);
}
void Screen::ShowAPosition5(bool isOn) {
    setFilter(isOn, match::CEOHeroClass::Class5);
}

void Screen::RefreshListFilter() {
    for (const auto& box : heroBoxes) {
        if (!box) continue;
        // A box without a hero stays hidden under any filter, even None.
        bool shown = box->hero && (heroClassFilter == match::CEOHeroClass::None ||
                                   box->hero->type == static_cast<int>(heroClassFilter));
        shown ? box->Show() : box->Hide();
    }
}

void Screen::finish(const DB::CCeo_List_HeroesPtr& hero) {
    if (finished_) return;
    // Set before the callback runs, so a callback that closes the screen does not get a second
    // answer.
    finished_ = true;
    // The pointer may still rest on the chosen box: its popup goes before the screen does.
    if (GameMode_GUIManager* manager = UI::Get()) manager->HideCEOHeroInfo();
    if (onHeroSelected) onHeroSelected(hero);
}

void Screen::HeroSelect(UICEOHeroesSelect_HeroBox* box) {
    // The choice is reported before the screen is disabled; if that leads to CloseScreen, its null
    // answer is ignored.
    finish(box ? box->hero : nullptr);
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_HERO_SELECT);
}

void Screen::onClickBack() {
    finish(nullptr);
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_HERO_SELECT);
}

// Covers a close that came from neither a box nor the back button, so the caller still gets its
// null answer.
void Screen::CloseScreen() {
    finish(nullptr);
    UIScreenBase::CloseScreen();
}

}  // namespace ui
