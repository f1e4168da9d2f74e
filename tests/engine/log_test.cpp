/*
 * Checks the text and level of log lines as a sink receives them, with engine::LogCapture as the
 * sink. The table of markup cases goes through both Log::warning and stripMarkup, which must
 * agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

// `written` is what the caller logs and `read` is what must arrive. Tags need not pair up: the
// stray closing tag in "<s>x</s><u>y</u></color>" goes too, leaving "xy".
struct MarkupCase {
    const char* written;
    const char* read;
};

class LogMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(LogMarkupTest, LinesReachTheSinksWithoutRichTextTags) {
    engine::LogCapture log;
    engine::Log::warning(GetParam().written);
    // Stops the test here if nothing was captured, since the next line reads the first element.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, GetParam().read);
    EXPECT_EQ(engine::stripMarkup(GetParam().written), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, LogMarkupTest,
    ::testing::Values(
        // Colour names the labels do not know are tags all the same.
        MarkupCase{"<color=maroon>Tip is not the current console ui</color>",
                   "Tip is not the current console ui"},
        MarkupCase{"<color=#FF8800>a</color> <b>b</b> <i>c</i> <size=20>d</size>", "a b c d"},
        MarkupCase{"<s>x</s><u>y</u></color>", "xy"},
        // What only looks like a tag stays.
        MarkupCase{"a<b and c>d", "a<b and c>d"}, MarkupCase{"<unknown> id", "<unknown> id"},
        MarkupCase{"<color=", "<color="}, MarkupCase{"<>", "<>"},
        MarkupCase{"plain line", "plain line"}));

TEST(LogLevelTest, DebugLinesReachTheSinksAtTheirOwnLevel) {
    engine::LogCapture log;
    engine::Log::debug("<color=yellow>developer note</color>");
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "developer note"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.count(engine::LogLevel::Info), 0u);
    EXPECT_STREQ(engine::logLevelName(engine::LogLevel::Debug), "debug");
}

}  // namespace
