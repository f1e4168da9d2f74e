/*
 * Holds the two screens around one sponsor event and the adapter through which the HUD fills the
 * first. The prompt gets its event, the sponsor's state and a future flag in one SetData call, so
 * its FillData and ShowData are empty. The result screen takes the event and the kind of
 * attendance in SetData and overrides FillData, with private helpers for the effects and the
 * relation.
 */
#pragma once

// A sponsor event: the HUD's prompt asking whether the gamers go, and the result screen that
// previews what going (or not) does to energy, hype, followers and the sponsor's relation.

#include <memory>
#include <vector>

#include "club/flow/ceo_state_team_event.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/club/hud/hud_match_screen_ports.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
// A forward declaration is enough because both screens keep shared pointers to the row; code that
// reads its fields needs the full type.
class CCeo_List_Sponsors_Events;
}

namespace ui {

class UICEOTaskResultMember;

class UICEOSponsorEventStart : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> timeStartText;
    engine::Ref<engine::ui::Text> timeEndText;
    engine::Ref<engine::ui::Text> eventEnergyCostText;
    engine::Ref<engine::ui::Text> eventUnavailableText;
    engine::Ref<engine::ui::Image> sponsorImage;
    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Button> noButton;

    std::shared_ptr<DB::CCeo_List_Sponsors_Events> sponsorEvent;
    DB::CCeo_Sponsor_EventPtr eventState;
    DB::CCeo_Sponsor_StatePtr sponsorState;
    bool isFuture = false;

    void FillData() override {}
    void ShowData() override {}
    void SetData(const DB::CCeo_Sponsor_EventPtr& eventState,
                 const DB::CCeo_Sponsor_StatePtr& state, bool isFuture);
    void OnbuttonOK();
    void OnButtonNO();

  private:
    // Set by the first answer; a new event's filling clears it.
    bool answered_ = false;
};

class UICEOSponsorEventResult : public UIScreenBase {
  public:
    using SponsorEventAsistanceType = club::SponsorEventAsistanceType;

    // Energy, relationship, hype and followers each have a base text and an increase text; the
    // first three also have a pair of sliders, while followers have texts only.
    engine::Ref<engine::ui::Text> titleText, timeSpentText, energyText, energyTextIncrease,
        eventRelationshipText, eventRelationshipTextIncrease, followersHypeText,
        followersHypeTextIncrease, followersText, followersTextIncrease;
    engine::Ref<engine::ui::Image> sponsorImage;
    engine::Ref<engine::GameObject> timeSpentGO, assistPanel, cannotAssistPanel, cancelAssistPanel,
        currentRelationGoodTextGO, currentRelationBadTextGO;
    engine::Ref<engine::ui::Slider> energySliderBase, energySliderIncrease,
        eventRelationshipSliderBase, eventRelationshipSliderIncrease, followersHypeSliderBase,
        followersHypeSliderIncrease;
    engine::Ref<engine::ui::Image> eventRelationshipSliderImage;
    engine::Ref<engine::ui::Button> okButton;
    std::vector<engine::Ref<UICEOTaskResultMember>> memberBox;

    std::shared_ptr<DB::CCeo_List_Sponsors_Events> sponsorEvent;
    DB::CCeo_Sponsor_EventPtr sponsorEventState;
    // Reads as ASSISTED until SetData passes the real kind, so SetData has to come before anything
    // that reads it.
    SponsorEventAsistanceType eventAssistance = SponsorEventAsistanceType::ASSISTED;

    void SetData(const DB::CCeo_Sponsor_EventPtr& eventState, SponsorEventAsistanceType assistance);
    void FillData() override;
    void ShowData() override {}
    void OnbuttonOK();

  private:
    void fillEffects();
    void fillRelation();
    bool closed_ = false;
};

// The HUD's prompt panel filled by its own screen class.
class SponsorEventStartPanel : public SponsorEventStartPort {
  public:
    // Takes the panel by reference, so the caller must have a live object; code that holds the
    // port needs no knowledge of the screen class.
    void SetData(engine::GameObject& panel, const DB::CCeo_Sponsor_EventPtr& sponsorEvent,
                 const DB::CCeo_Sponsor_StatePtr& sponsorState, bool isFuture) override;
};

}  // namespace ui
