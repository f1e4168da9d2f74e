/*
 * Changes a member's mood and everything that hangs on it: the gamer record, the state row's value
 * and caption, the status bubble, the effects and the team's chemistry. The check methods compare
 * health, mood or team energy with limits that the member's ambition lowers, then go through
 * changeToSpecialMoodState or ClearMoodState. Both of those end in changeGamerMoodState, which
 * writes the record and announces the change. The four special moods (Stressed, Nervous, Angry,
 * Depressed) can also interrupt a running team task and make the member disobey. The mood itself
 * is stored as text in the gamer record and parsed again on each read.
 */
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/icon_sets.h"
#include "assets/ts_resources_catalog.h"
#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_body_ports.h"
#include "club/house/member_events.h"
#include "core/localization/locale_manager.h"
#include "core/save/save_game.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/gamer_states.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/store/save_game_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace house {

using MoodState = DB::ClubMember::MoodState;

namespace {

// The bubble a mood shows while it lasts; none for Normal.
std::optional<GamerStatusInfo> bubbleOf(MoodState mood) {
    switch (mood) {
        case MoodState::OnFire:
            return GamerStatusInfo::Mood_OnFire;
        case MoodState::Sad:
            return GamerStatusInfo::Mood_Sad;
        case MoodState::Depressed:
            return GamerStatusInfo::Mood_Depressed;
        case MoodState::Stressed:
            return GamerStatusInfo::Mood_Stressed;
        case MoodState::Nervous:
            return GamerStatusInfo::Mood_Nervous;
        case MoodState::Angry:
            return GamerStatusInfo::Mood_Angry;
        case MoodState::Bored:
            return GamerStatusInfo::Mood_Bored;
        case MoodState::Tired:
            return GamerStatusInfo::Mood_Tired;
        case MoodState::Sick:
            return GamerStatusInfo::Mood_Sick;
        default:
            return std::nullopt;
    }
}

// These four moods stop team tasks, carry effects that must be cleared, and suspend the food
// checks. The others, such as Sick or Tired, do none of this.
bool isSpecial(MoodState mood) {
    return mood == MoodState::Stressed || mood == MoodState::Nervous || mood == MoodState::Angry ||
           mood == MoodState::Depressed;
}

// One of the keys at random.
std::string pickKey(const std::vector<std::string>& keys) {
    // The upper bound is exclusive, so three keys give an index from 0 to 2. The list must not be
    // empty.
    return keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
}

// The caption a mood takes when it is given none; empty for the special moods.
std::string captionKeyOf(MoodState mood) {
    // Builds the numbered variants of a stem and picks one: "_ui_gamer_state_solution_sad_" can
    // become "_ui_gamer_state_solution_sad_2".
    auto three = [](const std::string& stem) {
        return pickKey({stem + "1", stem + "2", stem + "3"});
    };
    switch (mood) {
        case MoodState::OnFire:
            return pickKey({"_ui_gamer_state_onfire_1", "_ui_gamer_state_onfire_2"});
        case MoodState::Normal:
            return "_ui_gamer_state_solution_onfire";
        case MoodState::Sad:
            return three("_ui_gamer_state_solution_sad_");
        case MoodState::Bored:
            return three("_ui_gamer_state_solution_bored_");
        case MoodState::Tired:
            return three("_ui_gamer_state_solution_tired_");
        case MoodState::Sick:
            return three("_ui_gamer_state_solution_sick_");
        default:
            return {};
    }
}

std::string lowerCase(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

DB::CCeo_List_Gamer_StatesPtr moodRow(MoodState mood) {
    // The catalogue of moods is keyed by the enum's name, so renaming an enum value would lose its
    // row and, with it, its priority.
    return DB::DAO::Ceo_List_Gamer_States->getByid(enumName(mood));
}

}  // namespace

// ---------------------------------------------------------------- reading and tests

MoodState CEOTeamMember::Mood_State() const {
    if (!GamerDataCEO) return MoodState::Normal;
    return parseEnum<MoodState>(trimmed(GamerDataCEO->Mood_State.str()), true)
        .value_or(MoodState::Normal);
}

bool CEOTeamMember::isInSpecialMoodState() const {
    return isSpecial(Mood_State());
}

bool CEOTeamMember::isInSpecialMoodState_OLD() const {
    MoodState mood = Mood_State();
    // Wider than isInSpecialMoodState: Sick, Sad, Tired, Bored and OnFire count here as well.
    return mood != MoodState::None && mood != MoodState::Normal;
}

bool CEOTeamMember::canChangeToMoodState(const DB::CCeo_List_Gamer_StatesPtr& state) const {
    // A mood without a catalogue row counts as order 0. An equal order passes, so a mood can be
    // applied again over itself: 3 over 3 is allowed, 2 over 3 is not.
    auto current = moodRow(Mood_State());
    int currentOrder = current ? current->check_order : 0;
    int order = state ? state->check_order : 0;
    return order >= currentOrder;
}

float CEOTeamMember::CalculeAmountLimit(float baseAmount) const {
    float ambition = GamerDataCEO ? GamerDataCEO->Ambition : 0;
    // With a base of 20, an ambition of 50 gives 20 - 5 = 15, so an ambitious member holds out
    // longer before a low value affects him. An ambition of 250 would give -5 and is raised to 1.
    return std::clamp(baseAmount - ambition / 10, 1.0f, 99.0f);
}

// ---------------------------------------------------------------- changes

void CEOTeamMember::changeToSpecialMoodState(MoodState state, float value, bool checkForPriority,
                                             const std::string& locale, bool pendingOffice,
                                             bool stopTask) {
    // Must come before the clearing below: once the mood is Normal, the comparison would no longer
    // be against the mood being replaced.
    if (checkForPriority && !canChangeToMoodState(moodRow(state))) return;
    // Takes away the old mood's bubble and effects. It also resets the row's value to 100, which
    // is why the new value is written only after both calls.
    ClearMoodState(Mood_State());
    changeGamerMoodState(state);
    auto row = MyState();
    if (row) {
        row->special_mood_value = value;
        row->pending_office = pendingOffice;
    }
    // The new mood is already in the record at this point, so the disobedience that may start here
    // reads it, for instance when choosing the voice clip.
    if (isSpecial(state) && stopTask) checkStopTask();
    // Once the RESOLVE_ANGRY mission is completed, a member in house 0 or 1 gets a random value in
    // place of the caller's. The upper bound is exclusive: house 0 gives 20 or 40, house 1 gives
    // 20, 40 or 60. Without save data the house counts as 0.
    if (isSpecial(state) && row &&
        club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::RESOLVE_ANGRY)) {
        auto save = DB::SaveGame::GetSaveGameData();
        int houseNumber = save ? save->House : 0;
        if (houseNumber <= 1)
            row->special_mood_value =
                20.0f * static_cast<float>(engine::Random::Range(1, houseNumber + 3));
    }
    if (!row) return;
    // A special mood given no caption yields an empty key, and the caption already in the row then
    // stays.
    std::string key = locale.empty() ? captionKeyOf(state) : locale;
    if (!key.empty()) row->special_mood_locale = core::LocaleManager::getLiteral(key);
}

