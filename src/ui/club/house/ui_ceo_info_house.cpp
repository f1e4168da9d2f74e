/*
 * Fills and drives the house screen's three tabs: the current house's figures, the task-area
 * upgrades and the list of further houses. FillData resets the per-opening flags, picks the tab
 * and calls openTab, which runs a panel's Init on its first showing and its Show each time. Each
 * upgrades item caches its structure, saved state, price and affordability in Init and SetStatus,
 * and the click handlers act on those cached values. An improvement rebuilds the whole panel,
 * while evolving or repairing moves the camera to the area and closes the screen. The chosen tab
 * lives in directTab, so it outlasts the screen.
 */
#include "ui/club/house/ui_ceo_info_house.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/utils.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/task_areas.h"
#include "core/camera/camera_setup.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/club/balance.h"
#include "data/club/fame_levels.h"
#include "data/club/houses.h"
#include "data/club/staff_state.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/club/house/house_screen_helpers.h"
#include "ui/console/console_pad_nav_top.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/popup_info.h"

namespace ui {

namespace {

using core::LocaleManager;
using Events = core::GameMode_EventManager;
using house_screens::clubHouse;
using house_screens::lowestStructureLevel;
using house_screens::money;
using house_screens::rentText;

// One task area of the upgrades tab, in the tab's order.
struct Area {
    // Key for the structure DAO, for areaObject and for the finance entry, so its spelling has to
    // match in each of them.
    const char* task;
    const char* titleKey;
    const char* descKey;
    // Pointers to members rather than objects: the table is static, and the panel to read from is
    // supplied at the point of use, as in this->*area.item.
    engine::Ref<UICEOInfoHouseUpgradesPanelItem> UICEOInfoHouseUpgradesPanel::*item;
    std::string UICEOInfoHouseUpgradesPanel::*icon;
    engine::Ref<UICEOInfoHouseStars> UICEOInfoHouseInfoPanel::*stars;
};

using Panel = UICEOInfoHouseUpgradesPanel;
using Info = UICEOInfoHouseInfoPanel;
// The first entry doubles as the fallback of ShowPopupInfo for a task not in the table, so moving
// it changes that fallback. A new area also needs a branch in areaObject, or its item gets no
// camera anchor.
const Area kAreas[] = {
    {"team_rest", "_ui_ceo_infohouse_relax", "_ui_ceo_infohouse_relax_desc", &Panel::relaxItem,
     &Panel::relaxIcon, &Info::relaxLevel},
    {"team_communication", "_ui_ceo_infohouse_train", "_ui_ceo_infohouse_train_desc",
     &Panel::trainingItem, &Panel::trainingIcon, &Info::computerLevel},
    {"team_analisys", "_ui_ceo_infohouse_chemistry", "_ui_ceo_infohouse_chemistry_desc",
     &Panel::initiativeItem, &Panel::iniciativeIcon, &Info::boardLevel},
    {"team_marketing", "_ui_ceo_infohouse_hype", "_ui_ceo_infohouse_hype_desc", &Panel::hypeItem,
     &Panel::hypeIcon, &Info::marketingLevel},
    {"team_scouting", "_ui_ceo_infohouse_scouting", "_ui_ceo_infohouse_scouting_desc",
     &Panel::scoutingItem, &Panel::scoutingIcon, &Info::scoutingLevel},
    {"team_sleep", "_ui_ceo_infohouse_beds", "_ui_ceo_infohouse_beds_desc", &Panel::bedsItem,
     &Panel::bedsIcon, &Info::bedroomLevel},
};

// The result points into the static table, so it stays valid and must not be freed; an unknown
// task gives null.
const Area* areaOf(std::string_view task) {
    for (const Area& area : kAreas)
        if (task == area.task) return &area;
    return nullptr;
}

// The rounded multiplier x 100 followed by "%"; as an increment, of the multiplier - 1.
std::string percentage(float multiplier, bool isIncrement) {
    // With 1.25 the result is "125%", or "25%" as an increment. std::lround rounds halves away
    // from zero.
    float value = isIncrement ? multiplier - 1.0f : multiplier;
    return std::to_string(static_cast<long long>(std::lround(value * 100.0f))) + "%";
}

// Number of improvement steps a structure takes before its item offers evolving instead. It is
// read from the balance table on each call.
int levelsAmount() {
    return static_cast<int>(DB::DAO::Ceo_GameBalance->gb_upgrade_levels_amount.value());
}

// floor(quality / 20) of the hired staff of that type; 0 with none.
int infoStaffLevel(club::CEOStaffType type) {
    // A quality of 79 gives 3 and one of 100 gives 5. A missing team, member or staff record
    // counts as 0, which the star rows show as empty.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOStaffMember* staff = team ? team->GetStaffByType(type, false) : nullptr;
    if (!staff || !staff->staffData) return 0;
    return static_cast<int>(std::floor(staff->staffData->quality / 20));
}

// Passes on the team's own figure without the division by 20 that infoStaffLevel applies; 0
// without a team.
int staffQuality(club::CEOStaffType type) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->GetStaffQuality(type) : 0;
}

// Null when the CEO mode is not running, the task is unknown or the area does not exist, so
// callers must check the result.
engine::GameObject* areaObject(std::string_view task) {
    club::GameMode_CEO* mode = core::GMCEO::Get();
    if (!mode) return nullptr;
    engine::Component* area = nullptr;
    if (task == "team_rest")
        area = mode->GetRestArea();
    else if (task == "team_communication")
        area = mode->GetTrainingArea();
    else if (task == "team_analisys")
        area = mode->GetIniciativeArea();
    else if (task == "team_marketing")
        area = mode->GetHypeArea();
    else if (task == "team_scouting")
        area = mode->GetScoutingArea();
    else if (task == "team_sleep")
        area = mode->GetSleepArea();
    return area ? &area->gameObject() : nullptr;
}

// Takes a positive price and negates it: a price of 500 is booked as a movement of -500 under
// Structures, with the task as its label. It does not check the balance; the click handlers rely
// on canPay having been asked in SetStatus.
void book(float amount, const std::string& task) {
    if (club::GameMode_Finances* finances = club::GameMode_Finances::Get())
        finances->ProcesarMovimientoDeDinero(club::FinancesType::Structures, -amount, task, false,
                                             false);
}

// Without finances the answer is no, which keeps canUpgrade and canRepair false and so stops the
// click handlers before they reach book.
bool canPay(float amount) {
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    return finances && finances->CanPay(amount);
}

void setInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}

}  // namespace

