/*
 * Shows the active story missions and keeps them current. UICEOHistory picks the missions and
 * hands each to a box; the box splits its mission into up to three objectives and hands each to a
 * row, which draws the text, bar and tick. Afterwards events drive the changes: a new mission
 * refills the list, a refresh updates one box or one row, and a show or hide event switches a box.
 * Boxes and rows close through timed routines, which are started only on active objects.
 */
#include "ui/club/missions/ui_ceo_history.h"

#include <charconv>

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/game_mode_ceo_history.h"
#include "core/localization/locale_manager.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;

void playGuiSound(const char* clip) {
    if (core::SoundManager* sounds = core::SoundManager::Instance())
        sounds->PlaySound2D(std::string("GUI/") + clip, core::SoundManager_SoundLayer::GuiFx);
}

// The catalog's targets are whole numbers as text; anything else reads as 0.
float parseTarget(const std::string& text) {
    // Text that does not begin with a number, an empty string or a value out of float's range sets
    // an error and gives 0.
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() ? value : 0.0f;
}

}  // namespace

// Progress of 3 out of 10 shows the bar at 3 and both numbers beside it. With a maximum of 1 the
// bar and amount are hidden, and only the tick tells that the step is done.
void UICEOHistoryMissionObjective::Init(DB::CEOMissionObjective _objective, float currentProgress,
                                        float maxProgress) {
    objective = _objective;
    if (objTitleText)
        objTitleText->setText(club::GameMode_CEOHistory::getObjectiveText(objective, maxProgress));
    // A single step shows no count: neither its bar nor its amount.
    bool withSlider = maxProgress > 1.0f;
    setShown(progressSlider.get(), withSlider);
    if (sliderText) setShown(&sliderText->gameObject(), withSlider);
    if (withSlider) {
        if (progressSlider) {
            // The range is set first, so the value is applied against the new maximum and not that
            // of the row's previous objective.
            progressSlider->setRange(0.0f, maxProgress);
            progressSlider->setValue(currentProgress);
        }
        if (sliderText)
            sliderText->setText(core::LocaleManager::formatNumber(currentProgress, 0) + "/" +
                                core::LocaleManager::formatNumber(maxProgress, 0));
    }
    // Reaching the maximum counts as done, and so does any progress of 0 or more against a target
    // that was read as 0. The closing routine starts only if the row is active in the hierarchy.
    if (currentProgress < maxProgress) {
        setShown(completedEffectGo, false);
    } else if (gameObject().activeInHierarchy()) {
        startRoutine(DelayHideObjective());
    }
}

// The tick appears at once and stays for kOutDelaySeconds before the row animates out, which gives
// the player time to see it.
engine::Routine UICEOHistoryMissionObjective::DelayHideObjective() {
    setShown(completedEffectGo, true);
    co_await engine::seconds(kOutDelaySeconds);
    if (animObjective) animObjective->setTrigger("Out");
}

// A box listens only while enabled. One that was hidden misses refreshes, but fillMissions passes
// it current data before showing it again.
void UICEOHistoryMissionBox::onEnable() {
    Events::AddListener<club::CEORefreshMissionEvent>(this,
                                                      &UICEOHistoryMissionBox::OnMissionRefreshed);
}

void UICEOHistoryMissionBox::onDisable() {
    Events::RemoveListener<club::CEORefreshMissionEvent>(
        this, &UICEOHistoryMissionBox::OnMissionRefreshed);
}

