/*
 * Checks the enum macros through three uses: turning text into values, turning values into names,
 * and listing the values. GameType supplies a real enum with a fallback value, while the local
 * enums supply awkward numbering and nesting inside a class.
 */
#include "base/util/enum_util.h"

#include <gtest/gtest.h>

#include "base/game_type.h"
#include "base/util/utils.h"

using core::GameType;
using core::gameTypeName;
using core::parseGameType;
using core::Utils;

namespace {

// Declared out of numeric order, with a negative, a hexadecimal and an implicit value, so
// declaration order cannot pass for sorted order. Next follows Early and is 2.
VANTARO_ENUM(Scrambled, int, Late = 7, Negative = -2, Early = 1, Next, Hex = 0x10);

struct Holder {
    VANTARO_NESTED_ENUM(Inner, unsigned char, First, Second);
};

// Surrounding spaces are ignored and digits are accepted, but only for a declared value: 3 gives
// CEO_MODE and 99 gives nothing. Lists and longer words fail as a whole.
TEST(EnumNames, ParseExactAndIgnoringCase) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<GameType> expected;
    };
    const Case cases[] = {
        {"CEO_MODE", false, GameType::CEO_MODE},
        {"ceo_mode", false, std::nullopt},
        {"ceo_mode", true, GameType::CEO_MODE},
        {"Pro_Mode", true, GameType::PRO_MODE},
        {"  CEO_MATCH ", false, GameType::CEO_MATCH},
        {"3", false, GameType::CEO_MODE},
        {"99", false, std::nullopt},
        {"", true, std::nullopt},
        {"CEO_MODE,PRO_MODE", true, std::nullopt},
        {"CEO_MODEX", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseEnum<GameType>(c.text, c.ignoreCase), c.expected);
        // Starts at a value other than the fallback, so the check below shows that a failed parse
        // overwrites it with HISTORY.
        GameType out = GameType::PRO_MODE;
        EXPECT_EQ(Utils::ParseEnum(c.text, c.ignoreCase, out), c.expected.has_value());
        EXPECT_EQ(out, c.expected.value_or(GameType::HISTORY));
    }
    // This form respects case, while parseGameType ignores it and turns a failure into HISTORY.
    EXPECT_EQ(Utils::parseenum<GameType>("pro_mode"), std::nullopt);
    EXPECT_EQ(parseGameType("nonsense"), GameType::HISTORY);
    EXPECT_EQ(parseGameType("pro_mode"), GameType::PRO_MODE);
}

TEST(EnumNames, NamesOfValues) {
    EXPECT_EQ(gameTypeName(GameType::PRO_MODE), "PRO_MODE");
    EXPECT_EQ(gameTypeName(static_cast<GameType>(42)), "42");
    EXPECT_EQ(enumName(Scrambled::Next), "Next");
    EXPECT_EQ(static_cast<int>(Scrambled::Next), 2);
    EXPECT_EQ(static_cast<int>(Scrambled::Hex), 16);
    EXPECT_EQ(enumName(Holder::Inner::Second), "Second");
    EXPECT_EQ(parseEnum<Holder::Inner>("second", true), Holder::Inner::Second);
}

TEST(EnumUtil, ValuesInAscendingOrderFromOneCache) {
    auto values = EnumUtil::GetValues<Scrambled>();
    std::vector<Scrambled> expected = {Scrambled::Negative, Scrambled::Early, Scrambled::Next,
                                       Scrambled::Late, Scrambled::Hex};
    EXPECT_EQ(std::vector<Scrambled>(values.begin(), values.end()), expected);
    // Equal addresses, not just equal contents, prove that repeated calls share one list.
    EXPECT_EQ(EnumUtil::GetValues<Scrambled>().data(), values.data());
    EXPECT_EQ(&EnumUtil::GetValueList<Scrambled>(), &EnumUtil::GetValueList<Scrambled>());
    EXPECT_EQ(EnumUtil::GetValueList<Scrambled>(), expected);
}

}  // namespace
