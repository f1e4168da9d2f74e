#pragma once

// The club cheat screen (CHEATS_CEO): one button per command in eight groups, the story
// missions, achievements and statistics dropdowns, and the special-character id. Opening it
// marks the saved game as one in which cheats were used.

#include <vector>

#include "data/hub/table_fwd.h"
#include "data/league/kyn_league_type.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace engine::ui

namespace ui {

class UICheatScreenCEO : public UIScreenBase {
  public:
    using ButtonRef = engine::Ref<engine::ui::Button>;

    // One command: its button field, its caption key, its group and what it does.
    struct Command {
        const char* field;
        ButtonRef UICheatScreenCEO::*button;
        const char* captionKey;
        int group;
        void (UICheatScreenCEO::*run)();
    };
    // The group captions, by group index.
    static const std::vector<const char*>& groupKeys();
    static const std::vector<Command>& commands();

    engine::Ref<engine::ui::Text> ApplicationVersion;
    // Money and time.
    ButtonRef addMoneyButton, removeMoneyButton, addtimeButton, addDayButton, addWeekButton,
        addMonthButton, jumpToButton;
    // Team bars.
    ButtonRef fillBar1Button, fillBar2Button, fillBar3Button, fillBar4Button, fillBar5Button,
        emptyBar1Button, emptyBar2Button, emptyBar3Button, emptyBar4Button, emptyBar5Button;
    // Club values and market.
    ButtonRef fullTeamConfidenceButton, emptyTeamConfidenceButton, fullSponsorRelationButton,
        emptySponsorRelationButton, teamFamePlus10, negotiatePlayer, sellPlayer, oneYearcontract,
        addSponsorsButton, ceoExpButton;
    // Gamers, moods and conflicts.
    ButtonRef injureRandomGamerButton, banRandomGamerButton, sickButton, sadButton, stressedButton,
        nervousButton, angryButton, DepressedButton, generateConflictButton, checkConflictButton;
    // House and visitors.
    ButtonRef breakStructureButton, randomButton, nextHouseButton, randomSpecialCharacterButton,
        selectedSpecialCharacterButton;
    // Season, matches and levels.
    ButtonRef showSeasonSponsors, showEndSeason, openTravelButton, showMatchSimulator,
        checkSeasonTime, addHeroLevels, addSkillsLevels, teamIncRelationButton,
        teamDecRelationButton, bronzeButton, silverButton, goldButton, platinumButton,
        diamondButton, proButton;
    // Story and tutorial.
    ButtonRef completeHistoryButton, goToTutorialTeamSelect, startHistoryButton,
        historyShowInvitacionalButton;
    // Achievements and statistics.
    ButtonRef steamAddLogro, steamremoveLogro, steamAddStats, steamremoveStats;
    engine::Ref<engine::ui::Dropdown> missionsDropdown, steamLogrosDropdown, steamStatsDropdown;
    engine::Ref<engine::ui::InputField> specialcharacterIDField;

    // The version, one listener per button and the three dropdowns.
    void FillData() override;
    // Marks the saved game as one in which cheats were used.
    void ShowData() override;
    static void SetCheatsAnyTimeActive();
    void onClickFps(bool enable);

    static void autocompleteHistory(bool forceChange);
    // None: the mission selected in the missions dropdown.
    void onStartHistoryAt(const DB::CCeo_List_MissionsPtr& mission);
    void onLeagueChange(DB::KYNLeagueType newLeague);
    void addDayAuto(int remainingDays, DB::KYNLeagueType type);

    void onAddMoney();
    void onRemoveMoney();
    void OnAddTime();
    void OnAddDay();
    void addWeekAuto();
    void addMonthAuto();
    void jumpTo();
    template <int Bar>
    void FillBar();
    template <int Bar>
    void EmptyBar();
    void FullTeamConfidence();
    void EmptyTeamConfidence();
    void FullSponsorRelation();
    void EmptySponsorRelation();
    void OnclickTeamFameIncrease();
    void OnClickNegotiatePlayer();
    void OnClickSellGamer();
    void OnClickOneYearContract();
    void onAddSponsors();
    void onAddCEOEXP();
    void InjureRandomGamer();
    void BanRandomGamer();
    void OnSick();
    void OnSad();
    void OnStressed();
    void OnNervous();
    void onAngry();
    void OnDepressed();
    void OnGenerateConflict();
    void onCheckConflict() {}
    void onBreakRandom();
    void OnRandom();
    void OnNextHouse();
    void OnRandomSpecialCharacter();
    void onSpecialCharacterConcrete();
    void showSponsors();
    void onShowEndSeason();
    void onOpenTravel();
    void onShowMatchSimulator();
    void checkInLeague() {}
    void onAddHeroLevels();
    void onAddSkillLevels();
    void onIncrementRelations();
    void onDecreaseRelations();
    template <DB::KYNLeagueType League>
    void changeLeagueTo() {
        onLeagueChange(League);
    }
    void onCompleteHistory();
    void OnGoToTutorialTeamSelect();
    void startHistoryAt();
    void onShowHistoryInvitation();
    void addLogro();
    void removeLogro();
    void addStats() {}
    void removeStats() {}

  private:
    // The option text selected in that dropdown; empty without one.
    static std::string selectedOption(const engine::Ref<engine::ui::Dropdown>& dropdown);
};

}  // namespace ui
