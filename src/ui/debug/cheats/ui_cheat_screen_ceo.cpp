/*
 * Connects the club cheat screen to ClubCheats, which carries out the cheats. One static table
 * lists each button's field, caption, group and handler; the layout reads it to build the buttons
 * and FillData reads it to attach the clicks, so both work from the same list. The handlers are
 * thin: they supply a step, a mood or the chosen option and pass it on. Dropdown options are ids,
 * not translated names, because the handlers hand the option text straight on as an id.
 */
#include "ui/debug/cheats/ui_cheat_screen_ceo.h"

#include <algorithm>
#include <string>

#include "base/ui/gui_type.h"
#include "core/scene/world_info_game_mode.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "data/store/challenges.h"
#include "debug/cheats/cheat_screens.h"
#include "debug/cheats/club_cheats.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "ui/framework/widget_setters.h"

namespace ui {

using DB::KYNLeagueType;
using debug::ClubCheats;
using Mood = DB::ClubMember::MoodState;

namespace {

constexpr float kMoneyStep = 10000;
constexpr int kRelationStep = 5;
// Full and empty confidence are this step added or subtracted, not a value set outright; this
// screen applies no limit to the result.
constexpr int kConfidenceStep = 1000;
constexpr float kSponsorRelationStep = 100;

}  // namespace

// The bar number is a template argument so that each bar gives a plain member function without
// parameters, the form the command table stores. The definition can stay in this source file
// because the table below instantiates numbers 1 to 5 here; use from another source file would
// need an explicit instantiation.
template <int Bar>
void UICheatScreenCEO::FillBar() {
    ClubCheats::fillBar(Bar);
}

template <int Bar>
void UICheatScreenCEO::EmptyBar() {
    ClubCheats::emptyBar(Bar);
}

// The index of a key is the group number used in commands(): index 3 heads the gamers' commands,
// group 3. Inserting a key anywhere but at the end shifts the later headings, and the numbers in
// the table have to follow. The list is built on the first call and shared after that.
const std::vector<const char*>& UICheatScreenCEO::groupKeys() {
    static const std::vector<const char*> keys{
        "_ui_cheats_group_money_time", "_ui_cheats_group_bars",        "_ui_cheats_group_club",
        "_ui_cheats_group_gamers",     "_ui_cheats_group_house",       "_ui_cheats_group_season",
        "_ui_cheats_group_story",      "_ui_cheats_group_achievements"};
    return keys;
}

// Each entry holds the object name, the member pointer of the button, the caption key, the group
// and the handler. Order counts within a group, as the layout places buttons in table order:
// sickButton is the third entry of group 3 and so the third button under that heading. The member
// pointers belong to the class rather than to an instance, so one static table serves every screen
// object.
const std::vector<UICheatScreenCEO::Command>& UICheatScreenCEO::commands() {
    using S = UICheatScreenCEO;
    static const std::vector<Command> table{
        {"addMoneyButton", &S::addMoneyButton, "_ui_cheats_add_money", 0, &S::onAddMoney},
        {"removeMoneyButton", &S::removeMoneyButton, "_ui_cheats_remove_money", 0,
         &S::onRemoveMoney},
        {"addtimeButton", &S::addtimeButton, "_ui_cheats_add_hour", 0, &S::OnAddTime},
        {"addDayButton", &S::addDayButton, "_ui_cheats_add_day", 0, &S::OnAddDay},
        {"addWeekButton", &S::addWeekButton, "_ui_cheats_add_week", 0, &S::addWeekAuto},
        {"addMonthButton", &S::addMonthButton, "_ui_cheats_add_month", 0, &S::addMonthAuto},
        {"jumpToButton", &S::jumpToButton, "_ui_cheats_jump_to", 0, &S::jumpTo},
        {"fillBar1Button", &S::fillBar1Button, "_ui_cheats_fill_energy", 1, &S::FillBar<1>},
        {"emptyBar1Button", &S::emptyBar1Button, "_ui_cheats_empty_energy", 1, &S::EmptyBar<1>},
        {"fillBar2Button", &S::fillBar2Button, "_ui_cheats_fill_hype", 1, &S::FillBar<2>},
        {"emptyBar2Button", &S::emptyBar2Button, "_ui_cheats_empty_hype", 1, &S::EmptyBar<2>},
        {"fillBar3Button", &S::fillBar3Button, "_ui_cheats_fill_training", 1, &S::FillBar<3>},
        {"emptyBar3Button", &S::emptyBar3Button, "_ui_cheats_empty_training", 1, &S::EmptyBar<3>},
        {"fillBar4Button", &S::fillBar4Button, "_ui_cheats_fill_initiative", 1, &S::FillBar<4>},
        {"emptyBar4Button", &S::emptyBar4Button, "_ui_cheats_empty_initiative", 1, &S::EmptyBar<4>},
        {"fillBar5Button", &S::fillBar5Button, "_ui_cheats_fill_scouting", 1, &S::FillBar<5>},
        {"emptyBar5Button", &S::emptyBar5Button, "_ui_cheats_empty_scouting", 1, &S::EmptyBar<5>},
        {"fullTeamConfidenceButton", &S::fullTeamConfidenceButton, "_ui_cheats_full_confidence", 2,
         &S::FullTeamConfidence},
        {"emptyTeamConfidenceButton", &S::emptyTeamConfidenceButton, "_ui_cheats_empty_confidence",
         2, &S::EmptyTeamConfidence},
        {"fullSponsorRelationButton", &S::fullSponsorRelationButton,
         "_ui_cheats_full_sponsor_relation", 2, &S::FullSponsorRelation},
        {"emptySponsorRelationButton", &S::emptySponsorRelationButton,
         "_ui_cheats_empty_sponsor_relation", 2, &S::EmptySponsorRelation},
        {"teamFamePlus10", &S::teamFamePlus10, "_ui_cheats_add_fame", 2,
         &S::OnclickTeamFameIncrease},
        {"negotiatePlayer", &S::negotiatePlayer, "_ui_cheats_sign_free_gamer", 2,
         &S::OnClickNegotiatePlayer},
        {"sellPlayer", &S::sellPlayer, "_ui_cheats_sell_gamer", 2, &S::OnClickSellGamer},
        {"oneYearcontract", &S::oneYearcontract, "_ui_cheats_one_year_contracts", 2,
         &S::OnClickOneYearContract},
        {"addSponsorsButton", &S::addSponsorsButton, "_ui_cheats_gift_day", 2, &S::onAddSponsors},
        {"ceoExpButton", &S::ceoExpButton, "_ui_cheats_ceo_experience", 2, &S::onAddCEOEXP},
        {"injureRandomGamerButton", &S::injureRandomGamerButton, "_ui_cheats_injure", 3,
         &S::InjureRandomGamer},
        {"banRandomGamerButton", &S::banRandomGamerButton, "_ui_cheats_ban", 3, &S::BanRandomGamer},
        {"sickButton", &S::sickButton, "_ui_cheats_sick", 3, &S::OnSick},
        {"sadButton", &S::sadButton, "_ui_cheats_sad", 3, &S::OnSad},
        {"stressedButton", &S::stressedButton, "_ui_cheats_stressed", 3, &S::OnStressed},
        {"nervousButton", &S::nervousButton, "_ui_cheats_nervous", 3, &S::OnNervous},
        {"angryButton", &S::angryButton, "_ui_cheats_angry", 3, &S::onAngry},
        {"DepressedButton", &S::DepressedButton, "_ui_cheats_depressed", 3, &S::OnDepressed},
        {"generateConflictButton", &S::generateConflictButton, "_ui_cheats_conflict", 3,
         &S::OnGenerateConflict},
        {"checkConflictButton", &S::checkConflictButton, "_ui_cheats_check_conflict", 3,
         &S::onCheckConflict},
        {"breakStructureButton", &S::breakStructureButton, "_ui_cheats_break_structure", 4,
         &S::onBreakRandom},
        {"randomButton", &S::randomButton, "_ui_cheats_random_break", 4, &S::OnRandom},
        {"nextHouseButton", &S::nextHouseButton, "_ui_cheats_next_house", 4, &S::OnNextHouse},
        {"randomSpecialCharacterButton", &S::randomSpecialCharacterButton,
         "_ui_cheats_random_visitor", 4, &S::OnRandomSpecialCharacter},
        {"selectedSpecialCharacterButton", &S::selectedSpecialCharacterButton,
         "_ui_cheats_chosen_visitor", 4, &S::onSpecialCharacterConcrete},
        {"showSeasonSponsors", &S::showSeasonSponsors, "_ui_cheats_season_start", 5,
         &S::showSponsors},
        {"showEndSeason", &S::showEndSeason, "_ui_cheats_season_end", 5, &S::onShowEndSeason},
        {"openTravelButton", &S::openTravelButton, "_ui_cheats_travel", 5, &S::onOpenTravel},
        {"showMatchSimulator", &S::showMatchSimulator, "_ui_cheats_equal_rival", 5,
         &S::onShowMatchSimulator},
        {"checkSeasonTime", &S::checkSeasonTime, "_ui_cheats_check_season", 5, &S::checkInLeague},
        {"addHeroLevels", &S::addHeroLevels, "_ui_cheats_hero_levels", 5, &S::onAddHeroLevels},
        {"addSkillsLevels", &S::addSkillsLevels, "_ui_cheats_skill_levels", 5,
         &S::onAddSkillLevels},
        {"teamIncRelationButton", &S::teamIncRelationButton, "_ui_cheats_relations_up", 5,
         &S::onIncrementRelations},
        {"teamDecRelationButton", &S::teamDecRelationButton, "_ui_cheats_relations_down", 5,
         &S::onDecreaseRelations},
        {"bronzeButton", &S::bronzeButton, "_ui_cheats_league_bronze", 5,
         &S::changeLeagueTo<KYNLeagueType::LeagueBronze>},
        {"silverButton", &S::silverButton, "_ui_cheats_league_silver", 5,
         &S::changeLeagueTo<KYNLeagueType::LeagueSilver>},
        {"goldButton", &S::goldButton, "_ui_cheats_league_gold", 5,
         &S::changeLeagueTo<KYNLeagueType::LeagueGold>},
        {"platinumButton", &S::platinumButton, "_ui_cheats_league_platinum", 5,
         &S::changeLeagueTo<KYNLeagueType::LeaguePlatinum>},
        {"diamondButton", &S::diamondButton, "_ui_cheats_league_diamond", 5,
         &S::changeLeagueTo<KYNLeagueType::LeagueDiamond>},
        {"proButton", &S::proButton, "_ui_cheats_league_challenger", 5,
         &S::changeLeagueTo<KYNLeagueType::LeagueChallenger>},
        {"completeHistoryButton", &S::completeHistoryButton, "_ui_cheats_complete_story", 6,
         &S::onCompleteHistory},
        {"goToTutorialTeamSelect", &S::goToTutorialTeamSelect, "_ui_cheats_team_creation", 6,
         &S::OnGoToTutorialTeamSelect},
        {"startHistoryButton", &S::startHistoryButton, "_ui_cheats_story_jump", 6,
         &S::startHistoryAt},
        {"historyShowInvitacionalButton", &S::historyShowInvitacionalButton,
         "_ui_cheats_story_invitation", 6, &S::onShowHistoryInvitation},
        {"steamAddLogro", &S::steamAddLogro, "_ui_cheats_unlock_achievement", 7, &S::addLogro},
        {"steamremoveLogro", &S::steamremoveLogro, "_ui_cheats_clear_achievement", 7,
         &S::removeLogro},
        {"steamAddStats", &S::steamAddStats, "_ui_cheats_add_stats", 7, &S::addStats},
        {"steamremoveStats", &S::steamremoveStats, "_ui_cheats_remove_stats", 7, &S::removeStats},
    };
    return table;
}

void UICheatScreenCEO::FillData() {
    setPlainText(ApplicationVersion, core::World_Info_GameMode::GetBuildVersion());
    for (const Command& command : commands()) {
        // The dot binds tighter than ->*, so this picks the field named by command.button on this
        // very screen. It can be null when no button was bound to it.
        ButtonRef& button = this->*command.button;
        if (!button) continue;
        // Clearing first lets FillData run again without doubling the handlers. It drops listeners
        // added elsewhere too, so extra ones have to be added after this.
        button->onClick.removeAllListeners();
        button->onClick.addListener(
            [self = engine::Ref<UICheatScreenCEO>(this), run = command.run] {
                // The handler was copied into the closure, and the reference is tested in case the
                // click comes after the screen object is gone.
                if (self) (self.get()->*run)();
            });
    }
    if (missionsDropdown) {
        missionsDropdown->clearOptions();
        std::vector<DB::CCeo_List_MissionsPtr> missions;
        // Null entries are dropped here because the comparison below dereferences both sides.
        for (const auto& mission : *DB::DAO::Ceo_List_Missions->fill())
            if (mission) missions.push_back(mission);
        // A stable sort keeps catalogue order among missions with the same order value: A(2),
        // B(1), C(2) becomes B, A, C.
        std::stable_sort(missions.begin(), missions.end(),
                         [](const auto& a, const auto& b) { return a->order < b->order; });
        std::vector<std::string> ids;
        // The id is the option's text; onStartHistoryAt looks the mission up by it, so showing a
        // translated title here would break that lookup.
        for (const auto& mission : missions)
            ids.push_back(mission->id.str());
        missionsDropdown->addOptions(ids);
    }
    // Same scheme as the missions, but left in the order the store returns them, with the id later
    // passed to unlockAchievement() or clearAchievement().
    if (steamLogrosDropdown) {
        steamLogrosDropdown->clearOptions();
        std::vector<std::string> ids;
        for (const auto& achievement : *DB::DAO::List_Challenges_Marvek->fill())
            if (achievement) ids.push_back(achievement->id.str());
        steamLogrosDropdown->addOptions(ids);
    }
    // Left without options, so selectedOption() on it gives an empty string.
    if (steamStatsDropdown) steamStatsDropdown->clearOptions();
}

// Showing the screen is enough to mark cheats as used; no command has to be clicked.
void UICheatScreenCEO::ShowData() {
    SetCheatsAnyTimeActive();
}

void UICheatScreenCEO::SetCheatsAnyTimeActive() {
    ClubCheats::markCheatsUsed();
}

void UICheatScreenCEO::onClickFps(bool enable) {
    debug::showScreen(GUIType::CHEATS_FPS, enable);
}

// Gives the text of the chosen option, or an empty string for a missing dropdown, an empty list or
// an index out of range. With three options, value 2 gives the last one, while -1 and 3 give the
// empty string.
std::string UICheatScreenCEO::selectedOption(const engine::Ref<engine::ui::Dropdown>& dropdown) {
    if (!dropdown) return {};
    const auto& options = dropdown->options();
    const int index = dropdown->value();
    // The negative test comes first, since the cast to size_t below would turn -1 into a huge
    // index.
    if (index < 0 || index >= static_cast<int>(options.size())) return {};
    return options[static_cast<size_t>(index)].text;
}

// The flag is ignored; both values run the same cheat.
void UICheatScreenCEO::autocompleteHistory(bool) {
    ClubCheats::autocompleteHistory();
}

// A given mission takes precedence; with null, the dropdown's id is looked up instead. For a null
// mission and no selection the lookup is made with an empty id and its result is passed on as it
// is.
void UICheatScreenCEO::onStartHistoryAt(const DB::CCeo_List_MissionsPtr& mission) {
    ClubCheats::startHistoryAt(mission ? mission
                                       : DB::DAO::Ceo_List_Missions->getByid(
                                             DB::DbString(selectedOption(missionsDropdown))));
}

void UICheatScreenCEO::onLeagueChange(DB::KYNLeagueType newLeague) {
    ClubCheats::changeLeague(newLeague);
}

// Common path of the day, week, month and jump buttons. ClubCheats returns a routine and
// startRoutine runs it on this component, so the days need not all pass within the click.
void UICheatScreenCEO::addDayAuto(int remainingDays, DB::KYNLeagueType type) {
    startRoutine(ClubCheats::addDayAuto(remainingDays, type));
}

void UICheatScreenCEO::onAddMoney() {
    ClubCheats::changeMoney(kMoneyStep);
}
void UICheatScreenCEO::onRemoveMoney() {
    ClubCheats::changeMoney(-kMoneyStep);
}
void UICheatScreenCEO::OnAddTime() {
    ClubCheats::addHour();
}
void UICheatScreenCEO::OnAddDay() {
    addDayAuto(1, KYNLeagueType::ProLeague1stDivision);
}
void UICheatScreenCEO::addWeekAuto() {
    addDayAuto(7, KYNLeagueType::ProLeague1stDivision);
}
// A month is counted as four weeks, 28 days, whatever the calendar says.
void UICheatScreenCEO::addMonthAuto() {
    addDayAuto(28, KYNLeagueType::ProLeague1stDivision);
}
// Passes -1 in place of a day count and LeagueChallenger in place of the division the other three
// name; ClubCheats::addDayAuto gives the pair its meaning.
void UICheatScreenCEO::jumpTo() {
    addDayAuto(-1, KYNLeagueType::LeagueChallenger);
}
void UICheatScreenCEO::FullTeamConfidence() {
    ClubCheats::changeTeamConfidence(kConfidenceStep);
}
void UICheatScreenCEO::EmptyTeamConfidence() {
    ClubCheats::changeTeamConfidence(-kConfidenceStep);
}
void UICheatScreenCEO::FullSponsorRelation() {
    ClubCheats::changeSponsorRelations(kSponsorRelationStep);
}
void UICheatScreenCEO::EmptySponsorRelation() {
    ClubCheats::changeSponsorRelations(-kSponsorRelationStep);
}
void UICheatScreenCEO::OnclickTeamFameIncrease() {
    ClubCheats::increaseFame();
}
void UICheatScreenCEO::OnClickNegotiatePlayer() {
    ClubCheats::signFreeGamer();
}
void UICheatScreenCEO::OnClickSellGamer() {
    ClubCheats::sellFirstGamer();
}
void UICheatScreenCEO::OnClickOneYearContract() {
    ClubCheats::oneYearContracts();
}
void UICheatScreenCEO::onAddSponsors() {
    ClubCheats::askGiftDay();
}
void UICheatScreenCEO::onAddCEOEXP() {
    ClubCheats::addCEOExperience();
}
void UICheatScreenCEO::InjureRandomGamer() {
    ClubCheats::injureFirstGamer();
}
void UICheatScreenCEO::BanRandomGamer() {
    ClubCheats::banFirstGamer();
}
// Sickness and sadness have cheats of their own, while the four moods below share specialMood(),
// which takes the mood and a text marking it as a cheat.
void UICheatScreenCEO::OnSick() {
    ClubCheats::sicken();
}
void UICheatScreenCEO::OnSad() {
    ClubCheats::sadden();
}
void UICheatScreenCEO::OnStressed() {
    ClubCheats::specialMood(Mood::Stressed, "CHEAT: Stressed");
}
void UICheatScreenCEO::OnNervous() {
    ClubCheats::specialMood(Mood::Nervous, "CHEAT: Nervous");
}
void UICheatScreenCEO::onAngry() {
    ClubCheats::specialMood(Mood::Angry, "CHEAT: Angry");
}
void UICheatScreenCEO::OnDepressed() {
    ClubCheats::specialMood(Mood::Depressed, "CHEAT: Depressed");
}
void UICheatScreenCEO::OnGenerateConflict() {
    ClubCheats::generateConflict();
}
void UICheatScreenCEO::onBreakRandom() {
    ClubCheats::breakRandomStructure();
}
// Does the same as onBreakRandom; the two buttons differ in field and caption only.
void UICheatScreenCEO::OnRandom() {
    ClubCheats::breakRandomStructure();
}
void UICheatScreenCEO::OnNextHouse() {
    ClubCheats::moveToNextHouse();
}
void UICheatScreenCEO::OnRandomSpecialCharacter() {
    ClubCheats::randomSpecialCharacter();
}
// The id is read at the click, as typed and without trimming; with no input field bound an empty
// string is passed.
void UICheatScreenCEO::onSpecialCharacterConcrete() {
    ClubCheats::specialCharacter(specialcharacterIDField ? specialcharacterIDField->text()
                                                         : std::string());
}
void UICheatScreenCEO::showSponsors() {
    ClubCheats::showStartSeason();
}
void UICheatScreenCEO::onShowEndSeason() {
    ClubCheats::showEndSeason();
}
void UICheatScreenCEO::onOpenTravel() {
    ClubCheats::openTravel();
}
void UICheatScreenCEO::onShowMatchSimulator() {
    ClubCheats::playEqualRival();
}
void UICheatScreenCEO::onAddHeroLevels() {
    ClubCheats::addHeroLevels();
}
void UICheatScreenCEO::onAddSkillLevels() {
    ClubCheats::addSkillLevels();
}
void UICheatScreenCEO::onIncrementRelations() {
    ClubCheats::modifyRelations(kRelationStep);
}
void UICheatScreenCEO::onDecreaseRelations() {
    ClubCheats::modifyRelations(-kRelationStep);
}
void UICheatScreenCEO::onCompleteHistory() {
    autocompleteHistory(false);
}
void UICheatScreenCEO::OnGoToTutorialTeamSelect() {
    ClubCheats::goToTeamCreation();
}
// Null stands for the mission chosen in the dropdown.
void UICheatScreenCEO::startHistoryAt() {
    onStartHistoryAt(nullptr);
}
void UICheatScreenCEO::onShowHistoryInvitation() {
    ClubCheats::showHistoryInvitation();
}
// With no achievement selected, the empty string from selectedOption() is still passed on; the
// same goes for removeLogro.
void UICheatScreenCEO::addLogro() {
    ClubCheats::unlockAchievement(selectedOption(steamLogrosDropdown));
}
void UICheatScreenCEO::removeLogro() {
    ClubCheats::clearAchievement(selectedOption(steamLogrosDropdown));
}

}  // namespace ui
