/*
 * Loads the contracts with their gamer and character records, sorts them, narrows them by the
 * filters and shows the result on recycled rows. Init does the loading and must come before Open,
 * which runs the filters over what was loaded. A filter handler stores its choice in the state
 * shared by the whole class and calls Updatefilters, which refills the list and starts a routine
 * that settles the focus. The filtered list, listed_, holds indexes into allFreeAgents and not
 * contracts, so it must be emptied whenever that vector is reloaded or reordered.
 */
#include "ui/club/market/market_players_panel.h"

#include <algorithm>
#include <charconv>

#include "assets/ts_resources_catalog.h"
#include "base/club/ceo_gamer_events.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/game_mode_ceo_team.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "data/world/countries.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "league/careers/ceo_gamer_progression.h"
#include "ui/club/market/market_player_row.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widgets/filter_box.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;
using Filters = UICEOMarket_Players::Filters;

// Matches the number of entries in Filters::selectedPositions; natural positions run from 1 to
// this value.
constexpr int kPositions = 5;
constexpr int kNoTeam = -1;

// An index outside the vector counts as not selected: tier 3 against three entries hides the gamer
// and does not read past the end.
bool entry(const std::vector<bool>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) && values[index];
}

// Stores a filter box's states: a shorter report leaves the missing entries off.
void store(std::vector<bool>& filter, const std::vector<bool>& values) {
    // The filter keeps its own length: a report of {true} for five positions gives one true and
    // four false, and surplus entries of a longer report are ignored.
    for (size_t i = 0; i < filter.size(); ++i)
        filter[i] = i < values.size() && values[i];
}

bool gamepad() {
    return input::InputEventManager::IsGamePadControlled();
}

// The screen manager when a game mode has one (a list built alone has none).
GameMode_GUIManager* screens() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->GUIManager() : nullptr;
}

void clearFocus() {
    if (GameMode_GUIManager* manager = screens())
        manager->ClearFocus();
    else if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(nullptr);
}

void setFocus(engine::GameObject* target) {
    if (!target) return;
    if (GameMode_GUIManager* manager = screens())
        manager->SetFocus(target);
    else if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(target);
}

// The market's object, when it is the screen the gamepad works.
bool marketHoldsThePad() {
    ConsoleUIManager* console = ConsoleUIManager::existing();
    if (!console) return false;
    engine::GameObject* top = console->GetCurrentConsoleUI();
    return top && top->getComponent<UICEOMarket>() != nullptr;
}

}  // namespace

Filters& UICEOMarket_Players::filters() {
    static Filters state = [] {
        // The reset calls filters() itself, so it may run only once this initialiser has returned;
        // entering it earlier would initialise the static recursively. It assigns over the same
        // object, so references already handed out stay valid.
        engine::Resets::add("ui::UICEOMarket_Players.filters", [] { filters() = Filters(); });
        return Filters();
    }();
    return state;
}

void UICEOMarket_Players::Init() {
    // Without a club no team is the club's: the free agents (team 0) stay listed.
    myTeamId = kNoTeam;
    if (club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get()) myTeamId = club->TeamId();
    allFreeAgents = DB::DAO::kyn_team_member->fillByis_retired(false);
    // InitAllAgents skips ids that are already in the maps, so records from an earlier Init would
    // be kept if these were not emptied.
    bios.clear();
    gamers.clear();
    // The entries listed stood for the contracts read before: none until the filters run.
    listed_.clear();
    if (rows) rows->setCount(0);
    Filters& state = filters();
    engine::Ref<UICEOMarket_Players> self(this);
    auto bindBox = [&](UICEOCommonFilterBox* box, const std::vector<bool>& values,
                       void (UICEOMarket_Players::*handler)(const std::vector<bool>&)) {
        if (!box) return;
        // The callback copies self and the handler because bindBox and its parameters are gone by
        // the time a box reports a change.
        box->Init(values, [self, handler](const std::vector<bool>& changed) {
            if (self) ((*self).*handler)(changed);
        });
    };
    bindBox(positionFilter.get(), state.selectedPositions,
            &UICEOMarket_Players::OnPositionsChanged);
    bindBox(averageFilter.get(), state.selectedAverages, &UICEOMarket_Players::OnAveragesChanged);
    bindBox(contractFilter.get(), state.selectedContracts, &UICEOMarket_Players::OnContractChanged);
    bindBox(progressionFilter.get(), state.selectedProgressions,
            &UICEOMarket_Players::OnProgressionChanged);
    buildCountrySelector();
    InitAllAgents();
    setUpRows();
}

