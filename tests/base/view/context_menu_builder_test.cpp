/*
 * Exercises the menu attached to a prop: a list of options with two companion lists, one for
 * disabled flags and one for extra text, matched by position. Adding, removing and preparing must
 * keep all three the same length and order, or a flag would land on a neighbouring option. The
 * last tests check the text keys for titles and option labels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/view/context_menu_builder.h"
#include "engine/core/object.h"

namespace {

using O = view::ContextOptionType;
using view::ContextMenuBuilder;

// The component belongs to the new game object, so the tests use the pointer without deleting it.
ContextMenuBuilder* builderWith(const std::vector<O>& options) {
    auto* builder = engine::GameObject::create("Prop")->addComponent<ContextMenuBuilder>();
    builder->OverrideOptions(options);
    return builder;
}

// Adding an option twice must not reset it: the renewal option keeps its place, flag and text, and
// only the new one is appended, enabled and with empty text.
TEST(ContextMenuBuilder, AListedOptionIsNotAddedAgainAndKeepsItsFlagAndInfo) {
    ContextMenuBuilder* builder = builderWith({O::CEO_PLAYER_INFO, O::CEO_RENEW_GAMER});
    builder->DisableOption(O::CEO_RENEW_GAMER);
    builder->SetAditionalInfo(O::CEO_RENEW_GAMER, "Last year");
    builder->AddOption(O::CEO_RENEW_GAMER);
    builder->AddOption(O::CEO_SEND_TO_OFFICE);
    EXPECT_EQ(builder->optionTypeList,
              (std::vector<O>{O::CEO_PLAYER_INFO, O::CEO_RENEW_GAMER, O::CEO_SEND_TO_OFFICE}));
    EXPECT_EQ(builder->optionTypeListDisabled, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(builder->optionTypeInfos, (std::vector<std::string>{"", "Last year", ""}));
}

// Both forms of IsDisabled answer true for something outside the menu, whether asked by option or
// by position, so a caller need not check that it is listed first.
TEST(ContextMenuBuilder, WhatIsNotListedCountsAsDisabled) {
    ContextMenuBuilder* builder = builderWith({O::CEO_PLAYER_INFO, O::CEO_RENEW_GAMER});
    EXPECT_TRUE(builder->IsDisabled(O::CEO_NEGOTIATE));
    EXPECT_FALSE(builder->IsDisabled(O::CEO_RENEW_GAMER));
    // The nearest positions outside the list on either side: -1 and, with two options, 2.
    for (int pos : {-1, builder->OptionCount()}) {
        SCOPED_TRACE(pos);
        EXPECT_TRUE(builder->IsDisabled(pos));
    }
    EXPECT_FALSE(builder->IsDisabled(0));
    // Nothing happens to an option that is not there.
    builder->DisableOption(O::CEO_NEGOTIATE);
    builder->SetAditionalInfo(O::CEO_NEGOTIATE, "x");
    EXPECT_EQ(builder->OptionCount(), 2);
    EXPECT_EQ(builder->optionTypeInfos, (std::vector<std::string>{"", ""}));
}

// Removing an entry shifts the later ones down, so their flags and texts have to shift with them.
TEST(ContextMenuBuilder, RemovalsKeepTheThreeListsTogether) {
    ContextMenuBuilder* builder = builderWith({O::CEO_PLAY, O::CEO_SLEEP, O::CEO_RELAX});
    builder->DisableOption(O::CEO_SLEEP);
    builder->SetAditionalInfo(O::CEO_RELAX, "Sofa");
    // The scene blocks the first: the disabled second is now first, still disabled.
    const std::vector<O> blocked{O::CEO_PLAY, O::TALK};
    // TALK is blocked but not listed, which must do no harm. CEO_SLEEP moves from place 1 to 0 and
    // takes its flag along; the sofa text moves from 2 to 1.
    builder->RemoveBlockedOptionTypes(&blocked);
    EXPECT_EQ(builder->optionTypeList, (std::vector<O>{O::CEO_SLEEP, O::CEO_RELAX}));
    EXPECT_TRUE(builder->IsDisabled(0));
    EXPECT_EQ(builder->InfoAt(1), "Sofa");
    builder->RemoveOption(O::CEO_SLEEP);
    EXPECT_EQ(builder->optionTypeList, (std::vector<O>{O::CEO_RELAX}));
    EXPECT_EQ(builder->optionTypeListDisabled, (std::vector<bool>{false}));
    EXPECT_EQ(builder->optionTypeInfos, (std::vector<std::string>{"Sofa"}));
    // No blocker, or an empty one, leaves the menu alone.
    const std::vector<O> none;
    builder->RemoveBlockedOptionTypes(nullptr);
    builder->RemoveBlockedOptionTypes(&none);
    EXPECT_EQ(builder->OptionCount(), 1);
    builder->RemoveAllOptions();
    EXPECT_EQ(builder->OptionCount(), 0);
    EXPECT_TRUE(builder->optionTypeListDisabled.empty() && builder->optionTypeInfos.empty());
}

// Prepare keeps the options but gives each a cleared flag and an empty text, so settings made for
// one opening must be made again after it.
TEST(ContextMenuBuilder, PrepareForgetsTheFlagsAndInfosOfTheLastOpening) {
    ContextMenuBuilder* builder = builderWith({O::CEO_PLAY, O::CEO_SLEEP});
    builder->DisableOption(O::CEO_PLAY);
    builder->SetAditionalInfo(O::CEO_SLEEP, "Late");
    builder->Prepare();
    EXPECT_EQ(builder->optionTypeListDisabled, (std::vector<bool>{false, false}));
    EXPECT_EQ(builder->optionTypeInfos, (std::vector<std::string>{"", ""}));
    // An owner that filled the list by hand still gets its companions when it adds.
    auto* byHand = engine::GameObject::create("Hand")->addComponent<ContextMenuBuilder>();
    // Writing to the list directly leaves the companion lists empty. AddOption then has to fill in
    // the missing entry as well as its own, hence two of each.
    byHand->optionTypeList = {O::CEO_PLAY};
    byHand->AddOption(O::CEO_SLEEP);
    EXPECT_EQ(byHand->optionTypeListDisabled.size(), 2u);
    EXPECT_EQ(byHand->optionTypeInfos.size(), 2u);
}

// Titles are looked up by the whole class name, with no search through base classes. A name
// without an entry gets the general base menu key.
TEST(ContextMenuBuilder, APropTitleComesFromItsExactClass) {
    struct Case {
        const char* className;
        const char* key;
    };
    for (const Case& c :
         {Case{"GamePropBed", "_ui_prop_bed"}, Case{"GamePropDoorStudy", "_ui_prop_door_study"},
          Case{"ShopkeeperNPCController", "_ui_trade"},
          Case{"GamePropDirectorTable_CEO", "_ui_director_table"},
          // The club's bed is a kind of bed, not a bed.
          Case{"GamePropBed_CEO", "_ui_prop_base_menu"},
          Case{"GamePropBase", "_ui_prop_base_menu"}}) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(ContextMenuBuilder::TitleKeyOf(c.className), c.key);
    }
}

// Casts each number from 0 to 86 to an option. A set drops repeats, so 87 keys mean that no two
// options share one. An added option changes both the upper bound and the count here.
TEST(ContextMenuBuilder, EveryOptionHasItsOwnLabelKey) {
    std::set<std::string> keys;
    for (int value = 0; value <= 86; ++value) {
        std::string key = view::contextOptionLabelKey(static_cast<O>(value));
        EXPECT_FALSE(key.empty()) << value;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 87u);
    EXPECT_EQ(view::contextOptionLabelKey(O::CEO_SEND_TO_OFFICE),
              "_ceo_contextual_send_to_office_metting");
    // The first number past the end gives an empty key.
    EXPECT_EQ(view::contextOptionLabelKey(static_cast<O>(87)), "");
}

}  // namespace