// --- Stars ---

void UICEOInfoHouseStars::Init(int current, int max) {
    // The slider range is at least 0 to 1, so a maximum of 0 still gives a valid range, with both
    // sliders at 0. A current value above the maximum is cut to it: 7 of 5 shows 5.
    const float top = static_cast<float>(std::max(max, 0));
    for (auto* slider : {maxValue.get(), currentValue.get()})
        if (slider) slider->setRange(0.0f, std::max(top, 1.0f));
    if (maxValue) maxValue->setValueWithoutNotify(top);
    if (currentValue)
        currentValue->setValueWithoutNotify(static_cast<float>(std::clamp(current, 0, max)));
}

// --- Panels ---

void UICEOInfoHousePanel::Show() {
    gameObject().setActive(true);
}

void UICEOInfoHousePanel::Close() {
    gameObject().setActive(false);
}

void UICEOInfoHouseInfoPanel::Init() {
    // Without a house the panel keeps whatever it showed before. openTab still marks it as
    // initialised, so the next attempt comes with the next FillData.
    auto houseRow = clubHouse();
    if (!houseRow) {
        engine::Log::warning("The club has no house to show");
        return;
    }
    const DB::CCeo_List_HousesTeams& house = *houseRow;
    house_screens::setPicture(houseIcon, club::GameMode_CEO::GetHouseIcon(house).path);
    setText(weeklyRent, rentText(house));
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // The follower limit is shown only if the house's Max_Followers is the id of an existing fame
    // level and there is a team; otherwise a dash stands in for it.
    const bool hasFame =
        DB::DAO::Ceo_List_Fame_Levels->getByid(house.Max_Followers.str()) != nullptr;
    setText(maxFollowers,
            hasFame && team ? LocaleManager::formatNumber(team->GetMaxFollowers()) : "-");

    // Skips rows the asset leaves unset, so the calls below need no checks of their own.
    auto stars = [](const engine::Ref<UICEOInfoHouseStars>& row, int current, int max) {
        if (row) row->Init(current, max);
    };
    stars(coachLevel, infoStaffLevel(club::CEOStaffType::Coach), house.coach_max_level);
    stars(psicLevel, infoStaffLevel(club::CEOStaffType::Shrink), house.shrink_max_level);
    stars(publicRelLevel, infoStaffLevel(club::CEOStaffType::Marketing), house.marketing_max_level);
    // The table pairs each area with its star row. An area with nothing built shows 0, and all six
    // share the house's one upgrade maximum.
    for (const Area& area : kAreas) {
        auto built = DB::CCeo_StructuresDAO::GetCurrentHouseStructureInfo(area.task, false);
        stars(this->*area.stars, built ? built->level : 0, house.upgrades_max_level);
    }
    // The house id serves as the sponsor maximum, so house 3 shows 0 of 3 here. The next-houses
    // item uses the same maximum but fills in the active sponsor's quality.
    stars(sponsorLevel, 0, house.id);
}