// Called from Init and again from fillList, so a list object that was not set during Init is still
// picked up later. Once rows is set it does nothing.
void UICEOMarket_Players::setUpRows() {
    engine::GameObject* list = listParent.get();
    if (!list || rows) return;
    auto* made = list->getComponent<engine::ui::RecycledList>();
    if (!made) made = list->addComponent<engine::ui::RecycledList>();
    made->scroll = scroll;
    engine::Ref<UICEOMarket_Players> self(this);
    made->makeRow = [self](engine::Transform& parent) -> engine::GameObject* {
        return self ? self->spawnRow(parent) : nullptr;
    };
    made->fillRow = [self](engine::GameObject& row, int index) {
        if (self) self->fillRow(row, index);
    };
    rows = engine::Ref<engine::ui::RecycledList>(made);
}

void UICEOMarket_Players::buildCountrySelector() {
    UICEODropdown* selector = countryFilter.get();
    if (!selector) return;
    std::vector<DataOption> options;
    // Value 0 stands for every country, since GamerHasToShow compares countries only when the
    // stored id is above 0.
    options.push_back({"0", nullptr, core::LocaleManager::getLiteral("ceo_countries_all")});
    for (const auto& country : *DB::DAO::Ceo_List_Countries->fill()) {
        if (!country) continue;
        options.push_back({std::to_string(country->id),
                           widgets::toSprite(DB::CCeo_List_CountriesDAO::GetCountrySprite(country)),
                           core::LocaleManager::getLiteral(country->name.str())});
    }
    selector->Init(options);
    selector->setSelectedValue(std::to_string(filters().selectedLocation));
    if (selector->onDropdownChanged)
        selector->onDropdownChanged->addListener(this, &UICEOMarket_Players::OnLocationsChanged);
}

void UICEOMarket_Players::InitAllAgents() {
    for (const auto& contract : allFreeAgents) {
        if (!contract) continue;
        const int id = contract->id_gamer;
        // A gamer with several contracts is looked up once. A lookup that finds nothing is stored
        // as null, so it is not repeated, and filtered() leaves that gamer out.
        if (gamers.count(id)) continue;
        bios[id] = DB::DAO::Character_Bio->getByid(id);
        gamers[id] = DB::DAO::Gamer_Data_Ceo->getByid(id);
    }
    sortCandidates(allFreeAgents, gamers);
}

void UICEOMarket_Players::sortCandidates(std::vector<DB::Ckyn_team_memberPtr>& contracts,
                                         const std::map<int, DB::CGamer_Data_CeoPtr>& records) {
    // The averages are worked out once, not once per comparison.
    std::map<int, float> averages;
    // Gamers without a record get no entry here, which is how the comparison recognises them.
    for (const auto& [id, gamer] : records)
        if (gamer) averages[id] = DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, true);
    auto averageOf = [&](const DB::Ckyn_team_memberPtr& contract) -> const float* {
        if (!contract) return nullptr;
        auto found = averages.find(contract->id_gamer);
        return found == averages.end() ? nullptr : &found->second;
    };
    // Stable, so contracts with equal averages keep the order they were read in.
    std::stable_sort(contracts.begin(), contracts.end(),
                     [&](const DB::Ckyn_team_memberPtr& a, const DB::Ckyn_team_memberPtr& b) {
                         const float* first = averageOf(a);
                         const float* second = averageOf(b);
                         // With one average missing, the contract that has one goes first; with
                         // both missing neither goes before the other, which keeps the ordering
                         // consistent as the sort requires. Averages of 71, none and 80 come out
                         // as 80, 71, none.
                         if (!first || !second) return first && !second;
                         return *first > *second;
                     });
}

