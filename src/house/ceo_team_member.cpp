/*
 * Answers questions about a club gamer from the record that Init looks up and keeps. The getters
 * read that record at each call, so changes to it show at once, and they fall back to neutral
 * values when there is none. The remaining methods only log an error and change nothing.
 */
#include "house/ceo_team_member.h"

#include <string>

#include "data/store/dao.h"
#include "engine/core/log.h"

namespace house {

void CEOTeamMember::Init(int idGamer) {
    idNPC = idGamer;
    // A failed lookup leaves the pointer null, which the getters below check for.
    GamerDataCEO = DB::DAO::Gamer_Data_Ceo->getByid(idGamer);
    if (!GamerDataCEO)
        engine::Log::warning("CEOTeamMember without gamer record: " + std::to_string(idGamer));
}

void CEOTeamMember::CompleteEnterState() {
    engine::Log::error("NOT BUILT: CEOTeamMember.CompleteEnterState");
}

void CEOTeamMember::Customize() {
    engine::Log::error("NOT BUILT: NPCController.Customize");
}

int CEOTeamMember::LineupPosition() const {
    return GamerDataCEO ? GamerDataCEO->current_position : 0;
}

DB::Ckyn_team_memberPtr CEOTeamMember::TeamRelation() const {
    // Searches by idNPC rather than through the gamer record, so it needs Init to have set the id
    // but works without a record.
    return DB::DAO::kyn_team_member->getByid_gamer(idNPC);
}

float CEOTeamMember::Mood() const {
    return GamerDataCEO ? GamerDataCEO->Mood : 0;
}

DB::ClubMember::MoodState CEOTeamMember::Mood_State() const {
    if (!GamerDataCEO) return MoodState::None;
    return parseEnum<MoodState>(GamerDataCEO->Mood_State.str()).value_or(MoodState::None);
}

bool CEOTeamMember::isInSpecialMoodState() const {
    // Without a record the mood is None, so this returns false.
    MoodState mood = Mood_State();
    return mood == MoodState::Stressed || mood == MoodState::Nervous || mood == MoodState::Angry ||
           mood == MoodState::Depressed;
}

void CEOTeamMember::ManageEvent(const core::BaseEventPtr&) {
    engine::Log::error("NOT BUILT: CEOTeamMember.ManageEvent");
}

void CEOTeamMember::changeToSpecialMoodState(MoodState state, float, bool, const std::string&, bool,
                                             bool) {
    engine::Log::error("NOT BUILT: CEOTeamMember.changeToSpecialMoodState " + enumName(state));
}

void CEOTeamMember::ShowWorldStatusInfo(GamerStatusInfo info) {
    engine::Log::error("NOT BUILT: CEOTeamMember.ShowWorldStatusInfo " + enumName(info));
}

void CEOTeamMember::RemoveStatusInfo(GamerStatusInfo info) {
    engine::Log::error("NOT BUILT: CEOTeamMember.RemoveStatusInfo " + enumName(info));
}

}  // namespace house