// --- Next houses ---

void UICEOInfoHouseNextHousePanelItem::Init(
    const std::shared_ptr<DB::CCeo_List_HousesTeams>& house) {
    // A null house means there is no row for this slot; the item hides itself and fills in nothing
    // else.
    houseInfo = house;
    if (!house) {
        gameObject().setActive(false);
        return;
    }
    auto current = clubHouse();
    // A club without a house is treated as living in house 1, so house 2 can still come out as the
    // next one.
    const int currentId = current ? current->id : 1;
    const bool above = house->id > currentId;
    setText(houseNameText, LocaleManager::getLiteral(house->Locale.str()));
    house_screens::setPicture(houseImage, club::GameMode_CEO::GetHouseIcon(*house).path);
    setText(maxFollowersText, LocaleManager::formatNumber(house_screens::followerCap(*house)));
    setText(movingCostText, money(static_cast<float>(house->Relocation_money)));
    setText(rentText, house_screens::rentText(*house));

    // A maximum of 0 means the house has no place for that staff type, and the row is hidden.
    // Houses above the current one show 0 as the current value, since the club's present staff
    // says nothing about them.
    auto staffRow = [above](const engine::Ref<UICEOInfoHouseStars>& row, int max,
                            club::CEOStaffType type) {
        if (!row) return;
        row->gameObject().setActive(max != 0);
        if (max != 0) row->Init(above ? 0 : staffQuality(type), max);
    };
    staffRow(coachLevel, house->coach_max_level, club::CEOStaffType::Coach);
    staffRow(pyscLevel, house->shrink_max_level, club::CEOStaffType::Shrink);
    staffRow(publicRelLevel, house->marketing_max_level, club::CEOStaffType::Marketing);
    if (structLevel)
        structLevel->Init(above ? 0 : lowestStructureLevel(), house->upgrades_max_level);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (sponsorLevel)
        sponsorLevel->Init(above || !team ? 0 : team->getActiveSponsorQuality(), house->id);
    setText(ceoLevelRequiredText, std::to_string(house->ceo_level_requirement));

    // The level test comes first, so a house whose requirement is not met is UNAVAILABLE whatever
    // its id. With house 2 current and house 3 asking for level 10, level 9 gives UNAVAILABLE and
    // level 10 gives NEXT. House 4 stays UNAVAILABLE even at a sufficient level, because only the
    // id directly after the current one can be NEXT.
    const float level = team ? team->CEOLevel() : 0.0f;
    HouseModes shown = HouseModes::UNAVAILABLE;
    if (level >= static_cast<float>(house->ceo_level_requirement)) {
        if (house->id == currentId)
            shown = HouseModes::CURRENT;
        else if (house->id == currentId + 1)
            shown = HouseModes::NEXT;
    }
    SetMode(shown);
}

// NEXT and UNAVAILABLE are both dimmed to 0.4 and both show the moving cost; they differ only in
// the level requirement, which NEXT hides.
void UICEOInfoHouseNextHousePanelItem::SetMode(HouseModes newMode) {
    mode = newMode;
    const bool current = newMode == HouseModes::CURRENT;
    setShown(currentHouseFrameGO, current);
    setShown(currentHouseTextGO, current);
    setShown(movingCostGO, !current);
    setShown(ceoLevelRequiredGO, newMode == HouseModes::UNAVAILABLE);
    if (generalCanvasGroup) generalCanvasGroup->alpha = current ? 1.0f : 0.4f;
}

