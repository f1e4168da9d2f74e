/*
 * Runs the diets screen: it fills one row per line-up position, lets the player change a meal
 * through one shared selector, and keeps slider and costs in step with the choice. A meal button
 * calls openSelector on its row, which passes the screen a callback; a pressed food box goes to
 * SelectFood, which runs that callback to store the food and redraw the row, then recounts the
 * costs. The stored foods behind CCeo_List_Team_FoodDAO are the shared state: slider and costs are
 * computed from them and not from the texts, so a food must be stored before either is refreshed.
 */
#include "ui/club/diets/ui_ceo_diets.h"

#include <string>

#include "assets/ts_resources_catalog.h"
#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace ui {

namespace {

using core::LocaleManager;
using DB::CCeo_List_Team_FoodDAO;
using DB::CCeo_List_Team_FoodPtr;
using DB::FoodTime;
using Events = core::GameMode_EventManager;

// SetrowData pairs this array with its own button table by index, so the order morning, midday,
// evening must stay the same in both.
constexpr FoodTime kMeals[] = {FoodTime::Morning, FoodTime::Midday, FoodTime::Evening};

std::string money(int amount) {
    return LocaleManager::formatMoney(static_cast<float>(amount), 0);
}

// A null food means no choice: the texts are emptied and the picture is switched off. The picture
// is also switched off when a food has no sprite. Image, name and price are handled separately, so
// a missing image does not stop the texts.
void showFood(const engine::Ref<engine::ui::Image>& image,
              const engine::Ref<engine::ui::Text>& name, const engine::Ref<engine::ui::Text>& price,
              const CCeo_List_Team_FoodPtr& food) {
    if (image) {
        image->sprite =
            food ? resourceSprite(CCeo_List_Team_FoodDAO::GetSpritePath(*food)) : nullptr;
        image->setEnabled(image->sprite != nullptr);
    }
    setText(name, food ? CCeo_List_Team_FoodDAO::GetName(*food) : "");
    setText(price, food ? money(food->cost) : "");
}

// The breakfast foods for the morning, the main-meal foods for midday and the evening.
int foodTypeOf(FoodTime time) {
    return time == FoodTime::Morning ? CCeo_List_Team_FoodDAO::kBreakfast
                                     : CCeo_List_Team_FoodDAO::kMainMeal;
}

// Positions count from 1, so callers with a row index add one. The result is null when there is no
// team, and callers also check the member's GamerDataCEO before using it.
house::CEOTeamMember* memberAt(int position) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->GetTeamMemberByCurrentPosition(position) : nullptr;
}

}  // namespace

// --- Food box ---

void UICEODietsFoodBox::Init(UICEODiets* screen, const CCeo_List_Team_FoodPtr& _food) {
    parent = engine::Ref<UICEODiets>(screen);
    food = _food;
    showFood(foodImage, foodName, foodPrice, food);
    // Boxes are reused for other foods, so the old listener has to go first; otherwise one press
    // would call OnSelected once for every time the box was filled.
    if (engine::ui::Button* button = selectbutton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEODietsFoodBox::OnSelected);
    }
}

// Compares ids and not pointers, so the mark is right even if the stored choice and the listed
// food are different objects. It runs at each opening because a reused box may still show the mark
// from the meal before.
void UICEODietsFoodBox::OnOpen(const std::string& currentFoodId) {
    setShown(selectedMark, food && food->id.str() == currentFoodId);
}

// The box does not know which gamer or meal it is chosen for; the screen holds that in
// currentCallback.
void UICEODietsFoodBox::OnSelected() {
    if (parent) parent->SelectFood(food);
}

// --- Gamer row ---

int UICEODietsGamer::gamerId() const {
    // Gives 0 while the row has no gamer, so the lookups below can be called without a null check.
    return gamer ? gamer->id.get() : 0;
}

// The gamer has to be set before the two calls at the end, as both look up the stored foods
// through gamerId().
void UICEODietsGamer::Init(UICEODiets* screen, const std::shared_ptr<DB::CGamer_Data_Ceo>& _gamer) {
    parent = engine::Ref<UICEODiets>(screen);
    gamer = _gamer;
    if (avatarBox) avatarBox->Init(gamer, 0);
    SetrowData();
    refreshSlider();
}

void UICEODietsGamer::SetrowData() {
    struct Meal {
        engine::ui::Button* button;
        void (UICEODietsGamer::*open)();
    };
    // Each entry joins a button to the method that opens its selector, at the same index as its
    // meal in kMeals.
    const Meal meals[] = {{morningbutton.get(), &UICEODietsGamer::OpenMorningSelector},
                          {middaybutton.get(), &UICEODietsGamer::OpenMiddaySelector},
                          {eveningbutton.get(), &UICEODietsGamer::OpenEveningSelector}};
    for (int i = 0; i < 3; ++i) {
        auto food = CCeo_List_Team_FoodDAO::GetFood(gamerId(), kMeals[i]);
        if (engine::ui::Button* button = meals[i].button) {
            // Clearing first lets the row be filled again without opening the selector twice on
            // one press.
            button->onClick.removeAllListeners();
            button->onClick.addListener(this, meals[i].open);
        }
        UpdateFoodDisplay(kMeals[i], food);
    }
}