void UICEOHistoryMissionBox::Init(const DB::CCeo_List_MissionsPtr& _missionDef,
                                  const DB::CCeo_MissionsPtr& _progress) {
    playGuiSound("marvek_audio_fx_popup_mision");
    // Incomplete data leaves the box's previous mission untouched.
    if (!_missionDef || !_progress) return;
    missionDef = _missionDef;
    progress = _progress;
    // An id that the enum does not know falls back to the zero value.
    mission = parseEnum<DB::CEOMissions>(missionDef->id.str()).value_or(DB::CEOMissions{});
    if (missionTitleText)
        missionTitleText->setText(club::GameMode_CEOHistory::getMissionTitle(mission));
    const DB::CCeo_List_Missions& def = *missionDef;
    const std::string types[] = {def.objective_type1.str(), def.objective_type2.str(),
                                 def.objective_type3.str()};
    const std::string values[] = {def.objective_value1.str(), def.objective_value2.str(),
                                  def.objective_value3.str()};
    const float amounts[] = {progress->amount1, progress->amount2, progress->amount3};
    // The slots come from the catalog and the rows from the layout. A slot without a row passes
    // null, which InitializeObjective ignores.
    for (size_t slot = 0; slot < 3; ++slot) {
        UICEOHistoryMissionObjective* row =
            slot < objectives.size() ? objectives[slot].get() : nullptr;
        InitializeObjective(row, types[slot], values[slot], amounts[slot]);
    }
    setShown(BGBlocking, def.blocking);
    setShown(BGNotBlocking, !def.blocking);
    // Missions that complete themselves have no place in the list, so the box hides and the
    // closing routine below is not reached.
    if (def.isAutoComplete) {
        gameObject().setActive(false);
        return;
    }
    // A box on screen whose mission has just been completed plays its sound and animation before
    // it goes away.
    if (progress->completed && gameObject().activeInHierarchy()) startRoutine(waitAndComplete());
}

// Fills one row or hides it. A COMPLETE_MISSION objective stands for another mission, so the row
// shows that mission's first objective instead: if it asks for 5 and 2 are done, the row reads 2
// of 5. Only one level is followed.
void UICEOHistoryMissionBox::InitializeObjective(UICEOHistoryMissionObjective* objBox,
                                                 const std::string& objectiveType,
                                                 const std::string& objectiveValue,
                                                 float objectiveProgress) {
    if (!objBox) return;
    if (objectiveType == "NONE") {
        setShown(objBox, false);
        return;
    }
    std::string type = objectiveType;
    std::string target = objectiveValue;
    float current = objectiveProgress;
    if (objectiveType == "COMPLETE_MISSION") {
        auto subProgress = DB::DAO::Ceo_Missions->getByid_mission(objectiveValue);
        auto subDef = DB::DAO::Ceo_List_Missions->getByid(DB::DbString(objectiveValue));
        // A mission that is completed but not yet collected still keeps its row; the row goes once
        // both are true, or if the progress or definition is missing.
        if (!subProgress || (subProgress->completed && subProgress->collected) || !subDef) {
            setShown(objBox, false);
            return;
        }
        type = subDef->objective_type1.str();
        target = subDef->objective_value1.str();
        current = subProgress->amount1;
    }
    setShown(objBox, true);
    // A type the enum does not know is drawn as NONE.
    objBox->Init(parseEnum<DB::CEOMissionObjective>(type).value_or(DB::CEOMissionObjective::NONE),
                 current, parseTarget(target));
}

// A refresh of the box's own mission fills the whole box again. A refresh of another mission
// matters only if one of the slots refers to it, and then the first such row alone is redrawn.
void UICEOHistoryMissionBox::OnMissionRefreshed(club::CEORefreshMissionEvent& e) {
    if (!missionDef || !e.mission || !e.mission->missionDef) return;
    const DB::CCeo_List_Missions& refreshed = *e.mission->missionDef;
    if (refreshed.id == missionDef->id) {
        Init(e.mission->missionDef, e.mission->missionProgress);
        return;
    }
    const DB::CCeo_List_Missions& def = *missionDef;
    const DB::DbString* types[] = {&def.objective_type1, &def.objective_type2,
                                   &def.objective_type3};
    const DB::DbString* values[] = {&def.objective_value1, &def.objective_value2,
                                    &def.objective_value3};
    // These amounts merely complete the call: for a COMPLETE_MISSION slot, InitializeObjective
    // reads the amount from the other mission's progress.
    const float amounts[] = {progress ? progress->amount1 : 0.0f,
                             progress ? progress->amount2 : 0.0f,
                             progress ? progress->amount3 : 0.0f};
    for (size_t slot = 0; slot < 3; ++slot) {
        if (types[slot]->str() != "COMPLETE_MISSION" || *values[slot] != refreshed.id) continue;
        UICEOHistoryMissionObjective* row =
            slot < objectives.size() ? objectives[slot].get() : nullptr;
        InitializeObjective(row, types[slot]->str(), values[slot]->str(), amounts[slot]);
        return;
    }
}