// Relies on house ids running without gaps from 2. An item whose id has no row receives null and
// hides itself, so the asset may hold more items than there are houses.
void UICEOInfoHouseNextHousePanel::Init() {
    for (size_t i = 0; i < houseItems.size(); ++i)
        if (houseItems[i])
            houseItems[i]->Init(DB::DAO::Ceo_List_HousesTeams->getByid(static_cast<int>(i) + 2));
}

// Opening this tab is itself the mission's goal. The check beforehand keeps later openings from
// completing it again.
void UICEOInfoHouseNextHousePanel::Show() {
    UICEOInfoHousePanel::Show();
    if (!club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_HOUSES_TAB))
        if (club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get())
            story->completeMission(DB::CEOMissions::TASK_HOUSES_TAB);
}

// --- Upgrades ---

void UICEOInfoHouseUpgradesPanelItem::Init(const std::string& _teamTaskId, UICEOInfoHouse* _parent,
                                           UICEOInfoHouseUpgradesPanel* _upgradesPanel) {
    // The task id must be set before UpdateDescription, which looks everything up by it, and
    // RefreshStatus must come last, as it reads currentStructure and upgrade. Init runs again
    // after every improvement, so each step here has to bear repeating.
    teamTaskId = _teamTaskId;
    parent = engine::Ref<UICEOInfoHouse>(_parent);
    upgradesPanel = engine::Ref<UICEOInfoHouseUpgradesPanel>(_upgradesPanel);
    UpdateDescription();
    currentStructure = DB::CCeo_StructuresDAO::GetCurrentHouseStructureInfo(teamTaskId, false);
    // The icon comes from the lookup with true, the one OnClickEvolve takes its target structure
    // from, while the level and price come from the lookup with false.
    auto shownIcon = DB::CCeo_StructuresDAO::GetCurrentHouseStructureInfo(teamTaskId, true);
    if (shownIcon)
        house_screens::setPicture(iconImage,
                                  DB::CCeo_StructuresDAO::GetIconSprite(shownIcon->id).path);
    // The saved state shares its id with the structure definition. Null here blocks improving,
    // evolving and repairing alike.
    upgrade = currentStructure ? DB::DAO::Ceo_Structures->getByid(currentStructure->id) : nullptr;
    setText(currentLevelText,
            std::to_string(DB::CCeo_StructuresDAO::calculeTotalStructureLevel(teamTaskId)));
    if (engine::ui::Button* button = tooltipButton.get()) {
        // Init runs more than once on the same button; without clearing, one click would open the
        // popup several times.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEOInfoHouseUpgradesPanelItem::showTooltip);
    }
    RefreshStatus();
}

void UICEOInfoHouseUpgradesPanelItem::UpdateDescription() {
    if (const Area* area = areaOf(teamTaskId)) {
        setText(title, LocaleManager::getLiteral(area->titleKey));
        desc = LocaleManager::getLiteral(area->descKey);
    }
    // The anchor is a raw, non-owning pointer into the area's object, so it is looked up afresh on
    // each refresh. It is null when the area is absent, a case GotoZone handles.
    engine::GameObject* object = areaObject(teamTaskId);
    cameraAnchor = object ? object->getComponentInChildren<core::CameraAnchor>(true) : nullptr;
    // Shows the full multiplier, not the gain: 1.25 reads "125%". With nothing built the
    // multiplier is asked for id 0.
    auto built = DB::CCeo_StructuresDAO::GetCurrentHouseStructureInfo(teamTaskId, false);
    setText(
        totalBonusText,
        percentage(DB::CCeo_StructuresDAO::GetStructureMultiplier(built ? built->id : 0), false));
}

void UICEOInfoHouseUpgradesPanelItem::RefreshStatus() {
    // Without a current structure the status counts as not evolved, and SetStatus then takes its
    // branch for structures that cannot evolve.
    SetStatus(currentStructure && DB::CCeo_StructuresDAO::IsStructureEvolved(currentStructure->id));
    UpdateDescription();
}