void CEOTeamMember::changeGamerMoodState(MoodState state) {
    if (GamerDataCEO) GamerDataCEO->Mood_State = enumName(state);
    // Normal has no bubble; it sets the row's value back to 100 instead. Callers that want another
    // value have to write it afterwards.
    if (state == MoodState::Normal) {
        if (auto row = MyState()) row->special_mood_value = 100;
    } else if (auto bubble = bubbleOf(state)) {
        ShowWorldStatusInfo(*bubble);
    }
    // Sent on every call, even when the mood is the same as before, so a replacement through
    // changeToSpecialMoodState announces Normal first and then the new mood.
    core::GameMode_EventManager::TriggerEvent(CEOMemberChangedMoodEvent(GamerDataCEO));
}

void CEOTeamMember::ForceChangeMoodState(MoodState state) {
    // Skips the priority check, the clearing of the old mood and the caption, all of which
    // changeToSpecialMoodState handles.
    changeGamerMoodState(state);
}

void CEOTeamMember::ClearMoodState(MoodState) {
    // Read before the change to Normal, because the bubble and the effects to remove depend on the
    // mood that is ending.
    MoodState current = Mood_State();
    if (current != MoodState::OnFire)
        if (auto bubble = bubbleOf(current)) RemoveStatusInfo(*bubble);
    if (isSpecial(current)) clearMoodFX();
    changeGamerMoodState(MoodState::Normal);
    // Comes last, so that the chemistry is worked out with this member already back to Normal.
    if (auto* team = club::GameMode_CEOTeam::Get()) team->refreshTeamChemistry();
}

void CEOTeamMember::clearMoodFX() {
    memberLocomotion().DestroyFX(*this);
}