void UICEOMarket_Players::Open() {
    // The base opens first because Updatefilters lists nothing while the object is inactive.
    UICEOMarket_BasePanel::Open();
    Updatefilters();
}

void UICEOMarket_Players::Close() {
    UICEOMarket_BasePanel::Close();
    stopRows();
}

// The listener is held only while the panel is enabled, paired with the removal in onDisable. A
// discovery made in between is not heard here; the next Open runs the filters over the records
// again.
void UICEOMarket_Players::onEnable() {
    Events::AddListener<club::CEOProgressionDiscoveredEvent>(
        this, &UICEOMarket_Players::OnGamerProgressionDiscovered);
}

void UICEOMarket_Players::onDisable() {
    Events::RemoveListener<club::CEOProgressionDiscoveredEvent>(
        this, &UICEOMarket_Players::OnGamerProgressionDiscovered);
}

void UICEOMarket_Players::stopRows() {
    if (generateRowsRoutine) stopRoutine(generateRowsRoutine);
    // Zero means that no run is pending.
    generateRowsRoutine = 0;
}

void UICEOMarket_Players::Updatefilters() {
    // Back to the top of the list.
    if (engine::ui::ScrollRect* view = scroll.get()) view->setNormalizedPosition({0, 1});
    if (engine::GameObject* list = listParent.get())
        if (auto* rect = list->getComponent<engine::ui::RectTransform>())
            rect->anchoredPosition = {0, 0};
    // Stopped before the test for activity, so that a hidden panel keeps no run going and two runs
    // never compete for the focus.
    stopRows();
    // A filter changed while the panel is hidden is already stored in filters(); the list itself
    // catches up on the next Open.
    if (!gameObject().activeInHierarchy()) return;
    // The list is filled before the routine starts, because focusStep looks for a row to select.
    fillList();
    generateRowsRoutine = startRoutine(GenerateRows());
}

// Walks the sorted contracts from the front, so the indexes come out ascending and the result
// needs no sorting of its own. Contracts of the player's own club are left out, as are gamers
// lacking either record.
std::vector<size_t> UICEOMarket_Players::filtered() const {
    std::vector<size_t> out;
    for (size_t i = 0; i < allFreeAgents.size(); ++i) {
        const DB::Ckyn_team_memberPtr& contract = allFreeAgents[i];
        if (!contract || contract->id_team == myTeamId) continue;
        const int id = contract->id_gamer;
        auto gamer = gamers.find(id);
        auto bio = bios.find(id);
        if (gamer == gamers.end() || !gamer->second || bio == bios.end() || !bio->second) continue;
        if (GamerHasToShow(*gamer->second, *bio->second, *contract)) out.push_back(i);
    }
    return out;
}

void UICEOMarket_Players::fillList() {
    setUpRows();
    listed_ = filtered();
    // Set after listed_ is replaced, because the rows are filled through fillRow, which reads
    // listed_.
    if (rows) rows->setCount(listedCount());
}

void UICEOMarket_Players::fillRow(engine::GameObject& row, int index) {
    auto* box = row.getComponentInChildren<UICEOMarket_PlayersBox>(true);
    if (!box || index < 0 || index >= listedCount()) return;
    // The row's place in the list is turned into a place in allFreeAgents: with listed_ holding 2,
    // 5 and 9, index 1 shows contract 5.
    const size_t entry = listed_[static_cast<size_t>(index)];
    if (entry >= allFreeAgents.size() || !allFreeAgents[entry]) return;
    const DB::Ckyn_team_memberPtr& contract = allFreeAgents[entry];
    const int id = contract->id_gamer;
    // filtered() let the entry through only with both records present, so these lookups find them
    // and the row does not destroy itself for want of a gamer.
    box->Init(contract, bios[id], gamers[id]);
}

