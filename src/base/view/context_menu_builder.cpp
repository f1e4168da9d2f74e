/*
 * Keeps a menu's options together with their disabled flags and info texts, and maps options and
 * prop classes to localisation keys. The three lists are matched by index, so a change to one
 * option has to touch the same position in each. Lookups by option go through indexOf, and single
 * removals through removeAt, which keeps the positions aligned. Owners may also fill the public
 * option list directly; the flags and infos can then be shorter than it, so the methods here check
 * or grow them before indexing. Prepare brings all three to the same length and belongs after the
 * options are listed.
 */
#include "base/view/context_menu_builder.h"

#include <algorithm>
#include <utility>

namespace view {

// The sizes come from optionTypeList, so options appended by hand after this call have no flag or
// info yet. The title, portrait and prices are left alone. The counter also rises when
// OverrideOptions gets here, so timesPrepared counts both routes.
void ContextMenuBuilder::Prepare() {
    ++prepared_;
    // assign overwrites every element, where resize would keep the old flags of the positions that
    // remain. Three options give three false flags and three empty texts.
    optionTypeListDisabled.assign(optionTypeList.size(), false);
    optionTypeInfos.assign(optionTypeList.size(), std::string());
}

// Finds the first match only. If a list filled by hand holds an option twice, the flag, info and
// removal calls that take an option reach just the earlier one. Callers must test for -1 before
// turning the result into an unsigned index.
int ContextMenuBuilder::indexOf(ContextOptionType option) const {
    auto found = std::find(optionTypeList.begin(), optionTypeList.end(), option);
    return found == optionTypeList.end() ? -1 : static_cast<int>(found - optionTypeList.begin());
}

void ContextMenuBuilder::AddOption(ContextOptionType option) {
    // Refusing a second entry keeps the lookup by option unambiguous.
    if (HasOption(option)) return;
    // The option goes in first, so size() - 1 below is the count before it. With three options
    // listed by hand and no flags, the list grows to four, the flags are padded to three, and the
    // push then adds the fourth at the new option's index. Flags or infos left over from a longer
    // list are cut off by the same resize, so the new option cannot inherit one.
    optionTypeList.push_back(option);
    // Lists an owner filled by hand get their companions up to date first.
    optionTypeListDisabled.resize(optionTypeList.size() - 1, false);
    optionTypeInfos.resize(optionTypeList.size() - 1);
    optionTypeListDisabled.push_back(false);
    optionTypeInfos.emplace_back();
}

// The index must lie inside optionTypeList. Later entries move down by one in each list, so
// positions a caller noted earlier may no longer fit.
void ContextMenuBuilder::removeAt(size_t index) {
    auto at = static_cast<std::ptrdiff_t>(index);
    optionTypeList.erase(optionTypeList.begin() + at);
    // The companions may be shorter than the option list: with three options and one flag,
    // removing index 2 has no flag to erase, and erasing past the end would be undefined
    // behaviour.
    if (index < optionTypeListDisabled.size())
        optionTypeListDisabled.erase(optionTypeListDisabled.begin() + at);
    if (index < optionTypeInfos.size()) optionTypeInfos.erase(optionTypeInfos.begin() + at);
}

void ContextMenuBuilder::RemoveOption(ContextOptionType option) {
    if (int index = indexOf(option); index >= 0) removeAt(static_cast<size_t>(index));
}

void ContextMenuBuilder::RemoveAllOptions() {
    optionTypeList.clear();
    optionTypeListDisabled.clear();
    optionTypeInfos.clear();
}

// Serves both DisableOption and EnableOption; an unlisted option is ignored and is not added.
void ContextMenuBuilder::setDisabled(ContextOptionType option, bool disabled) {
    int index = indexOf(option);
    if (index < 0) return;
    // Growing pads with false, so one call also gives flags to the other options that had none.
    // With three options and no flags, each reads as disabled; after DisableOption on the first,
    // the other two read as enabled.
    if (optionTypeListDisabled.size() < optionTypeList.size())
        optionTypeListDisabled.resize(optionTypeList.size(), false);
    optionTypeListDisabled[static_cast<size_t>(index)] = disabled;
}

bool ContextMenuBuilder::IsDisabled(ContextOptionType option) const {
    int index = indexOf(option);
    // The -1 is answered here; a listed option goes on to the overload by position, which still
    // reports true if the flags do not reach that far.
    return index < 0 || IsDisabled(index);
}

bool ContextMenuBuilder::IsDisabled(int pos) const {
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (pos < 0 || pos >= static_cast<int>(optionTypeListDisabled.size())) return true;
    return optionTypeListDisabled[static_cast<size_t>(pos)];
}

void ContextMenuBuilder::OverrideOptions(std::vector<ContextOptionType> newList) {
    optionTypeList = std::move(newList);
    // Has to follow the move, because Prepare sizes the flags and infos from the new list. Flags
    // and infos of the old list are lost, even for an option found in both.
    Prepare();
}

void ContextMenuBuilder::RemoveBlockedOptionTypes(const std::vector<ContextOptionType>* blocked) {
    if (!blocked || blocked->empty()) return;
    // Runs from the back so that a removal shifts only entries already checked. With options A, B,
    // C and A, B blocked, it keeps C, then removes B, then A; going forward, removing A would move
    // B into the slot just passed. The test reads i before the decrement, so index 0 is still
    // visited and an empty list never enters the body.
    for (size_t i = optionTypeList.size(); i-- > 0;)
        if (std::find(blocked->begin(), blocked->end(), optionTypeList[i]) != blocked->end())
            removeAt(i);
}

void ContextMenuBuilder::SetAditionalInfo(ContextOptionType type, const std::string& info) {
    int index = indexOf(type);
    if (index < 0) return;
    // Infos may lag behind a list filled by hand; the added texts are empty, which means no info.
    // Text for an unlisted option has already been dropped above.
    if (optionTypeInfos.size() < optionTypeList.size())
        optionTypeInfos.resize(optionTypeList.size());
    optionTypeInfos[static_cast<size_t>(index)] = info;
}

std::string ContextMenuBuilder::InfoAt(int pos) const {
    // Returns a copy, so the caller's text survives later changes to the menu.
    if (pos < 0 || pos >= static_cast<int>(optionTypeInfos.size())) return {};
    return optionTypeInfos[static_cast<size_t>(pos)];
}

std::string ContextMenuBuilder::TitleKeyOf(const std::string& exactClassName) {
    // Built once, on the first call, and searched in order. Whole names are compared, so
    // "GamePropDoorStudy" does not stop at the "GamePropDoor" row and the order of the rows does
    // not matter while class names are unique.
    static const std::pair<const char*, const char*> kTitles[] = {
        {"GamePropBed", "_ui_prop_bed"},
        {"GamePropComputer", "_ui_prop_computer"},
        {"GamePropDoor", "_ui_prop_door"},
        {"GamePropDoorStudy", "_ui_prop_door_study"},
        {"GamePropEat", "_ui_prop_eat"},
        {"GamePropPairings", "_ui_prop_pairings"},
        {"GamePropPCGamer", "_ui_prop_pc_gamer"},
        {"GamePropStore", "_ui_prop_store"},
        {"GamePropWardrove", "_ui_prop_wardrove"},
        {"WaiterNPCController", "_ui_prop_waiter_npc_controller"},
        {"ShopkeeperNPCController", "_ui_trade"},
        {"GamePropActivities", "_ui_prop_name_activity"},
        {"GamePropCoachTable_CEO", "_ui_coach_table"},
        {"GamePropDirectorTable_CEO", "_ui_director_table"},
        {"GamePropMarquetingTable_CEO", "_ui_marqueting_table"},
        {"GamePropPsicologistTable_CEO", "_ui_psicologist_table"},
    };
    for (const auto& [className, key] : kTitles)
        if (exactClassName == className) return key;
    // A class without a row gets this general key, so the result is never empty.
    return "_ui_prop_base_menu";
}

std::string contextOptionLabelKey(ContextOptionType option) {
    using O = ContextOptionType;
    // The keys are written out because they cannot be derived from the option names: prefixes,
    // letter case and wording vary. An option added to the enum needs its own case here, or it
    // falls through to the empty key at the end.
    switch (option) {
        case O::PLAY:
            return "_ui_contextual_play";
        case O::VIDREL:
            return "_ui_contextual_streamer_games";
        case O::SHOP:
            return "_ui_contextual_shop";
        case O::SLEEP:
            return "_ui_contextual_sleep";
        case O::RELAX:
            return "_ui_contextual_relax";
        case O::EAT:
            return "_ui_contextual_eat";
        case O::TALK:
            return "_ui_contextual_talk_dialogue";
        case O::CITY_HOME:
            return "_ui_contextual_place_Home";
        case O::CITY_CONVENIENCE_STORE:
            return "_ui_contextual_Place_ConvenienceStore";
        case O::CITY_HIGHSCHOOL:
            return "_ui_contextual_HighSchool";
        case O::CITY_ESPORT_BAR:
            return "_ui_contextual_eSport_Bar";
        case O::CITY_HOUSE_NPC_ZORO:
            return "_ui_contextual_House_NPC_Zoro";
        case O::FAMILY_RELATIONS:
            return "_ui_contextual_family";
        case O::STUDY:
            return "_ui_contextual_Study";
        case O::GAB:
            return "_ui_contextual_Gab";
        case O::DANCE:
            return "_ui_contextual_Dance";
        case O::FLIRT:
            return "_ui_contextual_Flirt";
        // DRINK has a key of a different form from DRINK_2 to DRINK_4, so the four cannot be built
        // from a number.
        case O::DRINK:
            return "_ui_contextual_waiter_ask_for";
        case O::DRINK_2:
            return "_ui_contextual_Drink2";
        case O::DRINK_3:
            return "_ui_contextual_Drink3";
        case O::DRINK_4:
            return "_ui_contextual_Drink4";
        case O::CITY:
            return "_ui_contextual_City";
        // This key lacks the "_contextual_" part that the other labels carry, so that part cannot
        // be used to recognise an option label.
        case O::GROCERY_SHOP:
            return "_ui_snacks_title";
        case O::CITY_MAP:
            return "_ui_contextual_City_map";
        case O::CHANGE_HARDWARE:
            return "_ui_contextual_Change_hardware";
        case O::CHANGE_DECORATION:
            return "_ui_contextual_change_decoration";
        case O::BRASK:
            return "_ui_contextual_brask";
        case O::BURGER:
            return "_ui_contextual_burger";
        case O::CINEMA:
            return "_ui_contextual_cinema";
        case O::EXAM:
            return "_ui_contextual_exam";
        case O::WARDROBE:
            return "_ui_contextual_wardrobe";
        case O::CLOTH_STORE:
            return "_ui_contextual_cloth_store";
        case O::COSPLAY_STORE:
            return "_ui_contextual_cosplay_store";
        case O::HAIRDRESSER:
            return "_ui_contextual_hairdresser";
        case O::HIRE_PC:
            return "_ui_contextual_Use_PC";
        case O::AMATEUR_PAIRINGS:
            return "_ui_contextual_tournament_amateur_pairings";
        case O::FRIEND_FOLLOWME:
            return "_ui_contextual_Friend_Stay_Close";
        case O::FRIEND_GOHOME:
            return "_ui_contextual_Friend_Go_home";
        case O::ROMANCE_LOVEYOU:
            return "_ui_contextual_Iloveyou";
        case O::ROMANCE_KISS:
            return "_ui_contextual_Romance_Kiss";
        case O::ROMANCE_HAVETOTALK:
            return "_ui_contextual_Romance_WeHavetoTalk";
        case O::ROMANCE_SLEEPTOGETHER:
            return "_ui_contextual_Sleep_together";
        case O::OPEN_BOX:
            return "_ui_contextual_Open_Box";
        case O::WEB_NEWS:
            return "_ui_contextual_Web_News";
        case O::RECREATIVE:
            return "_ui_contextual_Recreative";
        case O::SKATE_TRICKS:
            return "_ui_contextual_activity_skatetricks01";
        case O::TAKE_SUN:
            return "_ui_contextual_activity_takesun";
        case O::SWIMMING_POOL:
            return "_ui_contextual_activity_swingpool";
        case O::GYM_RUN:
            return "_ui_contextual_activity_rynrun";
        case O::GYM_WEIGHTS:
            return "_ui_contextual_activity_gymweight";
        case O::CEO_PLAY:
            return "_ceo_contextual_gamer_training";
        case O::CEO_SLEEP:
            return "_ceo_contextual_gamer_rest";
        case O::CEO_FREE_DAY:
            return "_ceo_contextual_gamer_freeday";
        case O::CEO_RELAX:
            return "_ceo_contextual_gamer_relax";
        case O::CEO_GO_TO_FISIO:
            return "_ceo_contextual_goto_fisio";
        case O::CEO_DIRECTOR_OPENPC:
            return "_ceo_contextual_ceo_gui_pc";
        case O::CEO_DIRECTOR_STAFF:
            return "_ceo_contextual_ceo_gui_staff";
        case O::CEO_DIRECTOR_GAMEHOUSE:
            return "_ceo_contextual_gamer_gamehouse";
        case O::CEO_DIRECTOR_FICHAJES:
            return "_ceo_contextual_ceo_gui_signigup";
        case O::CEO_DIRECTOR_MONEY:
            return "_ceo_contextual_ceo_gui_money";
        case O::CEO_MARQUETING_SPONSORS:
            return "_ceo_contextual_marketing_gui_sponsor";
        case O::CEO_MARQUETING_STREAMING:
            return "_ceo_contextual_marketing_team_do_streaming";
        case O::CEO_MARQUETING_FANS:
            return "_ceo_contextual_marketing_team_anwers_fans";
        case O::CEO_COACH_TRAIN:
            return "_ceo_contextual_coach_team_training";
        case O::CEO_COACH_MEETING:
            return "_ceo_contextual_coach_team_meeting";
        case O::CEO_PSICOLOGIST_CHAT:
            return "_ceo_contextual_shrink_team_speech";
        case O::CEO_PSICOLOGIST_EATOUTSIDE:
            return "_ceo_contextual_shrink_team_eatout";
        case O::CEO_PSICOLOGIST_FREEDAY:
            return "_ceo_contextual_shrink_team_freeday";
        case O::CEO_COACH_RIVAL_ANALISIS:
            return "_ceo_contextual_coach_team_rival_analisis";
        case O::CEO_COACH_TRAINING_MATCH:
            return "_ceo_contextual_coach_team_training_match";
        case O::CEO_PSICOLOGIST_PARTYHOUSE:
            return "_ceo_contextual_shrink_team_party_in";
        case O::CEO_PSICOLOGIST_TEAMBUILDING:
            return "_ceo_contextual_shrink_team_building";
        // The staff options from here on mix two prefixes: the speech, talk and diet keys start
        // with "_contextual_", the player and team keys with "_ceo_contextual_".
        case O::CEO_STAFF_SPEECH_COACH:
            return "_contextual_Staff_Speech_Coach";
        case O::CEO_STAFF_TALK_CEO:
            return "_contextual_Staff_Talk_with_CEO";
        case O::CEO_STAFF_SPEECH_PSYCOLOGIST:
            return "_contextual_Staff_Speech_Shrink";
        case O::CEO_STAFF_SPEECH_MARKETING:
            return "_contextual_Staff_Speech_Marketing";
        case O::CEO_STAFF_DIRECTOR_DIETS:
            return "_contextual_Staff_Director_Diets";
        case O::CEO_STAFF_DIRECTOR_PLAYERS:
            return "_ceo_contextual_ceo_gui_player";
        case O::CEO_STAFF_DIRECTOR_TEAM:
            return "_ceo_contextual_ceo_gui_team";
        case O::CEO_NEGOTIATE:
            return "_ceo_contextual_gamer_negotiate";
        case O::CEO_NEGOTIATE_KICK:
            return "_ceo_contextual_gamer_negotiate_kick";
        case O::CEO_FINANCIAL_ADVISE:
            return "_ceo_contextual_echeleons_finances";
        case O::CEO_SEND_TO_OFFICE:
            return "_ceo_contextual_send_to_office_metting";
        case O::CEO_PLAYER_INFO:
            return "_ceo_contextual_player_info";
        case O::CEO_PLAYER_RESOLVE_CONFLICTS:
            return "_ceo_contextual_resolve_conflicts";
        case O::CEO_SPECIAL_CHARACTER_TALK:
            return "_ceo_contextual_special_character_talk";
        case O::CEO_RENEW_GAMER:
            return "_ceo_contextual_renew_gamer";
    }
    // Reached when no case matches, for example by a number cast to the enum; there is no default
    // branch, so a compiler can warn about an enumerator without a case.
    return {};
}

}  // namespace view
