#include "core/localization/text_util.h"

#include <gtest/gtest.h>

#include "../../support/utf8_cases.h"

namespace {

// A separator's length is counted in characters as the screen shows them: a bad sequence is one
// replacement character, never none.
TEST(LocaleText, CharactersAreCountedAsTheyAreShown) {
    for (const utf8_cases::Case& c : utf8_cases::all())
        EXPECT_EQ(locale_text::charCount(c.text), c.points.size()) << c.name;
}

}  // namespace
