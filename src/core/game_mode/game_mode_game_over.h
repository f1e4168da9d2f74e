#pragma once

// The story mode's game-over watcher: the mother's daily allowance, and a family relationship
// that stays low warns once at a journey and ends the game the next time.

#include <string>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {

class TimeNewDayEvent;

class GameMode_GameOver : public engine::Component {
  public:
    static constexpr const char* id_dialogue_first_warning_call =
        "dialogue-Family_Relationship_Low-FirstAdvise_Call";
    static constexpr const char* id_dialogue_first_warning_sceneDialogue =
        "dialogue-Family_Relationship_Low-FirstAdvise_Home";
    static constexpr const char* id_dialogue_game_over_call =
        "dialogue-Family_Relationship_Low-GameOver_Call";
    static constexpr const char* id_dialogue_game_over_sceneDialogue =
        "dialogue-Family_Relationship_Low-GameOver_Home";
    static constexpr const char* id_dialogue_game_over_call_Knowledge =
        "dialogue-Gameover_No_Knower";

    // Binds the two saved rows and listens to new days.
    engine::Routine Init();
    void onDestroy() override;

    // Pays the allowance; a low relationship leaves the pending mark.
    void OnNewDay(TimeNewDayEvent& e);
    bool IsPendingAdvise() const;
    // A journey with the mark set and the relationship still low counts once; true from the
    // second such journey on.
    bool CheckGameOver();
    void ResetRelationAdvices();
    void ResolveRelationshipGameOver();
    void ResolveKnowledgeGameOver();
    void StartRelationshipAdvise() {}
    void StartRelationshipGameOver() {}

    DB::Cplayer_history_sheetPtr minimumRelationTimes;
    DB::Cplayer_history_sheetPtr gameOverPendingStatus;

  private:
    // The family relationship is below the warning level.
    static bool relationshipLow();
    bool listening_ = false;
};

}  // namespace core