// Only draws the food it is given; storing it is left to the meal callbacks.
void UICEODietsGamer::UpdateFoodDisplay(FoodTime time, const CCeo_List_Team_FoodPtr& food) {
    switch (time) {
        case FoodTime::Morning:
            showFood(morningSelectedImage, morningSelectedtext, morningSelectedPrice, food);
            break;
        case FoodTime::Midday:
            showFood(middaySelectedImage, middaySelectedtext, middaySelectedPrice, food);
            break;
        case FoodTime::Evening:
            showFood(eveningSelectedImage, eveningSelectedtext, eveningSelectedPrice, food);
            break;
        default:
            break;
    }
}

// Places the diet on a scale from 0 (mood at its best) to maxHealth + maxMood (health at its
// best), using only the larger of the two sums. With best sums of 60 health and 40 mood the
// maximum is 100 and the middle 50. Health 30 over mood 10 gives (1 + 30/60) * 50 = 75, while mood
// 20 over health 10 gives (1 - 20/40) * 50 = 25. Equal sums take the mood branch, so a day without
// foods, 0 and 0, lands on 50.
UICEODietsGamer::Balance UICEODietsGamer::balanceOf(int health, int mood, int maxHealth,
                                                    int maxMood) {
    Balance balance;
    balance.maximum = static_cast<float>(maxHealth + maxMood);
    // Each side is scaled by its own best sum, so both ends can be reached even when the catalog
    // offers more of one than of the other. The casts below keep the division from being cut to a
    // whole number.
    const float half = balance.maximum * 0.5f;
    // Without foods to reach a best sum the diet reads as balanced.
    if (health > mood)
        balance.value =
            maxHealth > 0 ? (1.0f + static_cast<float>(health) / maxHealth) * half : half;
    else
        balance.value = maxMood > 0 ? (1.0f - static_cast<float>(mood) / maxMood) * half : half;
    return balance;
}

// Reads the stored foods again instead of taking them as arguments, so callers must store a change
// first. A meal without a food adds nothing to either sum.
void UICEODietsGamer::refreshSlider() {
    int health = 0, mood = 0;
    for (FoodTime time : kMeals)
        if (auto food = CCeo_List_Team_FoodDAO::GetFood(gamerId(), time)) {
            health += food->healt;
            mood += food->mood;
        }
    const Balance balance =
        balanceOf(health, mood, CCeo_List_Team_FoodDAO::calculeMaxHealthPerDay(),
                  CCeo_List_Team_FoodDAO::calculeMaxHapinessPerDay());
    if (engine::ui::Slider* slider = balanceSlider.get()) {
        // The range goes in before the value, so the value is placed against the new maximum and
        // not the old one. It is set without notifying because this is a display update, not input
        // from the player.
        slider->setRange(0.0f, balance.maximum);
        slider->setValueWithoutNotify(balance.value);
    }
}

// Common path of the three meal buttons. The callback says where the picked food goes, while time
// decides which foods are listed and which one is marked.
void UICEODietsGamer::openSelector(
    FoodTime time, void (UICEODietsGamer::*callback)(const CCeo_List_Team_FoodPtr&)) {
    if (!parent) return;
    auto current = CCeo_List_Team_FoodDAO::GetFood(gamerId(), time);
    // The screen keeps the callback after the selector closes, so it holds a Ref and tests it
    // before the call instead of relying on a bare this.
    engine::Ref<UICEODietsGamer> self(this);
    parent->OpenSelector(selectoranchor.get(), foodTypeOf(time), current,
                         [self, callback](const CCeo_List_Team_FoodPtr& food) {
                             if (self) ((*self).*callback)(food);
                         });
}

void UICEODietsGamer::OpenMorningSelector() {
    openSelector(FoodTime::Morning, &UICEODietsGamer::OnMorningCallback);
}

void UICEODietsGamer::OpenMiddaySelector() {
    openSelector(FoodTime::Midday, &UICEODietsGamer::OnMiddayCallback);
}

void UICEODietsGamer::OpenEveningSelector() {
    openSelector(FoodTime::Evening, &UICEODietsGamer::OnEveningCallback);
}

