#pragma once

// The manager's flow states whose behaviour is built elsewhere: each has its name, priority, HUD
// flag and lock rule, and otherwise the base's behaviour.

#include <string>

#include "club/flow/ceo_state_base.h"
#include "club/flow/ceo_state_ceo_match.h"
#include "club/flow/ceo_state_create_team.h"
#include "club/flow/ceo_state_customizer.h"
#include "club/flow/ceo_state_echelons_finances.h"
#include "club/flow/ceo_state_game_over.h"
#include "club/flow/ceo_state_generate_gamers.h"
#include "club/flow/ceo_state_idle.h"
#include "club/flow/ceo_state_idle_inter_season.h"
#include "club/flow/ceo_state_manager_start.h"
#include "club/flow/ceo_state_negotiation.h"
#include "club/flow/ceo_state_office_metting.h"
#include "club/flow/ceo_state_people_waiting_outside.h"
#include "club/flow/ceo_state_play_match.h"
#include "club/flow/ceo_state_play_match_tournament.h"
#include "club/flow/ceo_state_pre_season_start.h"
#include "club/flow/ceo_state_preseason_skip_day.h"
#include "club/flow/ceo_state_presentacion.h"
#include "club/flow/ceo_state_renew.h"
#include "club/flow/ceo_state_season_end.h"
#include "club/flow/ceo_state_season_start.h"
#include "club/flow/ceo_state_season_time_lapse.h"
#include "club/flow/ceo_state_select_team.h"
#include "club/flow/ceo_state_special_character_visit.h"
#include "club/flow/ceo_state_team_event.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/ceo_state_team_task.h"
#include "club/flow/ceo_state_team_train.h"
#include "club/flow/ceo_state_tournament_idle.h"

namespace club {

// What a state does with its lock when it is entered.
enum class FlowLockRule { Keep, LockOnEntry, UnlockOnEntry };

template <FlowLockRule Rule, bool TakesEvent>
class CEOState_Shell : public CEOState_Base {
  public:
    // The event the state was entered with, for the states that take one.
    core::BaseEventPtr enteredWith;

    // Until the state's behaviour lands it only keeps the events that reached it.
    core::BaseEventPtr lastEvent;
    int handledEvents = 0;

    void Reset() override {
        CEOState_Base::Reset();
        enteredWith = nullptr;
    }

    void ManageEvent(const core::BaseEventPtr& e) override {
        lastEvent = e;
        ++handledEvents;
    }

    void InjectValues(const core::BaseEventPtr& e) override {
        if (TakesEvent)
            enteredWith = e;
        else
            CEOState_Base::InjectValues(e);
    }
    void OnEnter() override {
        if (Rule == FlowLockRule::LockOnEntry) setLocked(true);
        if (Rule == FlowLockRule::UnlockOnEntry) setLocked(false);
        CEOState_Base::OnEnter();
    }

  protected:
    CEOState_Shell(bool hasHud, int priority) : CEOState_Base(hasHud, priority) {}
};

}  // namespace club