// Replaces the button's listeners instead of adding one, since SetStatus runs on every refresh and
// a second listener would book the price twice.
void UICEOInfoHouseUpgradesPanelItem::bindOnce(engine::ui::Button* button,
                                               void (UICEOInfoHouseUpgradesPanelItem::*click)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(this, click);
}

void UICEOInfoHouseUpgradesPanelItem::SetStatus(bool isUpgraded) {
    auto house = clubHouse();
    const int maxLevel = house ? house->upgrades_max_level : 0;
    // Being evolved is not enough to be maxed: the structure's level must also have reached the
    // house's limit. Without a house that limit is 0.
    const bool maxed = isUpgraded && currentStructure && currentStructure->level >= maxLevel;
    // An area without a saved structure has nothing to change, so nothing to pay for.
    const bool saved = upgrade != nullptr;

    // Repair is settled before the upgrade part because that part can return early; a structure at
    // its maximum can therefore still be repaired. canRepair is cleared first so no answer from an
    // earlier refresh survives.
    const bool broken = saved && upgrade->is_broken;
    setShown(brokenGO, broken);
    canRepair = false;
    if (broken && currentStructure) {
        const auto repairPrice = static_cast<float>(currentStructure->repair_price);
        setText(repairPriceText, money(repairPrice));
        bindOnce(repairButton.get(), &UICEOInfoHouseUpgradesPanelItem::onClickRepair);
        canRepair = canPay(repairPrice);
    }
    setInteractable(repairButton, canRepair);

    const bool canEvolve =
        currentStructure && DB::CCeo_StructuresDAO::CanEvolveStructure(currentStructure->id);
    // Nothing left to buy: both purchase boxes are hidden and canUpgrade is cleared, so the
    // upgradePrice left from an earlier refresh cannot be charged.
    if (maxed || !canEvolve) {
        setShown(upgradedMaxGO, true);
        setShown(upgradeBoxGO, false);
        setShown(evolveGO, false);
        setInteractable(upgradeButton, false);
        canUpgrade = false;
        if (upgradeSlider) upgradeSlider->gameObject().setActive(false);
        return;
    }
    const int steps = levelsAmount();
    const int level = saved ? upgrade->upgrade_level : 0;
    // The price is kept in the item, and the click books this same value, so the player pays what
    // the button showed. Improving and evolving use the one price.
    upgradePrice = DB::CCeo_StructuresDAO::GetStructureUpgradePrice(teamTaskId);
    canUpgrade = saved && canPay(upgradePrice);
    if (upgradeSlider) {
        upgradeSlider->gameObject().setActive(true);
        // The upper bound is at least 1, so a balance value of 0 does not give an empty range.
        upgradeSlider->setRange(0.0f, static_cast<float>(std::max(steps, 1)));
        upgradeSlider->setValueWithoutNotify(static_cast<float>(level));
    }
    setShown(upgradedMaxGO, false);
    // The increment is already a difference, so percentage is told not to subtract 1: 0.05 gives "
    // +5%".
    const std::string gain =
        " +" +
        percentage(DB::CCeo_StructuresDAO::GetStructureMultiplierIncrement(currentStructure->id),
                   false);
    // With 5 steps, levels 0 to 4 show the improve box and level 5 shows the evolve box; the two
    // are never shown together.
    const bool improving = level < steps;
    setShown(upgradeBoxGO, improving);
    setShown(evolveGO, !improving);
    if (improving) {
        setText(priceText, money(upgradePrice));
        setText(upgradeButtonText,
                LocaleManager::getLiteral("_ui_ceo_infohouse_button_improve_structure") + gain);
        bindOnce(upgradeButton.get(), &UICEOInfoHouseUpgradesPanelItem::OnClickUpgrade);
        setInteractable(upgradeButton, canUpgrade);
    } else {
        setText(evolvePriceText, money(upgradePrice));
        setText(evolveButtonText,
                LocaleManager::getLiteral("_ui_ceo_infohouse_button_evolve_structure") + gain);
        bindOnce(evolveButton.get(), &UICEOInfoHouseUpgradesPanelItem::OnClickEvolve);
        setInteractable(evolveButton, canUpgrade);
    }
}