// Storing comes first, because refreshSlider sums what is stored; the other way round the slider
// would show the former breakfast. A null food leaves the stored choice as it is. The costs are
// not touched here, since SelectFood updates them once the callback returns.
void UICEODietsGamer::OnMorningCallback(const CCeo_List_Team_FoodPtr& food) {
    if (!food) return;
    CCeo_List_Team_FoodDAO::SelectFood(gamerId(), FoodTime::Morning, *food);
    UpdateFoodDisplay(FoodTime::Morning, food);
    refreshSlider();
}

// Same steps as for the morning, stored under midday. Midday and evening offer the same main-meal
// foods, so the FoodTime passed here is what keeps their choices apart.
void UICEODietsGamer::OnMiddayCallback(const CCeo_List_Team_FoodPtr& food) {
    if (!food) return;
    CCeo_List_Team_FoodDAO::SelectFood(gamerId(), FoodTime::Midday, *food);
    UpdateFoodDisplay(FoodTime::Midday, food);
    refreshSlider();
}

void UICEODietsGamer::OnEveningCallback(const CCeo_List_Team_FoodPtr& food) {
    if (!food) return;
    CCeo_List_Team_FoodDAO::SelectFood(gamerId(), FoodTime::Evening, *food);
    UpdateFoodDisplay(FoodTime::Evening, food);
    refreshSlider();
}

// --- Screen ---

void UICEODiets::Open() {
    // The console UI gets a callback for putting the focus back, guarded by a Ref in case the
    // screen is gone by the time it is called.
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        engine::Ref<UICEODiets> self(this);
        console->ActivateConsoleUI(&gameObject(), [self] {
            if (self) self->restoreFocus();
        });
    }
    UIScreenBase::Open();
    // Picks its button from dietGamers, so it finds nothing until FillData has filled that list.
    restoreFocus();
}

// Gives up the console UI only if this screen is still the current one, so that another screen
// which has taken it over in the meantime keeps it.
void UICEODiets::CloseScreen(bool raiseCloseEvent) {
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEODiets::FillData() {
    // The selector is reset before the rows get their listeners, so the screen starts with it
    // hidden and with an empty box list.
    InitAllFoodSelector();
    dietGamers.clear();
    for (auto* row : gameObject().getComponentsInChildren<UICEODietsGamer>(true))
        dietGamers.emplace_back(row);
    for (size_t i = 0; i < dietGamers.size(); ++i) {
        // A row whose position has no member, or a member without gamer data, is not initialised:
        // it keeps a null gamer, and restoreFocus passes over it.
        house::CEOTeamMember* member = memberAt(static_cast<int>(i) + 1);
        if (member && member->GamerDataCEO && dietGamers[i])
            dietGamers[i]->Init(this, member->GamerDataCEO);
    }
    UpdateExpenses();
}

void UICEODiets::ShowData() {
    // Remembers that the opened event was sent, so onDestroy sends the closed event only for a
    // screen that was really shown. Listeners thus get the two as a pair.
    shown_ = true;
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_DIETS, true));
}

void UICEODiets::onDestroy() {
    if (shown_) Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_DIETS, false));
    shown_ = false;
    UIScreenBase::onDestroy();
}

void UICEODiets::InitAllFoodSelector() {
    foodBoxes.clear();
    setShown(selectorObject, false);
    if (engine::ui::Button* button = selectorClosebutton.get()) {
        // FillData can run more than once, so the old listener is removed to keep one press to one
        // CloseSelector call.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEODiets::CloseSelector);
    }
}

// Adds one box to the pool in foodBoxes and returns it, or null if there is no container, no copy
// or no box component in the copy.
UICEODietsFoodBox* UICEODiets::spawnFoodBox() {
    if (!selectorBoxcontainer) return nullptr;
    engine::Log::info(std::string("Loading esta cosa:") + UICEODietsFoodBox::kLogName);
    engine::GameObject* copy =
        assets::TSResources::CEOMode::UICEODiets::GUI_CEO_Diets_Box().Instantiate(
            &selectorBoxcontainer->transform());
    if (!copy) return nullptr;
    auto* box = copy->getComponentInChildren<UICEODietsFoodBox>(true);
    if (!box) {
        engine::Log::error("GUI_CEO_Diets_Box has no UICEODietsFoodBox");
        // A copy without the component could be neither filled nor hidden through foodBoxes, so it
        // is removed at once instead of staying in the container.
        engine::destroyImmediate(copy);
        return nullptr;
    }
    foodBoxes.emplace_back(box);
    return box;
}

