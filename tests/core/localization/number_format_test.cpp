/*
 * Pins the exact text of the number, money and percentage formatters, including rounding, signs
 * and unit letters. The formatters read the separators and the money symbol from the manager's
 * statics, and the calls in a case list run while that list is being built. A test must therefore
 * set those statics before it writes the list, as expectAll only compares finished strings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/localization/locale_fixture.h"
#include "core/localization/locale_manager.h"

using core::LocaleManager;

using LM = LocaleManager;

namespace {

struct Case {
    std::string text;
    std::string expected;
};

// A failure names the case by its position, counted from zero, and the remaining cases are still
// compared.
void expectAll(const std::vector<Case>& cases) {
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].text, cases[i].expected) << "case " << i;
}

}  // namespace

TEST_F(LocaleTest, NumbersAreGroupedWithTheLocaleSeparators) {
    useSeparators(",", ".");
    // Digits are grouped in threes from the right with the sign kept apart, so -123 gets no
    // separator after its minus. The float nearest to 1e20 is 100000002004087734272, and all its
    // digits are shown. A value that rounds to zero loses its minus.
    expectAll({
        {LM::formatNumber(1000), "1,000"},
        {LM::formatNumber(int64_t{-123}), "-123"},
        {LM::formatNumber(int64_t{-123456}), "-123,456"},
        {LM::formatNumber(int64_t{1234567}), "1,234,567"},
        {LM::formatNumber(int64_t{0}), "0"},
        {LM::formatNumber(std::string_view("1234567")), "1,234,567"},
        {LM::formatNumber(std::string_view("12ab34")), "12a,b34"},  // grouped as it stands
        {LM::formatNumber(-1234.0f, 0), "-1,234"},
        {LM::formatNumber(12345678.0f, 0), "12,345,678"},
        {LM::formatNumber(1e20f, 0), "100,000,002,004,087,734,272"},
        {LM::formatNumber(-0.4f, 0), "0"},
    });
}

TEST_F(LocaleTest, WholeNumbersRoundHalvesToEvenAndDecimalsHalvesAwayFromZero) {
    useSeparators(",", ".");
    // With no decimals 2.5 goes to 2 and 3.5 to 4, while 0.125, which a float holds exactly,
    // becomes 0.13 with two. Rounding comes before grouping: 999.96 with one decimal is first
    // 1000.0 and only then gets its separator.
    expectAll({
        {LM::formatNumber(2.5f, 0), "2"},
        {LM::formatNumber(3.5f, 0), "4"},
        {LM::formatNumber(-2.5f, 0), "-2"},
        {LM::formatNumber(2.51f, 0), "3"},
        {LM::formatNumber(0.125f, 2), "0.13"},
        {LM::formatNumber(-0.125f, 2), "-0.13"},
        {LM::formatNumber(9.995f, 2), "9.99"},  // the float lies just below the half
        {LM::formatNumber(999.96f, 1), "1,000.0"},
        {LM::formatNumber(1234.5f, 2), "1,234.50"},
        {LM::formatNumber(-0.001f, 2), "0.00"},
    });
}

TEST_F(LocaleTest, SpanishSeparators) {
    useSeparators(".", ",");
    expectAll({
        {LM::formatNumber(1234.5f, 2), "1.234,50"},
        {LM::formatNumber(int64_t{1234567}), "1.234.567"},
        {LM::formatNumberShort(1500.0f, 1), "1,5K"},
    });
}

TEST_F(LocaleTest, ShortForms) {
    useSeparators(",", ".");
    // The unit is chosen before rounding: 999999 is 999.999 thousands, so it reads 1,000K and not
    // 1M. Exactly 1000 and negative values are not shortened. The requested decimal is kept for
    // 1.5 and 50 but dropped for 150 and 500.
    expectAll({
        {LM::formatNumberShort(1000.0f, 0), "1,000"},
        {LM::formatNumberShort(1500.0f, 0), "2K"},
        {LM::formatNumberShort(1500.0f, 1), "1.5K"},
        {LM::formatNumberShort(999999.0f, 1), "1,000K"},
        {LM::formatNumberShort(-5000.0f, 0), "-5,000"},
        {LM::formatNumberShort(150000.0f, 1), "150K"},
        {LM::formatNumberShort(2500000.0f, 1), "2.5M"},
        {LM::formatNumberShort(3000000000.0f, 0), "3B"},
        {LM::formatNumberShort(50.0f, 1), "50.0"},
        {LM::formatNumberShort(500.0f, 1), "500"},
    });
}

TEST_F(LocaleTest, MoneyBonusAndSignedForms) {
    useSeparators(",", ".");
    LM::money_symbol = "$";
    // The minus stands after the money symbol, and 1234.5 without decimals rounds to the even
    // 1,234. Zero carries a plus in the bonus form but no sign in the other signed form.
    expectAll({
        {LM::formatMoney(1234.5f, 0), "$1,234"},
        {LM::formatMoney(-1500.0f, 2), "$-1,500.00"},
        {LM::formatMoneyShort(1500.0f, 1), "$1.5K"},
        {LM::formatNumberBonus(0), "(+0)"},
        {LM::formatNumberBonus(-1500), "(-1,500)"},
        {LM::formatNumberBonus(2000), "(+2,000)"},
        {LM::formatNumberWithSymbol(0.0f), "0"},
        {LM::formatNumberWithSymbol(1500.0f), "+1,500"},
        {LM::formatNumberWithSymbol(-5.0f), "-5"},
    });
}

TEST_F(LocaleTest, MultiplierAsPercentageChange) {
    // No separators are set because the results are whole numbers below 1000 and contain none.
    expectAll({
        {LM::formatNumberFromMultiplierToPercentageBonus(1.25f), "+24%"},
        {LM::formatNumberFromMultiplierToPercentageBonus(1.2f), "+19%"},
        {LM::formatNumberFromMultiplierToPercentageBonus(1.0f), "0%"},
        {LM::formatNumberFromMultiplierToPercentageBonus(1.005f), "+0%"},
        {LM::formatNumberFromMultiplierToPercentageBonus(0.8f), "-20%"},
        {LM::formatNumberFromMultiplierToPercentageBonus(2.0f), "+99%"},
    });
}

TEST_F(LocaleTest, CustomVariableNumberForms) {
    useSeparators(",", ".");
    LM::money_symbol = "$";
    // Format "i" cuts towards zero, so -12.9 gives -12 where rounding down would give -13. Only
    // the first letter counts, as "m/any" shows, and an unknown or empty format gives empty text.
    expectAll({
        {LM::formatCustomVarNumber(1234.9f, "i"), "1,234"},
        {LM::formatCustomVarNumber(-12.9f, "i"), "-12"},
        {LM::formatCustomVarNumber(12.0f, "f"), "12.00"},
        {LM::formatCustomVarNumber(1234.5f, "m/any"), "$1,234"},
        {LM::formatCustomVarNumber(1.0f, "d"), "**decide how to format dates**"},
        {LM::formatCustomVarNumber(1.0f, "x"), ""},
        {LM::formatCustomVarNumber(1.0f, ""), ""},
    });
}