void UICEOInfoHouseUpgradesPanelItem::OnClickUpgrade() {
    // Checks again what the button state already implies, so a click that arrives after the last
    // step does nothing and costs nothing.
    if (!upgrade || !canUpgrade || upgrade->upgrade_level >= levelsAmount()) return;
    book(upgradePrice, teamTaskId);
    DB::CCeo_StructuresDAO::UpgradeStructure(teamTaskId);
    // Rebuilds every item, not just this one: the money spent may have put the other areas'
    // upgrades out of reach. The screen stays open, unlike after evolving or repairing.
    if (upgradesPanel) upgradesPanel->Init();
}

void UICEOInfoHouseUpgradesPanelItem::OnClickEvolve() {
    if (!upgrade || !canUpgrade || !currentStructure) return;
    // If the lookup returns the current structure itself there is nothing to evolve into, and the
    // method leaves before any money is booked.
    auto evolved = DB::CCeo_StructuresDAO::GetCurrentHouseStructureInfo(teamTaskId, true);
    if (!evolved || evolved->id == currentStructure->id) return;
    // Copies of the price and task, so the steps below do not depend on the item's fields while
    // the camera moves. Closing the screen comes last, after the payment and the change are done.
    const float price = upgradePrice;
    const std::string task = teamTaskId;
    GotoZone();
    book(price, task);
    DB::CCeo_StructuresDAO::EvolveStructure(task);
    if (parent) parent->CloseScreen();
}

void UICEOInfoHouseUpgradesPanelItem::onClickRepair() {
    if (!upgrade || !upgrade->is_broken || !canRepair || !currentStructure) return;
    // The repair price is taken from the structure definition, the same source SetStatus used for
    // the text and for canRepair.
    const auto price = static_cast<float>(currentStructure->repair_price);
    const std::string task = teamTaskId;
    GotoZone();
    book(price, task);
    DB::CCeo_StructuresDAO::RepairStructure(task);
    if (parent) parent->CloseScreen();
}

void UICEOInfoHouseUpgradesPanelItem::GotoZone() {
    // A missing anchor costs only the camera move; the caller carries on with the booking and the
    // structure change.
    if (!cameraAnchor) {
        engine::Log::error("cameraAnchor NULL on GoToZone() UICEOInfoHouseUpgradesPanelItem");
        return;
    }
    core::GameMode_Base* mode = core::GM::Get();
    if (core::GameMode_CameraManager* camera = mode ? mode->CameraManager() : nullptr)
        camera->MoveManCameraTo(cameraAnchor, true);
}

void UICEOInfoHouseUpgradesPanelItem::showTooltip() {
    // The popup gets the already localised title and description that UpdateDescription left in
    // this item.
    if (upgradesPanel)
        upgradesPanel->ShowPopupInfo(teamTaskId, title ? title->text() : std::string(), desc);
}

// parent has to be set before this runs, since each item stores it for closing the screen;
// FillData does so before it calls openTab. Items missing from the asset are skipped.
void UICEOInfoHouseUpgradesPanel::Init() {
    for (const Area& area : kAreas)
        if (UICEOInfoHouseUpgradesPanelItem* item = (this->*area.item).get())
            item->Init(area.task, parent.get(), this);
}

void UICEOInfoHouseUpgradesPanel::Show() {
    UICEOInfoHousePanel::Show();
    if (!input::InputEventManager::IsGamePadControlled()) return;
    // The focus is set from a delayed routine rather than at once. The Ref is tested again when it
    // runs, as the panel may be gone by then.
    engine::Ref<UICEOInfoHouseUpgradesPanel> self(this);
    startRoutine(core::Utils::DelayedFunction(
        [self] {
            if (self) self->focusBeds();
        },
        0));
}

void UICEOInfoHouseUpgradesPanel::focusBeds() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || !bedsItem) return;
    // Takes the first button that is both usable and visible. When the beds are maxed or the
    // upgrade is too dear, the focus falls to the tooltip button.
    for (auto* button : {bedsItem->upgradeButton.get(), bedsItem->evolveButton.get(),
                         bedsItem->tooltipButton.get()})
        if (button && button->interactable() && button->gameObject().activeInHierarchy()) {
            manager->SetFocus(&button->gameObject());
            return;
        }
}

