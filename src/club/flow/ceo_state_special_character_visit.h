#pragma once

// A special character's talk in the office: the story's dialogue on the meeting screen, the
// player's answer, its two effects, and the closing message whose button leads back to the hub.

#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/hub/table_fwd.h"

namespace club {

class CEOState_SpecialCharacterVisit : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_SpecialCharacterVisit";

    CEOState_SpecialCharacterVisit() : CEOState_Base(false, 1) {
        CEOState_SpecialCharacterVisit::Reset();
    }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    // The club gamer the story speaks of: the member at a random index from 1 to 5, else the
    // first of those indices with a member; none without any.
    void PrepareEffects();
    void OnOptionSelected(int option);
    void ResolveAction(const DB::CCeo_List_Special_Characters_EffectsPtr& effect);
    void ShowActionEffect(const std::string& text);
    void OnFinishButtonClicked(bool ok);

    SocialNPCController* specialCharacterNPC = nullptr;
    // The visitor's character id, removed from the scene on exit.
    int specialCharacterId = 0;
    DB::CCeo_List_Special_Characters_HistoriesPtr storyData;
    DB::CGamer_Data_CeoPtr randomGamerDataCEO;

  private:
    void startEffectPeriod(const DB::CCeo_List_Special_Characters_Effects& effect);
};

}  // namespace club