void UICEOMarket_Players::OnPositionsChanged(const std::vector<bool>& values) {
    store(filters().selectedPositions, values);
    Updatefilters();
}

void UICEOMarket_Players::OnAveragesChanged(const std::vector<bool>& values) {
    store(filters().selectedAverages, values);
    Updatefilters();
}

void UICEOMarket_Players::OnContractChanged(const std::vector<bool>& values) {
    store(filters().selectedContracts, values);
    Updatefilters();
}

void UICEOMarket_Players::OnProgressionChanged(const std::vector<bool>& values) {
    store(filters().selectedProgressions, values);
    Updatefilters();
}

void UICEOMarket_Players::OnLocationsChanged(const std::string& newVa) {
    engine::Log::info("OnLocationsChanged -> " + newVa);
    int value = 0;
    // The whole text has to be a number: "34" gives 34, while "34x", an empty text or a number too
    // large for an int gives 0, every country.
    auto [end, error] = std::from_chars(newVa.data(), newVa.data() + newVa.size(), value);
    filters().selectedLocation =
        error == std::errc() && end == newVa.data() + newVa.size() ? value : 0;
    Updatefilters();
}

// A gamer is shown only if every filter agrees. With the default filters a free agent at position
// 1 and tier 0 passes, as each entry read is true; the same gamer at position 2 reads the second
// position entry, false, and is hidden.
bool UICEOMarket_Players::GamerHasToShow(const DB::CGamer_Data_Ceo& gamer,
                                         const DB::CCharacter_Bio& bio,
                                         const DB::Ckyn_team_member& contract) {
    const Filters& state = filters();
    // A position the filter has no entry for is never listed.
    const int position = gamer.natural_position;
    if (position < 1 || position > kPositions) return false;
    const int tier = static_cast<int>(DB::Ckyn_team_memberDAO::getGamerTier(gamer));
    bool show = entry(state.selectedPositions, position - 1) &&
                entry(state.selectedAverages, tier) &&
                entry(state.selectedProgressions, gamer.progression_known ? 1 : 0);
    if (state.selectedLocation > 0) show = show && bio.id_Country == state.selectedLocation;
    return show && entry(state.selectedContracts, contract.id_team == 0 ? 1 : 0);
}

std::vector<UICEOMarket_PlayersBox*> UICEOMarket_Players::shownRows() const {
    std::vector<UICEOMarket_PlayersBox*> out;
    if (const engine::ui::RecycledList* list = rows.get())
        for (engine::GameObject* row : list->rows())
            if (auto* box = row->getComponentInChildren<UICEOMarket_PlayersBox>(true))
                out.push_back(box);
    return out;
}

std::vector<int> UICEOMarket_Players::listedGamers() const {
    std::vector<int> ids;
    ids.reserve(listed_.size());
    for (size_t entry : listed_)
        ids.push_back(allFreeAgents[entry]->id_gamer);
    return ids;
}

UICEOMarket_PlayersBox* UICEOMarket_Players::rowOf(int index) const {
    engine::GameObject* row = rows ? rows->rowOf(index) : nullptr;
    return row ? row->getComponentInChildren<UICEOMarket_PlayersBox>(true) : nullptr;
}

engine::GameObject* UICEOMarket_Players::spawnRow(engine::Transform& parent) {
    engine::Log::info(std::string("Loading esta cosa:") + UICEOMarket_PlayersBox::kLogName);
    engine::GameObject* copy =
        assets::TSResources::CEOMode::UICEOMarket::GUI_CEO_Market_Player_Row().Instantiate(&parent);
    if (!copy) return nullptr;
    // Numbered by how many rows the list has made so far, not by the gamer: a recycled row keeps
    // its name while its contents change.
    copy->setName("PlayerBox__" + std::to_string(rows ? rows->rowsMade() : 0));
    auto* box = copy->getComponentInChildren<UICEOMarket_PlayersBox>(true);
    // A copy without the component could never be filled, so it is removed at once and the list
    // gets no row.
    if (!box) {
        engine::Log::error("GUI_CEO_Market_Player_Row has no UICEOMarket_PlayersBox");
        engine::destroyImmediate(copy);
        return nullptr;
    }
    return copy;
}

