/*
 * Checks how the numbered option columns of a special gamer state become a list of healing
 * methods, and how rows bind to named table members. The fixture generates the wide column header
 * in code and loads two special states beside two plain ones. Tests then ask for methods by state
 * name or read the named members directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/catalogs/gamer_states.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace DB {
namespace {

using Special = CCeo_List_Gamer_States_SpecialDAO;

class GamerStates : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        std::string header = "id\t";
        // The option number is the outer loop, so the six columns of one option stand together:
        // locale_option_01 to substate_option_01, then locale_option_02. The row texts below
        // follow that order, giving 30 cells after the id.
        for (int n = 1; n <= 5; ++n)
            for (const char* c : {"locale", "money", "time", "value", "contextual", "substate"})
                header += std::string(c) + "_option_0" + std::to_string(n) + "\t";
        DAO::Load(DAO::getDAOFromData(
            "###Ceo_List_Gamer_States\nid\tattencion_multiply\tcheck_order\t\n"
            "Normal\t1\t1\t\nTired\t0.9\t3\t\n\n"
            "###Ceo_List_Gamer_States_Special\n" +
            header + "\n" +
            "OnFire\tk1\t0\t1\t10\tINDIVIDUAL_TalkCEO\t\tk2\t100\t2\t20\tINDIVIDUAL_Relax\tMusic\t"
            "k3\t200\t3\t30\tINDIVIDUAL_OutHouse\tPizza\tk4\t300\t4\t40\tINDIVIDUAL_OutHouse\tGym\t"
            "k5\t400\t5\t50\tINDIVIDUAL_SpeechPsycologist\t\t\n"
            "Angry\tk1\t0\t1\t10\tINDIVIDUAL_TalkCEO\t\tk2\t100\t2\t20\tINDIVIDUAL_Relax\tLoud\t"
            "k3\t200\t3\t30\tINDIVIDUAL_OutHouse\tGym\t\t\t\t\t\t\t\t\t\t\t\t\t\n\n"));
    }
};

TEST_F(GamerStates, HealingMethodsAreTheFiveOptionsInOrder) {
    auto methods = Special::GetHealingMethods("OnFire");
    ASSERT_TRUE(methods);
    ASSERT_EQ(methods->size(), 5u);
    // The row values grow with the option number, so a swapped or skipped option fails here. For i
    // = 2 the expected values are k3, money 200, time 3 and value 30.
    for (int i = 0; i < 5; ++i) {
        const auto& m = (*methods)[static_cast<size_t>(i)];
        EXPECT_EQ(m.locale_option, "k" + std::to_string(i + 1));
        EXPECT_EQ(m.money_option, 100 * i);
        EXPECT_EQ(m.time_option, i + 1);
        EXPECT_EQ(m.value_option, 10 * (i + 1));
    }
    EXPECT_EQ((*methods)[1].contextual_option, "INDIVIDUAL_Relax");
    EXPECT_EQ((*methods)[1].substate, "Music");
    EXPECT_EQ((*methods)[4].substate, "");
}

TEST_F(GamerStates, EmptyOptionsStillCount) {
    auto methods = Special::GetHealingMethods("Angry");
    ASSERT_TRUE(methods);
    ASSERT_EQ(methods->size(), 5u);
    EXPECT_EQ((*methods)[2].substate, "Gym");
    // The Angry row leaves options 4 and 5 blank. They stay in the list with empty texts and zero
    // numbers, so callers can rely on five entries but must check for blanks.
    for (size_t i : {3u, 4u}) {
        EXPECT_EQ((*methods)[i].locale_option, "");
        EXPECT_EQ((*methods)[i].money_option, 0);
        EXPECT_EQ((*methods)[i].contextual_option, "");
    }
}

TEST_F(GamerStates, StatesWithoutOptionsGiveNone) {
    // Normal has a row among the plain states but none among the special ones. The result tests
    // false, which differs from an empty list and must be checked before it is dereferenced.
    for (const char* state : {"Normal", "Sad", "Happy", ""})
        EXPECT_FALSE(Special::GetHealingMethods(state)) << state;
}

TEST_F(GamerStates, NamedStatesBind) {
    const auto& states = *DAO::Ceo_List_Gamer_States;
    // A named member binds to the row with that id and tests false when the load brought no such
    // row, as with Sick. Tired is the second row but has check_order 3, so the value comes from
    // the column, not from the row's place.
    ASSERT_TRUE(states.Tired);
    EXPECT_EQ(states.Tired.row()->check_order, 3);
    EXPECT_FLOAT_EQ(states.Tired.row()->attencion_multiply, 0.9f);
    EXPECT_FALSE(states.Sick);
    EXPECT_TRUE(DAO::Ceo_List_Gamer_States_Special->Angry);
    EXPECT_FALSE(DAO::Ceo_List_Gamer_States_Special->Nervous);
}

}  // namespace
}  // namespace DB