void UICEOInfoHouseUpgradesPanel::Close() {
    // The visibility test must precede the base Close, which deactivates the object and would make
    // it fail. It also matters because closePanels closes hidden panels too, and those must not
    // clear a focus that belongs elsewhere.
    if (GameMode_GUIManager* manager = UI::Get(); manager && gameObject().activeInHierarchy())
        manager->SetFocus(nullptr);
    UICEOInfoHousePanel::Close();
}

void UICEOInfoHouseUpgradesPanel::ShowPopupInfo(const std::string& teamTaskId,
                                                const std::string& titleText,
                                                const std::string& description) {
    if (!uiPopupInfo) return;
    const Area* area = areaOf(teamTaskId);
    // An unknown task borrows the first area, for the icon setting as well as for the structure
    // lookup below.
    if (!area) area = &kAreas[0];
    std::string icon = this->*area->icon;
    // An icon path set on the panel wins; otherwise the structure's own icon is used. If that
    // lookup finds nothing either, the popup gets a null sprite.
    if (icon.empty())
        if (auto built = DB::CCeo_StructuresDAO::GetCurrentHouseStructureInfo(area->task, true))
            icon = DB::CCeo_StructuresDAO::GetIconSprite(built->id).path;
    uiPopupInfo->gameObject().setActive(true);
    uiPopupInfo->Init(icon.empty() ? nullptr : resourceSprite(icon), titleText, description);
}

// --- Screen ---

void UICEOInfoHouse::awake() {
    UIScreenBase::awake();
    findConsoleNav();
}

// The screen's parts may be added after its component: looked for again on filling.
void UICEOInfoHouse::findConsoleNav() {
    if (consoleNav) return;
    consoleNav =
        engine::Ref<ConsolePadNavTop>(gameObject().getComponentInChildren<ConsolePadNavTop>(true));
    // The first failed search is silent, because awake may run before the children exist; a
    // warning is logged from the second failure on.
    if (!consoleNav && navLookedFor_)
        engine::Log::warning("No ConsolePadNavTop can be found in childrens of " +
                             gameObject().name());
    navLookedFor_ = true;
}

void UICEOInfoHouse::Open() {
    UIScreenBase::Open();
    ConsoleUIManager* console = ConsoleUIManager::Instance();
    if (!console) return;
    engine::Ref<UICEOInfoHouse> self(this);
    // The first callback shows the upgrades panel again, which puts the gamepad focus back on its
    // buttons; the second clears the focus. Both hold a Ref and test it, as they may be called
    // after the screen is gone.
    console->ActivateConsoleUI(
        &gameObject(),
        [self] {
            if (self && directTab() == InfoHouseTabType::UPGRADES && self->upgradesPanel &&
                self->upgradesPanel->gameObject().activeSelf())
                self->upgradesPanel->Show();
        },
        [self] {
            if (self && self->upgradesPanel && self->upgradesPanel->gameObject().activeSelf())
                if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(nullptr);
        });
}

void UICEOInfoHouse::CloseScreen(bool raiseCloseEvent) {
    // Deactivates the console UI only if it is this screen's own, so closing does not switch off
    // another screen that has taken over.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEOInfoHouse::closePanels() {
    // The element type is spelled out because the three pointers have different classes, and a
    // plain braced list could not deduce a common one.
    for (UICEOInfoHousePanel* panel : std::initializer_list<UICEOInfoHousePanel*>{
             infoPanel.get(), upgradesPanel.get(), nextHousePanel.get()})
        if (panel) panel->Close();
}

void UICEOInfoHouse::FillData() {
    // Clearing the flags makes each panel run Init again at its first showing in this opening, so
    // figures changed since the last one are picked up.
    infoInitialized = upgradesInitialized = nextHouseInitialized = false;
    findConsoleNav();
    closePanels();
    if (upgradesPanel) upgradesPanel->parent = engine::Ref<UICEOInfoHouse>(this);
    if (consoleNav) {
        // The list is emptied first, as FillData runs on each filling and the toggles would
        // otherwise pile up.
        consoleNav->buttonsTabsListeners.clear();
        for (auto* toggle : {infoHouseToggle.get(), upgradesToggle.get(), nextHouseToggle.get()})
            consoleNav->buttonsTabsListeners.emplace_back(toggle);
    }
    // A broken structure overrides the remembered tab. The choice is written to directTab, so it
    // also stays as the remembered tab afterwards.
    if (DB::CCeo_StructuresDAO::isAnyStructureBroken()) {
        directTab() = InfoHouseTabType::UPGRADES;
        if (consoleNav) consoleNav->UpdateCurrentActiveTab(upgradesToggle.get());
    }
    openTab(directTab());
    wireToggles();
    core::GameMode_DataManager* data = core::DM::Get();
    const bool seasonActive = data && data->isSeasonActive();
    if (upgradesToggle)
        upgradesToggle->setInteractable(
            seasonActive &&
            club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::HOUSE_IMPROVES));
}