engine::Routine UICEOMarket_Players::focusStep() {
    ++focusSteps_;
    // The row that held the focus may now show another gamer, so the selection is dropped before a
    // new first row is chosen.
    clearFocus();
    co_await engine::nextFrame();
    // The row of entry 0 is preferred; when the list has none for it, the first row that exists
    // takes its place.
    UICEOMarket_PlayersBox* first = rowOf(0);
    if (!first) {
        const auto shown = shownRows();
        first = shown.empty() ? nullptr : shown.front();
    }
    if (first && first->isActiveAndEnabled())
        startRoutine(SelectFirstPlayer(engine::Ref<engine::GameObject>(&first->gameObject())));
}

engine::Routine UICEOMarket_Players::GenerateRows() {
    // The rows are filled already; assets the last list held go while the focus settles.
    engine::AsyncOperationPtr release = engine::Runtime::get().unloadUnusedAssets();
    co_await focusStep();
    while (release && !release->isDone())
        co_await engine::nextFrame();
    // Counts only runs that got this far. One cut short by stopRows may have added to focusSteps_
    // but not to this.
    ++finishedRuns_;
    // The routine clears its own handle, so that stopRows does not later try to stop a run that
    // has ended.
    generateRowsRoutine = 0;
}

// The row is taken by value because the routine outlives the call that starts it. The reference
// turns empty if the row is destroyed, which ends the loop.
engine::Routine UICEOMarket_Players::SelectFirstPlayer(engine::Ref<engine::GameObject> row) {
    // The focus is moved only for a gamepad, and only while the market is the current console
    // screen, so another screen on top keeps its selection.
    if (!gamepad() || !marketHoldsThePad()) co_return;
    while (row) {
        co_await engine::endOfFrame();
        // Tested again, as the row may have been destroyed during the wait. A row that is merely
        // inactive is tried again at the end of the next frame.
        if (row && row->activeInHierarchy()) {
            setFocus(row.get());
            co_await engine::nextFrame();
            co_return;
        }
    }
}

void UICEOMarket_Players::ReturnFocusToFirstPlayer() {
    if (navigationPad) navigationPad->SetConsolePadActive(true);
    // The first gamer's row is made again at the top when the list has scrolled away from it.
    if (!rowOf(0))
        if (engine::ui::ScrollRect* view = scroll.get()) view->setVerticalNormalizedPosition(1);
    // Looked up afresh, since the scroll above may have brought the row into being. If there is
    // still none, the focus stays where it is.
    UICEOMarket_PlayersBox* first = rowOf(0);
    if (first && first->gameObject().activeInHierarchy()) setFocus(&first->gameObject());
}

// The counterpart of ReturnFocusToFirstPlayer: the navigation pad is switched off before the
// selection is cleared.
void UICEOMarket_Players::FocusOut() {
    if (navigationPad) navigationPad->SetConsolePadActive(false);
    clearFocus();
}

void UICEOMarket_Players::OnGamerProgressionDiscovered(club::CEOProgressionDiscoveredEvent& e) {
    if (!rows) return;
    // The list is narrowed again where it stands; the rows show the gamers' pictures anew.
    std::vector<size_t> now = filtered();
    // Looks in the list as it stood before the event. With both progression filters on, the
    // indexes don't change, yet the gamer's row still needs its new picture.
    const bool listed = std::any_of(listed_.begin(), listed_.end(), [&](size_t entry) {
        return allFreeAgents[entry]->id_gamer == e.idGamer;
    });
    if (now == listed_ && !listed) return;
    listed_ = std::move(now);
    // Unlike Updatefilters this neither scrolls to the top nor starts a focus run, so the player
    // keeps his place in the list.
    rows->setCount(listedCount());
}

}  // namespace ui