void CEOTeamMember::checkStopTask() {
    // A member in any other state has no team task to stop and does not start disobeying.
    if (GetCurrentStateName() != "TeamTask") return;
    // The order matters: the task is ended first, and the disobedience then begins from whatever
    // state that leaves.
    ManageEvent(std::make_shared<TMStopTeamTaskEvent>());
    ManageEvent(std::make_shared<TMDisobeyEvent>());
}

// ---------------------------------------------------------------- thresholds

void CEOTeamMember::checkSick() {
    auto* team = club::GameMode_CEOTeam::Get();
    // No new case starts while two members are already Sick. Without a team there is no such cap.
    if (team && team->countMembersInMood(MoodState::Sick) >= 2) return;
    // Falling ill needs health strictly below the limit and healing needs it strictly above, so at
    // exactly the limit nothing changes. With an ambition of 50 the limit is 15: 14 makes him
    // Sick, 15 does neither, 16 heals.
    if (Health() < CalculeAmountLimit(20))
        changeToSpecialMoodState(MoodState::Sick, 100, true, "", false, true);
}

void CEOTeamMember::checkHealSick() {
    if (Mood_State() != MoodState::Sick || Health() <= CalculeAmountLimit(20)) return;
    // Lifts health well clear of the limit, which is at most 20 for an ambition of 0 or more, so
    // the next check does not make him Sick again at once.
    setHealth(50);
    ClearMoodState(MoodState::Sick);
}

void CEOTeamMember::checkSad() {
    auto* team = club::GameMode_CEOTeam::Get();
    if (team && team->countMembersInMood(MoodState::Sad) >= 2) return;
    // Sick takes precedence over Sad whatever the catalogue's order says.
    if (Mood_State() == MoodState::Sick) return;
    if (Mood() < CalculeAmountLimit(20))
        changeToSpecialMoodState(MoodState::Sad, 100, true, "", false, true);
}

void CEOTeamMember::checkHealSad() {
    if (Mood_State() != MoodState::Sad || Mood() <= CalculeAmountLimit(20)) return;
    setMood(50);
    ClearMoodState(MoodState::Sad);
}

void CEOTeamMember::checkFoodStatus() {
    // A special mood is left alone here, so neither poor food nor good food replaces or ends it.
    if (isInSpecialMoodState()) return;
    // The order lets one pass go from Sick to healed and on to Sad: checkSad refuses a Sick
    // member, so it can act only after checkHealSick has cleared him.
    checkSick();
    checkHealSick();
    checkSad();
    checkHealSad();
    std::string name = GamerDataCEO ? DB::CGamer_Data_CeoDAO::GetName(*GamerDataCEO) : "";
    engine::Log::info(name + " MOOD: " + std::to_string(Mood()) +
                      " Health: " + std::to_string(Health()));
    engine::Log::info("--------------------------------------------------");
}

void CEOTeamMember::checkEnergyStates(float lastTaskEnergy) {
    // Nothing below runs while a mood of higher order than Tired holds. A member already Tired
    // passes, since equal orders are allowed, and can therefore recover.
    if (!canChangeToMoodState(DB::DAO::Ceo_List_Gamer_States->Tired.row())) return;
    auto* team = club::GameMode_CEOTeam::Get();
    // Energy belongs to the team, but the limit is each member's own, so the same energy can tire
    // one member and not another. Without a team it is 0, below the smallest limit of 1, and
    // counts as exhausted.
    float energy = team ? team->TeamEnergy() : 0;
    float limit = CalculeAmountLimit(DB::DAO::Ceo_GameBalance->gb_limit_energy_tired.value());
    // A task that gave energy can only end tiredness, never cause it. Energy exactly at the limit
    // still counts as tired.
    if (lastTaskEnergy > 0) {
        if (Mood_State() == MoodState::Tired && energy > limit) ClearMoodState(MoodState::Tired);
        return;
    }
    if (energy <= limit && Mood_State() != MoodState::Tired)
        changeToSpecialMoodState(MoodState::Tired, 100, true, "", false, true);
    auto* history = club::GameMode_CEOHistory::Get();
    // Counted after this member's own change, so the one who becomes the fifth Tired member
    // already triggers the mission step.
    if (team && history && history->isInProgress(DB::CEOMissions::TASK_TRAIN_INICIATIVE) &&
        team->countMembersInMood(MoodState::Tired) >= 5)
        core::GameMode_EventManager::TriggerEvent(club::CEOHistoryActionEvent(
            DB::CEOMissionObjective::EVENT_PRESSET_ANALYSIS, 1, true, false));
}