engine::Routine UICEOHistoryMissionBox::waitAndComplete() {
    playGuiSound("marvek_audio_fx_quest_completed");
    if (animMission) animMission->setTrigger("Hide");
    // Releases the mission before the wait, so refresh and show or hide events that arrive
    // meanwhile pass this box by. Otherwise a refresh could start this routine a second time.
    missionDef.reset();
    co_await engine::seconds(kHideDelaySeconds);
    // Comes after the delay so that the "Hide" animation has time to play.
    gameObject().setActive(false);
}

void UICEOHistory::onEnable() {
    UIScreenBase::onEnable();
    Events::AddListener<club::CEONewMissionActiveEvent>(this, &UICEOHistory::onNewMission);
    Events::AddListener<club::CEOMissionHideShowEvent>(this, &UICEOHistory::onShowHideMission);
}

void UICEOHistory::onDisable() {
    Events::RemoveListener<club::CEONewMissionActiveEvent>(this, &UICEOHistory::onNewMission);
    Events::RemoveListener<club::CEOMissionHideShowEvent>(this, &UICEOHistory::onShowHideMission);
    UIScreenBase::onDisable();
}

void UICEOHistory::FillData() {
    // The missions belong to the home scene; anywhere else the screen disables itself.
    if (core::SceneLoader::IsHome()) return;
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_HISTORY);
}

void UICEOHistory::ShowData() {
    fillMissions();
}

// Rebuilds the list from the story's active missions. With five missions and three boxes the first
// three are shown; with one mission, boxes 1 and 2 are hidden.
void UICEOHistory::fillMissions() {
    activeMissions.clear();
    if (club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get()) {
        for (const auto& current : story->getActiveMissions()) {
            if (!current || !current->missionDef || !current->missionProgress) continue;
            if (current->missionDef->isAutoComplete) continue;
            const DB::CCeo_Missions& saved = *current->missionProgress;
            // A completed mission stays listed until it is also collected.
            if (saved.completed && saved.collected) continue;
            activeMissions.push_back(current);
        }
    }
    size_t shown = 0;
    for (; shown < activeMissions.size() && shown < missionsBox.size(); ++shown) {
        UICEOHistoryMissionBox* box = missionsBox[shown].get();
        if (!box) continue;
        box->Init(activeMissions[shown]->missionDef, activeMissions[shown]->missionProgress);
        box->gameObject().setActive(true);
    }
    // Starts at the number of missions, so it does nothing when they fill or exceed the boxes.
    for (size_t i = activeMissions.size(); i < missionsBox.size(); ++i)
        setShown(missionsBox[i].get(), false);
}

void UICEOHistory::onNewMission(club::CEONewMissionActiveEvent&) {
    fillMissions();
}

// Only a box that already holds the mission reacts. A hidden box keeps its missionDef, so a later
// event with enable set finds it and shows it again.
void UICEOHistory::onShowHideMission(club::CEOMissionHideShowEvent& e) {
    if (!e.mission) return;
    for (const auto& ref : missionsBox) {
        UICEOHistoryMissionBox* box = ref.get();
        if (!box || !box->missionDef || box->missionDef->id != e.mission->id) continue;
        if (box->missionDef->isAutoComplete) {
            box->gameObject().setActive(false);
            continue;
        }
        if (!e.skipAnim)
            engine::Log::warning(e.enable ? "LLAMAR A ANIMACION DE ENTRAR MISSION"
                                          : "LLAMAR A ANIMACION DE SALIR MISSION");
        box->gameObject().setActive(e.enable);
    }
}

}  // namespace ui
