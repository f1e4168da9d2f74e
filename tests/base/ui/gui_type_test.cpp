/*
 * Checks that a screen type can get its name outside the enum's own declaration, through a
 * ScreenTypeName object. Once named, the number works with the same name, parse and defined
 * lookups as a declared value. A registration that clashes is logged and leaves those lookups
 * untouched.
 */
#include "base/ui/gui_type.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

using ui::GUIType;

// Named as a screen's folder names its type: while the program starts.
constexpr GUIType kFolderScreen{9001};
// Being at namespace scope, it registers during static initialisation, so the name is there before
// a test body runs.
const ui::ScreenTypeName kFolderScreenName{kFolderScreen, "TEST_FOLDER_SCREEN"};

TEST(ScreenTypeNameTest, AFolderNamedTypeReadsAndParsesLikeADeclaredOne) {
    EXPECT_EQ(enumName(kFolderScreen), "TEST_FOLDER_SCREEN");
    EXPECT_TRUE(enumIsDefined(kFolderScreen));
    EXPECT_EQ(parseEnum<GUIType>("TEST_FOLDER_SCREEN"), kFolderScreen);
    EXPECT_EQ(parseEnum<GUIType>(" test_folder_screen ", true), kFolderScreen);
    EXPECT_EQ(parseEnum<GUIType>("9001"), kFolderScreen);
    // The declared ones are as they were.
    EXPECT_EQ(enumName(GUIType::CEO_WEB), "CEO_WEB");
    EXPECT_EQ(parseEnum<GUIType>("CEO_WEB"), GUIType::CEO_WEB);
    // An unnamed number does not parse, though enumName still gives its digits as text.
    EXPECT_FALSE(parseEnum<GUIType>("9002"));
    EXPECT_EQ(enumName(GUIType{9002}), "9002");
}

// The first two cases clash on the number. The other three use the free number 9003 and fail on
// the name alone, so 9003 must stay unnamed afterwards.
TEST(ScreenTypeNameTest, ATakenNumberOrNameIsRefusedAndChangesNothing) {
    struct Case {
        GUIType type;
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {GUIType::CEO_WEB, "TEST_OTHER_WEB", "Screen type"},
        {kFolderScreen, "TEST_FOLDER_SCREEN_AGAIN", "Screen type 9001 is already named"},
        {GUIType{9003}, "CEO_WEB", "'CEO_WEB' is empty or taken"},
        {GUIType{9003}, "TEST_FOLDER_SCREEN", "'TEST_FOLDER_SCREEN' is empty or taken"},
        {GUIType{9003}, "", "is empty or taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        ui::ScreenTypeName refused{c.type, c.name};
        EXPECT_TRUE(log.containsPart(c.logged));
        // Exactly one error: a refusal must stop at the first reason and not log twice.
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    }
    EXPECT_EQ(enumName(GUIType::CEO_WEB), "CEO_WEB");
    EXPECT_EQ(enumName(kFolderScreen), "TEST_FOLDER_SCREEN");
    EXPECT_EQ(enumName(GUIType{9003}), "9003");
    EXPECT_FALSE(parseEnum<GUIType>("TEST_OTHER_WEB"));
    EXPECT_FALSE(parseEnum<GUIType>("TEST_FOLDER_SCREEN_AGAIN"));
    EXPECT_EQ(parseEnum<GUIType>("CEO_WEB"), GUIType::CEO_WEB);
}

}  // namespace
