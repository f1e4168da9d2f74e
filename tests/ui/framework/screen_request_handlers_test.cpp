/*
 * Checks that a typed screen request is answered by the handler registered for its type, and that
 * every request in the source tree has such a handler. The small request structs here test the
 * dispatch on its own. The last test has no list of request types to go by, so it reads the
 * headers as text, picks out the structs that name a screen and looks each up by name. The text
 * scan has its own test, because the final check is only as good as what the scan finds.
 */
#include "ui/framework/screen_request_handlers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "base/ui/gui_type.h"

namespace {

namespace requests {
// A request is a plain struct whose static screen member names the screen it opens. The other
// fields are the data handed to the handler.
struct Team {
    int teamId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_NPC_TEAM;
};
struct Card {
    int gamerId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PLAYER_INFO;
};
// Names the same screen as Card: the type, not the screen, picks the handler.
struct OtherCard {
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PLAYER_INFO;
};
}  // namespace requests

TEST(ScreenRequestHandlers, ARequestReachesOnlyTheHandlerOfItsType) {
    ui::ScreenRequestHandlers handlers;
    std::vector<int> teams;
    std::vector<int> cards;
    handlers.on<requests::Team>([&](const requests::Team& r) { teams.push_back(r.teamId); });
    handlers.on<requests::Card>([&](const requests::Card& r) { cards.push_back(r.gamerId); });

    EXPECT_TRUE(handlers.handle(core::ScreenRequest::of(requests::Card{7})));
    EXPECT_TRUE(handlers.handle(core::ScreenRequest::of(requests::Team{3})));
    // OtherCard names the same screen as Card but has no handler, so the call returns false and
    // the Card handler is not run: cards holds just the 7.
    EXPECT_FALSE(handlers.handle(core::ScreenRequest::of(requests::OtherCard{})));
    EXPECT_EQ(teams, std::vector<int>{3});
    EXPECT_EQ(cards, std::vector<int>{7});
}

TEST(ScreenRequestHandlers, TheHandedOnRequestNamesItsScreenTypeAndData) {
    const requests::Card card{12};
    const core::ScreenRequest request = core::ScreenRequest::of(card);
    EXPECT_EQ(request.screen, ui::GUIType::CEO_PLAYER_INFO);
    // The name is that of the struct without its namespace, which is also the form the header scan
    // below produces.
    EXPECT_EQ(request.name, "Card");
    ASSERT_NE(request.as<requests::Card>(), nullptr);
    // The request points at the caller's object and does not copy it, so the object has to outlive
    // the request.
    EXPECT_EQ(request.as<requests::Card>(), &card);
    // Asking for another type gives null, even when both types name the same screen.
    EXPECT_EQ(request.as<requests::OtherCard>(), nullptr);
    EXPECT_FALSE(request.is<requests::Team>());
    EXPECT_EQ(core::requestName<requests::OtherCard>(), "OtherCard");
}

// The typed requests a header declares: each struct that names the screen it opens.
std::vector<std::string> requestsDeclaredIn(const std::string& text) {
    static const std::regex screenMember(R"(static\s+constexpr\s+(ui::)?GUIType\s+screen\b)");
    // The part between the name and the brace admits a base list but no semicolon, so a forward
    // declaration is not taken for a struct's head.
    static const std::regex structHead(R"(\bstruct\s+(\w+)[^;{]*\{)");
    std::vector<std::string> names;
    for (auto member = std::sregex_iterator(text.begin(), text.end(), screenMember);
         member != std::sregex_iterator(); ++member) {
        const auto before = text.begin() + member->position();
        std::string owner;
        // Goes through the struct heads that stand before the screen member and keeps the last
        // one, which is the nearest. In the test below, Plain comes first but has no screen
        // member, so it is not listed.
        for (auto head = std::sregex_iterator(text.begin(), before, structHead);
             head != std::sregex_iterator(); ++head)
            owner = (*head)[1];
        // A screen member with no struct before it has no owner and is skipped.
        if (!owner.empty()) names.push_back(owner);
    }
    return names;
}

TEST(ScreenRequestHandlers, TheRequestsAHeaderDeclaresAreTheStructsThatNameAScreen) {
    // The sample covers the spellings the scan has to accept: the enum with and without its
    // namespace, a value set with = or with braces, and a struct with a base.
    EXPECT_EQ(requestsDeclaredIn(
                  "struct Plain { int id = 0; };\n"
                  "struct TeamRequest {\n"
                  "    int teamId = 0;\n"
                  "    static constexpr ui::GUIType screen = ui::GUIType::CEO_NPC_TEAM;\n"
                  "};\n"
                  "struct CardRequest : Base { static constexpr GUIType screen{147}; };\n"),
              (std::vector<std::string>{"TeamRequest", "CardRequest"}));
}

// A folder whose screen entry does not name its handlers leaves its requests unanswered: every
// request declared anywhere in the sources has a handler.
TEST(ScreenRequestHandlers, EveryRequestDeclaredInTheSourcesHasAHandler) {
    ui::ScreenRequestHandlers handlers;
    ui::addScreenRequests(handlers);
    std::vector<std::string> declared, unhandled;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VANTARO_SOURCE_DIR) + "/src")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (const std::string& name : requestsDeclaredIn(text)) {
            declared.push_back(name);
            // The scan yields text and not types, so the handler is looked up by name. The file
            // name is added to a miss to show where the request is declared.
            if (!handlers.handlesNamed(name))
                unhandled.push_back(name + " (" + entry.path().filename().string() + ")");
        }
    }
    // A wrong source folder or a scan that matches nothing would leave both lists empty, and the
    // comparison below would pass without having checked anything.
    EXPECT_FALSE(declared.empty()) << "no request found under " << VANTARO_SOURCE_DIR;
    EXPECT_EQ(unhandled, std::vector<std::string>{});
}

}  // namespace
