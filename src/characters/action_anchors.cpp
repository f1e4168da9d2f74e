/*
 * Maps a club member's mood to the idle trigger it plays while sitting out, and logs a warning
 * when a mood has no trigger of its own.
 */
#include "characters/action_anchors.h"

#include "engine/core/log.h"

namespace house {

DisobeingActionTrigger DisobeingActionAnchor::getTriggerForMood(DB::ClubMember::MoodState mood) {
    using Mood = DB::ClubMember::MoodState;
    // Moods are paired with triggers by name, not by a cast, so the numbering of the two enums
    // need not agree.
    switch (mood) {
        case Mood::Depressed:
            return DisobeingActionTrigger::MOOD_DEPRESSED;
        case Mood::Stressed:
            return DisobeingActionTrigger::MOOD_STRESSED;
        case Mood::Nervous:
            return DisobeingActionTrigger::MOOD_NERVOUS;
        case Mood::Angry:
            return DisobeingActionTrigger::MOOD_ANGRY;
        default:
            engine::Log::warning("Estoy pidiendo el disobeing action trigger estando en mood: " +
                                 enumName(mood) + " devolvemos angry");
            return DisobeingActionTrigger::MOOD_ANGRY;
    }
}

}  // namespace house