void UICEOInfoHouse::openTab(InfoHouseTabType tab) {
    closePanels();
    directTab() = tab;
    // The toggles must stand in the order of the InfoHouseTabType values, because the loop
    // compares the index with the enum's number.
    engine::ui::Toggle* toggles[] = {infoHouseToggle.get(), upgradesToggle.get(),
                                     nextHouseToggle.get()};
    for (int k = 0; k < 3; ++k)
        if (toggles[k]) toggles[k]->setIsOnWithoutNotify(k == static_cast<int>(tab));
    switch (tab) {
        case InfoHouseTabType::UPGRADES:
            if (!upgradesPanel) return;
            // Init has to come before Show, which looks for a usable button among those Init has
            // set up. Going back to the tab later skips Init and shows the values as they were.
            if (!upgradesInitialized) upgradesPanel->Init();
            upgradesInitialized = true;
            upgradesPanel->Show();
            break;
        case InfoHouseTabType::CHANGE_HOUSE:
            if (!nextHousePanel) return;
            if (!nextHouseInitialized) nextHousePanel->Init();
            nextHouseInitialized = true;
            nextHousePanel->Show();
            break;
        // Takes the info tab as well as any value that matches no case above.
        default:
            if (!infoPanel) return;
            if (!infoInitialized) infoPanel->Init();
            infoInitialized = true;
            infoPanel->Show();
            break;
    }
}

void UICEOInfoHouse::wireToggles() {
    struct Binding {
        engine::ui::Toggle* toggle;
        InfoHouseTabType tab;
    };
    for (const Binding& binding :
         {Binding{infoHouseToggle.get(), InfoHouseTabType::INFO},
          Binding{upgradesToggle.get(), InfoHouseTabType::UPGRADES},
          Binding{nextHouseToggle.get(), InfoHouseTabType::CHANGE_HOUSE}}) {
        if (!binding.toggle) continue;
        binding.toggle->onValueChanged.removeAllListeners();
        engine::Ref<UICEOInfoHouse> self(this);
        // Copied into a local so the listener captures the value; the binding itself is gone once
        // the loop ends.
        const InfoHouseTabType tab = binding.tab;
        binding.toggle->onValueChanged.addListener([self, tab](bool on) {
            // Ignores the toggle that is switching off, so one change of tab opens one panel.
            if (on && self) self->openTab(tab);
        });
    }
}

void UICEOInfoHouse::onEnable() {
    // The flag keeps registration and removal paired, so the screen is never registered twice and
    // never removed without having been added.
    if (!listening_) {
        Events::AddListener<input::InputDeviceChangedEvent>(this,
                                                            &UICEOInfoHouse::OnInputDeviceChanged);
        listening_ = true;
    }
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_STRUCTURES, true));
}

void UICEOInfoHouse::onDisable() {
    if (listening_) {
        Events::RemoveListener<input::InputDeviceChangedEvent>(
            this, &UICEOInfoHouse::OnInputDeviceChanged);
        listening_ = false;
    }
    // Sent on every disable, the counterpart of the opened event in onEnable, whether or not the
    // listener was registered.
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_STRUCTURES, false));
}

void UICEOInfoHouse::OnInputDeviceChanged(input::InputDeviceChangedEvent&) {
    // Acts only on leaving the gamepad, when a focused button no longer serves. The lambda
    // captures nothing and looks the manager up when it runs, so it does not depend on this
    // screen.
    if (input::InputEventManager::IsGamePadControlled()) return;
    startRoutine(core::Utils::DelayedFunction(
        [] {
            if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(nullptr);
        },
        0));
}

}  // namespace ui