// Shows the foods of one type over the given anchor and keeps the callback for SelectFood. The
// boxes are a pool that grows on demand: with 8 boxes from the last opening and 5 foods now, boxes
// 0 to 4 are refilled and 5 to 7 hidden, while 10 foods would refill 8 and spawn 2.
void UICEODiets::OpenSelector(engine::GameObject* anchor, int foodType,
                              const CCeo_List_Team_FoodPtr& current, FoodCallback callback) {
    currentCallback = std::move(callback);
    // The opener has to be noted before the focus moves to a food box at the end, or the way back
    // to the meal button would be lost.
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        if (engine::GameObject* selected = events->currentSelectedGameObject())
            opener_ = engine::Ref<engine::ui::Button>(selected->getComponent<engine::ui::Button>());
    if (anchor && selectorObject) {
        // Moved under the row that asked and reset to a zero position and a scale of one, so
        // nothing from its previous parent carries over.
        selectorObject->transform().setParent(&anchor->transform(), false);
        core::Extensions::GoToZero(selectorObject->transform());
        selectorObject->transform().localScale = engine::Vec3::one();
    }
    const std::string currentId = current ? current->id.str() : std::string();
    UICEODietsFoodBox* marked = nullptr;
    UICEODietsFoodBox* first = nullptr;
    // The pad goes round the selector's buttons, not onto the row under it.
    std::vector<engine::GameObject*> ring;
    size_t index = 0;
    for (const auto& food : DB::DAO::Ceo_List_Team_Food->fillBytype(foodType)) {
        UICEODietsFoodBox* box = index < foodBoxes.size() ? foodBoxes[index].get() : nullptr;
        if (!box) box = spawnFoodBox();
        ++index;
        if (!box) continue;
        // CloseSelector switches the boxes off, so a reused one has to be switched on again.
        box->gameObject().setActive(true);
        box->Init(this, food);
        box->OnOpen(currentId);
        if (!first) first = box;
        if (food && food->id.str() == currentId) marked = box;
        if (box->selectbutton) ring.push_back(&box->selectbutton->gameObject());
    }
    // A shorter list than the last one leaves boxes over: they are hidden.
    for (size_t surplus = index; surplus < foodBoxes.size(); ++surplus)
        if (foodBoxes[surplus]) foodBoxes[surplus]->gameObject().setActive(false);
    // The close button comes last, so moving on from the last food reaches it, and one step more
    // leads back to the first food.
    if (selectorClosebutton) ring.push_back(&selectorClosebutton->gameObject());
    SetCyclicNavigation(ring);
    // Shown before the focus is set, so the focus goes to a visible button: the food in use, or
    // the first one if none is marked.
    setShown(selectorObject, true);
    UICEODietsFoodBox* target = marked ? marked : first;
    if (target && target->selectbutton) focus(&target->selectbutton->gameObject());
}

// Closing first hides the list and returns the focus, but leaves currentCallback in place, so it
// can still run. The costs come last because the callback is what stores the new food.
void UICEODiets::SelectFood(const CCeo_List_Team_FoodPtr& food) {
    CloseSelector();
    if (currentCallback) currentCallback(food);
    UpdateExpenses();
}

// Also serves the close button, where no callback runs and the stored food stays as it was.
void UICEODiets::CloseSelector() {
    setShown(selectorObject, false);
    for (const auto& box : foodBoxes)
        if (box) box->gameObject().setActive(false);
    if (opener_) focus(&opener_->gameObject());
    // Cleared so that a later close cannot send the focus back to a button from an earlier
    // opening.
    opener_ = {};
}

// Counts from the stored foods of the members at the listed positions, not from the price texts.
// Empty positions and meals without a food add nothing: foods of 10, 20 and 30 for one gamer and a
// single one of 15 for another give 75.
int UICEODiets::DailyExpenses() const {
    int total = 0;
    for (size_t i = 0; i < dietGamers.size(); ++i) {
        house::CEOTeamMember* member = memberAt(static_cast<int>(i) + 1);
        if (!member || !member->GamerDataCEO) continue;
        for (FoodTime time : kMeals)
            if (auto food = CCeo_List_Team_FoodDAO::GetFood(member->GamerDataCEO->id.get(), time))
                total += food->cost;
    }
    return total;
}

void UICEODiets::UpdateExpenses() {
    const int day = DailyExpenses();
    setText(dayExpensesText, money(day));
    // The week is today's choice times seven, not a sum of seven stored days: 75 a day shows as
    // 525.
    setText(weekExpensesText, money(day * 7));
}

void UICEODiets::focus(engine::GameObject* target) {
    if (!target) return;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(target);
}

// The pad starts on the first listed gamer's breakfast.
void UICEODiets::restoreFocus() {
    // Without a game pad the selection is left alone. With one, rows that have no gamer are
    // skipped, so an empty first position moves the start to the next filled row.
    if (!input::InputEventManager::IsGamePadControlled()) return;
    for (const auto& row : dietGamers)
        if (row && row->gamer && row->morningbutton) {
            focus(&row->morningbutton->gameObject());
            return;
        }
}

}  // namespace ui