// ---------------------------------------------------------------- weekly special moods

void CEOTeamMember::setSpecialMoodFromWeeklyEvent(MoodState state, const std::string& captionKey) {
    // The upper bound is exclusive, so n is 1, 2 or 3 and completes the caption key: 2 turns a
    // stem ending in "nervous_desc_" into "nervous_desc_2".
    int n = engine::Random::Range(1, 4);
    auto* team = club::GameMode_CEOTeam::Get();
    // With a team, the change goes to the member the team holds under this id, and nothing happens
    // if it holds none. Without a team it applies to this object.
    CEOTeamMember* member = team ? team->GetTeamMemberById(GetId()) : this;
    if (member)
        member->changeToSpecialMoodState(state, 100, true, captionKey + std::to_string(n), true,
                                         true);
}

void CEOTeamMember::SetNervous() {
    setSpecialMoodFromWeeklyEvent(MoodState::Nervous,
                                  "_ceo_mail_myteam_player_mood_change_nervous_desc_");
}

void CEOTeamMember::SetStressed() {
    setSpecialMoodFromWeeklyEvent(MoodState::Stressed,
                                  "_ceo_mail_myteam_player_mood_change_stressed_desc_");
}

void CEOTeamMember::SetDepressed() {
    setSpecialMoodFromWeeklyEvent(MoodState::Depressed,
                                  "_ceo_mail_myteam_player_mood_change_depressed_desc_");
}

void CEOTeamMember::RefreshMoodState() {
    engine::Log::debug("WIP: Change States");
    if (isInSpecialMoodState_OLD())
        engine::Log::debug("no refresheamos porque estamos en: " + enumName(Mood_State()));
}

// ---------------------------------------------------------------- icons, names, clips

assets::ResourceHandle* CEOTeamMember::GetMoodStateSprite(const std::string& moodState) {
    return assets::IconSets::MoodIcon(moodState);
}

std::string CEOTeamMember::GetMoodName(const std::string& moodState) {
    // The key is built from the lower-case name, so "Tired" reads "_state_tired".
    return core::LocaleManager::getLiteral("_state_" + lowerCase(moodState));
}

std::string CEOTeamMember::GetMoodDescription(const std::string& moodState) {
    return core::LocaleManager::getLiteral("_tooltip_state_" + lowerCase(moodState));
}

std::string CEOTeamMember::getAudioClipForCurrentMood() const {
    using Players = assets::TSResources::Players;
    MoodState mood = Mood_State();
    // Only Stressed, Depressed and Nervous have a clip of their own. Angry and, with a warning,
    // any other mood leave the switch and take the angry clip for the member's sex.
    switch (mood) {
        case MoodState::Stressed:
            return Players::marvek_audio_fx_mood_stressed().Path();
        case MoodState::Depressed:
            return Players::marvek_audio_fx_mood_depressed().Path();
        case MoodState::Nervous:
            return Players::marvek_audio_fx_mood_nervous().Path();
        case MoodState::Angry:
            break;
        default:
            engine::Log::warning("Estoy pidiendo el disobeing audio clip estando en mood: " +
                                 enumName(mood) + " devolvemos angry");
            break;
    }
    return npcBio && npcBio->sex == 2 ? Players::marvek_audio_fx_mood_angry_woman().Path()
                                      : Players::marvek_audio_fx_mood_angry_man().Path();
}

// ---------------------------------------------------------------- status bubbles

void CEOTeamMember::InitStatusInfos() {
    // Rebuilds the bubbles from stored data when the member is set up. Each condition is tested on
    // its own, so several can show together, such as a ban and an injury.
    if (GamerDataCEO && GamerDataCEO->unspent_skill_points > 0)
        ShowWorldStatusInfo(GamerStatusInfo::Level_Skills);
    auto state = MyState();
    if (state && !state->ban_id.str().empty()) ShowWorldStatusInfo(GamerStatusInfo::Banned);
    if (state && !state->injury_id.str().empty()) ShowWorldStatusInfo(GamerStatusInfo::Injuried);
    MoodState mood = Mood_State();
    // OnFire is passed over here, so its bubble appears when the mood is set and not again on
    // loading.
    if (mood != MoodState::OnFire)
        if (auto bubble = bubbleOf(mood)) ShowWorldStatusInfo(*bubble);
    if (IsWaitingForGift()) ShowWorldStatusInfo(GamerStatusInfo::Waiting_ceo_talk);
}

}  // namespace house
